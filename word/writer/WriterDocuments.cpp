// The Writer session's documents: a new document from a template, an opened file, the
// office's recently used files, the office's window shown. A template is loaded as a
// template, which gives a new untitled document whose insertion point waits after what the
// template holds (a book template's table of contents); the recent files are the office's own
// history (its pick list), read through the configuration.
#include "word/writer/WriterImpl.h"

#include <com/sun/star/awt/XTopWindow.hpp>
#include <com/sun/star/awt/XWindow.hpp>
#include <com/sun/star/beans/NamedValue.hpp>
#include <com/sun/star/container/XEnumeration.hpp>
#include <com/sun/star/container/XEnumerationAccess.hpp>
#include <com/sun/star/container/XNameAccess.hpp>
#include <com/sun/star/frame/XComponentLoader.hpp>
#include <com/sun/star/frame/XController.hpp>
#include <com/sun/star/frame/XFrame.hpp>
#include <com/sun/star/lang/XMultiComponentFactory.hpp>
#include <com/sun/star/lang/XMultiServiceFactory.hpp>
#include <com/sun/star/style/XStyleFamiliesSupplier.hpp>
#include <com/sun/star/text/XDocumentIndex.hpp>
#include <com/sun/star/text/XDocumentIndexesSupplier.hpp>
#include <com/sun/star/view/XSelectionSupplier.hpp>
#include <com/sun/star/util/XCloseable.hpp>
#include <com/sun/star/util/XModifiable.hpp>
#include <osl/file.hxx>

#include "word/OfficeHistory.h"
#include "word/writer/OfficeProcess.h"

namespace zeloran {
namespace {

OUString fileUrl(const std::filesystem::path& file) {
  OUString url;
  const std::string path = std::filesystem::absolute(file).string();
  if (osl::FileBase::getFileURLFromSystemPath(OUString::fromUtf8(path.c_str()), url) != osl::FileBase::E_None)
    throw WordError(kWordOtherFailure, "not a file path: " + path);
  return url;
}

void requireFile(const std::filesystem::path& file) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(file, error)) throw WordError(kWordOtherFailure, "cannot find " + file.string());
}

}  // namespace

void closeUntouchedBlank(const Reference<frame::XDesktop2>& desktop, const Reference<text::XTextDocument>& keep) {
  Reference<container::XEnumeration> all = desktop->getComponents()->createEnumeration();
  while (all->hasMoreElements()) {
    Reference<frame::XModel> model(all->nextElement(), UNO_QUERY);
    Reference<util::XModifiable> modifiable(model, UNO_QUERY);
    if (!model.is() || !modifiable.is() || model == Reference<frame::XModel>(keep, UNO_QUERY)) continue;
    if (model->getURL().isEmpty() && !modifiable->isModified())
      Reference<util::XCloseable>(model, UNO_QUERY_THROW)->close(true);
  }
}

// Loads a file into a window of its own and makes it the document written into.
static void load(WriterSession::Impl& s, const std::filesystem::path& file, bool asTemplate) {
  requireFile(file);
  try {
    Reference<frame::XDesktop2> desktop = s.office.desktop();
    Sequence<beans::PropertyValue> arguments(1);
    arguments.getArray()[0] = property("AsTemplate", Any(asTemplate));
    Reference<frame::XComponentLoader> loader(desktop, UNO_QUERY_THROW);
    Reference<text::XTextDocument> document;
    // The new window's first moments are the office's own: nothing else runs on its main
    // thread while the document is taken up.
    s.office.onMainThread([&] {
      document.set(loader->loadComponentFromURL(fileUrl(file), ascii("_blank"), 0, arguments), UNO_QUERY);
      if (!document.is()) return;
      s.bindDocument(document);
      // The writer's text goes after the template's own, not into its contents. (The view
      // cursor's gotoEnd would stop at the end of the contents' own section.)
      if (asTemplate)
        Reference<view::XSelectionSupplier>(Reference<frame::XModel>(document, UNO_QUERY_THROW)->getCurrentController(),
                                            UNO_QUERY_THROW)
            ->select(Any(document->getText()->getEnd()));
      s.readViewSelection();
    });
    if (!document.is()) throw WordError(kWordOtherFailure, "Writer cannot open " + file.string());
    if (s.office.startedOffice()) closeUntouchedBlank(desktop, document);
  } catch (const WordError&) {
    throw;
  } catch (const Exception& failure) {
    s.fail(failure);
  }
}

void WriterSession::newDocumentFromTemplate(const std::filesystem::path& file) { load(*impl_, file, true); }

void WriterSession::openDocument(const std::filesystem::path& file) { load(*impl_, file, false); }

// With no office to ask, the list its profile keeps on disk: read at once, where starting an
// office only to ask it takes seconds (and may start it on another profile than the writer's).
std::vector<RecentFile> WriterSession::recentFiles() {
  try {
    return liveRecentFiles();
  } catch (const WordError& error) {
    if (error.number() != kWordGone) throw;
    return officeRecentFiles(office::userInstallation());
  }
}

std::vector<RecentFile> WriterSession::liveRecentFiles() {
  Impl& s = *impl_;
  std::vector<RecentFile> files;
  try {
    Reference<XComponentContext> context = s.office.context();  // connects, or fails with 462
    Reference<lang::XMultiServiceFactory> provider(
        context->getServiceManager()->createInstanceWithContext(ascii("com.sun.star.configuration.ConfigurationProvider"),
                                                                context),
        UNO_QUERY_THROW);
    beans::NamedValue node;
    node.Name = ascii("nodepath");
    node.Value <<= ascii("/org.openoffice.Office.Histories/Histories");
    Sequence<Any> arguments(1);
    arguments.getArray()[0] <<= node;
    Reference<container::XNameAccess> histories(
        provider->createInstanceWithArguments(ascii("com.sun.star.configuration.ConfigurationAccess"), arguments),
        UNO_QUERY_THROW);
    if (!histories->hasByName(ascii("PickList"))) return files;
    Reference<container::XNameAccess> pickList(histories->getByName(ascii("PickList")), UNO_QUERY_THROW);
    Reference<container::XNameAccess> order(pickList->getByName(ascii("OrderList")), UNO_QUERY_THROW);
    // The order list's entries are named "0", "1", ...: "0" is the most recent.
    const sal_Int32 count = order->getElementNames().getLength();
    for (sal_Int32 i = 0; i < count; ++i) {
      const OUString name = OUString::number(i);
      if (!order->hasByName(name)) continue;
      Reference<beans::XPropertySet> item(order->getByName(name), UNO_QUERY_THROW);
      OUString url, path;
      item->getPropertyValue(ascii("HistoryItemRef")) >>= url;
      if (osl::FileBase::getSystemPathFromFileURL(url, path) != osl::FileBase::E_None) continue;  // not a local file
      std::filesystem::path file(utf8(path));
      files.push_back(RecentFile{file, fromUtf8(file.filename().string())});
    }
  } catch (const WordError&) {
    throw;
  } catch (const Exception& failure) {
    if (!s.office.checkAlive()) throw WordError(kWordGone, "the office is gone: " + utf8(failure.Message));
    throw WordError(kWordOtherFailure, utf8(failure.Message));
  }
  return files;
}

void WriterSession::showApplication() {
  impl_->run([&] {
    Reference<frame::XFrame> frame = impl_->model->getCurrentController()->getFrame();
    Reference<awt::XWindow> window = frame->getContainerWindow();
    impl_->office.onMainThread(  // a window step: on the office's main thread, as in activate()
        [&] {
          window->setVisible(true);
          if (Reference<awt::XTopWindow> top{window, UNO_QUERY}; top.is()) top->toFront();
        },
        5000);
  });
}

std::filesystem::path WriterSession::documentFile() {
  return impl_->run([&] {
    OUString path;
    if (osl::FileBase::getSystemPathFromFileURL(impl_->model->getURL(), path) != osl::FileBase::E_None) return std::filesystem::path();
    return std::filesystem::path(utf8(path));
  });
}

std::pair<int, int> WriterSession::pageSize() {
  return impl_->run([&] {
    Reference<beans::XPropertySet> page = impl_->pageStyle();
    sal_Int32 width = 0, height = 0;
    page->getPropertyValue(ascii("Width")) >>= width;
    page->getPropertyValue(ascii("Height")) >>= height;
    return std::pair<int, int>(width, height);
  });
}

std::vector<WriterSession::IndexLook> WriterSession::updateIndexes() {
  return impl_->run([&] {
    Reference<container::XIndexAccess> indexes =
        Reference<text::XDocumentIndexesSupplier>(impl_->doc, UNO_QUERY_THROW)->getDocumentIndexes();
    std::vector<IndexLook> looks;
    for (sal_Int32 i = 0; i < indexes->getCount(); ++i) {
      Reference<text::XDocumentIndex> index(indexes->getByIndex(i), UNO_QUERY_THROW);
      index->update();
      looks.push_back({utf8(index->getServiceName()), toText(index->getAnchor()->getString())});
    }
    return looks;
  });
}

}  // namespace zeloran
