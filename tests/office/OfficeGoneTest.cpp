// An office that dies under the session: every call fails with 462 at once, none hangs or
// crashes, and the session takes up a new office on the same pipe on its next call.
#include <signal.h>

#include <chrono>
#include <string>
#include <thread>

#include "office/OfficeTestSupport.h"
#include "word/writer/OfficeProcess.h"

namespace zeloran::testing {
namespace {

bool startAndOpen(office::PrivateOffice& office, WriterSession& session) {
  auto until = std::chrono::steady_clock::now() + std::chrono::seconds(120);
  while (std::chrono::steady_clock::now() < until && office.running()) {
    try {
      session.newDocument();
      return true;
    } catch (const WordError&) {
      std::this_thread::sleep_for(std::chrono::milliseconds(250));
    }
  }
  return false;
}

TEST(OfficeGoneTest, KilledOfficeFailsEveryCallWith462QuicklyAndANewOfficeIsFoundAgain) {
  ZELORAN_REQUIRE_OFFICE(shared);  // the binary's office must run for this one to be meaningful
  shared->closeDocument();
  office::PrivateOffice office;
  WriterSession session(WriterOptions{office.pipeName(), false, false});
  ASSERT_TRUE(startAndOpen(office, session)) << "a second private office did not start";
  session.typeText(u"نص");

  kill(office.pid(), SIGKILL);
  ASSERT_FALSE(office.running() && (std::this_thread::sleep_for(std::chrono::milliseconds(500)), office.running()));

  auto started = std::chrono::steady_clock::now();
  for (int i = 0; i < 3; ++i) {
    try {
      session.typeText(u"x");
      ADD_FAILURE() << "a call into a dead office succeeded";
    } catch (const WordError& e) {
      EXPECT_EQ(e.number(), kWordGone) << e.what();
    }
  }
  EXPECT_THROW(session.toJson(), WordError);
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5)) << "the calls must not hang";

  // The writer starts the office again: the next calls reach it.
  const std::string pipe = office.pipeName();
  office.end();
  office::PrivateOffice again(pipe);
  ASSERT_TRUE(startAndOpen(again, session)) << "the session did not find the new office";
  session.typeText(u"نص");
  EXPECT_NE(session.toJson().find("نص"), std::string::npos);
  session.closeDocument();
}

}  // namespace
}  // namespace zeloran::testing
