/*
 * Runs an insertion into the document under a retry policy and tells the user when it cannot be
 * done. A Recovery value sets whether the tries are undo groups and how a lost word processor is
 * recognised; runWithRecovery turns the result into an Outcome. Failure numbers become a
 * WordTrouble, which picks the message shown. The remaining functions refuse or close requests by
 * clearing toolbar flags and counting handled commands.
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
  // Only WordError is swallowed; any other exception still reaches the caller.
  try {
    call();
  } catch (const WordError&) {
  }
}

bool isGone(Engine& e, const Recovery& r, const WordError& failure) {
  // With goneByWordCheck the engine is asked afresh, whatever number the failure carried;
  // otherwise only kWordGone counts as gone.
  return r.goneByWordCheck ? !e.CheckWordReady() : failure.number() == kWordGone;
}

}  // namespace

// The insertion may run up to kMaxTries times, so it must be able to start again from its
// beginning.
Outcome runWithRecovery(Engine& e, const Recovery& r, const std::function<void()>& insertion) {
  WordSession& w = e.word();
  for (int attempt = 0; attempt < kMaxTries; ++attempt) {
    bool groupOpen = false;
    try {
      if (r.undoGroup) {
        w.beginUndoGroup(r.undoName);
        // Set only after the group has really opened: if beginUndoGroup throws, the handlers below
        // have no group to end or cancel.
        groupOpen = true;
      }
      insertion();
    } catch (const WordError& failure) {
      if (isGone(e, r, failure)) {
        if (groupOpen) ignoringWordFailure([&] { w.endUndoGroup(); });  // what was typed stays
        tellWordTrouble(e, troubleOf(r.goneByWordCheck ? e.state.WordFailure : failure.number()));
        return Outcome::WordGone;
      }
      // Take the failed try back first: the styles created next must not be undone with it.
      if (groupOpen) ignoringWordFailure([&] { w.cancelUndoGroup(); });
      if (failure.number() == kStyleMissing) ignoringWordFailure([&] { e.styles.StyleCreat(); });
      // Other failures are retried too, with nothing repaired in between.
      continue;
    } catch (...) {
      // An exception that is not a WordError is not retried; the group is closed so that it does
      // not stay open, and what was typed stays.
      if (groupOpen) ignoringWordFailure([&] { w.endUndoGroup(); });
      throw;
    }
    // The text is already in the document, so a failure to close the group must not lead to
    // another try, which would type it twice.
    if (groupOpen) ignoringWordFailure([&] { w.endUndoGroup(); });
    return Outcome::Written;
  }
  tellWordTrouble(e, WordTrouble::Failed);
  return Outcome::GaveUp;
}

Recovery verseRecovery(const Text& undoName, bool undoGroup) { return Recovery{undoName, undoGroup, true}; }

Recovery partRecovery() { return Recovery{u"زيلوران: جزء من آية", true, false}; }

// Any number but these two gives Failed, kStyleMissing for example.
WordTrouble troubleOf(int wordErrorNumber) {
  switch (wordErrorNumber) {
    case kNoDocumentOpen: return WordTrouble::NoDocument;
    case kWordGone: return WordTrouble::Closed;
    default: return WordTrouble::Failed;
  }
}

void tellWordTrouble(Engine& e, WordTrouble trouble) {
  const Text p = e.processorName();
  switch (trouble) {
    case WordTrouble::NoDocument:
      e.ShowMessageBox(u"لا توجد وثيقة مفتوحة",
                       u"لا توجد وثيقة مفتوحة في برنامج " + p + u"\r\nافتح وثيقة أو أنشئ واحدة، ثم أعد الأمر\r\n", 1, 0);
      break;
    case WordTrouble::Closed:
      e.ShowMessageBox(u"برنامج " + p + u" مغلق",
                       u"أُغلق برنامج " + p + u" أو تعذر الوصول إليه\r\n"
                       u"افتحه من جديد، وسيعمل زيلوران معه دون إعادة تشغيل\r\n", 1, 0);
      break;
    case WordTrouble::NotAnswering:
      e.ShowMessageBox(u"برنامج " + p + u" لا يستجيب",
                       u"برنامج " + p + u" لا يستجيب منذ عشر ثوانٍ\r\n"
                       u"انتظر حتى يفرغ مما هو فيه، أو أغلقه ثم افتحه، وسيعمل زيلوران معه من جديد\r\n", 1, 0);
      break;
    case WordTrouble::Failed:
      e.ShowMessageBox(u"خطأ في الاتصال ببرنامج " + p,
                       u"تعذرت الكتابة في برنامج " + p + u" بعد عدة محاولات\r\n"
                       u"أعد الأمر، وإن تكرر الخطأ فأغلق زيلوران ثم شغّله من جديد\r\n", 1, 0);
      break;
  }
}

// True means the caller must stop, whichever answer the user gave; Range returns at once.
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

Text unknownSuraMessage(TextView typed, const std::vector<Text>& nearest) {
  Text m = kUnknownSura + u": \u00AB" + trimBlanks(typed) + u"\u00BB\r\n";
  // With two names the line reads first، second: the separator goes before each name but the
  // first.
  if (!nearest.empty()) {
    m += u"لعلك تقصد: ";
    for (size_t i = 0; i < nearest.size(); ++i) m += (i ? u"، " : u"") + nearest[i];
    m += u"\r\n";
  }
  return m + u"اكتب اسم السورة كما في المصحف أو رقمها، مثل: البقرة:255\r\n";
}

Text suraEndedMessage(TextView sura, int32_t verseCount) {
  Text m = kSuraEnded + u": سورة " + Text(sura);
  // A count of zero or less leaves out the number and the hint; a count of 7 gives the range 1 to
  // 7.
  if (verseCount > 0) {
    const Text count = fromUtf8(std::to_string(verseCount));
    m += u" عدد آياتها " + count + u"\r\nاكتب رقم آية من 1 إلى " + count;
  }
  return m + u"\r\n";
}

void refuseRequest(Engine& e, const Text& message) {
  // Without a plain box no message appears, but the flags are still cleared.
  if (e.ports.plainBox) e.ports.plainBox->show(message, kProgramCaption);
  e.topBar.Check_ManualSearch = e.topBar.Check_Range = e.topBar.Check_One_ayah = false;
}

void tellVerseUnreadable(Engine& e) { e.ShowMessageBox(u"تنبيه", kVerseUnreadable, 1, 0); }

// Counts refused requests as well as written ones: finishPart calls it for both.
void commandHandled(Engine& e) { ++e.main.CommandsHandled; }

}  // namespace zeloran::writer
