// Windows-1256, the Arabic ANSI code page: the settings file is written in it, and the
// search's acceptance check classifies characters by their code in it.
#pragma once

#include <string>

#include "core/Text.h"

namespace zeloran::cp1256 {

// The code of a character, or 63 ("?") when the code page lacks it, as the platform's
// conversion does.
unsigned char encode(char16_t c);
char16_t decode(unsigned char byte);

std::string encode(TextView text);
Text decode(std::string_view bytes);

}  // namespace zeloran::cp1256
