// The start window (RecentFiles), the book template chooser (BookTemp) and the wait picture
// (Z_Wait) as one model: what each way does with the word processor and the engine, and the
// state the three windows show. Geometry is in twips, as the windows are designed.
#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <vector>

#include "core/Text.h"
#include "word/WordSession.h"

namespace zeloran {

class Engine;
class WordSession;

// The template files of the chooser's four pictures, in the program's data folder.
inline constexpr std::array<const char*, 4> kBookTemplates = {"A4.dotx", "Book13x19.5.dotx", "Book9x14.dotx",
                                                             "Book6x9.7.dotx"};

// A row of the recent-file list as the start window shows it: the file's name without its
// extension.
Text recentFileCaption(Text name);

// The rows of a recent-file list: each file as recentFileCaption shows it, except where two
// rows would read the same (kitab.odt and kitab.docx): those keep their extension, and files
// of the same name in different folders are followed by their folder's name in brackets, with
// as many of the folders above it as tell them apart ("kitab.odt (2023/books)").
std::vector<Text> recentFileCaptions(const std::vector<RecentFile>& files);

// Asked when a way is chosen while the word processor already has a document: "ok" goes on
// to work with that document.
inline const Text kDocumentOpenTitle = u"ملف مفتوح في معالج النصوص";
inline const Text kDocumentOpenQuestion = u"يوجد مللف يعمل الآن\r\nهل تريد العمل على الملف المفتوح؟\r\n";

class StartWindow {
 public:
  // `documents` makes and opens the documents (the start window's own word processor
  // instance, which may start the application); the engine's session when none is given.
  // The Word check and the recent-file list always go through the engine's session.
  StartWindow(Engine& engine, std::filesystem::path dataFolder, WordSession* documents = nullptr);

  static constexpr int kWidth = 5515, kHeight = 1830;
  static constexpr int kRowLeft = 75, kRowTop = 1785, kRowWidth = 5310, kRowHeight = 375, kRowGap = 40;
  static constexpr int kMaxRows = 8;

  // --- What the windows show ---
  bool visible = false;            // RecentFiles
  bool enabled = true;
  bool startUpPicture = true;      // PicStartUp covers the window until start-up decides
  int height = kHeight;
  std::vector<Text> rows;          // ReFile captions
  std::vector<int> rowTops;
  std::vector<std::filesystem::path> List1;  // full paths, in row order
  bool waitShown = false;          // Z_Wait
  bool chooserShown = false;       // BookTemp
  bool chooserWaitShown = false;   // its Picture2
  std::filesystem::path chosenTemplate;

  // --- What the windows start outside the model ---
  std::function<void()> changed;     // the state above changed: show it now
  std::function<void()> startWork;   // the start-work action: tracking on, the toolbar shown

  // --- Start-up ---
  void show();                 // shown with its start-up picture
  void offerWays();            // no document: the picture goes, the buttons stay
  void hide();                 // a document was ready at start-up
  // A document answers in the word processor while the start window is up (the writer opened
  // one there, or it was still starting): the window gives way to it, unless one of its own
  // ways is under way.
  void documentAppeared();

  // --- The picture buttons and rows ---
  void newDocument();          // Image1(0)
  void chooseTemplate();       // Image1(1)
  void listRecentFiles();      // Image1(2)
  void openWebPage();          // Image1(3)
  void openRecentFile(int row);  // ReFile(row)
  // --- The template chooser ---
  void makeTemplateDocument(int picture);  // ImTemp(0-3)
  void closeChooser();         // ImTemp(4), or the chooser closing

 private:
  bool refuseWhenADocumentIsOpen(bool clearReady);
  void goOnWithOpenDocument();
  void showWait(bool shown);
  void failed(const Text& title, const Text& text);
  void notify();

  Engine& e_;
  std::filesystem::path data_;
  WordSession* documents_;
  bool busy_ = false;  // a way is under way (it may wait on a question or the word processor)
};

}  // namespace zeloran
