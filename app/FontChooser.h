// The font chooser (ChooseFont): the installed font families on offer (bold and italic
// faces left out), a search over them, a preview of the family under selection on a fixed
// text, and the choice that goes into the font box of the style row being edited. The Qt
// chooser draws this state and passes its clicks here.
#pragma once

#include <optional>
#include <vector>

#include "core/Text.h"

namespace zeloran {

class Engine;

inline const Text kFontPreviewText = u"رب اغفر لي";
inline const Text kFontPreviewInitial = u"Tahoma";
inline const Text kChooseAFont = u"فضلا اختر خطًّا من القائمة";

class FontChooser {
 public:
  explicit FontChooser(Engine& engine);

  std::vector<Text> List2;          // the faces on offer, sorted
  std::optional<size_t> selected;   // an index of List2
  Text search;                      // the search box: entries containing it, letter case aside
  Text previewFont = kFontPreviewInitial;
  int row = -1;                     // the style row the chooser was opened for

  // ShowFonts for style row `forRow`: fills the list once (afterwards only clears the
  // selection), then the preview takes that row's font.
  void ShowFonts(int forRow);
  // Selects the first entry equal to `font`; when none is, nothing is selected.
  void selectFont(const Text& font);
  // The entries the search lets through, as indexes of List2.
  std::vector<size_t> shown() const;
  void setSearch(const Text& text);
  // A click on an entry: selected, and the preview takes it.
  void click(size_t index);
  // The choose button: the row's font box gets the selected entry. With nothing selected
  // nothing is written (an empty font name would be no font); returns whether it was.
  bool choose();

 private:
  Engine& e_;
};

// Whether a family is offered: its name says neither bold nor italic, in any letter case.
bool offeredFace(const Text& family);

// The font a document is drawn in for style row `styleIndex` named `family`, when the
// machine lacks that family: the program's own stand-in where it has one installed,
// otherwise the system's match for the name. Empty when the family is installed, or when
// nothing says what stands in.
Text standInFor(Engine& engine, int styleIndex, const Text& family);
// "family → stand-in", or the family alone when nothing stands in for it.
Text fontWithStandIn(Engine& engine, int styleIndex, const Text& family);

}  // namespace zeloran
