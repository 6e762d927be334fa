// The program itself on Windows: its folder and its command line as UTF-8 (the narrow
// argv of a Windows program is in the ANSI code page and loses Arabic).
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace zeloran::win {

std::filesystem::path programFolder();
std::vector<std::string> utf8Arguments();  // without the program's own name

}  // namespace zeloran::win
