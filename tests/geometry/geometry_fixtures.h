// Fixtures the geometry tests share: the listing searched by text and by
// columns, TYPE 5 and TYPE 7 card images put in the deck working copy, the
// dams the geometry stages are tried on, and the card images of the punch
// unit read back.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/card.h"
#include "common/card_unit.h"
#include "common/run_control.h"
#include "common/units.h"
#include "geometry/arch_layout.h"
#include "geometry/line_elements.h"
#include "geometry/link1_common.h"
#include "test_support.h"
#include "work_fixture.h"

namespace korva::link1::fixtures {

// A test of link 1's steps on a work value of its own, w: as the driver
// creates it at each start (start() makes it so again).
class Link1Test : public test::WorkTest<Work> {
 protected:
  Work& w = start();
};

// Degrees per radian, for the worked values in double precision.
inline constexpr double kRad = 57.29578;

// ---- The listing ----

inline const std::vector<std::string>& listing() { return units::listing().lines(); }

inline std::string lineAt(int k) { return listing().at(k); }

// Index of the first listing line containing text, or -1.
inline int find(const std::string& text) {
  const auto& ls = listing();
  for (size_t k = 0; k < ls.size(); ++k)
    if (ls[k].find(text) != std::string::npos) return (int)k;
  return -1;
}

// A listing line is exactly text.
inline bool listed(const std::string& text) {
  for (const auto& l : listing())
    if (l == text) return true;
  return false;
}

// A listing line contains text.
inline bool listedPart(const std::string& text) { return find(text) != -1; }

// Listing lines that are exactly `line`.
inline int countLines(const std::string& line) {
  int n = 0;
  for (const auto& l : listing()) n += l == line;
  return n;
}

// Listing lines that contain text.
inline int countParts(const std::string& text) {
  int n = 0;
  for (const auto& l : listing()) n += l.find(text) != std::string::npos;
  return n;
}

// Columns a..b (1-based, inclusive) of a listing line or card, blanks
// trimmed.
inline std::string columns(const std::string& line, int a, int b) {
  std::string s = (int)line.size() >= a ? line.substr(a - 1, b - a + 1) : "";
  size_t f = s.find_first_not_of(' ');
  if (f == std::string::npos) return "";
  return s.substr(f, s.find_last_not_of(' ') - f + 1);
}

// The number in columns a..b; NAN when they hold anything else.
inline double num(const std::string& line, int a, int b) {
  const std::string t = columns(line, a, b);
  char* end = nullptr;
  const double v = std::strtod(t.c_str(), &end);
  return t.empty() || *end != '\0' ? std::nan("") : v;
}

// ---- Cards ----

// The card left after those a reader should take.
inline const std::string kSentinel = "9   SENTINEL";

// The deck working copy (unit 95) holds these cards, from the first.
inline void loadCards(const std::vector<std::string>& cards) {
  CardUnit& u = units::cards(units::kWorkingCopy);
  u.clear();
  for (const auto& c : cards) u.write(Card::fromLine(c));
  u.rewind();
}

// The next card of the working copy, as long as the sentinel.
inline std::string nextCard() { return units::cards(units::kWorkingCopy).read().line().substr(0, kSentinel.size()); }

// A TYPE 5 card: line, element, top elevation, slope, circle centre
// abscissa and elevation, radius (0 = straight).
inline std::string type5(int line, int element, double top, double slope = 0, double xc = 0, double yc = 0,
                         double r = 0) {
  char buf[96];
  std::snprintf(buf, sizeof buf, "5   1 %1d%2d %12.5f%12.5f%12.5f%12.5f%12.5f", line, element, top, slope, xc, yc, r);
  return buf;
}

// A TYPE 5 card of a straight element, the circle fields left blank.
inline std::string straightType5(int line, int element, double top, double slope) {
  char buf[96];
  std::snprintf(buf, sizeof buf, "5   1 %1d%2d %12.5f%12.5f", line, element, top, slope);
  return buf;
}

// A TYPE 7 card: the five control digits (columns 6-10) as text.
struct ElevationCard {
  double elev;
  const char* digits = "00000";
  double phiL = 40, phiR = 44, wedgeL = 0, wedgeR = 0, uniform = 0, linear = 0, erL = 0, erR = 0;
};

inline std::string type7(const ElevationCard& a) {
  char buf[96];
  std::snprintf(buf, sizeof buf, "7   1%5s%11.5f%7.3f%7.3f%7.3f%7.3f%6.2f%6.2f%5.2f%5.2f", a.digits, a.elev, a.phiL,
                a.phiR, a.wedgeL, a.wedgeR, a.uniform, a.linear, a.erL, a.erR);
  return buf;
}

// Reads the line description (DC0104) from the first of these cards, which
// leaves the cards after it as the next of the working copy; the listing is
// cleared.
inline void readDescription(Work& w, const std::vector<std::string>& cards) {
  loadCards(cards);
  DC0104(w);
  ASSERT_EQ(rcb.status, 0);
  units::listing().clearLines();
}

// ---- Dams ----

// Straight vertical lines with these stored values from the base 900 up to
// 1100: upstream and downstream projection; left and right downstream and
// upstream lines of centres.
inline void verticalDam(LineDescription& lines, float zj, float zk, float zlL, float zmL, float zlR, float zmR) {
  lines = LineDescription{};
  const float value[6] = {zj, zk, zlL, zmL, zlR, zmR};
  for (int line = 1; line <= 6; ++line) {
    lines.XT(line) = value[line - 1];
    lines.YT(line) = 900.0f;
    lines.RAD(line) = 0.0f;
    lines.maxElevations(line)(1) = 1100.0f;
    lines.elementNumbers(line)(1) = line;
  }
}

// Concentric circular faces about the axis centre, vertical: RE 510, RI
// 480, 30 ft thick everywhere (axis radius 500).
inline void concentricDam(LineDescription& lines) { verticalDam(lines, 10.0f, 20.0f, 0.0f, 0.0f, 0.0f, 0.0f); }

// A fresh engine for link 1 with the concentric dam from the base 900 to
// the top 1100, axis radius 500 on both sides.
inline void setUpConcentricDam(Work& w) {
  test::resetEngine();
  w.heading = HeadingCards{};
  rcb.link = 1;
  BASEL = 900.0f;
  topElevation = 1100.0f;
  w.heading.AXALRL = 500.0f;
  w.heading.AXALRR = 500.0f;
  concentricDam(w.lines);
}

// A fresh engine for link 1 with a one-centred dam read from straight TYPE
// 5 cards: base 900, top 1100 (grouted to the top), upstream projection 20
// and downstream projection 10 at the base, changing by slopes[0] and
// slopes[1] per foot; both lines of centres 100 ft from the axis centre
// (axis radius 500), station of the crown 1000, work tape unit 4.
inline void setUpStraightLineDam(Work& w, const double slopes[4]) {
  test::resetEngine();
  w.lines = LineDescription{};
  w.heading = HeadingCards{};
  w.arches = ArchTables{};
  w.layout = ArchLayout{};
  rcb.link = 1;
  rcb.l2 = 4;
  rcb.problem = 12;
  BASEL = 900.0f;
  topElevation = 1100.0f;
  GRTEL = 1100.0f;
  linesOfCentresCode = 0;
  w.heading.USPAB = 20.0f;
  w.heading.DSPAB = 10.0f;
  w.heading.B2ABL = 100.0f;
  w.heading.B1ABL = 100.0f;
  w.heading.AXALRL = 500.0f;
  w.heading.AXALRR = 500.0f;
  w.heading.BASSTA = 1000.0f;
  std::vector<std::string> cards;
  for (int line = 1; line <= 4; ++line) cards.push_back(straightType5(line, 1, 1100.0, slopes[line - 1]));
  readDescription(w, cards);
}

// A fresh engine for link 1 with the heading cards of a two-centred dam
// (one line of centres per face and side): base 900, top 1100; upstream
// projection 20 and downstream projection 60 at the base; left lines of
// centres 10 and 30 (axis radius 500), right ones 5 and 25 (axis radius
// 400).
inline void setUpTwoCentredHeadings(Work& w) {
  test::resetEngine();
  w.lines = LineDescription{};
  w.heading = HeadingCards{};
  w.arches = ArchTables{};
  rcb.link = 1;
  BASEL = 900.0f;
  topElevation = 1100.0f;
  linesOfCentresCode = 1;
  w.heading.USPAB = 20.0f;
  w.heading.DSPAB = 60.0f;
  w.heading.B2ABL = 10.0f;
  w.heading.B1ABL = 30.0f;
  w.heading.AXALRL = 500.0f;
  w.heading.B2ABR = 5.0f;
  w.heading.B1ABR = 25.0f;
  w.heading.AXALRR = 400.0f;
}

// ---- The punch unit ----

// Card images go to the punch unit's file fort.7 in the working folder:
// the test runs in a folder of its own and reads the file back.
class PunchFolder {
 public:
  explicit PunchFolder(const std::string& name)
      : previous_(std::filesystem::current_path()),
        dir_(std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(dir_);
    std::filesystem::current_path(dir_);
  }
  ~PunchFolder() {
    units::text(7).close();
    std::filesystem::current_path(previous_);
    std::filesystem::remove_all(dir_);
  }
  PunchFolder(const PunchFolder&) = delete;
  PunchFolder& operator=(const PunchFolder&) = delete;

  std::vector<std::string> cards() {
    units::text(7).flush();
    std::ifstream in(dir_ / "fort.7");
    std::vector<std::string> out;
    for (std::string s; std::getline(in, s);) out.push_back(s);
    return out;
  }

 private:
  std::filesystem::path previous_, dir_;
};

}  // namespace korva::link1::fixtures
