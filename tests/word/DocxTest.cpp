// The .docx output: the package's parts, their content, a save that fails cleanly, and a
// conversion by LibreOffice that finds the verse and the notes.
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

#include <gtest/gtest.h>

#include "support/FakePorts.h"
#include "word/DocumentTestSupport.h"
#include "word/memory/DocxParts.h"

namespace zeloran::testing {
namespace {

namespace fs = std::filesystem;

// Gives an empty string when the file cannot be opened, which the LibreOffice test relies on to
// notice a missing result.
std::string readFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Typed in one call and one format, it stays a single run, which is why the tests can search for
// it whole in the XML.
const Text kVerse = u"ٱللَّهُ لَآ إِلَٰهَ إِلَّا هُوَ ٱلۡحَيُّ ٱلۡقَيُّومُۚ ٢٥٥";

// A verse with its footnote, then a second verse with an endnote whose text holds the
// characters XML must escape.
MemoryDocument sampleDocument() {
  MemoryDocument doc;
  addWriterStyles(doc);
  doc.setStyleFont(kVerseStyle, FontProperty::NameBi, Text(u"Amiri Quran"));
  doc.setStyleFont(kNumberStyle, FontProperty::Superscript, true);
  // Word's colour value keeps red in the lowest byte, so 0x0000FF is red and the file has it as
  // FF0000.
  doc.setStyleFont(kNumberStyle, FontProperty::Color, 0x0000FF);
  // The file counts font sizes in half points: 16.0 becomes 32.
  doc.setStyleFont(kBodyStyle, FontProperty::Size, 16.0);
  doc.setFootnoteOptions(NoteOptions{0, 0, 1, 2});
  typeVerse(doc, kVerse);
  // Must come between the two helpers: writeNoteAndBrackets starts from inside the new note.
  doc.addFootnote();
  writeNoteAndBrackets(doc, u"[سورة البقرة:255]");
  doc.typeParagraph();
  typeVerse(doc, u"بِسۡمِ ٱللَّهِ");
  doc.addEndnote();
  writeNoteAndBrackets(doc, u"[سورة \"الفاتحة\" & <1>]");
  return doc;
}

TEST(DocxTest, ThePackageHoldsEveryPartWithStylesNotesAndNumbering) {
  TempFolder folder;
  fs::path file = folder.path() / "verse.docx";
  sampleDocument().saveDocx(file);
  // Not const, because the lookups use operator[]: a missing part then reads as empty text and
  // fails its expectation instead of throwing.
  auto parts = readPackage(file);

  for (const char* name : {"[Content_Types].xml", "_rels/.rels", "word/_rels/document.xml.rels", "word/document.xml",
                           "word/styles.xml", "word/settings.xml", "word/footnotes.xml", "word/endnotes.xml"})
    EXPECT_EQ(parts.count(name), 1u) << name;
  EXPECT_EQ(fs::directory_iterator(folder.path())->path(), file);  // no temporary file left

  const std::string& document = parts["word/document.xml"];
  EXPECT_NE(document.find("<w:bidi/>"), std::string::npos);
  EXPECT_NE(document.find("<w:rtl/>"), std::string::npos);
  // The direct font that typeVerse sets on the run. The font of the style itself is looked for in
  // styles.xml below.
  EXPECT_NE(document.find("<w:rFonts w:cs=\"KFGQPC Uthmanic Script HAFS\"/>"), std::string::npos);
  EXPECT_NE(document.find(toUtf8(kVerse)), std::string::npos);
  // Footnotes and endnotes are numbered separately, so the first of each has id 1.
  EXPECT_NE(document.find("<w:footnoteReference w:id=\"1\"/>"), std::string::npos);
  EXPECT_NE(document.find("<w:endnoteReference w:id=\"1\"/>"), std::string::npos);

  const std::string& styles = parts["word/styles.xml"];
  EXPECT_NE(styles.find("<w:name w:val=\"حفص:آية:نصي\"/>"), std::string::npos);
  EXPECT_NE(styles.find("<w:rFonts w:cs=\"Amiri Quran\"/>"), std::string::npos);
  EXPECT_NE(styles.find("<w:color w:val=\"FF0000\"/><w:vertAlign w:val=\"superscript\"/>"), std::string::npos);
  EXPECT_NE(styles.find("<w:sz w:val=\"32\"/>"), std::string::npos);

  const std::string& settings = parts["word/settings.xml"];
  // The options 0, 0, 1, 2 given in sampleDocument appear as page bottom, decimal, start at 1 and
  // restart on each page. Ids -1 and 0 belong to the separators, which leaves 1 for the first real
  // note.
  EXPECT_NE(settings.find("<w:footnotePr><w:pos w:val=\"pageBottom\"/><w:numFmt w:val=\"decimal\"/>"
                          "<w:numStart w:val=\"1\"/><w:numRestart w:val=\"eachPage\"/>"
                          "<w:footnote w:id=\"-1\"/><w:footnote w:id=\"0\"/></w:footnotePr>"),
            std::string::npos);
  // sampleDocument sets no endnote options, so these are the defaults.
  EXPECT_NE(settings.find("<w:endnotePr><w:pos w:val=\"docEnd\"/><w:numFmt w:val=\"decimal\"/>"
                          "<w:numStart w:val=\"1\"/><w:numRestart w:val=\"continuous\"/>"),
            std::string::npos);

  EXPECT_NE(parts["word/footnotes.xml"].find("w:type=\"separator\" w:id=\"-1\""), std::string::npos);
  EXPECT_NE(parts["word/footnotes.xml"].find("<w:footnoteRef/>"), std::string::npos);
  EXPECT_NE(parts["word/endnotes.xml"].find("[سورة &quot;الفاتحة&quot; &amp; &lt;1&gt;]"), std::string::npos);
}

// Headings carry their outline level into the file (counted from 0 there), body text none.
TEST(DocxTest, HeadingsKeepTheirOutlineLevels) {
  MemoryDocument doc;
  // Levels 1 and 2 must be written as 0 and 1. The third paragraph, typed right after a heading,
  // gets no level, which shows that a new paragraph does not inherit one.
  for (int level : {1, 2, 0}) {
    doc.typeText(u"عنوان");
    if (level) doc.setHeadingLevel(level);
    doc.typeParagraph();
  }
  TempFolder folder;
  doc.saveDocx(folder.path() / "book.docx");
  const std::string document = readPackage(folder.path() / "book.docx")["word/document.xml"];
  const size_t first = document.find("<w:outlineLvl w:val=\"0\"/>"), second = document.find("<w:outlineLvl w:val=\"1\"/>");
  ASSERT_NE(first, std::string::npos);
  ASSERT_NE(second, std::string::npos);
  EXPECT_LT(first, second);
  // Searching on from just past the second match covers the third paragraph and the empty last
  // one.
  EXPECT_EQ(document.find("<w:outlineLvl", second + 1), std::string::npos) << "body text has no level";
}

TEST(DocxTest, EscapingCoversMarkupAndDropsWhatXmlForbids) {
  // Of the control characters the tab is kept, while 0x01 and 0x1F are dropped.
  EXPECT_EQ(docx::escape(u"a<b>&\"c'\x01\x1f\tق"), "a&lt;b&gt;&amp;&quot;c&apos;\tق");
  // A lone surrogate has no UTF-8 form: written raw, it leaves the part unreadable as XML.
  EXPECT_EQ(docx::escape(Text(u"a") + char16_t(0xD800) + u"\uFFFEz"), "a\xEF\xBF\xBDz");
}

TEST(DocxTest, AFailedSaveLeavesTheOldFileAndNoTemporaryFile) {
  TempFolder folder;
  fs::path file = folder.path() / "kept.docx";
  { std::ofstream(file) << "old"; }
  fs::create_directory(folder.path() / "taken.docx");
  // Makes the directory non-empty, so it cannot simply be removed to make room for the file.
  fs::create_directory(folder.path() / "taken.docx" / "inside");
  MemoryDocument doc = sampleDocument();
  EXPECT_ANY_THROW(doc.saveDocx(folder.path() / "taken.docx"));  // a directory cannot be replaced
  EXPECT_ANY_THROW(doc.saveDocx(folder.path() / "missing" / "x.docx"));
  int entries = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder.path())) ++entries;
  // The two are kept.docx and taken.docx. The iterator does not descend, so "inside" is not
  // counted, and a leftover temporary file would make three.
  EXPECT_EQ(entries, 2);
  EXPECT_EQ(readFile(file), "old");

  doc.saveDocx(file);  // replaces it
  // The eight parts named in the package test, which shows that the old text gave way to a full
  // package.
  EXPECT_EQ(readPackage(file).size(), 8u);
}

TEST(DocxTest, LibreOfficeOpensTheFileAndFindsTheVerseAndTheNotes) {
  if (std::system("command -v soffice >/dev/null 2>&1") != 0) GTEST_SKIP() << "soffice is not installed";
  TempFolder folder;
  fs::path file = folder.path() / "verse.docx";
  sampleDocument().saveDocx(file);
  // A profile inside the temporary folder keeps the run apart from a LibreOffice already open
  // under the user's own profile, and timeout ends a conversion that hangs. The fodt format is one
  // plain XML file, so its text can be searched directly.
  std::string command = "timeout 180 soffice --headless --norestore \"-env:UserInstallation=file://" +
                        (folder.path() / "profile").string() + "\" --convert-to fodt --outdir \"" +
                        folder.path().string() + "\" \"" + file.string() + "\" >/dev/null 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  std::string converted = readFile(folder.path() / "verse.fodt");
  ASSERT_FALSE(converted.empty());

  EXPECT_NE(converted.find(toUtf8(kVerse)), std::string::npos);
  EXPECT_NE(converted.find("[سورة البقرة:255]"), std::string::npos);
  EXPECT_NE(converted.find("[سورة &quot;الفاتحة&quot; &amp; &lt;1&gt;]"), std::string::npos);
  EXPECT_NE(converted.find("text:note-class=\"footnote\""), std::string::npos);
  EXPECT_NE(converted.find("text:note-class=\"endnote\""), std::string::npos);
  // ODF encodes special characters in a style's internal name; the display name keeps the colon
  // and the spaces as given.
  EXPECT_NE(converted.find("style:display-name=\"حفص:رقم التوثيق\""), std::string::npos);
  EXPECT_NE(converted.find("text:start-numbering-at=\"page\""), std::string::npos);
}

}  // namespace
}  // namespace zeloran::testing
