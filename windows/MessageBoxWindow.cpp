#include "windows/MessageBoxWindow.h"

#include <QCloseEvent>
#include <QEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStringList>

#include "core/Urls.h"
#include "platform/qt/QtText.h"
#include "platform/qt/ToolWindows.h"
#include "windows/Common.h"

namespace zeloran {
namespace {

constexpr int kButtonGap = 0;  // the set's buttons touch, as the panels' widths say

// The web label: black, blue under the pointer, red while pressed; a click opens its text.
class SiteLabel : public QLabel {
 public:
  SiteLabel(QWidget* parent, UrlOpener* urls) : QLabel(parent), urls_(urls) { colour(Qt::black); }

 protected:
  void enterEvent(QEnterEvent*) override { colour(Qt::blue); }
  void leaveEvent(QEvent*) override { colour(Qt::black); }
  void mousePressEvent(QMouseEvent*) override { colour(Qt::red); }
  void mouseReleaseEvent(QMouseEvent*) override {
    colour(Qt::blue);
    if (urls_) urls_->open(fromQString(text()));
  }

 private:
  void colour(const QColor& c) {
    QPalette p = palette();
    p.setColor(QPalette::WindowText, c);
    setPalette(p);
  }
  UrlOpener* urls_;
};

QSize screenTwips() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  const QSize s = screen ? screen->geometry().size() : QSize(1024, 768);
  return QSize(twips(s.width()), twips(s.height()));
}

}  // namespace

MessageBoxWindow::MessageBoxWindow(const MessageBoxRequest& request, UrlOpener* urls, std::optional<Box> wordWindow)
    : request_(request), session_(request.buttonSet), urls_(urls), wordWindow_(wordWindow) {
  setObjectName(QStringLiteral("MGForm"));
  if (!request.title.empty()) setWindowTitle(toQString(request.title + u" - زيلوران"));
  makeToolWindow(*this);
  // A box with buttons takes the keyboard, so that Enter and Escape answer it; it stays a
  // tool window above the others, and the toolbar keeps its own place on top. A notice
  // neither takes the keyboard nor blocks the window the writer is typing in.
  const bool answered = !session_.buttons().empty();
  setAttribute(Qt::WA_ShowWithoutActivating, !answered);
  setModal(answered);
  setAutoFillBackground(true);

  titleBar_ = new QWidget(this);
  titleBar_->setObjectName(QStringLiteral("TitlePic"));
  titleBar_->setAutoFillBackground(true);
  title_ = new QLabel(toQString(request.title), titleBar_);
  title_->setObjectName(QStringLiteral("TitleMassage"));
  title_->setFont(uiFont(12));
  title_->setAlignment(Qt::AlignCenter);
  QPalette tp = title_->palette();
  tp.setColor(QPalette::WindowText, Qt::white);
  title_->setPalette(tp);
  QPalette bar = titleBar_->palette();
  switch (titleBarColour(request.titleColour)) {
    case TitleBarColour::SystemHighlight: bar.setColor(QPalette::Window, palette().color(QPalette::Highlight)); break;
    case TitleBarColour::Red: bar.setColor(QPalette::Window, bgrColour(kTitleRed)); break;
    case TitleBarColour::Unchanged: break;
  }
  titleBar_->setPalette(bar);
  // The title's label passes the pointer on to the bar: both drag the box.
  new DragArea(titleBar_, this);

  message_ = new QLabel(toQString(replaceAll(request.text, u"\r\n", u"\n")), this);
  message_->setObjectName(QStringLiteral("MyMsg"));
  message_->setFont(uiFont(12));
  message_->setAlignment(Qt::AlignCenter);
  message_->setTextFormat(Qt::PlainText);

  site_ = new SiteLabel(this, urls);
  site_->setObjectName(QStringLiteral("www"));
  site_->setText(toQString(kProgramSiteHost));
  QFont tahoma(QStringLiteral("Tahoma"));
  tahoma.setPointSizeF(9.75);
  site_->setFont(tahoma);
  site_->setAlignment(Qt::AlignCenter);
  site_->setCursor(Qt::PointingHandCursor);
  site_->setToolTip(QStringLiteral("فتح موقع البرنامج في المتصفح"));

  buttonPanel_ = new QWidget(this);
  buttonPanel_->setObjectName(QStringLiteral("MyR%1").arg(request.buttonSet));
  auto* row = new QHBoxLayout(buttonPanel_);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(kButtonGap);
  row->addStretch();
  const auto& set = session_.buttons();
  for (size_t i = 0; i < set.size(); ++i) {
    auto* b = new QPushButton(toQString(set[i].caption), buttonPanel_);
    b->setFont(uiFont(12));
    b->setFixedSize(px(set[i].width), px(kMessageButtonHeight));
    b->setAutoDefault(false);
    b->setDefault(i == 0);  // Enter: the rightmost button, ok or yes
    // The keys that answer as the button does: Enter the rightmost, Escape the leftmost.
    QStringList keys;
    if (i == 0) keys << QStringLiteral("Enter");
    if (i + 1 == set.size()) keys << QStringLiteral("Esc");
    const QString caption = toQString(set[i].caption);
    b->setToolTip(keys.isEmpty() ? caption : QStringLiteral("%1 (%2)").arg(caption, keys.join(QStringLiteral(" أو "))));
    connect(b, &QPushButton::clicked, this, [this, i] {
      session_.press(i);
      if (session_.closed()) accept();
    });
    row->addWidget(b);  // the layout runs right to left: the first button is the rightmost
    buttons_.push_back(b);
  }
  row->addStretch();
  buttonPanel_->setVisible(!set.empty());

  timer_.setSingleShot(true);
  timer_.setTimerType(Qt::PreciseTimer);  // a coarse timer may fire 5 % early
  connect(&timer_, &QTimer::timeout, this, [this] {
    session_.timerFired();
    if (session_.closed()) accept();
  });
  layOut();
}

void MessageBoxWindow::layOut() {
  message_->adjustSize();
  site_->adjustSize();
  const QSize screen = screenTwips();
  layout_ = layoutMessageBox(request_.buttonSet, twips(message_->width()), twips(message_->height()),
                             twips(site_->height()), screen.width(), screen.height());
  const MessageBoxLayout& l = layout_;
  setFixedSize(px(l.width), px(l.height));
  // Over the writer's document rather than the middle of the screen, where a box may open
  // over another program or fall between two screens.
  placeOverWordWindow(*this, wordWindow_);
  layout_.left = twips(x());
  layout_.top = twips(y());
  titleBar_->setGeometry(0, 0, px(l.width), px(l.titleHeight));
  title_->setGeometry(0, 0, px(l.titleWidth), px(l.titleHeight));
  message_->move(px(l.messageLeft), px(l.messageTop));
  site_->move(px(l.siteLeft), px(l.siteTop));
  if (l.buttonsWidth) buttonPanel_->setGeometry(px(l.buttonsLeft), px(l.buttonsTop), px(l.buttonsWidth), px(l.buttonsHeight));
}

void MessageBoxWindow::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // A notice closes itself 700 ms after it is shown.
  if (session_.selfCloseMs() && !timer_.isActive()) timer_.start(session_.selfCloseMs());
  if (!session_.buttons().empty()) {
    raise();
    activateWindow();
    buttons_.front()->setFocus();
  }
}

// Escape gives the answer of the leftmost button: cancel, or no, or the only ok.
void MessageBoxWindow::reject() {
  if (!session_.closed() && !buttons_.empty()) session_.press(buttons_.size() - 1);
  if (session_.closed()) QDialog::reject();
}

void MessageBoxWindow::closeEvent(QCloseEvent* event) {
  if (session_.closed()) QDialog::closeEvent(event);
  else event->ignore();
}

MessageAnswer QtMessageBoxView::run(const MessageBoxRequest& request) {
  MessageBoxWindow box(request, urls_, foreground_ ? foreground_->wordWindow() : std::nullopt);
  if (topmost_) topmost_->registerWindow(WindowName::MGForm, &box);
  if (opened) QTimer::singleShot(0, &box, [this, &box] { opened(box); });
  if (box.isModal()) {
    box.exec();
  } else {
    // The notice: the call still returns when it has closed, while keys go on reaching
    // the window that has the keyboard.
    QEventLoop wait;
    QObject::connect(&box, &QDialog::finished, &wait, &QEventLoop::quit);
    box.show();
    wait.exec();
  }
  return box.session().answer();
}

}  // namespace zeloran
