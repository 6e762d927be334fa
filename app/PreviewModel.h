// The verse preview's state and actions: the verse shown (one item of LSorah), the
// show-verse action below the toolbar, writing the whole verse, and writing the words the
// user selected in the preview's text, widened to whole words.
#pragma once

#include "app/ResultsModel.h"
#include "core/Text.h"

namespace zeloran {

class Engine;

inline const Text kPreviewTooltip = u"كتابة الآية أو جزء  منها";

// The selected words of a verse widened to whole words, each preceded by one blank; empty
// when the selection holds no word. `start` and `length` are in UTF-16 units of `verse`.
Text selectedPhrase(TextView verse, int start, int length);

class PreviewModel {
 public:
  explicit PreviewModel(Engine& engine) : e_(engine) {}

  void load();  // topmost
  // The show-verse action (show_ayah): reads the current verse's text and makes it the only
  // result. False when there is nothing to show (no verse chosen, or no such verse).
  bool showVerse();
  // The results window shows item `item` of LSorah with this text.
  void showItem(int item, const PreviewText& text);

  const PreviewText& shown() const { return shown_; }
  int item() const { return item_; }

  // Image1: the whole verse.
  void writeWholeVerse();
  // The results window's chosen row: the whole verse, or the words asked for when the search
  // was a part-of-verse request.
  void writeChosenResult();
  // SendSelected: the selected words of the verse shown.
  void writeSelected(int selectionStart, int selectionLength);

 private:
  Engine& e_;
  PreviewText shown_;
  int item_ = -1;
};

}  // namespace zeloran
