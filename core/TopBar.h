// The toolbar's state: its mode flags, text boxes and panels. The Qt toolbar displays and
// edits it; the copy-tracking loop reads it on every tick.
#pragma once

#include "core/Text.h"

namespace zeloran {

// Offline: the word processor cannot be reached or does not answer; tracking waits for it.
enum class Indicator { Blank, On, Off, Offline };

struct TopBar {
  // Mode flags (hidden check boxes).
  bool Check_ManualSearch = false;  // one-shot request made on the toolbar
  bool Check_One_ayah = false;
  bool Check_Range = false;
  bool Check_All_Sorah = false;
  bool Check_PartOfAyah = false;
  bool Check_Hand_Search = false;
  bool Check_custum = false;        // a single result opens the preview instead of being written

  // Text boxes.
  Text Search = u"اكتب كلمة البحث هنا";
  Text Tx_one_sorah = u"الفاتحة", Tx_one_ayah = u"1";
  Text Tx_range_sorah = u"الفاتحة", Tx_range_start = u"2", Tx_range_End = u"5";
  Text tx_all = u"الفاتحة";

  // Panels and icons.
  bool AyahNumberSearch = false;  // whole-sura panel visible
  bool Picture1 = false;          // single-verse panel visible
  bool Picture2 = false;          // range panel visible
  bool Im_show_search_all = false;
  bool Im_hand_on = false;        // the hand icon shows Part(1)
  bool Img_PartOfAyah_on = false;
  bool Im_custom_on = false;
  Indicator Searching = Indicator::Blank;

  // Unticks the one-shot mode flags and hides the number panels after a write.
  void resetAfterWrite() {
    Check_All_Sorah = Check_One_ayah = Check_Range = false;
    AyahNumberSearch = Picture1 = Picture2 = Im_show_search_all = false;
  }
};

}  // namespace zeloran
