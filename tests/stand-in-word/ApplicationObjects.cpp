// The Application object and what hangs from it besides the document: the window, the
// documents, the recent files, the undo record and the list galleries.
#include <windows.h>

#include "stand-in-word/WordObjects.h"

namespace zeloran::standin {
namespace {

using com::Variant;

// The one LanguageID that Keyboard accepts, and the value it answers with whether or not an
// argument was given.
constexpr long kArabicKeyboard = 1025;
constexpr int kNotAvailable = 4605;

// SeekView has a put handler and no get handler, so its name resolves but Invoke answers a read
// with DISP_E_MEMBERNOTFOUND.
class ViewObject : public Object {
 public:
  explicit ViewObject(StandIn& s) : Object(s) {
    put(L"SeekView", [this](const Arguments&, const VARIANT& v) {
      // Only back to the main text: the stand-in moves into a note by adding one.
      if (Arguments::valueLong(v) != 0) throw WordError(kNotAvailable, "The stand-in seeks the main text only");
      // Reached for the value 0 only; any other value has thrown by now, so a refused seek leaves
      // the document where it was.
      standIn_.document().leaveNote();
    });
  }
};

class WindowObject : public Object {
 public:
  explicit WindowObject(StandIn& s) : Object(s) {
    get(L"Caption", [this](const Arguments&) { return Variant::text(standIn_.caption()); });
    get(L"Selection", [this](const Arguments&) {
      // Runs ahead of newSelection, so that if it throws no selection object has been made.
      standIn_.document().requireSelection();
      return give(newSelection(standIn_));
    });
    get(L"View", [this](const Arguments&) { return give(new ViewObject(standIn_)); });
  }
};

class RecentFileObject : public Object {
 public:
  // Folder and name are copied into the handlers, so the object goes on answering for the same
  // file when the recent list changes later.
  RecentFileObject(StandIn& s, RecentFile file) : Object(s) {
    // Path is the folder, as Word gives it, and Name the file's name.
    get(L"Path", [folder = file.path.parent_path().u16string()](const Arguments&) { return Variant::text(folder); });
    get(L"Name", [name = file.name](const Arguments&) { return Variant::text(name); });
  }
};

class RecentFilesObject : public Object {
 public:
  explicit RecentFilesObject(StandIn& s) : Object(s) {
    get(L"Count", [this](const Arguments&) {
      return Variant::i4(static_cast<long>(standIn_.document().recentFiles().size()));
    });
    get(L"Item", [this](const Arguments& a) {
      // The list is fetched anew for each call, so an index is good only against the list of that
      // moment, not against an earlier Count.
      const std::vector<RecentFile> files = standIn_.document().recentFiles();
      const long index = a.i4(0);
      // The collection counts from 1: with three files, 1 gives files[0] and 3 gives files[2],
      // while 0 and 4 throw.
      if (index < 1 || static_cast<size_t>(index) > files.size())
        throw WordError(kStyleMissing, "The requested member of the collection does not exist.");
      return give(new RecentFileObject(standIn_, files[static_cast<size_t>(index) - 1]));
    });
  }
};

class DocumentsObject : public Object {
 public:
  explicit DocumentsObject(StandIn& s) : Object(s) {
    // Add(Template, NewTemplate, DocumentType): blank, or a document made from a template.
    get(L"Add", [this](const Arguments& a) {
      // Only a NewTemplate that is present and true is refused; left out or False, the call goes
      // on.
      if (a.has(1) && a.flag(1)) throw WordError(kNotAvailable, "The stand-in makes documents, not templates");
      MemoryDocument& doc = standIn_.document();
      // A template left out and one passed as empty text both lead to a blank document.
      const Text file = a.has(0) ? a.text(0) : Text();
      if (file.empty()) doc.newDocument();
      else doc.newDocumentFromTemplate(std::filesystem::path(file));
      // Comes after the document is made, so a template that throws on loading does not count as a
      // new document.
      standIn_.newDocumentMade();
      return give(newDocument(standIn_));
    });
    get(L"Open", [this](const Arguments& a) {
      standIn_.document().openDocument(std::filesystem::path(a.text(0)));
      return give(newDocument(standIn_));
    });
    get(L"Count", [](const Arguments&) { return Variant::i4(1); });  // the one document it keeps
  }
};

class UndoRecordObject : public Object {
 public:
  explicit UndoRecordObject(StandIn& s) : Object(s) {
    get(L"StartCustomRecord", [this](const Arguments& a) {
      // The record's name is optional, and left out it is passed on as empty text.
      standIn_.startRecord(a.has(0) ? a.text(0) : Text());
      return nothing();
    });
    get(L"EndCustomRecord", [this](const Arguments&) {
      standIn_.endRecord();
      return nothing();
    });
    get(L"IsRecordingCustomRecord", [this](const Arguments&) { return Variant::boolean(standIn_.recordOpen()); });
  }
};

// A list level's Font: the memory document keeps no font for a list, so every value is
// taken and nothing changes.
class ListLevelFont : public Object {
 public:
  explicit ListLevelFont(StandIn& s) : Object(s) {
    // The names must be registered although the handlers do nothing: an unregistered one would
    // answer DISP_E_UNKNOWNNAME and stop a caller that formats its list numbers.
    for (const wchar_t* name : {L"Bold", L"Italic", L"StrikeThrough", L"Subscript", L"Superscript", L"Shadow",
                                L"Outline", L"Emboss", L"Engrave", L"AllCaps", L"Hidden", L"Underline", L"Color",
                                L"Size", L"Animation", L"DoubleStrikeThrough", L"SizeBi", L"BoldBi", L"ItalicBi",
                                L"Name", L"NameBi"})
      put(name, [](const Arguments&, const VARIANT&) {});
  }
};

// Level 1 of a gallery's list template, kept by the stand-in as Word keeps a gallery's.
class ListLevelObject : public Object {
 public:
  ListLevelObject(StandIn& s, ListLevelFormat& level) : Object(s), level_(level) {
    put(L"NumberFormat", [this](const Arguments&, const VARIANT& v) { level_.numberFormat = Arguments::valueText(v); });
    // The int members differ only in name and field, so one helper registers them all from a
    // pointer to member.
    number(L"TrailingCharacter", &ListLevelFormat::trailingCharacter);
    number(L"NumberStyle", &ListLevelFormat::numberStyle);
    number(L"Alignment", &ListLevelFormat::alignment);
    number(L"ResetOnHigher", &ListLevelFormat::resetOnHigher);
    number(L"StartAt", &ListLevelFormat::startAt);
    length(L"NumberPosition", &ListLevelFormat::numberPositionPt);
    length(L"TextPosition", &ListLevelFormat::textPositionPt);
    length(L"TabPosition", &ListLevelFormat::tabPositionPt);
    put(L"LinkedStyle", [](const Arguments&, const VARIANT&) {});  // the model links no style
    get(L"Font", [this](const Arguments&) { return give(new ListLevelFont(standIn_)); });
  }

 private:
  // The pointer to member is captured by value and applied to level_ when the put arrives, so the
  // handler writes the live level and not a copy.
  void number(const wchar_t* name, int ListLevelFormat::*field) {
    put(name, [this, field](const Arguments&, const VARIANT& v) { level_.*field = Arguments::valueLong(v); });
  }
  // As number, but converted to double, so a position such as 17.5 points keeps its fraction.
  void length(const wchar_t* name, double ListLevelFormat::*field) {
    put(name, [this, field](const Arguments&, const VARIANT& v) { level_.*field = Arguments::valueNumber(v); });
  }
  ListLevelFormat& level_;
};

class ListTemplateObject : public Object {
 public:
  // Gallery and index are looked up once, here; afterwards the object works on the level found.
  ListTemplateObject(StandIn& s, long gallery, long index) : Object(s), level_(s.listTemplate(gallery, index)) {
    get(L"ListLevels", [this](const Arguments&) { return give(new Levels(standIn_, level_)); });
    put(L"Name", [](const Arguments&, const VARIANT&) {});  // a list template's name changes no text
  }
  const ListLevelFormat& level() const { return level_; }

 private:
  // The memory document's lists have one level.
  class Levels : public Object {
   public:
    Levels(StandIn& s, ListLevelFormat& level) : Object(s) {
      get(L"Item", [this, first = &level](const Arguments& a) {
        if (a.i4(0) != 1) throw WordError(kNotAvailable, "The stand-in's lists have one level");
        return give(new ListLevelObject(standIn_, *first));
      });
    }
  };
  ListLevelFormat& level_;
};

class ListGalleriesObject : public Object {
 public:
  explicit ListGalleriesObject(StandIn& s) : Object(s) {
    get(L"Item", [this](const Arguments& a) { return give(new Gallery(standIn_, a.i4(0))); });
  }

 private:
  class Templates : public Object {
   public:
    Templates(StandIn& s, long gallery) : Object(s) {
      get(L"Item", [this, gallery](const Arguments& a) {
        return give(new ListTemplateObject(standIn_, gallery, a.i4(0)));
      });
    }
  };
  class Gallery : public Object {
   public:
    Gallery(StandIn& s, long gallery) : Object(s) {
      get(L"ListTemplates", [this, gallery](const Arguments&) { return give(new Templates(standIn_, gallery)); });
    }
  };
};

class ApplicationObject : public Object {
 public:
  explicit ApplicationObject(StandIn& s) : Object(s) {
    get(L"Name", [](const Arguments&) { return Variant::text(u"Microsoft Word"); });
    get(L"Version", [this](const Arguments&) { return Variant::text(doc().applicationVersion()); });
    get(L"ActiveDocument", [this](const Arguments&) {
      // Asks for a document only, where ActiveWindow and Selection below ask for a selection.
      doc().requireActiveDocument();
      return give(newDocument(standIn_));
    });
    get(L"ActiveWindow", [this](const Arguments&) {
      doc().requireSelection();
      return give(newWindow(standIn_));
    });
    get(L"Selection", [this](const Arguments&) {
      doc().requireSelection();
      return give(newSelection(standIn_));
    });
    // Keyboard(LanguageID) switches the keyboard and answers the one in force.
    get(L"Keyboard", [this](const Arguments& a) {
      if (a.has(0)) {
        // Checked before the switch, so a refused language leaves the keyboard as it was.
        if (a.i4(0) != kArabicKeyboard) throw WordError(kNotAvailable, "The stand-in has the Arabic keyboard only");
        doc().switchKeyboardToArabic();
      }
      return Variant::i4(kArabicKeyboard);
    });
    get(L"Visible", [this](const Arguments&) { return Variant::boolean(standIn_.visible()); });
    put(L"Visible", [this](const Arguments&, const VARIANT& v) {
      // True may arrive as VT_BOOL or as the number -1; both convert to a value other than 0.
      const bool visible = Arguments::valueLong(v) != 0;
      // Only showing touches the document, and it comes before the flag is stored, so if it throws
      // Visible keeps its old answer.
      if (visible) doc().showApplication();
      standIn_.setVisible(visible);
    });
    get(L"Documents", [this](const Arguments&) { return give(new DocumentsObject(standIn_)); });
    get(L"RecentFiles", [this](const Arguments&) { return give(new RecentFilesObject(standIn_)); });
    get(L"UndoRecord", [this](const Arguments&) { return give(new UndoRecordObject(standIn_)); });
    get(L"ListGalleries", [this](const Arguments&) { return give(new ListGalleriesObject(standIn_)); });
    // The stand-in's document is never saved: Quit's SaveChanges changes nothing.
    get(L"Quit", [this](const Arguments&) {
      // Only records the request; the caller still gets a normal answer to Quit.
      standIn_.requestQuit();
      return nothing();
    });
  }

 private:
  MemoryDocument& doc() { return standIn_.document(); }
};

}  // namespace

// The object starts with one reference, which belongs to whoever calls this; give passes it on to
// a call's result.
Object* newApplication(StandIn& standIn) { return new ApplicationObject(standIn); }
Object* newWindow(StandIn& standIn) { return new WindowObject(standIn); }

const ListLevelFormat* listTemplateLevel(const StandIn& standIn, IDispatch* reference) {
  if (auto* list = dynamic_cast<ListTemplateObject*>(standIn.ours(reference))) return &list->level();
  return nullptr;
}

}  // namespace zeloran::standin
