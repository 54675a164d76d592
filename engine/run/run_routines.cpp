// Routines of the run control: the command line and the deck name taken
// from it, and the routines that no run calls but the run control keeps.
#include <cstdio>
#include <string>
#include <vector>

#include "common/run_stop.h"
#include "common/units.h"
#include "run/run_routines.h"

namespace korva {

namespace {
std::vector<std::string> g_args;
}

void setCommandLine(int argc, char** argv) { g_args.assign(argv, argv + argc); }
int commandLineCount() { return g_args.empty() ? 0 : (int)g_args.size() - 1; }
std::string commandLineArg(int k) { return k >= 1 && k < (int)g_args.size() ? g_args[(size_t)k] : std::string(); }

void GTSTRNG(const char* t, int32_t& first, int32_t& last) {
  first = 81;
  last = 0;
  for (int k = 0; k < 80; ++k) {
    if (t[k] != ' ') {
      if (first == 81) first = k + 1;
      last = k + 1;
    }
  }
  if (first == 81) return;
  for (int k = first; k < last; ++k) {
    if (t[k - 1] == ' ') {
      first = 0;
      last = 0;
      return;
    }
  }
}

void GTFN(int32_t k, std::string& name, int32_t& length) {
  length = -1;
  std::string a = commandLineArg(k);
  if (a.empty()) return;
  char buf[80];
  for (int j = 0; j < 80; ++j) buf[j] = j < (int)a.size() ? a[(size_t)j] : ' ';
  int32_t first, last;
  GTSTRNG(buf, first, last);
  if (first < 1 || last < first) return;
  std::string n = std::string(buf + first - 1, (size_t)(last - first + 1)) + ".DAT";
  if (std::FILE* f = std::fopen(n.c_str(), "rb")) {
    std::fclose(f);
    name = n;
    length = (int32_t)n.size();
  }
}

void ERECOV(int32_t, void (*routine)(int32_t), int32_t) {
  if (routine) routine(1);
  endRun(0);
}

void CRTPLT() { consoleLine(" CRTPLT ENTERED"); }

void ITIMAF(int32_t& value) { value = 0; }

}  // namespace korva
