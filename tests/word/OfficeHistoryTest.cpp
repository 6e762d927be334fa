// The office's recent documents read from its profile's registry with no office running:
// the pick list's order, URL-encoded Arabic names, entries that are not local files, entries
// the office removed, and files that no longer exist.
#include <gtest/gtest.h>

#include <fstream>

#include "support/FakePorts.h"
#include "word/OfficeHistory.h"

namespace zeloran::testing {
namespace {

namespace fs = std::filesystem;

const std::string kHead =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<oor:items xmlns:oor=\"http://openoffice.org/2001/registry\" xmlns:xs=\"http://www.w3.org/2001/XMLSchema\">\n"
    "<item oor:path=\"/org.openoffice.Office.Common/Misc\"><prop oor:name=\"FirstRun\" oor:op=\"fuse\"><value>false</value></prop></item>\n";
const std::string kOrder =
    "<item oor:path=\"/org.openoffice.Office.Histories/Histories/org.openoffice.Office.Histories:HistoryInfo['PickList']/OrderList\">";
const std::string kItems =
    "<item oor:path=\"/org.openoffice.Office.Histories/Histories/org.openoffice.Office.Histories:HistoryInfo['PickList']/ItemList\">";

// An order entry as the office writes it.
std::string entry(int n, const std::string& url, const std::string& op = "replace") {
  return kOrder + "<node oor:name=\"" + std::to_string(n) + "\" oor:op=\"" + op +
         "\"><prop oor:name=\"HistoryItemRef\" oor:op=\"fuse\"><value>" + url + "</value></prop></node></item>\n";
}

// "فصل أول.odt" as the office encodes it in a file address.
const std::string kArabicUrl = "file:///tmp/d/%D9%81%D8%B5%D9%84%20%D8%A3%D9%88%D9%84.odt";
const fs::path kArabicPath = fs::path(u"/tmp/d/فصل أول.odt");

std::vector<fs::path> paths(const std::vector<RecentFile>& files) {
  std::vector<fs::path> out;
  for (const RecentFile& f : files) out.push_back(f.path);
  return out;
}

TEST(OfficeHistoryTest, ThePickListIsReadInTheOfficesOrderWhateverOrderTheFileHoldsItIn) {
  // Items of the order list interleaved with the item list, the later entry first in the file.
  const std::string xml = kHead + entry(1, "file:///home/w/b.docx") + kItems +
                          "<node oor:name=\"" + kArabicUrl + "\" oor:op=\"replace\"><prop oor:name=\"Title\" oor:op=\"fuse\">"
                          "<value>فصل أول</value></prop></node></item>\n" +
                          entry(0, kArabicUrl) + entry(2, "file:///home/w/c.odt") + "</oor:items>\n";
  const std::vector<RecentFile> files = officePickList(xml);
  EXPECT_EQ(paths(files), (std::vector<fs::path>{kArabicPath, "/home/w/b.docx", "/home/w/c.odt"}));
  ASSERT_FALSE(files.empty());
  EXPECT_EQ(files[0].name, u"فصل أول.odt");
}

TEST(OfficeHistoryTest, EntriesThatAreNotLocalFilesOrWereRemovedAreLeftOut) {
  const std::string xml = kHead + entry(0, "https://example.org/a.odt") + entry(1, "file:///home/w/kept.odt") +
                          entry(2, "file://server/share/x.odt") + entry(3, "file:///home/w/gone.odt") +
                          entry(3, "", "remove") + entry(4, "vnd.sun.star.tdoc:/1/x.odt") + "</oor:items>";
  EXPECT_EQ(paths(officePickList(xml)), (std::vector<fs::path>{"/home/w/kept.odt"}));
}

TEST(OfficeHistoryTest, ALaterEntryForTheSamePlaceStandsOverTheEarlierOne) {
  // A node changed in place is written as an item of its own, named in the item's path.
  const std::string later = kOrder.substr(0, kOrder.size() - 2) +
                            "/org.openoffice.Office.Histories:HistoryItemOrder['0']\">"
                            "<prop oor:name=\"HistoryItemRef\" oor:op=\"fuse\"><value>file:///home/w/new.odt</value></prop></item>";
  const std::string xml = kHead + entry(0, "file:///home/w/old.odt") + later + "</oor:items>";
  EXPECT_EQ(paths(officePickList(xml)), (std::vector<fs::path>{"/home/w/new.odt"}));
}

TEST(OfficeHistoryTest, EscapedCharactersInTheAddressAreDecoded) {
  struct Case {
    const char* url;
    const char* path;  // UTF-8; empty: not a local file
  };
  const Case cases[] = {
      {"file:///home/w/a%26b.odt", "/home/w/a&b.odt"},
      {"file:///home/w/%d9%86.odt", "/home/w/ن.odt"},  // lower-case hex
      {"file://localhost/home/w/x.odt", "/home/w/x.odt"},
      {"FILE:///home/w/x.odt", "/home/w/x.odt"},
      {"file:///home/w/100%.odt", "/home/w/100%.odt"},  // a bare percent stays
      {"file:///home/w/%00.odt", ""},                    // a NUL is no file name
      {"file://", ""},
      {"", ""},
  };
  for (const Case& c : cases) {
    const std::string p = c.path;
    EXPECT_EQ(pathOfFileUrl(c.url), fs::path(std::u8string(p.begin(), p.end()))) << c.url;
  }
  // The registry is XML: its own escapes come off before the address is read.
  EXPECT_EQ(paths(officePickList(kHead + entry(0, "file:///home/w/a&amp;b&apos;s%20&#1606;.odt"))),
            (std::vector<fs::path>{fs::path(u"/home/w/a&b's ن.odt")}));
}

TEST(OfficeHistoryTest, ABrokenOrForeignFileGivesNoEntriesRatherThanAFailure) {
  for (const std::string& xml : {std::string(), std::string("<oor:items>"), kHead + kOrder + "<node oor:name=\"0\"",
                                 kHead + kOrder + "<node oor:name=\"x\"><prop oor:name=\"HistoryItemRef\"><value>file:///a.odt</value></prop></node></item>",
                                 std::string("not xml at all < > &")})
    EXPECT_TRUE(officePickList(xml).empty()) << xml;
}

TEST(OfficeHistoryTest, TheProfilesListKeepsOnlyFilesThatStillExistInOrder) {
  TempFolder profile, documents;
  const fs::path first = documents.path() / fs::path(u"فصل أول.odt");
  const fs::path second = documents.path() / "second.docx";
  for (const fs::path& f : {first, second}) std::ofstream(f) << "x";
  auto url = [](const fs::path& p) {  // as the office writes it: UTF-8, forward slashes, a drive after "///"
    const std::u8string name = p.generic_u8string();
    const std::string bytes(name.begin(), name.end());
    return (bytes.front() == '/' ? "file://" : "file:///") + bytes;
  };
  fs::create_directories(profile.path() / "user");
  std::ofstream(profile.path() / "user" / "registrymodifications.xcu")
      << kHead << entry(0, url(second)) << entry(1, url(documents.path() / "moved.odt")) << entry(2, url(first))
      << "</oor:items>\n";
  const std::vector<RecentFile> files = officeRecentFiles(profile.path());
  EXPECT_EQ(paths(files), (std::vector<fs::path>{second, first}));
  EXPECT_TRUE(officeRecentFiles(profile.path() / "none").empty());
}

}  // namespace
}  // namespace zeloran::testing
