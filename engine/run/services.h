// Services every link uses: listing page control, the run clock, the cycle
// clock, the run date and skipping a file of a tape.
#pragma once

#include <cstdint>
#include <string>

namespace korva {

// Listing page control. n > 0 reserves n lines; n = 0 restarts the page
// numbering with a new page 1; n < 0 forces a new page (unless nothing is
// counted on the current one) and counts -n lines (-1 counts none).
void DPAGE(int32_t n);
// Lines counted on the current page (tests and the engine entry).
int32_t dpageLineCount();
void dpageReset();

// Time of day in seconds, from a clock that never runs backwards.
void SECNDS(float& seconds);
// Run clock: mode 0 start, 1 seconds since the last call, 2 since the start.
void DC0908(int32_t mode, float& seconds);
// Cycle clock: mode 0 start, 1 seconds since the last call.
void DCTIME(int32_t mode, float& seconds);
// Run date "DD-MON-YY   " in the first 12 characters of text.
void UDATE(char* text);
// The same text for a given day (1-31), month (1-12) and year.
void formatRunDate(int day, int month, int year, char* text);
// Remaining job time: there is no job-time limit; 0.
float RTIME(float& remaining);
// Skips the rest of the current file of a tape unit.
void SKIPFIL(int32_t unit);

// Time of day "HH:MM:SS" blank-padded to n characters.
std::string timeOfDayText(int n);

// Routines of the run control that no run calls.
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
