// Ends the engine. stopRun writes its message on the listing and the
// console, keeps everything written so far and ends with the given status.
//
// Exit status: 0 the engine ended by itself; 1 a card or file of the run
// could not be read as the engine needs it (a field that is not a number, a
// deck that asks for more than the tables hold, a damaged kept tape, a
// listing that cannot be created); 2 output of the run was lost: a file
// could not be created, written or closed after the run had begun.
#pragma once

#include <string>

namespace korva {

inline constexpr int kStatusStopped = 1;
inline constexpr int kStatusOutputLost = 2;

// Ends the run: closes the files, exits with status (kStatusOutputLost
// instead when a file could not be written or closed). A run that ends by
// itself (status 0) first puts the new version of every kept file it wrote
// in the file's place; a run that stops leaves them as it found them.
[[noreturn]] void endRun(int status);
// A fault the engine cannot go on from (a field that is not a number, a
// table overrun): one message line, then endRun(1).
[[noreturn]] void stopRun(const std::string& message);
// A file of the run could not be created, written or closed (err is the
// system's errno). One line naming the file and the system's reason on
// standard error, and on the listing when the listing is not the file;
// then the run ends with kStatusOutputLost. While the run is already
// ending the line is written and the call returns.
void outputFailure(const std::string& path, int err);

// Tests replace the exit with a throw of RunStopped so that they can look
// at the message.
struct RunStopped {
  int status;
  std::string message;
};
void setStopThrows(bool on);

}  // namespace korva
