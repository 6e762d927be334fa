// The desktop's clipboard as plain text, through Qt.
#pragma once

#include "app/Ports.h"

namespace zeloran {

class QtClipboard : public Clipboard {
 public:
  Text readText() override;
  void writeText(const Text& text) override;
  void empty() override;
};

}  // namespace zeloran
