#include "stand-in-word/Server.h"

#include <objbase.h>
#include <oleauto.h>

#include <chrono>

#include "platform/windows/WideText.h"
#include "stand-in-word/Registration.h"
#include "stand-in-word/WordObjects.h"

namespace zeloran::standin {
namespace {

constexpr wchar_t kWindowClass[] = L"ZeloranStandInWord";

// The class object: every creation is the one running application, so a client that
// creates "Word.Application" reaches the same document as one that attaches to it.
class Factory final : public IClassFactory {
 public:
  explicit Factory(IDispatch* application) : application_(application) {}
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** out) override {
    if (!out) return E_POINTER;
    if (riid == IID_IUnknown || riid == IID_IClassFactory) {
      *out = static_cast<IClassFactory*>(this);
      AddRef();
      return S_OK;
    }
    *out = nullptr;
    return E_NOINTERFACE;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return ++refs_; }
  ULONG STDMETHODCALLTYPE Release() override {
    const ULONG left = --refs_;
    if (left == 0) delete this;
    return left;
  }
  HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown* outer, REFIID riid, void** out) override {
    if (!out) return E_POINTER;
    *out = nullptr;
    if (outer) return CLASS_E_NOAGGREGATION;
    return application_->QueryInterface(riid, out);
  }
  HRESULT STDMETHODCALLTYPE LockServer(BOOL) override { return S_OK; }

 private:
  IDispatch* application_;
  ULONG refs_ = 1;
};

// What the window shows: the main text, then each footnote and endnote with its number.
std::wstring pageText(const MemoryDocument& document) {
  Text page = document.mainText();
  for (NoteKind kind : {NoteKind::Footnote, NoteKind::Endnote}) {
    const std::vector<Note>& notes = kind == NoteKind::Footnote ? document.footnotes() : document.endnotes();
    if (notes.empty()) continue;
    page += u"\n____________\n";
    for (const Note& note : notes) page += document.noteText(kind, document.noteNumber(kind, note.id)) + u"\n";
  }
  std::wstring out;
  for (char16_t c : page) {
    if (c == u'\n') out += L"\r\n";
    else out += static_cast<wchar_t>(c);
  }
  return out;
}

LRESULT CALLBACK windowProcedure(HWND hwnd, UINT message, WPARAM w, LPARAM l) {
  auto* standIn = reinterpret_cast<StandIn*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  switch (message) {
    case WM_PAINT: {
      PAINTSTRUCT paint;
      HDC dc = BeginPaint(hwnd, &paint);
      if (standIn) {
        RECT area;
        GetClientRect(hwnd, &area);
        InflateRect(&area, -16, -16);
        // The verses' marks need an Arabic font that has them; the system puts another in place of a missing one.
        HFONT font = CreateFontW(-15, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                                 CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, L"Amiri");
        HGDIOBJ old = SelectObject(dc, font);
        const std::wstring text = pageText(standIn->document());
        DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &area,
                  DT_RIGHT | DT_RTLREADING | DT_WORDBREAK | DT_NOPREFIX);
        SelectObject(dc, old);
        DeleteObject(font);
      }
      EndPaint(hwnd, &paint);
      return 0;
    }
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
    default:
      return DefWindowProcW(hwnd, message, w, l);
  }
}

}  // namespace

Server::Server(StandIn& standIn) : standIn_(standIn) {
  application_ = newApplication(standIn_);
  factory_ = new Factory(application_);

  WNDCLASSEXW wc{};
  wc.cbSize = sizeof wc;
  wc.lpfnWndProc = windowProcedure;
  wc.hInstance = GetModuleHandleW(nullptr);
  wc.hCursor = LoadCursorW(nullptr, IDC_IBEAM);
  wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
  wc.lpszClassName = kWindowClass;
  RegisterClassExW(&wc);
  window_ = CreateWindowExW(WS_EX_APPWINDOW, kWindowClass, L"", WS_OVERLAPPEDWINDOW, 40, 40, 760, 680, nullptr,
                            nullptr, wc.hInstance, nullptr);
  if (!window_) {
    failure_ = "cannot create the window";
    return;
  }
  SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&standIn_));
  standIn_.onChange([this] { updateWindow(); });
  standIn_.onQuit([this] { PostMessageW(window_, WM_CLOSE, 0, 0); });
  standIn_.onVisible([this](bool visible) {
    ShowWindow(window_, visible ? SW_SHOW : SW_HIDE);
    if (visible) bringToFront();
  });
  updateWindow();
  ShowWindow(window_, SW_SHOWNORMAL);
  bringToFront();

  HRESULT hr = CoRegisterClassObject(kStandInClass, factory_, CLSCTX_LOCAL_SERVER, REGCLS_MULTIPLEUSE, &classCookie_);
  classRegistered_ = SUCCEEDED(hr);
  if (!classRegistered_) {
    failure_ = "CoRegisterClassObject failed";
    return;
  }
  hr = RegisterActiveObject(application_, kStandInClass, ACTIVEOBJECT_STRONG, &activeCookie_);
  activeRegistered_ = SUCCEEDED(hr);
  if (!activeRegistered_) failure_ = "RegisterActiveObject failed";
}

Server::~Server() {
  standIn_.onChange({});
  standIn_.onQuit({});
  standIn_.onVisible({});
  if (activeRegistered_) RevokeActiveObject(activeCookie_, nullptr);
  if (classRegistered_) CoRevokeClassObject(classCookie_);
  if (window_ && IsWindow(window_)) DestroyWindow(window_);
  // The objects and their stubs are left to the end of the process, which follows: taking
  // down the last stub waits for the calls still on their way (a client's last Release),
  // and no message loop serves them any more (under wine CoUninitialize hung there, one run
  // in four). A client calling afterwards learns that the server is gone.
}

void Server::bringToFront() {
  if (!window_) return;
  SetForegroundWindow(window_);
  SetActiveWindow(window_);
}

void Server::updateWindow() {
  const std::wstring title = win::wide(standIn_.caption() + u" - Word");
  SetWindowTextW(window_, title.c_str());
  InvalidateRect(window_, nullptr, TRUE);
}

void Server::run() {
  serveUntil([] { return false; }, -1);
}

bool Server::serveUntil(const std::function<bool()>& done, int timeoutMs) {
  const auto start = std::chrono::steady_clock::now();
  while (!ended_ && !done()) {
    DWORD wait = INFINITE;
    if (timeoutMs >= 0) {
      const auto spent =
          std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
      if (spent >= timeoutMs) return true;
      // Short waits: `done` may turn on with time alone (a quiet spell after the last call).
      wait = static_cast<DWORD>(std::min<long long>(timeoutMs - spent, 50));
    }
    MsgWaitForMultipleObjects(0, nullptr, FALSE, wait, QS_ALLINPUT);
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      if (message.message == WM_QUIT) {
        ended_ = true;
        break;
      }
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
  }
  return !ended_;
}

}  // namespace zeloran::standin
