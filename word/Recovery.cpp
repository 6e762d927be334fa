/*
 * Runs an insertion into the word processor in up to three tries, taking a failed one back before
 * the next when the tries have undo groups. The recovery built for a verse or a part picks the
 * group, the test for a lost word processor and the message. The other functions turn down
 * requests and count handled commands through the engine's shared toolbar and state.
 */
#include "core/Engine.h"
#include "core/Urls.h"
#include "verses/VerseDatabase.h"
#include "word/Writer.h"
#include "settings/Styles.h"
#include "word/WordSession.h"

namespace zeloran::writer {
namespace {

// Tidying calls after a failure must not hide the failure that is being handled.
template <class Call>
void ignoringWordFailure(Call call) {
  try {
    call();
  } catch (const WordError&) {
  }
}

// With the Word check the error number plays no part: even a 462 is retried while the check
// succeeds.
bool isGone(Engine& e, const Recovery& r, const WordError& failure) {
  return r.goneByWordCheck ? !e.CheckWordReady() : failure.number() == kWordGone;
}

}  // namespace

Outcome runWithRecovery(Engine& e, const Recovery& r, const std::function<void()>& insertion) {
  WordSession& w = e.word();
  for (int attempt = 0; attempt < kMaxTries; ++attempt) {
    bool groupOpen = false;
    try {
      if (r.undoGroup) {
        w.beginUndoGroup(r.undoName);
        // Set only once the group has opened, so a failed opening never ends or cancels a group
        // that is not there.
        groupOpen = true;
      }
      // This may run three times, so the insertion must set its own starting state, as the range
      // writer does with LastVerseWritten.
      insertion();
    } catch (const WordError& failure) {
      if (isGone(e, r, failure)) {
        if (groupOpen) ignoringWordFailure([&] { w.endUndoGroup(); });  // what was typed stays
        e.ShowMessageBox(r.goneTitle, r.goneText, 1, 0);
        return Outcome::WordGone;
      }
      // Take the failed try back first: the styles created next must not be undone with it.
      if (groupOpen) ignoringWordFailure([&] { w.cancelUndoGroup(); });
      if (failure.number() == kStyleMissing) ignoringWordFailure([&] { e.styles.StyleCreat(); });
      continue;
    } catch (...) {
      // Failures other than WordError are not retried: the group is closed, keeping the typed
      // text, and the caller gets the exception.
      if (groupOpen) ignoringWordFailure([&] { w.endUndoGroup(); });
      throw;
    }
    // Outside the try: a failure to close the group must not type a finished insertion twice.
    if (groupOpen) ignoringWordFailure([&] { w.endUndoGroup(); });
    return Outcome::Written;
  }
  e.ShowMessageBox(r.goneTitle, r.goneText, 1, 0);
  return Outcome::GaveUp;
}

Recovery verseRecovery(const Text& processor, const Text& undoName, bool undoGroup) {
  return Recovery{undoName, undoGroup, true, u"خطأ في الاتصال ببرنامج " + processor,
                  u"عذرًا، لم أتمكن من الاتصال ببرنامج " + processor + u"\r\nفضلا، أعد تشغيل البرنامج."};
}

Recovery partRecovery(const Text& processor) {
  return Recovery{u"زيلوران: جزء من آية", true, false, u"خطأ في الاتصال",
                  u"حصل خطأ أثناء الاتصال ببرنامج " + processor + u"\r\nفضلا، أعد تشغيل برنامج زيلوران\r\n"};
}

bool warnPageFontsMissing(Engine& e) {
  if (!e.topBar.Check_Hand_Search || e.state.PageFontsLoaded) return false;
  // Refused like any other request: left ticked, it would come back after every answer.
  e.topBar.Check_ManualSearch = false;
  e.ShowMessageBox(u"تنبيه خطوط المصحف",
                   u"لم يتم إضافة خطوط المدينة إلى جهازك\r\nهل تريد الذهاب إلى الموقع لتنزيلها\r\n", 2, 0);
  if (e.state.messageAnswer == MessageAnswer::Ok) {
    e.state.PendingUrl = kMushafFontsPageUrl;
    e.GoToStite();
  }
  return true;
}

void refuseRequest(Engine& e, const Text& message) {
  if (e.ports.plainBox) e.ports.plainBox->show(message, kProgramCaption);
  e.topBar.Check_ManualSearch = e.topBar.Check_Range = e.topBar.Check_One_ayah = false;
}

void tellVerseUnreadable(Engine& e) { e.ShowMessageBox(u"تنبيه", kVerseUnreadable, 1, 0); }

void commandHandled(Engine& e) { ++e.main.CommandsHandled; }

}  // namespace zeloran::writer
