// A long session against a visible Writer: 200 copies of every kind of command in turn. After
// each copy another client must get an answer from the office within a second; each command
// is written with its note as one undo step, and an ordinary copy pastes back as it was.
// Run on its own (CTest label "soak"); the office's and the program's memory are reported.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <map>
#include <iostream>
#include <thread>

#include "desktop/DesktopHarness.h"
#include "support/WindowNames.h"

namespace zeloran::testing {
namespace {

using namespace std::chrono_literals;

long residentKb(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
  return 0;
}

struct Kind {
  const char* name;
  Text command;
  // Checks the document (and answers what the program shows); empty when all is well.
  std::function<std::string(DesktopHarness&, const std::string& doc)> check;
  std::string note;  // the note the command writes, empty when it writes none
};

// The caption of the program's plain messages.
const std::string kMessageTitle = "زيلوران";

std::string expectNote(const std::string& doc, const std::string& note) {
  if (footnoteCount(doc) != 1 || footnoteText(doc, 0) != note) return "note: " + footnoteText(doc, 0);
  return {};
}

TEST(Soak, twoHundredCopiesOfEveryKindAgainstAVisibleWriter) {
  DesktopHarness harness;
  if (!harness.problem().empty() || !harness.startOffice() || !harness.startProgram()) {
    const char* ci = std::getenv("CI");
    if (ci && std::string(ci) == "true") FAIL() << harness.problem();
    GTEST_SKIP() << harness.problem();
  }
  const pid_t program = std::stoi(harness.run("xdotool search --onlyvisible --name '^" + shownTitle("TopBar") + "$' getwindowpid | head -1"));
  const long officeBefore = residentKb(harness.officePid()), programBefore = residentKb(program);

  const std::vector<Kind> kinds = {
      {"single verse", u"الفاتحة:2", nullptr, "(1) [سورة الفاتحة:2]"},
      {"range", u"الفاتحة:2-4", nullptr, "(1) [سورة الفاتحة:2-4]"},
      {"whole short sura", u"الكوثر:كاملة", nullptr, "(1) [سورة الكوثر:1-3]"},
      {"part of a verse", u"وسع كرسيه:جزء", nullptr, "(1) [سورة البقرة:255]"},
      {"phrase with several results", u"الرحمن الرحيم",
       [](DesktopHarness& h, const std::string&) -> std::string {
         if (h.waitForWindow("Result", 5s).empty()) return "no results window";
         std::this_thread::sleep_for(300ms);
         const std::string doc = h.writer().toJson();
         return footnoteCount(doc) == 0 ? std::string() : "something was written";
       },
       ""},
      {"phrase with one result", u"قل هو الله أحد", nullptr, "(1) [سورة الإخلاص:1]"},
      {"unknown sura", u"الفلانية:3",
       [](DesktopHarness& h, const std::string&) -> std::string {
         // The message holds the loop until it is answered: a box left up would swallow every
         // later copy, so it is waited for (it may take a tick or two) and must go.
         if (!h.answerMessage(kMessageTitle, 8s)) return "no message, or it could not be answered";
         return h.programRunning() ? std::string() : "the program ended";
       },
       ""},
      {"heading shortcut", u"عنوان:رئيس",
       [](DesktopHarness& h, const std::string&) -> std::string {
         const std::string doc =
             h.waitForDocument([](const std::string& json) { return bodyText(json) == "عنوان\n"; }, 8s);
         return bodyText(doc) == "عنوان\n" ? std::string() : "body: " + bodyText(doc);
       },
       ""},
      {"ordinary text", u"نص عادي للنسخ",
       [](DesktopHarness& h, const std::string&) -> std::string {
         std::this_thread::sleep_for(600ms);  // a tick or two: nothing may happen to it
         h.run("xdotool key --clearmodifiers End ctrl+v");
         const std::string doc = h.waitForDocument(
             [](const std::string& json) { return bodyText(json) == "نص عادي للنسخنص عادي للنسخ\n"; }, 8s);
         return bodyText(doc) == "نص عادي للنسخنص عادي للنسخ\n" ? std::string() : "pasted: " + bodyText(doc);
       },
       ""},
      {"verse undone in one step", u"الفاتحة:5",
       [](DesktopHarness& h, const std::string& doc) -> std::string {
         if (std::string bad = expectNote(doc, "(1) [سورة الفاتحة:5]"); !bad.empty()) return bad;
         h.writer().undo();
         const std::string undone = h.writer().toJson();
         return footnoteCount(undone) == 0 && bodyText(undone) == "الفاتحة:5\n" ? std::string()
                                                                               : "after one undo: " + bodyText(undone);
       },
       "(1) [سورة الفاتحة:5]"},
  };

  std::map<std::string, int> failures;
  const int copies = 200;
  for (int i = 0; i < copies; ++i) {
    const Kind& kind = kinds[i % kinds.size()];
    harness.typeSelectAndCopy(kind.command);
    std::string doc;
    if (!kind.note.empty())
      doc = harness.waitForDocument([&](const std::string& json) { return footnoteText(json, 0) == kind.note; });
    std::string problem = kind.check ? kind.check(harness, doc) : expectNote(doc, kind.note);
    if (!harness.officeAnswers(1s)) problem += " | the office did not answer another client within 1 s";
    if (!problem.empty()) {
      ++failures[kind.name];
      ADD_FAILURE() << "copy " << i + 1 << " (" << kind.name << "): " << problem;
      if (!harness.programRunning()) break;
    }
  }
  const long officeAfter = residentKb(harness.officePid()), programAfter = residentKb(program);
  std::cout << "resident memory: office " << officeBefore / 1024 << " -> " << officeAfter / 1024 << " MB, program "
            << programBefore / 1024 << " -> " << programAfter / 1024 << " MB over " << copies << " copies ("
            << DesktopHarness::vclPlugin() << ")" << std::endl;
  EXPECT_TRUE(failures.empty());
}

}  // namespace
}  // namespace zeloran::testing
