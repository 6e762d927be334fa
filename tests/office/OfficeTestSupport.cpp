#include "office/OfficeTestSupport.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <thread>

#include <com/sun/star/container/XEnumeration.hpp>
#include <com/sun/star/container/XEnumerationAccess.hpp>
#include <com/sun/star/frame/XModel.hpp>
#include <com/sun/star/util/XModifiable.hpp>

#include "settings/Styles.h"
#include "word/writer/OfficeConnection.h"
#include "word/writer/OfficeProcess.h"

namespace zeloran::testing {
namespace {

struct Office {
  std::unique_ptr<office::PrivateOffice> process;
  std::unique_ptr<WriterSession> session;
  std::string problem;
};

Office& theOffice() {
  static Office office;
  return office;
}

// Starts the binary's office, or records why it could not.
void start(Office& o) {
  o.session.reset();
  if (o.process) o.process->end();
  o.process.reset();
  try {
    o.process = std::make_unique<office::PrivateOffice>();
  } catch (const std::exception& e) {
    o.problem = std::string("the office cannot start: ") + e.what();
    return;
  }
  o.session = std::make_unique<WriterSession>(WriterOptions{o.process->pipeName(), false, false});
  // A first start makes its profile: give it time on a busy machine.
  auto until = std::chrono::steady_clock::now() + std::chrono::seconds(120);
  while (std::chrono::steady_clock::now() < until && o.process->running()) {
    try {
      o.session->newDocument();
      return;
    } catch (const WordError&) {
      std::this_thread::sleep_for(std::chrono::milliseconds(250));
    }
  }
  o.problem = "the office did not answer on pipe " + o.process->pipeName();
  o.session.reset();
}

// Starts the office when the tests begin and ends it when they are done.
class OfficeEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    // As in the program: a write to an office gone away (a test ends one) fails the call, where
    // the signal would end the whole run.
    std::signal(SIGPIPE, SIG_IGN);
    start(theOffice());
  }

  void TearDown() override {
    Office& o = theOffice();
    o.session.reset();  // the bridge goes before the office
    if (o.process) o.process->end();
  }
};

const ::testing::Environment* const kEnvironment = ::testing::AddGlobalTestEnvironment(new OfficeEnvironment);

}  // namespace

WriterSession* sharedWriter() {
  Office& o = theOffice();
  // An office that went down in an earlier test is that test's failure; the next test gets a
  // new office rather than failing for it too.
  if (o.session && !o.process->running()) {
    std::fprintf(stderr, "the office went down in an earlier test: starting a new one\n");
    start(o);
  }
  return o.session.get();
}
const std::string& officeProblem() { return theOffice().problem; }

void closeEveryDocument(WriterSession& writer) {
  for (int i = 0; i < 100; ++i) {
    try {
      writer.requireActiveDocument();
    } catch (const WordError&) {
      return;
    }
    writer.closeDocument();
  }
  ADD_FAILURE() << "the documents do not close";
}

void writeHeading(Engine& e, WordSession& w, const Text& text, int style) {
  w.typeText(text);
  w.homeKey(MoveUnit::Line, true);
  e.state.StyleToApply = style;
  e.styles.WriteStyle();
  w.endKey(MoveUnit::Line, false);
  w.typeText(u"\r");
}

std::optional<bool> documentChanged(const std::string& fileName) {
  using namespace ::zeloran::unohelp;
  Office& o = theOffice();
  if (!o.process) return std::nullopt;
  office::OfficeConnection connection(office::ConnectionOptions{o.process->pipeName(), false, false});
  std::optional<bool> changed;
  try {
    Reference<container::XEnumeration> all = connection.desktop()->getComponents()->createEnumeration();
    while (all->hasMoreElements()) {
      Reference<frame::XModel> model(all->nextElement(), UNO_QUERY);
      Reference<util::XModifiable> modifiable(model, UNO_QUERY);
      if (model.is() && modifiable.is() && toUtf8(toText(model->getURL())).ends_with("/" + fileName))
        changed = modifiable->isModified();
    }
  } catch (const Exception&) {
    changed.reset();
  }
  connection.drop();
  return changed;
}

bool inCi() {
  const char* ci = std::getenv("CI");
  return ci && std::string(ci) == "true";
}

}  // namespace zeloran::testing
