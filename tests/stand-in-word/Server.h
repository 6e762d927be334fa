// The stand-in Word as a running program: one single-threaded apartment, the Application
// object in the running object table (strong) under the stand-in's class and its class
// object for CoCreateInstance, and a top-level window titled as Word's ("Document1 - Word")
// that shows the document's text. Application.Quit or closing the window ends it, revoking
// both registrations.
#pragma once

#include <objbase.h>
#include <oaidl.h>
#include <windows.h>

#include <functional>

#include "stand-in-word/StandIn.h"

namespace zeloran::standin {

class Server {
 public:
  explicit Server(StandIn& standIn);
  ~Server();  // revokes the registrations; the process is to end right after
  Server(const Server&) = delete;
  Server& operator=(const Server&) = delete;

  // Empty when the server is registered and its window is up, else what failed.
  const std::string& failure() const { return failure_; }
  HWND window() const { return window_; }
  void bringToFront();

  // Serves calls until the window closes.
  void run();
  // Serves calls until `done` holds or `timeoutMs` have passed; false when the server was
  // ended meanwhile.
  bool serveUntil(const std::function<bool()>& done, int timeoutMs);
  bool ended() const { return ended_; }

 private:
  void updateWindow();
  StandIn& standIn_;
  IDispatch* application_ = nullptr;
  IClassFactory* factory_ = nullptr;
  DWORD activeCookie_ = 0, classCookie_ = 0;
  bool activeRegistered_ = false, classRegistered_ = false;
  HWND window_ = nullptr;
  bool ended_ = false;
  std::string failure_;
};

}  // namespace zeloran::standin
