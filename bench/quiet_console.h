// The console kept off a benchmark's report while the engine runs: standard
// output goes to /dev/null for the life of the object.
#pragma once

#include <unistd.h>

#include <cstdio>

struct QuietConsole {
  int saved = -1;
  std::FILE* devnull = nullptr;
  QuietConsole() {
    std::fflush(stdout);
    saved = dup(1);
    devnull = std::fopen("/dev/null", "w");
    dup2(fileno(devnull), 1);
  }
  ~QuietConsole() {
    std::fflush(stdout);
    dup2(saved, 1);
    close(saved);
    std::fclose(devnull);
  }
  QuietConsole(const QuietConsole&) = delete;
  QuietConsole& operator=(const QuietConsole&) = delete;
};
