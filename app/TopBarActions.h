// What the toolbar's controls do to the engine: the mode tabs, the three toggles, the
// search request, the style icons, the web page, the close question, the number check and
// the toolbar's own shape (expand, collapse, narrow, widen). The Qt toolbar calls these
// and then shows the TopBar state again; the tests drive them without a window.
#pragma once

#include <vector>

#include "core/Text.h"

namespace zeloran {

class Engine;
struct TopBar;

inline const Text kSearchHint = u"اكتب كلمة البحث هنا";
// The title of the notice that there is no result to go on from.
inline const Text kNoResultsTitle = u"لا توجد نتائج";

// The toolbar's shape in twips.
struct TopBarShape {
  static constexpr int kWidth = 6000, kExpandedHeight = 2450, kMenuCollapsedHeight = 450;
  static constexpr int kTitleCollapsedHeight = 425, kNarrowWidth = 2300, kStep = 10;
  int width = kWidth;
  int height = kExpandedHeight;
  bool menuExpanded = true;   // the menu icon shows Menu(1)
  bool versionShown = true;   // LabVer
};

struct ShapeFrame {
  int width, height;
};

namespace toolbar {

void load(Engine& e);                       // once, at start-up
void searchFocused(TopBar& bar);            // the hint empties itself
void find(TopBar& bar);                     // Enter in the search box, or the search icon
void selectTab(Engine& e, int tab);         // Im_Select(0-3)
void showSearch(TopBar& bar);               // Im_show_search_all
void togglePart(TopBar& bar);               // Img_PartOfAyah
void toggleCustom(TopBar& bar);             // Im_custom
void toggleHand(Engine& e);                 // Im_hand
void applyStyleIcon(Engine& e, int icon);   // Im_style(0-4)
Text styleOfIcon(int icon);                 // the document style an icon applies
void openWebPage(Engine& e);                // ImToWeb
bool confirmClose(Engine& e);               // Image2: true when the program is to end
// A verse number box changed: the number-check message when its text is not a number.
void numberBoxChanged(Engine& e, const Text& text);

// Im_menu: returns true when the search box is to take the focus.
bool menuClicked(TopBarShape& shape);
// A double-click on the body: the frames of the narrowing or widening animation, the last
// one the final shape; `shape` is left in its final state.
std::vector<ShapeFrame> titleDoubleClicked(TopBarShape& shape);

}  // namespace toolbar
}  // namespace zeloran
