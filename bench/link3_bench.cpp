// Speed of link 3: the whole link on the example deck (links 1 and 4 run
// once beforehand), with the deck's print digits and with every print
// digit off; and the unit-load work of one cantilever of 17 elevations and
// 13 load points, listings off, records to the in-memory tape.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "arch/link4_driver.h"
#include "cantilever/link3_common.h"
#include "cantilever/link3_driver.h"
#include "cantilever/link3_steps.h"
#include "common/card_unit.h"
#include "common/page_control.h"
#include "common/run_control.h"
#include "common/units.h"
#include "geometry/link1_driver.h"
#include "quiet_console.h"
#include "run/engine_reset.h"
#include "test_support.h"

using namespace korva;

namespace {

std::vector<Card> exampleCards() {
  std::ifstream in(std::string(KORVA_EXAMPLES_DIR) + "/dam.dat", std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  std::vector<Card> cards;
  std::string line;
  while (std::getline(ss, line)) {
    Card c = Card::fromLine(line);
    if (c.cols(1, 3) != "*  ") cards.push_back(c);
  }
  return cards;
}

// Links 1 and 4 on the example; the cards from link 3's control card on,
// with every print digit of that card off when quiet.
std::vector<Card> prepareExample(bool quiet) {
  resetEngineData();
  std::vector<Card> cards = exampleCards();
  CardUnit& work = units::cards(units::kWorkingCopy);
  for (size_t k = 1; k < cards.size(); ++k) work.write(cards[k]);
  work.rewind();
  for (int k = 1; k <= 9; ++k) rdb.io(k) = k == 4 ? 0 : 1;
  link1::DCGEO3(test::problem());
  link4::DC0400(test::problem());
  std::vector<Card> rest;
  while (!work.atEnd()) rest.push_back(work.read());
  if (quiet) {
    Card& control = rest.front();
    for (int k = 1; k <= 60; ++k)
      if (k != 40 && k != 42) control.text[9 + k] = '0';
  }
  return rest;
}

void Link3Example(benchmark::State& state) {
  QuietConsole quiet;
  const std::vector<Card> rest = prepareExample(state.range(0) != 0);
  for (auto _ : state) {
    state.PauseTiming();
    CardUnit& work = units::cards(units::kWorkingCopy);
    work.clear();
    for (const Card& c : rest) work.write(c);
    work.rewind();
    units::listing().clearLines();
    units::plot().clearLines();
    state.ResumeTiming();
    link3::DC0300(test::problem());
    benchmark::DoNotOptimize(rcb.problem);
  }
}
BENCHMARK(Link3Example)->Arg(0)->Arg(1)->ArgNames({"quiet"})->Unit(benchmark::kMicrosecond);

// A crown cantilever of 17 elevations 10 ft apart, tapering, grouted to
// its 13th elevation: 13 load points; a complete analysis.
void setLargeCantilever(link3::Work& w) {
  using link3::IPRTC3;
  rcb.ec = 5.76e8f;
  rcb.zmuc = 0.2f;
  rcb.ianal = 3;
  w.prob.NCTO = 17;
  w.cst.ZKG = 1.25f / 2.4e8f;
  w.cst.Z1O2G = 0.4f * w.cst.ZKG;
  w.cant.number = 20;
  w.cant.M = 17;
  w.cant.N = 16;
  w.cant.IADJ = 1;
  w.cant.leftCount = 1;
  w.cant.sideSign = 1.0f;
  w.prob.TANSIL(1) = 1.2f;
  w.prob.RAXRAL(1) = 1.1f;
  for (int p = 1; p <= 33; ++p) {
    const float z = 5.0f * static_cast<float>(p - 1);
    const float T = 40.0f - 0.15f * z;
    w.cant.CT(p) = T;
    w.cant.USP(p) = 0.02f * z;
    w.cant.A(p) = T;
    w.cant.ZLG(p) = 0.5f * T;
  }
  for (int i = 1; i <= 17; ++i) {
    const float z = 10.0f * static_cast<float>(i - 1);
    const float T = 40.0f - 0.15f * z;
    w.cant.ELEV(i) = 1000.0f + z;
    w.cant.ZI(i) = T * T * T / 12.0f;
    w.cant.RERX(i) = 1.0f;
    w.cant.RORX(i) = 0.9f;
    w.cant.DZO2(i) = i == 1 ? 0.0f : 5.0f;
    w.cant.RELEV(i) = w.cant.ELEV(i);
    w.prob.CELEV(i) = w.cant.ELEV(i);
    w.prob.CTO(i) = 0.5f * T;
  }
  w.cant.MREAL = 17;
  w.cant.NREAL = 16;
  w.cant.NAUG = 4;
  w.cant.NAUGRE = 4;
  for (int k = 1; k <= 60; ++k) IPRTC3(k) = 0;
  IPRTC3(7) = 1;  // no rework: the timing is of one working
}

void Link3UnitLoadsOfOneCantilever(benchmark::State& state) {
  resetEngineData();
  // The work value as link 3's driver holds it.
  const auto work = std::make_unique<link3::Work>();
  link3::Work& w = *work;
  const auto crackSections = std::make_unique<CrackSectionTables>();
  setLargeCantilever(w);
  for (auto _ : state) {
    state.PauseTiming();
    units::tape(4).clear();
    state.ResumeTiming();
    link3::DC0308(w.cant);
    link3::DC0309(w, w.cant.A, w.cant.CT, w.cant.ZI, w.cant.ZI, w.cant.ZLG, w.cant.ZLG, w.cant.CT, w.cant.CT);
    link3::workUnitLoads(w, *crackSections, true);
    link3::DC0325(w, w.cant.A, w.cant.CT, w.cant.ZI, w.cant.ZI, w.cant.ZLG, w.cant.ZLG);
    link3::DC0326(w);
    benchmark::DoNotOptimize(w.tabs.TDR(169));
  }
}
BENCHMARK(Link3UnitLoadsOfOneCantilever)->Unit(benchmark::kMicrosecond);

}  // namespace
