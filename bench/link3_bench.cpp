// Speed of link 3: the whole link on the example deck (links 1 and 4 run
// once beforehand), with the deck's print digits and with every print
// digit off; and the unit-load work of one cantilever of 17 elevations and
// 13 load points, listings off, records to the in-memory tape.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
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
  link1::DCGEO3();
  link4::DC0400();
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
    link3::DC0300();
    benchmark::DoNotOptimize(rcb.problem);
  }
}
BENCHMARK(Link3Example)->Arg(0)->Arg(1)->ArgNames({"quiet"})->Unit(benchmark::kMicrosecond);

// A crown cantilever of 17 elevations 10 ft apart, tapering, grouted to
// its 13th elevation: 13 load points; a complete analysis.
void setLargeCantilever() {
  using namespace link3;
  reset();
  rcb.ec = 5.76e8f;
  rcb.zmuc = 0.2f;
  rcb.ianal = 3;
  prob.outputTape = 4;
  prob.NCTO = 17;
  cst.ZKG = 1.25f / 2.4e8f;
  cst.Z1O2G = 0.4f * cst.ZKG;
  cant.number = 20;
  cant.M = 17;
  cant.N = 16;
  cant.IADJ = 1;
  cant.leftCount = 1;
  cant.sideSign = 1.0f;
  prob.TANSIL(1) = 1.2f;
  prob.RAXRAL(1) = 1.1f;
  for (int p = 1; p <= 33; ++p) {
    const float z = 5.0f * static_cast<float>(p - 1);
    const float T = 40.0f - 0.15f * z;
    cant.CT(p) = T;
    cant.USP(p) = 0.02f * z;
    cant.A(p) = T;
    cant.ZLG(p) = 0.5f * T;
  }
  for (int i = 1; i <= 17; ++i) {
    const float z = 10.0f * static_cast<float>(i - 1);
    const float T = 40.0f - 0.15f * z;
    cant.ELEV(i) = 1000.0f + z;
    cant.ZI(i) = T * T * T / 12.0f;
    cant.RERX(i) = 1.0f;
    cant.RORX(i) = 0.9f;
    cant.DZO2(i) = i == 1 ? 0.0f : 5.0f;
    cant.RELEV(i) = cant.ELEV(i);
    prob.CELEV(i) = cant.ELEV(i);
    prob.CTO(i) = 0.5f * T;
  }
  cant.MREAL = 17;
  cant.NREAL = 16;
  cant.NAUG = 4;
  cant.NAUGRE = 4;
  for (int k = 1; k <= 60; ++k) IPRTC3(k) = 0;
  IPRTC3(7) = 1;  // no rework: the timing is of one working
}

void Link3UnitLoadsOfOneCantilever(benchmark::State& state) {
  resetEngineData();
  setLargeCantilever();
  for (auto _ : state) {
    state.PauseTiming();
    units::tape(4).clear();
    state.ResumeTiming();
    link3::DC0308();
    link3::DC0309(link3::cant.A, link3::cant.CT, link3::cant.ZI, link3::cant.ZI, link3::cant.ZLG, link3::cant.ZLG,
                  link3::cant.CT, link3::cant.CT);
    link3::workUnitLoads(true);
    link3::DC0325(link3::cant.A, link3::cant.CT, link3::cant.ZI, link3::cant.ZI, link3::cant.ZLG, link3::cant.ZLG);
    link3::DC0326();
    benchmark::DoNotOptimize(link3::tabs.TDR(169));
  }
}
BENCHMARK(Link3UnitLoadsOfOneCantilever)->Unit(benchmark::kMicrosecond);

}  // namespace
