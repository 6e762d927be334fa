// The font steps of the start-up: the program's own fonts registered, the page fonts checked
// and, when missing, installed with the installer window showing the count.
#pragma once

#include <filesystem>

namespace zeloran {

class Engine;
class FontRegistry;

namespace desktop {

// `fonts` registers with the system (the login's fonts on Linux, the session's on Windows);
// each file it takes also joins the toolkit's own font list. False when the program is to
// end: the installer found the word processor with a document. The program's own fonts are in
// `programFiles`/fonts; the page fonts in `handFonts` (pageFontFolder).
bool fontSteps(Engine& engine, FontRegistry& fonts, const std::filesystem::path& programFiles,
               const std::filesystem::path& handFonts);

}  // namespace desktop
}  // namespace zeloran
