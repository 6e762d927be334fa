// The office as a process: starting one, finding the writer's own, asking it to listen on
// a pipe, ending one we started. Plain POSIX; the UNO side lives in OfficeConnection.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace zeloran::office {

// The office's program folder (soffice, soffice.bin).
std::string programDir();

// The connection string of a pipe, as soffice's --accept and the client's resolver take it.
std::string acceptString(const std::string& pipeName);

// A pipe name of this user's own, so that two users of one machine never meet.
std::string userPipeName();

// Starts a program with its output and errors appended to `output` (by default thrown away);
// returns its process id.
pid_t spawn(const std::vector<std::string>& argv, const std::string& output = "/dev/null");

// Waits for a child to end, up to `limit`; true when it ended.
bool waitForExit(pid_t pid, std::chrono::milliseconds limit);

// Ends a process we started: asks it to end, then forces it after a grace period.
void endProcess(pid_t pid);

bool processAlive(pid_t pid);

// This user's running office that a desktop launcher started (its default profile), if any.
// Offices with a private profile (tests, other tools) are not the writer's and are ignored.
std::optional<pid_t> writersRunningOffice();

// Makes the running office listen on the pipe as well (soffice --accept reaches the running
// instance, opens no window, and returns at once). True when the request went through.
bool askRunningOfficeToAccept(const std::string& pipeName);

// The office's user installation (the folder -env:UserInstallation names): the one the
// environment's ZELORAN_OFFICE_PROFILE names, else the user's default profile.
std::string userInstallation();

// Starts the writer's office with a new Writer document, listening on the pipe.
pid_t startWriterOffice(const std::string& pipeName);

// An office of our own with a private profile under `profileDir`, headless, listening on the
// pipe: for tests and benchmarks. Started as soffice.bin itself, so its id is the office's.
pid_t startPrivateOffice(const std::string& pipeName, const std::string& profileDir);

// An office of our own for tests and benchmarks: a private profile in a temporary folder, a
// pipe name of its own, ended by its process id (other offices on the machine are never
// touched), the profile removed.
class PrivateOffice {
 public:
  explicit PrivateOffice(std::string pipeName = {});  // empty: a pipe name of its own
  ~PrivateOffice();
  PrivateOffice(const PrivateOffice&) = delete;
  PrivateOffice& operator=(const PrivateOffice&) = delete;
  const std::string& pipeName() const { return pipe_; }
  pid_t pid() const { return pid_; }
  // An office's first start with a new profile ends with a request to start again (the
  // launcher's job, done here): true while the office runs or has been started again.
  bool running();
  void end();

 private:
  std::string pipe_, profile_;
  pid_t pid_ = 0;
  int restarts_ = 0;
};

}  // namespace zeloran::office
