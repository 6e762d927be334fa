// Word's font properties of a style and the Writer character properties that carry them,
// both ways: setting one, and reading back those a style sets itself.
#pragma once

#include <map>

#include "word/writer/Uno.h"
#include "word/WordSession.h"

namespace zeloran::writer {

using namespace ::zeloran::unohelp;

void setStyleFont(const Reference<beans::XPropertySet>& style, FontProperty property,
                  const FontValue& value);

// The font properties the style itself sets (inherited and default values left out). Word's
// pairs that share one Writer property (superscript and subscript, single and double
// strike-through, small and all capitals) come back together.
std::map<FontProperty, FontValue> styleFont(const Reference<beans::XPropertySet>& style);

// Word's colours are 0x00BBGGRR with "automatic" -16777216; Writer's are 0x00RRGGBB with -1.
sal_Int32 writerColor(int wordColor);
int wordColor(sal_Int32 writerColor);

}  // namespace zeloran::writer
