// Fixtures shared by link 3's tests: the engine as link 3's driver finds
// it, a work value of the tests' own, synthetic cantilevers written to a geometry tape in the layout link 1 writes, and
// a reader of the cantilever part that follows the data-organization
// link's own item list.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "cantilever/link3_common.h"
#include "cantilever/link3_steps.h"
#include "common/card_unit.h"
#include "common/clocks.h"
#include "common/page_control.h"
#include "common/run_control.h"
#include "common/tape.h"
#include "common/units.h"
#include "tapes/cantilever_part.h"
#include "tapes/geometry_tape.h"
#include "test_support.h"
#include "work_fixture.h"

namespace korva::link3::fixtures {

// Problem 1 with a concrete of E 5.76e8 lb/ft2, link 3's card unit as its
// driver sets it.
inline void link3Words() {
  rdb.cardUnit = units::kWorkingCopy;
  rcb.ec = 5.76e8f;
  rcb.zmuc = 0.2f;
  rcb.problem = 1;
}

// The engine back at program start with link 3's words.
inline void resetLink3() {
  test::resetEngine();
  link3Words();
}

// The engine and the work value w back at program start, with link 3's
// words.
inline void resetLink3(Work& w) {
  resetLink3();
  std::destroy_at(&w);
  std::construct_at(&w);
}

// A test of link 3's steps on a work value of its own, w, as the driver
// creates it, on the engine that resetLink3 leaves; start() makes both
// anew.
class Link3Test : public test::WorkTest<Work> {
 protected:
  Work& start() {
    Work& v = test::WorkTest<Work>::start();
    link3Words();
    return v;
  }

  Work& w = start();
};

// A cantilever of a geometry tape, built from its elevations (base first)
// and the section at any height: thickness t(z) and upstream projection
// u(z); the section is a plain rectangle (A = T, LG = T/2, I = T^3/12) and
// the radius ratios are 1 unless set.
struct Synthetic {
  int32_t number = 20;
  std::vector<float> elev;
  std::function<float(float)> t = [](float) { return 10.0f; };
  std::function<float(float)> u = [](float) { return 0.0f; };
  std::vector<int32_t> indic;  // empty: every elevation real
  int32_t based = 1, adjusted = 1;
  float rerx = 1.0f, rorx = 1.0f, rdrx = 1.0f;
  float wsusp = 0.0f, twdsp = 0.0f;  // projections at the water and tail-water surfaces

  gtape::CantileverHeader header() const {
    gtape::CantileverHeader h;
    h.number = number;
    h.NSEC = static_cast<int32_t>(elev.size());
    h.IBASED = based;
    h.IADJ = adjusted;
    h.WSUSP = wsusp;
    h.TWDSP = twdsp;
    return h;
  }
  gtape::CantileverData data() const {
    gtape::CantileverData d;
    const int m = static_cast<int>(elev.size());
    for (int p = 1; p <= 2 * m - 1; ++p) {
      const int i = (p + 1) / 2;
      const float z = p % 2 == 1 ? elev[i - 1] : 0.5f * (elev[i - 1] + elev[i]);
      const float T = t(z);
      d.CT(p) = T;
      d.USP(p) = u(z);
      d.AREA(p) = T;
      d.ZLG(p) = 0.5f * T;
    }
    for (int i = 1; i <= m; ++i) {
      const float T = t(elev[i - 1]);
      d.ELEVT(i) = elev[i - 1];
      d.ZI(i) = T * T * T / 12.0f;
      d.RERAX(i) = rerx;
      d.RORAX(i) = rorx;
      d.RDRAX(i) = rdrx;
      d.DZO2(i) = i == 1 ? 0.0f : 0.5f * (elev[i - 1] - elev[i - 2]);
      d.IPARCH(i) = indic.empty() ? 0 : indic[i - 1];
      d.TRE(i) = 500.0f;
    }
    return d;
  }
};

// Evenly spaced elevations from base up, n of them, step apart.
inline std::vector<float> elevations(float base, float step, int n) {
  std::vector<float> e;
  for (int k = 0; k < n; ++k) e.push_back(base + step * static_cast<float>(k));
  return e;
}

// The cantilever records of a geometry tape on unit 3, then its end record,
// rewound: DC0307 reads them as it reads link 1's.
inline void writeCantilevers(const std::vector<Synthetic>& cs) {
  Tape& geo = units::tape(3);
  geo.clear();
  for (const Synthetic& c : cs) ASSERT_TRUE(gtape::writeCantilever(geo, c.header(), c.data()));
  gtape::CantileverHeader end;
  end.number = 99;
  gtape::writeCantileverHeader(geo, end);
  geo.endfile();
  geo.rewind();
}

// The cantilever read by DC0307 from a geometry tape of its own, with the
// surfaces, grout and top of concrete as the problem words stand; false
// when DC0307 does not accept it.
inline bool readCantilever(Work& w, const Synthetic& c) {
  writeCantilevers({c});
  DC0307(w, test::problem().crackSections);
  return rcb.status == 1;
}

// The head of a geometry tape on unit 3 as link 1 writes it, without
// arches: identification, arch general and abutment records, the arch end
// record, the cantilever identification, general and constants records.
// The crown tables follow the crown cantilever c (half its thickness at
// every elevation); the caller's cantilevers and the end record follow.
struct GeometryHead {
  gtape::CantileverGeneral general;
  gtape::CantileverConstants constants;
  int32_t problem = 1;
  int32_t archIdWord = gtape::kArchIdWord;

  explicit GeometryHead(const Synthetic& crown) {
    general.damnam.set("TEST DAM");
    general.study.set("T1");
    general.ianal = 3;
    general.ec = 5.76e8f;
    general.zmuc = 0.2f;
    general.c = 5.6e-6f;
    general.wsel = crown.elev.back();
    general.problem = problem;
    general.NCTO = static_cast<int32_t>(crown.elev.size());
    general.NPTL = 2;
    general.NPTR = 1;
    general.UWC = 150.0f;
    general.grtel = crown.elev.back();
    general.BASEL = crown.elev.front();
    general.tofcon = crown.elev.back();
    general.BOFCON = crown.elev.front();
    general.rockModulus = 2.88e8f;
    general.rockPoisson = 0.25f;
    general.versionDate.set("02/20/76");
    general.comm(15) = 4.3f;
    for (int i = 1; i <= general.NCTO; ++i) {
      constants.CELEV(i) = crown.elev[i - 1];
      constants.CTO(i) = 0.5f * crown.t(crown.elev[i - 1]);
      constants.CTL03(i) = -1.0f;
    }
    for (int k = 1; k <= 15; ++k) {
      constants.TANSIL(k) = 1.0f;
      constants.TANSIR(k) = 1.0f;
      constants.RAXRAL(k) = 1.0f;
      constants.RAXRAR(k) = 1.0f;
      constants.ELEVL(k) = crown.elev.front();
      constants.ELEVR(k) = crown.elev.front();
    }
  }

  void write() const {
    Tape& geo = units::tape(3);
    geo.clear();
    gtape::writeIdentification(geo, archIdWord, problem);
    gtape::ArchGeneral a;
    a.ianal = general.ianal;
    a.ec = general.ec;
    gtape::writeArchGeneral(geo, a);
    gtape::writeArchAbutments(geo, gtape::ArchAbutments{});
    gtape::ArchSideHeader end;
    end.elevation = gtape::kArchEndElevation;
    end.arch = gtape::kEndMark;
    gtape::writeArchSideHeader(geo, end);
    gtape::writeIdentification(geo, gtape::kCantileverIdWord, problem);
    gtape::writeCantileverGeneral(geo, general);
    // A crown count beyond what the tape carries still writes its record.
    ASSERT_TRUE(gtape::writeCantileverConstants(geo, std::min(general.NCTO, gtape::kMaxCrownEntries), constants));
  }
};

// The head, then the cantilevers and the end record, rewound.
inline void writeGeometryTape(const GeometryHead& head, const std::vector<Synthetic>& cs) {
  head.write();
  Tape& geo = units::tape(3);
  for (const Synthetic& c : cs) ASSERT_TRUE(gtape::writeCantilever(geo, c.header(), c.data()));
  gtape::CantileverHeader end;
  end.number = 99;
  gtape::writeCantileverHeader(geo, end);
  geo.endfile();
  geo.rewind();
}

// A link-3 control card with the given digits set (digit k in column
// 10 + k) and the problem number in columns 77-80.
inline std::string controlCard(const std::vector<std::pair<int, int>>& digits, int problem = 1) {
  std::string c(80, ' ');
  c[0] = '1';
  c[4] = '3';
  for (int k = 1; k <= 60; ++k) c[9 + k] = '0';
  for (auto [k, v] : digits) c[9 + k] = static_cast<char>('0' + v);
  std::string p = std::to_string(problem);
  c.replace(80 - p.size(), p.size(), p);
  return c;
}

// The cards of link 3 on the deck working copy, rewound.
inline void deckCards(const std::vector<std::string>& cards) {
  CardUnit& deck = units::cards(units::kWorkingCopy);
  deck.clear();
  for (const std::string& c : cards) deck.write(Card::fromLine(c));
  deck.rewind();
}

// The first problem of a deck in the deck working copy as the engine entry
// leaves it.
inline bool loadDeckProblem(const std::string& deck) { return test::loadProblem(deck); }

// The records of one cantilever of the cantilever part.
struct CantileverRecords {
  ultape::CantileverLead lead;
  ultape::CantileverGeometry geometry;
  ultape::RadialUnitLoads radial;
  ultape::TangentialUnitLoads tangential;
  ultape::InitialLoads initial;
  ultape::EarthquakeLoads earthquake;
  ultape::AbutmentRecord abutment;
  ultape::BaseThrusts thrusts;
};

// The main cantilever part read with the tape's readers, in the order the
// records are laid out; fault names the first record that could not be
// read (empty when the part ends on its closing lead record).
struct CantileverPart {
  ultape::CantileverControl control;
  std::vector<CantileverRecords> cantilevers;
  std::string fault;
};

inline CantileverPart readCantileverPart(Tape& t) {
  CantileverPart part;
  t.rewind();
  if (ultape::findCantileverPart(t) != TapeStatus::Ok) {
    part.fault = "no cantilever part";
    return part;
  }
  if (ultape::readCantileverControl(t, part.control) != TapeStatus::Ok) {
    part.fault = "control record";
    return part;
  }
  const bool complete = part.control.ianal >= 3;
  for (;;) {
    CantileverRecords r;
    if (ultape::readCantileverLead(t, r.lead) != TapeStatus::Ok) {
      part.fault = "lead record";
      return part;
    }
    if (r.lead.number == ultape::kClosingLead) return part;
    const int32_t c = r.lead.c, m = r.lead.MREAL();
    auto check = [&](TapeStatus s, const char* what) {
      if (s == TapeStatus::Ok || !part.fault.empty()) return;
      part.fault = std::string(what) + " of cantilever " + std::to_string(r.lead.number);
    };
    if (r.lead.adjusted == 1) {
      check(ultape::readCantileverGeometry(t, r.geometry, m), "geometry record");
      check(ultape::readRadialUnitLoads(t, r.radial, c), "radial record");
      if (complete) check(ultape::readTangentialUnitLoads(t, r.tangential, c), "tangential record");
      check(ultape::readInitialLoads(t, r.initial, c, m), "initial-load record");
      if (part.control.earthquake == 1) check(ultape::readEarthquakeLoads(t, r.earthquake, c), "earthquake record");
    }
    check(ultape::readAbutmentRecord(t, r.abutment, c), "abutment record");
    if (complete) check(ultape::readBaseThrusts(t, r.thrusts, c), "base-thrust record");
    if (!part.fault.empty()) return part;
    part.cantilevers.push_back(r);
  }
}

// True when a listing line holds the text.
inline bool listed(const std::string& piece) {
  for (const std::string& l : units::listing().lines())
    if (l.find(piece) != std::string::npos) return true;
  return false;
}

}  // namespace korva::link3::fixtures
