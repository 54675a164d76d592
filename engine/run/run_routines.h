// Routines of the run control that only the engine entry uses, or that no
// run calls: the command line, the deck name from it, and the kept stubs.
#pragma once

#include <cstdint>
#include <string>

namespace korva {

// First and last non-blank column of an 80-column text (81 and 0 when blank;
// 0 and 0 when a blank stands between them).
void GTSTRNG(const char* text80, int32_t& first, int32_t& last);
// Command-line argument k as a deck name with ".DAT": the name and its
// length, or length -1 when there is no argument or no such file.
void GTFN(int32_t k, std::string& name, int32_t& length);
void ERECOV(int32_t unused1, void (*routine)(int32_t), int32_t unused3);
void CRTPLT();
void ITIMAF(int32_t& value);
// The command line of the engine, kept for the routines above.
void setCommandLine(int argc, char** argv);
int commandLineCount();
std::string commandLineArg(int k);

}  // namespace korva
