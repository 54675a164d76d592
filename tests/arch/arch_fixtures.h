// Fixtures shared by link 4's tests: a work value of the test's own, a
// circular half arch in segments, the abutment constants of a stiff rock,
// the fort.7 folder in which the card images are read back, and cards built
// field by field.
#pragma once

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "arch/arch_constants.h"
#include "arch/arch_control.h"
#include "arch/arch_input.h"
#include "arch/arch_stations.h"
#include "arch/crown_equations.h"
#include "arch/link4_driver.h"
#include "arch/load_loops.h"
#include "common/page_control.h"
#include "common/run_control.h"
#include "common/tape.h"
#include "common/units.h"
#include "geometry/geometry_fixtures.h"
#include "geometry/link1_driver.h"
#include "tapes/unit_load_tape.h"
#include "test_support.h"
#include "work_fixture.h"

namespace korva::link4::fixtures {

// An 80-column card built field by field: text right-justified in the
// columns first..first+width-1.
struct CardText {
  std::string s = std::string(80, ' ');
  CardText& at(int first, int width, const std::string& v) {
    std::string f = v.size() >= (size_t)width ? v.substr(0, width) : std::string(width - v.size(), ' ') + v;
    s.replace(first - 1, width, f);
    return *this;
  }
  CardText& at(int first, int width, int v) { return at(first, width, std::to_string(v)); }
};

// A test of link 4's steps on a work value of its own, as the driver
// creates it, on a clean engine: w is the value, made afresh for each test.
class Link4Test : public test::WorkTest<Work> {
 protected:
  Work& w = start();
};

// The same abutment constants on both sides and the abutments normal to
// the arch axis (cos = 1).
inline void setStiffAbutments(Work& w) {
  w.input.ABALFL = w.input.ABALFR = 4.0e-11f;
  w.input.ABAL2L = w.input.ABAL2R = 1.0e-11f;
  w.input.ABBETL = w.input.ABBETR = 2.0e-10f;
  w.input.ABGAML = w.input.ABGAMR = 3.0e-10f;
  w.summaryL.COSW = w.summaryR.COSW = 1.0f;
}

// Arch 1 of a full analysis: concrete of E 4.32e8 lb/ft2, Poisson's ratio
// 0.2 and expansion 5.0e-6 per degree, both temperature loads asked for.
inline void setConcreteArch1(Work& w) {
  w.archctl.IARCH = 1;
  rcb.ianal = 3;
  rcb.ec = 4.32e8f;
  rcb.zmuc = 0.2f;
  rcb.c = 5.0e-6f;
  rcb.itemp2 = 1;
  rcb.itemp3 = 1;
}

// A circle of radius 300 ft and thickness 20 ft cut into n segments of
// 0.15 rad, for DS0406.
inline void fillCircleHalf(Work& w, int side, int n) {
  namespace z = zdat;
  const double r = 300.0, t = 20.0, E = 4.32e8, phi = 0.15;
  const double fl = r / (E * t * t * t / 12.0);
  const double s = std::sin(phi), c = std::cos(phi);
  for (int j = 1; j <= n; ++j) {
    auto set = [&](int k, double v) { w.stations.table(side, k)(j) = static_cast<float>(v); };
    set(z::A1, fl * phi);
    set(z::B1, fl * r * (phi - s));
    set(z::C1, fl * r * (1.0 - c));
    set(z::B3, fl * r * r * (1.5 * phi - 2.0 * s + std::sin(2.0 * phi) / 4.0) + r / (E * t) * phi);
    set(z::B2, fl * r * r * ((1.0 - c) - s * s / 2.0));
    set(z::C2, fl * r * r * (phi / 2.0 - std::sin(2.0 * phi) / 4.0) + r / (E * t) * phi);
    set(z::XSEC, r * s);
    set(z::YSEC, r * (1.0 - c));
    set(z::SSEC, s);
    set(z::CSEC, c);
  }
  for (int p = 1; p <= n + 1; ++p) {
    (side == 0 ? w.stations.STATNL : w.stations.STATNR)(p) = static_cast<float>(r * phi * (p - 1));
    (side == 0 ? w.stations.SECTL : w.stations.SECT)(p) = static_cast<float>(t);
  }
  (side == 0 ? w.stations.NL : w.stations.NR) = n;
}

// Stations and thicknesses of one half whose segments are arcs of radius
// r and the given angles, abutment first, and the half's segment count.
inline void setHalfStations(Work& w, int side, const std::vector<double>& angles, double r, double t) {
  const int n = static_cast<int>(angles.size());
  double station = 0.0;
  for (int p = 1; p <= n + 1; ++p) {
    (side == 0 ? w.stations.STATNL : w.stations.STATNR)(p) = static_cast<float>(station);
    (side == 0 ? w.stations.SECTL : w.stations.SECT)(p) = static_cast<float>(t);
    if (p <= n) station += r * angles[p - 1];
  }
  (side == 0 ? w.stations.NL : w.stations.NR) = n;
}

// A load header read back from the unit-load tape.
struct Header {
  int32_t LC, LN, LT;
};

// The loads in the order the load loops (DS0410, DS0411, DC0421) must
// write them (class, number, direction). A symmetric arch has one half of
// n segments.
inline std::vector<Header> expectedLoads(bool symmetric, int ianal, bool rotation, int nL, int nR) {
  std::vector<Header> v{{3, 0, 1}};
  if (ianal <= 0) return v;
  const int last = ianal < 3 ? 1 : (rotation ? 4 : 3);
  for (int J = 1; J <= last; ++J) {
    v.push_back({2, 21 + nL, J});
    if (!symmetric) v.push_back({2, 19 - nR, J});
    if (J == 4) break;
    if (J == 1) {
      v.push_back({4, 20, 0});
      if (ianal == 1) break;
    }
    for (int k = nL; k >= 1; --k) v.push_back({1, 20 + k, J});
    if (!symmetric)
      for (int k = nR; k >= 1; --k) v.push_back({1, 20 - k, J});
    v.push_back({1, 20, J});
  }
  return v;
}

// The arch record's load count and the load headers that follow it; a
// header without its data record counts as a broken pair.
inline int32_t readBack(bool symmetric, std::vector<Header>& loads, int& brokenPairs) {
  Tape& t = units::tape(4);
  t.rewind();
  ultape::ArchRecord rec;
  if (ultape::readArchRecord(t, rec, symmetric) != TapeStatus::Ok) return -1;
  brokenPairs = 0;
  for (;;) {
    ultape::LoadHeader h;
    if (ultape::readLoadHeader(t, h) != TapeStatus::Ok) break;
    loads.push_back({h.LC, h.LN, h.LT});
    ultape::LoadData d;
    if (ultape::readLoadData(t, d, rec.NPL, rec.NPR, symmetric) != TapeStatus::Ok) {
      ++brokenPairs;
      break;
    }
  }
  return rec.NLOAD;
}

// Links 1 and 4 in process on the first problem of a deck, link 4 on the
// work value given: the arch part of its unit-load tape on unit 4, and
// what the last arch left in w. False when either link abandons the
// problem.
inline bool throughLinkFour(Work& w, const std::string& deckText) {
  if (!test::loadProblem(deckText)) return false;
  link1::DCGEO3(test::problem());
  if (rcb.problem == 9898) return false;
  runArchLink(w, test::problem());
  return rcb.problem != 9898;
}

// Card images go to fort.7 in a folder of the test's own, read back from
// there; the one folder helper of the geometry tests.
using link1::fixtures::PunchFolder;

}  // namespace korva::link4::fixtures
