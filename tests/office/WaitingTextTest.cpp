// Text typed inside an insertion may reach Writer later than it is typed: whatever comes
// next (a read, a move, Backspace, taking the insertion back) must find the document as the
// in-memory model has it at that moment.
#include <nlohmann/json.hpp>

#include <functional>

#include "office/OfficeTestSupport.h"
#include "word/memory/MemoryDocument.h"

namespace zeloran::testing {
namespace {

using nlohmann::json;

const Text kStyle = u"حفص:آية:نصي";

struct WaitingCase {
  const char* name;
  // The calls, with what the session reports on the way (selection texts) appended to `seen`.
  std::function<void(WordSession&, Text& seen)> calls;
};

const WaitingCase kCases[] = {
    {"BackspaceTakesBackAWaitingCharacter",
     [](WordSession& w, Text&) {
       w.beginUndoGroup(u"test");
       w.setSelectionStyle(kStyle);
       w.typeText(u"بسم");
       w.typeBackspace();
       w.typeBackspace();
       w.typeText(u"ح");
       w.endUndoGroup();
     }},
    {"ReadsAndMovesInTheMiddleFindTheWaitingText",
     [](WordSession& w, Text& seen) {
       w.typeText(u"قبل ");
       w.beginUndoGroup(u"test");
       w.setSelectionStyle(kStyle);
       w.setFontNameBi(u"Amiri Quran");
       w.typeText(u"الحمد لله");
       w.moveLeft(MoveUnit::Character, 3, true);
       seen += w.selectionText();
       w.typeText(u"للرحمن");
       w.homeKey(MoveUnit::Line, false);
       w.typeText(u"(");
       w.endKey(MoveUnit::Line, false);
       w.setSelectionStyle(kStyle);
       w.typeText(u")");
       w.endUndoGroup();
       w.moveLeft(MoveUnit::Character, 2, true);
       seen += w.selectionText();
     }},
    {"ACancelledInsertionLeavesNothingOfItsWaitingText",
     [](WordSession& w, Text&) {
       w.typeText(u"نص الكاتب");
       w.beginUndoGroup(u"test");
       w.setSelectionStyle(kStyle);
       w.typeText(u" آية لم تكتمل");
       w.cancelUndoGroup();
       w.typeText(u" وبعده");
     }},
};

void PrintTo(const WaitingCase& c, std::ostream* os) { *os << c.name; }

class WaitingTextTest : public ::testing::TestWithParam<WaitingCase> {};

TEST_P(WaitingTextTest, WriterGivesTheInMemoryDocumentAtEveryStep) {
  ZELORAN_REQUIRE_OFFICE(writer);
  MemoryDocument memory;
  for (WordSession* w : {static_cast<WordSession*>(&memory), static_cast<WordSession*>(writer)})
    w->addCharacterStyle(kStyle);

  Text seenInMemory, seenInWriter;
  GetParam().calls(memory, seenInMemory);
  GetParam().calls(*writer, seenInWriter);

  EXPECT_EQ(toUtf8(seenInWriter), toUtf8(seenInMemory));
  const json written = json::parse(writer->toJson()), expected = json::parse(memory.toJson());
  EXPECT_EQ(written["paragraphs"], expected["paragraphs"]) << "Writer:\n" << written["paragraphs"].dump(1)
                                                           << "\nin memory:\n" << expected["paragraphs"].dump(1);
  writer->closeDocument();
}

INSTANTIATE_TEST_SUITE_P(Calls, WaitingTextTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zeloran::testing
