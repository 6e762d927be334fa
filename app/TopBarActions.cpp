#include "app/TopBarActions.h"

#include <array>

#include "core/Engine.h"
#include "core/Urls.h"
#include "settings/Styles.h"
#include "word/WordSession.h"

namespace zeloran::toolbar {
namespace {

// Im_style(0-4) name these of the nine document styles.
constexpr std::array<int, 5> kIconStyle = {6, 7, 8, 4, 5};

void partModeOff(TopBar& bar) {
  bar.Check_PartOfAyah = false;
  bar.Img_PartOfAyah_on = false;
}

// Shows one number panel and the show-search icon with it. The request follows the panel
// that is shown: a flag left by a panel the writer has left would make Enter write what
// that hidden panel held.
void showPanel(TopBar& bar, bool& panel, bool& flag) {
  bar.AyahNumberSearch = bar.Picture1 = bar.Picture2 = false;
  bar.Check_Range = bar.Check_One_ayah = bar.Check_All_Sorah = false;
  panel = true;
  flag = true;
  bar.Im_show_search_all = true;
}

void nextVerse(Engine& e) {
  SharedState& s = e.state;
  // Before any search there is no verse either: the empty sura is treated as the empty row.
  if (s.CurrentSorah == u"السورة" || s.CurrentSorah.empty()) {
    e.ShowMessageBox(kNoResultsTitle, u"لا يوجد نتائج بحث\r\n", 1, 1);
    return;
  }
  s.CommandSorah = s.CurrentSorah;
  s.CommandAyah = static_cast<float>(s.CurrentAyah) + 1;
  e.main.Text1 = u"ByNumber";
  e.main.ByNumber();
}

}  // namespace

void load(Engine& e) {
  e.MakeTopmost(WindowName::TopBar);
  e.state.PartUsesTypedText = true;
  TopBar& bar = e.topBar;
  bar.AyahNumberSearch = bar.Picture1 = bar.Picture2 = false;
  bar.Check_ManualSearch = false;
}

void searchFocused(TopBar& bar) {
  if (bar.Search == kSearchHint) bar.Search.clear();
}

void find(TopBar& bar) { bar.Check_ManualSearch = true; }

void selectTab(Engine& e, int tab) {
  TopBar& bar = e.topBar;
  switch (tab) {
    case 0: showPanel(bar, bar.Picture2, bar.Check_Range); break;
    case 1:
      showPanel(bar, bar.Picture1, bar.Check_One_ayah);
      partModeOff(bar);
      break;
    case 2: nextVerse(e); break;
    case 3: showPanel(bar, bar.AyahNumberSearch, bar.Check_All_Sorah); break;
    default: break;
  }
}

void showSearch(TopBar& bar) {
  bar.AyahNumberSearch = bar.Picture1 = bar.Picture2 = false;
  bar.Check_Range = bar.Check_One_ayah = bar.Check_All_Sorah = false;
  partModeOff(bar);
}

void togglePart(TopBar& bar) {
  bar.Check_PartOfAyah = !bar.Check_PartOfAyah;
  bar.Img_PartOfAyah_on = bar.Check_PartOfAyah;
}

void toggleCustom(TopBar& bar) {
  bar.Check_custum = !bar.Check_custum;
  bar.Im_custom_on = bar.Check_custum;
}

void toggleHand(Engine& e) {
  TopBar& bar = e.topBar;
  if (bar.Check_Hand_Search) {
    bar.Check_Hand_Search = bar.Im_hand_on = false;
    return;
  }
  if (e.state.HandFontsInstalled) {
    bar.Check_Hand_Search = bar.Im_hand_on = true;
    return;
  }
  bar.Im_hand_on = false;
  e.ShowMessageBox(u"تنبيه خطوط المصحف",
                   u"لم يتم تثبيت خطوط  مصحف المدينة إلى جهازك\r\nهل تريد الذهاب إلى الموقع لتنزيلها\r\n", 2, 0);
  if (e.state.messageAnswer == MessageAnswer::Ok) openWebPage(e);
}

Text styleOfIcon(int icon) { return documentStyleName(kIconStyle.at(icon)); }

void applyStyleIcon(Engine& e, int icon) {
  if (icon < 0 || icon >= static_cast<int>(kIconStyle.size()) || !e.ports.word) return;
  const Text style = styleOfIcon(icon);
  WordSession& w = e.word();
  try {
    w.requireActiveDocument();
  } catch (const std::exception&) {
    return;  // no document: nothing to style, nothing shown
  }
  auto apply = [&] {
    w.requireSelection();
    w.setSelectionStyle(style);
    // The heading icons make a heading a book can use, as the heading commands do.
    if (const int index = kIconStyle.at(icon); index == 6 || index == 7) {
      try {
        w.setHeadingLevel(index == 6 ? 1 : 2);
      } catch (const std::exception&) {
        // A word processor without heading levels still gets the look.
      }
    }
  };
  try {
    apply();
  } catch (const std::exception&) {
    try {
      e.styles.StyleCreat();
      apply();
    } catch (const std::exception&) {
      // A second failure shows nothing, as the first step's does.
    }
  }
}

void openWebPage(Engine& e) {
  e.state.PendingUrl = kMushafFontsPageUrl;
  e.GoToStite();
}

bool confirmClose(Engine& e) {
  e.ShowMessageBox(u"إغلاق البرنامج", u"إغلاق البرنامج يلغي تتبع كلمات المصحف\r\n", 2, 0);
  return e.state.messageAnswer == MessageAnswer::Ok;
}

void numberBoxChanged(Engine& e, const Text& text) {
  double ignored = 0;
  if (!readNumber(text, ignored)) e.ShowMessageBox(u"تنبيه", u"فضلا أدخل رقمًا", 1, 0);
}

bool menuClicked(TopBarShape& shape) {
  shape.menuExpanded = false;
  if (shape.height >= 2100) {
    shape.height = TopBarShape::kMenuCollapsedHeight;
    return false;
  }
  shape.width = TopBarShape::kWidth;
  shape.height = TopBarShape::kExpandedHeight;
  shape.menuExpanded = true;
  return true;
}

std::vector<ShapeFrame> titleDoubleClicked(TopBarShape& shape) {
  std::vector<ShapeFrame> frames;
  shape.menuExpanded = false;
  if (shape.width > TopBarShape::kNarrowWidth) {
    shape.versionShown = false;
    while (shape.width > TopBarShape::kNarrowWidth) {
      shape.width -= TopBarShape::kStep;
      if (shape.height > TopBarShape::kTitleCollapsedHeight) shape.height -= TopBarShape::kStep;
      frames.push_back({shape.width, shape.height});
    }
    shape.width = TopBarShape::kNarrowWidth;
    shape.height = TopBarShape::kTitleCollapsedHeight;
  } else {
    shape.height = TopBarShape::kTitleCollapsedHeight;
    while (shape.width < TopBarShape::kWidth) {
      shape.width += TopBarShape::kStep;
      frames.push_back({shape.width, shape.height});
    }
    shape.width = TopBarShape::kWidth;
    shape.versionShown = true;
  }
  frames.push_back({shape.width, shape.height});
  return frames;
}

}  // namespace zeloran::toolbar
