// Arbitrary bytes as the settings file: loaded, the styles made in the document, saved, and
// the saved file loaded and saved again. The document's parts must stay well-formed.
#include <cstddef>
#include <cstdint>
#include <fstream>

#include "fuzz/FuzzChecks.h"
#include "support/TestEngine.h"
#include "settings/Styles.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace zeloran;
  testing::TestEngine t;
  {
    std::ofstream file(t.engine.styles.settingsFile(), std::ios::binary);
    file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  Styles& styles = t.engine.styles;
  styles.LoadIt();
  styles.StyleCreat();
  styles.SaveIt();
  styles.LoadIt();
  styles.StyleCreat();
  styles.SaveIt();
  fuzz::requireWellFormedParts(t.doc);
  return 0;
}
