// The program ends only when the writer closes its toolbar or its start window. Its windows
// are tool windows, which the toolkit does not count as main windows: left to itself, it
// would end the program when any message box closed.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "desktop/StartUp.h"
#include "platform/qt/DesktopServices.h"
#include "windows/MessageBoxWindow.h"
#include "windows/TopBarWindow.h"
#include "windows/WindowsTestSupport.h"

namespace zeloran {
namespace {

using testing::DesktopTestEngine;

// Records (and holds back) the application's request to end, which the toolkit makes when it
// takes the last window for closed.
class QuitWatch : public QObject {
 public:
  std::vector<std::string> askedAfter;
  std::string current;
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::Quit) return false;
    askedAfter.push_back(current);
    return true;
  }
};

TEST(ProgramLifetimeTest, AnsweringAnyMessageOrClosingAnyWindowNeverEndsTheProgram) {
  desktop::configureApplication(*qApp);
  DesktopTestEngine t;
  t.desktop.topBar().show();
  QtMessageBoxView view(nullptr, nullptr);
  // Each box answered with its first button; the notice (set 4) closes by itself.
  view.opened = [](MessageBoxWindow& box) {
    if (!box.buttons().empty()) QTest::mouseClick(box.buttons().at(0), Qt::LeftButton);
  };

  struct Case {
    std::string what;
    std::function<void()> show;
  };
  std::vector<Case> cases;
  for (uint8_t set = 1; set <= 5; ++set)
    cases.push_back({"message box, button set " + std::to_string(set),
                     [&view, set] { view.run(MessageBoxRequest{u"تنبيه", u"نص", set, 0}); }});
  for (const char16_t* text : {u"انتهت السورة", u"لم أجد سورة بهذا الاسم"}) {
    cases.push_back({"plain message", [text] {
                       QTimer::singleShot(30, [] {
                         if (QWidget* box = QApplication::activeModalWidget()) box->close();
                       });
                       QtPlainMessageBox().show(text, u"زيلوران");
                     }});
  }
  cases.push_back({"the results window", [&t] {
                     t.engine.main.LSorah = {u"الفاتحة^1^بسم الله الرحمن الرحيم", u"النمل^30^إنه من سليمان"};
                     t.desktop.showResults();
                     t.desktop.closeResults();
                   }});

  QuitWatch quit;
  qApp->installEventFilter(&quit);
  size_t answered = 0;
  QTimer::singleShot(0, [&] {
    for (const Case& c : cases) {
      quit.current = c.what;
      c.show();
      QCoreApplication::processEvents();
      ++answered;
    }
    QCoreApplication::exit(42);
  });
  EXPECT_EQ(QCoreApplication::exec(), 42);
  qApp->removeEventFilter(&quit);
  EXPECT_EQ(answered, cases.size());
  for (const std::string& what : quit.askedAfter) ADD_FAILURE() << "the program would have ended after: " << what;
  EXPECT_TRUE(t.desktop.topBar().isVisible());
}

}  // namespace
}  // namespace zeloran
