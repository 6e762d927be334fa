// The memory document as a session: failure switches, undo groups and the JSON dump.
#include <functional>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "word/DocumentTestSupport.h"

namespace zeloran::testing {
namespace {

// One operation with its arguments already bound, so that the same call can be repeated under
// different failure switches. The name only labels a failing pass.
struct Call {
  const char* name;
  std::function<void(WordSession&)> run;
};

// Every operation of the interface.
std::vector<Call> everyCall() {
  // The arguments must let the call succeed on a document with the writer's styles and one typed
  // word, and each entry must make exactly one session call, or the count checked below no longer
  // fits. An operation added to WordSession has to be added here by hand.
  return {
      {"requireActiveDocument", [](WordSession& w) { w.requireActiveDocument(); }},
      {"applicationVersion", [](WordSession& w) { w.applicationVersion(); }},
      {"requireSelection", [](WordSession& w) { w.requireSelection(); }},
      {"switchKeyboardToArabic", [](WordSession& w) { w.switchKeyboardToArabic(); }},
      {"activate", [](WordSession& w) { w.activate(); }},
      {"setSelectionStyle", [](WordSession& w) { w.setSelectionStyle(kBodyStyle); }},
      {"setFontNameBi", [](WordSession& w) { w.setFontNameBi(u"Amiri"); }},
      {"typeText", [](WordSession& w) { w.typeText(u"x"); }},
      {"typeBackspace", [](WordSession& w) { w.typeBackspace(); }},
      {"rtlPara", [](WordSession& w) { w.rtlPara(); }},
      {"selectionText", [](WordSession& w) { w.selectionText(); }},
      {"homeKey", [](WordSession& w) { w.homeKey(MoveUnit::Line, false); }},
      {"endKey", [](WordSession& w) { w.endKey(MoveUnit::Line, true); }},
      {"moveRight", [](WordSession& w) { w.moveRight(MoveUnit::Character, 1, false); }},
      {"moveLeft", [](WordSession& w) { w.moveLeft(MoveUnit::Word, 1, true); }},
      {"wholeStory", [](WordSession& w) { w.wholeStory(); }},
      {"moveDown", [](WordSession& w) { w.moveDown(MoveUnit::Line, 1); }},
      {"setParagraphAlignment", [](WordSession& w) { w.setParagraphAlignment(3); }},
      {"setFootnoteOptions", [](WordSession& w) { w.setFootnoteOptions({}); }},
      {"addFootnote", [](WordSession& w) { w.addFootnote(); }},
      {"setEndnoteOptions", [](WordSession& w) { w.setEndnoteOptions({}); }},
      {"addEndnote", [](WordSession& w) { w.addEndnote(); }},
      {"leaveNote", [](WordSession& w) { w.leaveNote(); }},
      {"addCharacterStyle", [](WordSession& w) { w.addCharacterStyle(u"جديد"); }},
      {"hasStyle", [](WordSession& w) { w.hasStyle(kBodyStyle); }},
      {"setStyleFont", [](WordSession& w) { w.setStyleFont(kBodyStyle, FontProperty::Bold, true); }},
      {"applyNumberedList", [](WordSession& w) { w.applyNumberedList({}); }},
      {"setSelectionParagraphFormat", [](WordSession& w) { w.setSelectionParagraphFormat({}); }},
      {"beginUndoGroup", [](WordSession& w) { w.beginUndoGroup(u"آية"); }},
      {"endUndoGroup", [](WordSession& w) { w.endUndoGroup(); }},
      {"cancelUndoGroup", [](WordSession& w) { w.cancelUndoGroup(); }},
  };
}

// Gives 0 when the call succeeds. An exception of another type is not caught and fails the test.
int failureNumber(const Call& call, WordSession& session) {
  try {
    call.run(session);
  } catch (const WordError& e) {
    return e.number();
  }
  return 0;
}

TEST(SessionTest, SwitchesFailEveryOperationWithWordsNumbers) {
  for (const Call& call : everyCall()) {
    SCOPED_TRACE(call.name);
    // A new document for each call, since the one that succeeds at the end may change text, styles
    // or the insertion point.
    MemoryDocument doc;
    addWriterStyles(doc);
    doc.typeText(u"نص");
    std::string before = doc.toJson();

    doc.setClosed(true);
    EXPECT_EQ(failureNumber(call, doc), kWordGone);
    // The closed switch goes off first, so that the next failure can come only from the missing
    // document.
    doc.setClosed(false);
    doc.setHasDocument(false);
    EXPECT_EQ(failureNumber(call, doc), 4248);
    doc.setHasDocument(true);
    EXPECT_EQ(doc.toJson(), before);  // a failed call changes nothing

    // Exactly the next two calls fail, whatever they are, and the third goes through without the
    // switch being reset.
    doc.failNextCalls(kStyleMissing, 2);
    EXPECT_EQ(failureNumber(call, doc), kStyleMissing);
    EXPECT_EQ(failureNumber(call, doc), kStyleMissing);
    EXPECT_EQ(failureNumber(call, doc), 0);
    // Failed calls are counted too: one while closed, one without a document, two forced failures
    // and one success make the last five. Reading the JSON adds nothing to the count.
    EXPECT_EQ(doc.operationCount(), 5 + 1 + 5);  // set-up, typing, five calls here
  }
}

TEST(SessionTest, VersionAndTitleMarker) {
  MemoryDocument doc;
  EXPECT_EQ(doc.applicationVersion(), u"16.0");
  doc.setVersion(u"12.0");
  EXPECT_EQ(doc.applicationVersion(), u"12.0");
  doc.setClosed(true);
  // The title marker still answers while the document is closed, where the session operations
  // throw.
  EXPECT_EQ(doc.windowTitleMarker(), u"Word");
}

TEST(SessionTest, CancellingTheOutermostGroupRestoresTheDocumentAsItBegan) {
  MemoryDocument doc;
  addWriterStyles(doc);
  doc.typeText(u"قبل");
  // Puts the insertion point before the last letter, so a restore that only moved it to the end
  // would be noticed.
  doc.moveLeft(MoveUnit::Character, 1, false);
  std::string before = doc.toJson();

  doc.beginUndoGroup(u"آية");
  typeVerse(doc, u"أ");
  // A nested group, with changes of three kinds inside: a note, text in it and a new style. The
  // insertion point is left in the note when the cancel comes.
  doc.beginUndoGroup(u"داخلية");
  doc.addFootnote();
  doc.typeText(u"حاشية");
  doc.addCharacterStyle(u"جديد");
  doc.endUndoGroup();  // the inner group closes nothing
  EXPECT_EQ(doc.undoGroupsClosed(), 0);
  // Cancelling takes back the inner group's changes as well, although that group has already
  // ended, because the outer one is still open.
  doc.cancelUndoGroup();

  EXPECT_EQ(doc.toJson(), before);
  EXPECT_FALSE(doc.inNote());
  doc.typeText(u"|");  // the insertion point is back where it stood
  EXPECT_EQ(toUtf8(doc.mainText()), "قب|ل");
  doc.endUndoGroup();  // no group is open: nothing happens
  EXPECT_EQ(doc.undoGroupsClosed(), 0);

  // Two begins need two ends, and together they count as one closed group. The count starts from 0
  // here because the cancelled group was not counted.
  doc.beginUndoGroup(u"آية");
  doc.beginUndoGroup(u"داخلية");
  doc.endUndoGroup();
  doc.endUndoGroup();
  EXPECT_EQ(doc.undoGroupsClosed(), 1);
  doc.cancelUndoGroup();  // nothing open, nothing taken back
  EXPECT_EQ(toUtf8(doc.mainText()), "قب|ل");
}

TEST(SessionTest, TheJsonDumpShowsRunsNotesAndStyles) {
  MemoryDocument doc;
  addWriterStyles(doc);
  // The four properties cover the kinds of value a font setting can hold here: text, a
  // floating-point number, a boolean and an integer.
  doc.setStyleFont(kBodyStyle, FontProperty::NameBi, Text(u"Amiri"));
  doc.setStyleFont(kBodyStyle, FontProperty::Size, 14.0);
  doc.setStyleFont(kBodyStyle, FontProperty::BoldBi, true);
  doc.setStyleFont(kBodyStyle, FontProperty::Color, 255);
  // The first run gets "Amiri" from the style alone. Setting the font on the selection afterwards
  // overrides it for the next run only, while the style name stays the same.
  doc.setSelectionStyle(kBodyStyle);
  doc.typeText(u"نص");
  doc.setFontNameBi(u"Scheherazade");
  doc.typeText(u"آخر");
  doc.addEndnote();
  doc.typeText(u"تعليق");

  // Comparing parsed values makes the test independent of key order and spacing. The comparison is
  // still exact: a text run that carried a "note" or "number" key would fail.
  auto json = nlohmann::json::parse(doc.toJson());
  EXPECT_EQ(json["paragraphs"][0]["runs"], nlohmann::json::parse(R"([
      {"text": "نص", "style": "حفص:نص", "font_bi": "Amiri"},
      {"text": "آخر", "style": "حفص:نص", "font_bi": "Scheherazade"},
      {"text": "1", "style": "", "font_bi": "", "note": "endnote", "number": 1}])"));
  // A document without footnotes still has the key, with an empty array and not null.
  EXPECT_EQ(json["footnotes"], nlohmann::json::array());
  ASSERT_EQ(json["endnotes"].size(), 1u);
  EXPECT_EQ(json["endnotes"][0]["number"], 1);
  EXPECT_EQ(json["endnotes"][0]["paragraphs"][0]["runs"][0]["note"], "endnote");
  // The space that a new note starts with and the typed word have the same style and font, so they
  // form one run.
  EXPECT_EQ(json["endnotes"][0]["paragraphs"][0]["runs"][1]["text"], " تعليق");
  ASSERT_EQ(json["styles"].size(), 5u);
  // The font object lists just the properties that were set.
  EXPECT_EQ(json["styles"][4], nlohmann::json::parse(R"(
      {"name": "حفص:نص", "type": 2,
       "font": {"NameBi": "Amiri", "Size": 14.0, "BoldBi": true, "Color": 255}})"));
}

}  // namespace
}  // namespace zeloran::testing
