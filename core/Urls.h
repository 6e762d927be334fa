#pragma once

#include "core/Text.h"

namespace zeloran {

// The host of the program's web page; every address the program opens is on it.
inline const Text kProgramSiteHost = u"https://www.zeloran.com";
// The page from which the hand-written Mushaf page fonts are downloaded.
inline const Text kMushafFontsPageUrl = kProgramSiteHost + u"/Site/_Pages.php?Series=97";

}  // namespace zeloran
