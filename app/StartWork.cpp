#include "core/Engine.h"

namespace zeloran {

void MainForm::StartIt() {
  e_.state.TrackingState = 0;  // the next tick takes up copied text
}

}  // namespace zeloran
