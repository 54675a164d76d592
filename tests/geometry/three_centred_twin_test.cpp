// A three-centred dam whose arcs of each elevation lie on one circle (the
// reference line's two radii equal) against the same dam described as a
// one-centred deck: with the PCC beyond every abutment the two geometry
// tapes agree item by item and the volumes are the same; with the PCC
// inside the arches (a control-0 section on the sides it crosses) link 4's
// unit-load solutions agree.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "arch/link4_driver.h"
#include "common/run_control.h"
#include "common/units.h"
#include "geometry/link1_driver.h"
#include "tapes/unit_load_tape.h"
#include "test_support.h"
#include "three_centred_fixtures.h"

namespace korva::link1 {
namespace {

using namespace fixtures;

// The deck text of a fixture with its card 8-1 replaced.
std::string deckWithCrownCard(const std::string& name, const std::string& card81) {
  auto all = test::splitLines(test::readFile(std::string(KORVA_DECKS_DIR) + "/" + name + ".dat"));
  std::string text;
  for (auto& c : all) text += (c.rfind("8   1", 0) == 0 ? card81 : c) + "\n";
  return text;
}

// Every record of the geometry tape (unit 3) up to the first end-of-file
// mark, as its bytes.
std::vector<std::string> geometryTapeRecords() {
  Tape& t = units::tape(3);
  t.rewind();
  std::vector<std::string> recs;
  RecordIn rec;
  while (t.read(rec) == TapeRead::Ok) recs.push_back(rec.chars((int)rec.size()));
  return recs;
}

std::vector<std::string> runLinkOne(const std::string& deckText) {
  EXPECT_TRUE(test::loadProblem(deckText));
  DCGEO3(test::problem());
  EXPECT_NE(rcb.problem, 9898);
  return geometryTapeRecords();
}

uint32_t word(const std::string& b, size_t k) {
  uint32_t w = 0;
  std::memcpy(&w, b.data() + 4 * k, 4);
  return w;
}

// Two words agree: equal integers (small integers have no float exponent),
// or reals within single-precision round-off (1e-5 relative or 1e-4 ft).
bool sameWord(uint32_t a, uint32_t b) {
  if (a == b) return true;
  const bool intA = (a & 0x7f800000u) == 0, intB = (b & 0x7f800000u) == 0;
  float x = 0, y = 0;
  std::memcpy(&x, &a, 4);
  std::memcpy(&y, &b, 4);
  if (intA && intB) return x == 0.0f && y == 0.0f;
  return std::fabs(x - y) <= std::max(1e-4f, 1e-5f * std::max(std::fabs(x), std::fabs(y)));
}
TEST(ThreeCentredTwin, PccBeyondEveryAbutmentWritesTheOneCentredTape) {
  const auto twin = runLinkOne(test::readFile(std::string(KORVA_DECKS_DIR) + "/one_centred_twin.dat"));
  std::vector<std::string> twinLines = units::listing().lines();
  const auto three = runLinkOne(deckWithCrownCard("three_centred_one_circle", "8   1     1 0 0    50.00"));
  ASSERT_GT(three.size(), 10u);
  // The twin's tape carries the statistics summary behind its cantilever
  // section; the three-centred one ends there.
  ASSERT_EQ(twin.size(), three.size() + 1);
  for (size_t r = 0; r < three.size(); ++r) {
    SCOPED_TRACE("record " + std::to_string(r + 1));
    const std::string& a = three[r];
    const std::string& b = twin[r];
    ASSERT_EQ(a.size(), b.size());
    if (a.find("ONE CIRCLE") != std::string::npos) {
      // A general record: the same bytes but for the stage times COMM(2..4)
      // near its end.
      const size_t comm2 = a.size() - 60 + 4;
      EXPECT_EQ(a.substr(0, comm2), b.substr(0, comm2));
      EXPECT_EQ(a.substr(comm2 + 12), b.substr(comm2 + 12));
      continue;
    }
    for (size_t k = 0; k < a.size() / 4; ++k) EXPECT_TRUE(sameWord(word(a, k), word(b, k))) << "word " << k + 1;
  }
  // Both volumes of the three-centred listing equal the twin's.
  double twinVolume = 0;
  for (const auto& l : twinLines) {
    // The statistics page: "7.     THE VOLUME OF CONCRETE IN THE DAM=  104525.8 CUBIC YARDS ...".
    const std::string key = "THE VOLUME OF CONCRETE IN THE DAM=";
    const size_t at = l.find(key);
    if (at != std::string::npos) twinVolume = std::stod(l.substr(at + key.size()));
  }
  ASSERT_GT(twinVolume, 0.0);
  int volumes = 0;
  for (const auto& l : listing()) {
    if (l.find("VOLUME=") == std::string::npos) continue;
    volumes += 1;
    EXPECT_NEAR(num(l, 58, 73), twinVolume, 1e-5 * twinVolume) << l;
  }
  EXPECT_EQ(volumes, 2);
}

}  // namespace
}  // namespace korva::link1

namespace korva::link1 {
namespace {

// The arch part of the unit-load tape: per arch its stations and, per
// load, the values at the points of both halves.
struct ArchSolutions {
  std::vector<ultape::ArchRecord> arches;
  std::vector<std::vector<std::vector<float>>> loads;  // arch, load, values
};

ArchSolutions runLinksOneAndFour(const std::string& deckText) {
  EXPECT_TRUE(test::loadProblem(deckText));
  DCGEO3(test::problem());
  link4::DC0400(test::problem());
  EXPECT_NE(rcb.problem, 9898);
  ArchSolutions s;
  Tape& t = units::tape(4);
  t.rewind();
  ultape::JobHeader job;
  EXPECT_EQ(ultape::readJobHeader(t, job), TapeStatus::Ok);
  for (int a = 1; a <= job.noat; ++a) {
    ultape::ArchRecord r;
    if (ultape::readArchRecord(t, r, false) != TapeStatus::Ok) break;
    s.arches.push_back(r);
    s.loads.emplace_back();
    for (int l = 1; l <= r.NLOAD; ++l) {
      ultape::LoadHeader h;
      ultape::LoadData d;
      EXPECT_EQ(ultape::readLoadHeader(t, h), TapeStatus::Ok);
      EXPECT_EQ(ultape::readLoadData(t, d, r.NPL, r.NPR, false), TapeStatus::Ok);
      std::vector<float> v;
      for (const auto* arr : {&d.ZML, &d.ZHL, &d.ZVL, &d.D2L, &d.D3L, &d.D1L})
        for (int k = 1; k <= r.NPL; ++k) v.push_back((*arr)(k));
      for (const auto* arr : {&d.ZMR, &d.ZHR, &d.ZVR, &d.D2R, &d.D3R, &d.D1R})
        for (int k = 1; k <= r.NPR; ++k) v.push_back((*arr)(k));
      s.loads.back().push_back(v);
    }
  }
  return s;
}

// With the PCC in the top arch's first section (u = 40) or inside every
// arch (u = 10), the control-0 sections change how link 4 integrates the
// arch, not the arch: its solutions agree with the twin's.
TEST(ThreeCentredTwin, PccInsideTheArchesGivesTheTwinsArchSolutions) {
  const ArchSolutions twin = runLinksOneAndFour(test::readFile(std::string(KORVA_DECKS_DIR) + "/one_centred_twin.dat"));
  ASSERT_EQ(twin.arches.size(), 3u);
  for (const char* card81 : {"8   1     1 0 0    40.00", "8   1     1 0 0    10.00"}) {
    SCOPED_TRACE(card81);
    const ArchSolutions three = runLinksOneAndFour(deckWithCrownCard("three_centred_one_circle", card81));
    ASSERT_EQ(three.arches.size(), twin.arches.size());
    for (size_t a = 0; a < twin.arches.size(); ++a) {
      const ultape::ArchRecord &x = three.arches[a], &y = twin.arches[a];
      ASSERT_EQ(x.NPL, y.NPL);
      ASSERT_EQ(x.NPR, y.NPR);
      for (int k = 1; k <= x.NPL; ++k) EXPECT_NEAR(x.STATNL(k), y.STATNL(k), 1e-3) << a;
      ASSERT_EQ(three.loads[a].size(), twin.loads[a].size());
      for (size_t l = 0; l < twin.loads[a].size(); ++l) {
        const auto &u = three.loads[a][l], &w = twin.loads[a][l];
        float scale = 0;
        for (float v : w) scale = std::max(scale, std::fabs(v));
        for (size_t k = 0; k < w.size(); ++k)
          EXPECT_NEAR(u[k], w[k], 1e-4f * scale) << "arch " << a + 1 << " load " << l + 1 << " value " << k;
      }
    }
  }
}

}  // namespace
}  // namespace korva::link1
