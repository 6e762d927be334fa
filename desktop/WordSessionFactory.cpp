#include "desktop/WordSessionFactory.h"

#include "word/memory/MemoryDocument.h"

namespace zeloran::desktop {
namespace {

// The in-memory document has no window: its title is always the one in front.
class DocumentInFront : public ForegroundWindow {
 public:
  explicit DocumentInFront(const WordSession& session) : title_(u"Document1 - " + session.windowTitleMarker()) {}
  Text title() override { return title_; }

 private:
  Text title_;
};

}  // namespace

WordConnection connectWordProcessor() {
  WordConnection c;
  c.session = std::make_unique<MemoryDocument>();
  c.foreground = std::make_unique<DocumentInFront>(*c.session);
  return c;
}

}  // namespace zeloran::desktop
