// One desktop program per writer's session on Windows: a mutex of the login session names
// the first program, and an event of the session asks it to bring its windows to the front.
// Both go with the process, however it ends.
#pragma once

namespace zeloran::win {

class SingleInstance {
 public:
  SingleInstance();
  ~SingleInstance();
  SingleInstance(const SingleInstance&) = delete;
  SingleInstance& operator=(const SingleInstance&) = delete;

  // False when another program holds the session: it has been asked to come to the front.
  bool claim();
  // For the first program, polled: true when a later start asked it to come to the front.
  bool raiseRequested();

 private:
  void* mutex_ = nullptr;
  void* raise_ = nullptr;
};

}  // namespace zeloran::win
