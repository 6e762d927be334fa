// zeloran-templates DIR: writes the start window's four book templates into DIR, each a
// right-to-left page of its book size and margins holding the program's nine styles, and a
// first page with the book's table of contents (the headings' outline levels 1 and 2).
//
// The contents come first, on a page of their own, as a book's front matter; the writer's
// text begins on the next page, where a new document's insertion point is put.
//
// The names give the page in centimetres, width by height: "Book13x19.5" and "Book9x14"
// are the common Arabic book and pocket sizes in centimetres (in inches they would be
// posters), and the chooser shows the four from the largest to the smallest, so
// "Book6x9.7" is the 6 x 9.7 cm miniature, not a 6 x 9.7 inch page larger than 13 x 19.5 cm.
#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "core/Engine.h"
#include "word/memory/MemoryDocument.h"
#include "settings/Styles.h"

namespace fs = std::filesystem;
using namespace zeloran;

namespace {

int twipsOfCm(double cm) { return static_cast<int>(cm / 2.54 * 1440.0 + 0.5); }

struct Book {
  const char* file;
  double width, height;        // cm
  double top, bottom, inside, outside;  // margins, cm
};

// Margins of a bound book: the inside (binding) margin widest, the outside narrowest.
constexpr Book kBooks[] = {
    {"A4.dotx", 21.0, 29.7, 2.5, 2.5, 3.0, 2.0},
    {"Book13x19.5.dotx", 13.0, 19.5, 2.0, 2.0, 2.0, 1.5},
    {"Book9x14.dotx", 9.0, 14.0, 1.5, 1.5, 1.5, 1.0},
    {"Book6x9.7.dotx", 6.0, 9.7, 1.0, 1.0, 1.0, 0.7},
};

PageSetup pageOf(const Book& b) {
  PageSetup page;
  page.width = twipsOfCm(b.width);
  page.height = twipsOfCm(b.height);
  page.top = twipsOfCm(b.top);
  page.bottom = twipsOfCm(b.bottom);
  page.left = twipsOfCm(b.inside);  // with mirrored margins the left margin is the inside one
  page.right = twipsOfCm(b.outside);
  page.header = page.footer = twipsOfCm(b.top / 2);
  page.mirrorMargins = true;
  return page;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: zeloran-templates DIR\n";
    return 2;
  }
  const fs::path out = argv[1];
  // The styles come from the default settings, in a settings folder of the tool's own.
  std::string pattern = (fs::temp_directory_path() / "zeloran-templates-XXXXXX").string();
  if (!mkdtemp(pattern.data())) {
    std::cerr << "zeloran-templates: cannot make a temporary folder\n";
    return 1;
  }
  const fs::path settings = pattern;
  int status = 0;
  try {
    fs::create_directories(out);
    for (const Book& book : kBooks) {
      MemoryDocument doc;
      Ports ports;
      ports.word = &doc;
      Engine engine(ports, EnginePaths{{}, settings});
      engine.styles.StyleCreat();  // the nine styles; the one paragraph right-to-left, justified
      doc.setPageSetup(pageOf(book));
      doc.setTableOfContents({u"الفهرس", u"يُحدَّث الفهرس بعد كتابة العناوين: في رايتر من أدوات ← تحديث، وفي وورد بالمفتاح F9", 2});
      doc.saveDocx(out / book.file);
    }
  } catch (const std::exception& e) {
    std::cerr << "zeloran-templates: " << e.what() << "\n";
    status = 1;
  }
  std::error_code ignored;
  fs::remove_all(settings, ignored);
  return status;
}
