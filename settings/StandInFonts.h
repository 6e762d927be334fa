// The font the document names for one of the program's styles: the font the settings give
// where it is installed, otherwise an installed font that draws the same kind of text. The
// settings file keeps the fonts the user chose; only what reaches the document changes, so
// a machine that has the chosen fonts gets them, and so does this one once they are
// installed.
#pragma once

#include "core/Text.h"

namespace zeloran {

class Engine;

inline const Text kVerseStandIn = u"Amiri Quran";     // the verse and its brackets
inline const Text kReferenceStandIn = u"Amiri";       // references and notes
// Body text: the first of these that is installed.
inline const Text kInterfaceStandIns[] = {u"Noto Sans Arabic", u"Noto Naskh Arabic", u"Segoe UI", u"Tahoma", u"Amiri"};
// Headings: a display face, so that a heading stands apart from the body text at the same
// size; the main heading in a heavier cut than the sub-heading. Where none is installed,
// the body's.
inline const Text kMainHeadingStandIns[] = {u"Lemonada SemiBold", u"Lemonada", u"Noto Kufi Arabic"};
inline const Text kSubHeadingStandIns[] = {u"Lemonada", u"Noto Kufi Arabic"};

// `family` as named for the style of `styleIndex` (0-8), or its stand-in when the machine
// lacks it and has the stand-in. The hand-written verse style keeps its page font: no other
// font reads that glyph code. Without a font catalogue every family counts as installed.
Text documentFont(Engine& engine, int styleIndex, const Text& family);

// The font a verse in the printed script is typed in.
Text printedVerseFont(Engine& engine);

// A bracket text of the settings as the bracket style's font draws it (bracketTextForFont).
Text bracketText(Engine& engine, const Text& bracket);

}  // namespace zeloran
