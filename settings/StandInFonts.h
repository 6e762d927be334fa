// The font the document names for one of the program's styles: the font the settings give
// where it is installed, otherwise an installed font that draws the same kind of text. The
// settings file keeps the fonts the user chose; only what reaches the document changes, so
// a machine that has the chosen fonts gets them, and so does this one once they are
// installed.
#pragma once

#include "app/Text.h"

namespace zeloran {

class Engine;

inline const Text kVerseStandIn = u"Amiri Quran";     // the verse and its brackets
inline const Text kReferenceStandIn = u"Amiri";       // references and notes
// Headings and body text: the first of these that is installed.
inline const Text kInterfaceStandIns[] = {u"Noto Sans Arabic", u"Noto Naskh Arabic", u"Segoe UI", u"Tahoma", u"Amiri"};

// `family` as named for the style of `styleIndex` (0-8), or its stand-in when the machine
// lacks it and has the stand-in. The hand-written verse style keeps its page font: no other
// font reads that glyph code. Without a font catalogue every family counts as installed.
Text documentFont(Engine& engine, int styleIndex, const Text& family);

// The font a verse in the printed script is typed in.
Text printedVerseFont(Engine& engine);

}  // namespace zeloran
