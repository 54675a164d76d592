// Ends the engine. stopRun writes its message on the listing and the
// console, keeps everything written so far and ends with the given status.
#pragma once

#include <string>

namespace korva {

// Ends the run: saves the kept tapes, closes the files, exits with status.
[[noreturn]] void endRun(int status);
// A fault the engine cannot go on from (a field that is not a number, a
// table overrun): one message line, then endRun(1).
[[noreturn]] void stopRun(const std::string& message);

// Tests replace the exit with a throw of RunStopped so that they can look
// at the message.
struct RunStopped {
  int status;
  std::string message;
};
void setStopThrows(bool on);

}  // namespace korva
