// The clocks of a run: time of day, the run clock, the cycle clock, the job
// time and the run date as the listing prints them.
#pragma once

#include <cstdint>
#include <string>

namespace korva {

// Time of day in seconds, from a clock that never runs backwards.
void SECNDS(float& seconds);
// Run clock: mode 0 start, 1 seconds since the last call, 2 since the start.
void DC0908(int32_t mode, float& seconds);
// Cycle clock: mode 0 start, 1 seconds since the last call.
void DCTIME(int32_t mode, float& seconds);
// Remaining job time: there is no job-time limit; 0.
float RTIME(float& remaining);

// Run date "DD-MON-YY   " in the first 12 characters of text.
void UDATE(char* text);
// The same text for a given day (1-31), month (1-12) and year.
void formatRunDate(int day, int month, int year, char* text);
// Time of day "HH:MM:SS" blank-padded to n characters.
std::string timeOfDayText(int n);

}  // namespace korva
