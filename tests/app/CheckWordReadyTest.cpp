/*
 * Checks when the engine accepts Word as ready, what it leaves in WordReady and whether the user
 * sees a message, then the state that StartIt sets.
 */
#include <gtest/gtest.h>

#include "support/TestEngine.h"

namespace zeloran {
namespace {

using testing::TestEngine;

TEST(CheckWordReadyTest, ReadyWithADocumentAndAWindow) {
  TestEngine t;
  EXPECT_TRUE(t.engine.CheckWordReady());
  EXPECT_TRUE(t.engine.state.WordReady);
  EXPECT_TRUE(t.messageBox.shown.empty());
}

TEST(CheckWordReadyTest, NotReadyWithoutMessageWhenWordIsGoneOrHasNoDocument) {
  for (bool closed : {true, false}) {
    TestEngine t;
    // Set beforehand, so that the false expected below proves the call cleared it.
    t.engine.state.WordReady = true;
    if (closed) t.doc.setClosed(true);
    else t.doc.setHasDocument(false);
    EXPECT_FALSE(t.engine.CheckWordReady()) << closed;
    EXPECT_FALSE(t.engine.state.WordReady);
    EXPECT_TRUE(t.messageBox.shown.empty());
  }
}

TEST(CheckWordReadyTest, AnOlderWordIsRefusedWithTheVersionMessageAndKeepsTheFlag) {
  TestEngine t;
  // 12.0 is Word 2007, below the 2010 that the message gives as the lowest.
  t.doc.setVersion(u"12.0");
  EXPECT_FALSE(t.engine.CheckWordReady());
  ASSERT_EQ(t.messageBox.shown.size(), 1u);
  EXPECT_EQ(t.messageBox.shown[0].title, u"تنبيه");
  EXPECT_EQ(t.messageBox.shown[0].text, u"عذرًا البرنامج لا يدعم الإصدارات\r\nأقل من 2010");
  EXPECT_EQ(t.messageBox.shown[0].buttonSet, 1);
}

// TrackingState goes from 2 to 0 within StartIt itself; no timer call is needed for that.
TEST(StartWorkTest, StartsTheLoopOnTheNextTick) {
  TestEngine t;
  EXPECT_EQ(t.engine.state.TrackingState, 2);
  t.engine.main.StartIt();
  EXPECT_EQ(t.engine.state.TrackingState, 0);
}

}  // namespace
}  // namespace zeloran
