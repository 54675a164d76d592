// The run date and the time of day as the listing prints them.
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>

#include "common/clocks.h"

namespace korva {

void formatRunDate(int day, int month, int year, char* text) {
  static constexpr const char* months[12] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN", "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
  // A month out of range prints as JAN, which keeps the table index valid.
  if (month < 1 || month > 12) month = 1;
  char buf[32];
  // The second remainder keeps the year from going negative: -1 gives 99.
  std::snprintf(buf, sizeof buf, "%02d-%s-%02d   ", day % 100, months[month - 1], ((year % 100) + 100) % 100);
  // Exactly 12 characters are copied, with no terminating null, so the caller's buffer is a
  // fixed-width field.
  std::memcpy(text, buf, 12);
}

void UDATE(char* text) {
  std::time_t t = std::time(nullptr);
  std::tm lt{};
  localtime_r(&t, &lt);
  formatRunDate(lt.tm_mday, lt.tm_mon + 1, lt.tm_year + 1900, text);
}

std::string timeOfDayText(int n) {
  std::time_t t = std::time(nullptr);
  std::tm lt{};
  localtime_r(&t, &lt);
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", lt.tm_hour, lt.tm_min, lt.tm_sec);
  std::string s = buf;
  // Cuts or pads to n columns: 5 leaves hours and minutes, 10 adds two blanks.
  s.resize((size_t)n, ' ');
  return s;
}

}  // namespace korva
