// The office tests' own LibreOffice: started once per test binary with a private profile and
// a pipe of its own, ended by its process id at the end. Where no office can start, the
// tests fail when CI=true and are skipped elsewhere.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/Engine.h"
#include "support/EngineOver.h"
#include "word/writer/WriterSession.h"

namespace zeloran::testing {

// The session on the binary's office, or nullptr when it could not start.
WriterSession* sharedWriter();
// Why the office could not start.
const std::string& officeProblem();

// In a test body: a session with a new, empty Writer document, or the test ends (failed
// under CI, skipped elsewhere).
#define ZELORAN_REQUIRE_OFFICE(session)                                                  \
  WriterSession* session = ::zeloran::testing::sharedWriter();                           \
  if (!session) {                                                                        \
    if (::zeloran::testing::inCi()) FAIL() << ::zeloran::testing::officeProblem();       \
    GTEST_SKIP() << ::zeloran::testing::officeProblem();                                 \
  }                                                                                      \
  session->newDocument()

bool inCi();

// Whether the office counts the open document of that file name as changed, asked by a second
// client of the shared office; nothing when it did not answer or has no such document.
std::optional<bool> documentChanged(const std::string& fileName);

// Closes every document of the office: the office as the writer's is when no document is open.
void closeEveryDocument(WriterSession& writer);

// A heading as the writer gets one: the text typed, selected and given the heading style of
// that index (6 main, 7 sub), then a new paragraph after it.
void writeHeading(Engine& e, WordSession& w, const Text& text, int style);

}  // namespace zeloran::testing
