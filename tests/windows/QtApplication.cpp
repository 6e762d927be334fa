// One application object for every widget test, drawing offscreen on two screens side by
// side, of the sizes writers use most: 1366x768 (the primary) and 1920x1080 at its right.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <filesystem>
#include <fstream>

#include "windows/Common.h"

namespace {

class QtApplicationEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    // A platform the caller named (scripts/screenshots.sh draws on an X server) is kept.
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (platform.isEmpty() || platform == "offscreen") {
      screens_ = std::filesystem::temp_directory_path() / ("zeloran-test-screens-" + std::to_string(getpid()) + ".json");
      std::ofstream(screens_) << R"({"windowFrameMargins": false, "screens": [
          {"name": "Laptop", "x": 0, "y": 0, "width": 1366, "height": 768, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1},
          {"name": "Monitor", "x": 1366, "y": 0, "width": 1920, "height": 1080, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})";
      qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + QByteArray::fromStdString(screens_.string()));
    }
    static int argc = 1;
    static char name[] = "zeloran-tests-windows";
    static char* argv[] = {name, nullptr};
    app_ = new QApplication(argc, argv);
    // As the program does: its windows are placed as they are shown.
    zeloran::placeWindowsWhenShown(*app_);
  }
  void TearDown() override {
    delete app_;
    if (!screens_.empty()) std::filesystem::remove(screens_);
  }

 private:
  QApplication* app_ = nullptr;
  std::filesystem::path screens_;
};

const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new QtApplicationEnvironment);

}  // namespace
