// The font steps of the start-up: registrations of an earlier login removed, the program's
// own fonts registered, the page fonts checked and, when missing, installed with the
// installer window showing the count.
#pragma once

#include <filesystem>

namespace zeloran {

class Engine;
class LoginFonts;

namespace desktop {

// False when the program is to end: the installer found the word processor with a document.
bool fontSteps(Engine& engine, LoginFonts& fonts, const std::filesystem::path& programFolder);

}  // namespace desktop
}  // namespace zeloran
