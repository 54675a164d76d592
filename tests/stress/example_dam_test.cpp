// Link 8 on the example dam: links 1 to 7 write its tapes in-process (the
// cantilever link's initial loads stood in for, see example_tapes.h), then
// link 8 runs on them as the chain will run it. The checks read link 8's
// own listing and plot file: the front end's readers, the principal
// stresses against the face stresses printed beside them, the abutment
// table's equilibrium, and the option digits of the front end's card
// changed one at a time.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "adjust/link7_driver.h"
#include "coefficients/example_tapes.h"
#include "coefficients/link6_driver.h"
#include "front_end_reader.h"
#include "stress/abutment_resolution.h"
#include "stress/stress_driver.h"
#include "stress/stress_state.h"
#include "stress_fixtures.h"
#include "tapes/stress_data_file.h"
#include "tapes/terminal_record.h"

namespace korva::link8 {
namespace {

using frontend::cols;
using frontend::number;

// The example's equation and adjusted-load tapes and link 1's shared words,
// made once for the whole test program.
struct ExampleTapes {
  bool made = false;
  std::vector<std::string> equation, adjusted;
  SharedWords shared;
};

std::vector<std::string> recordsOf(Tape& t) {
  std::vector<std::string> r;
  t.rewind();
  RecordIn rec;
  while (t.read(rec) == TapeRead::Ok) r.push_back(rec.chars(static_cast<int>(rec.size())));
  t.rewind();
  return r;
}

const ExampleTapes& exampleTapes() {
  static ExampleTapes tapes = [] {
    ExampleTapes e;
    if (!test::exampleThroughLink5()) return e;
    link6::runLink6(test::problem());
    if (rcb.problem == 9898) return e;
    link7::DC0700(test::problem());
    if (rcb.problem == 9898) return e;
    e.equation = recordsOf(units::tape(4));
    e.adjusted = recordsOf(units::tape(3));
    e.shared = test::problem().shared;
    e.made = true;
    return e;
  }();
  return tapes;
}

struct Output {
  std::vector<std::string> listing, plot;
};

// Link 8 on the example's tapes with the option digits MIO(51..60) of the
// run control record changed as asked (-1 keeps the deck's digit).
Output runExample(std::vector<std::pair<int, int>> digits = {}) {
  const ExampleTapes& e = exampleTapes();
  EXPECT_TRUE(e.made);
  test::resetEngine();
  test::problem().shared = e.shared;
  Tape first(0);
  first.write(RecordOut().chars(e.equation.at(0)));
  first.rewind();
  terminal::RunControlImage image;
  EXPECT_EQ(terminal::readRunControlRecord(first, image), TapeStatus::Ok);
  for (auto [d, v] : digits) image.mio(d) = v;
  Tape& eq = units::tape(4);
  eq.clear();
  terminal::writeRunControlRecord(eq, image);
  for (size_t k = 1; k < e.equation.size(); ++k) eq.write(RecordOut().chars(e.equation[k]));
  Tape& adj = units::tape(3);
  adj.clear();
  for (const std::string& r : e.adjusted) adj.write(RecordOut().chars(r));
  rdb.io.fill(1);
  rdb.io(14) = 0;
  runStressLink(test::problem());
  EXPECT_NE(rcb.problem, 9898);
  return {units::listing().lines(), units::plot().lines()};
}

bool has(const std::vector<std::string>& lines, const std::string& text) {
  for (const std::string& l : lines)
    if (l.find(text) != std::string::npos) return true;
  return false;
}

TEST(ExampleDam, TablesAreFiniteAndThePrincipalSectionReadsAsTheFrontEndReadsIt) {
  const NodeTables& nodes = test::problem().nodes;
  const StressTables& st = test::problem().st;
  const Output r = runExample();
  for (int32_t j = 1; j <= IDXM1; ++j)
    for (float v : {st.TRBM(j), st.TSIC(j), st.CSUS(j), st.CSDS(j), st.CSPFUS(j), st.CSPFDS(j), st.TZYD(j)})
      ASSERT_TRUE(std::isfinite(v)) << j;
  for (int32_t a = 1; a <= NOAT; ++a)
    for (int32_t s = 1; s <= stationCount(nodes, a); ++s)
      for (float v : {st.AM(s, a), st.ASUS(s, a), st.ASPFDS(s, a), st.PSUSP1(s, a), st.PSDSP2(s, a)})
        ASSERT_TRUE(std::isfinite(v)) << a << " " << s;

  const frontend::PrincipalSection s = frontend::readPrincipalSection(r.plot);
  ASSERT_TRUE(s.found);
  ASSERT_FALSE(s.failed) << s.failure;
  const int32_t imin = IMIN, imax = IMAX;
  std::vector<int> order;
  for (int32_t c = imax + 1; c >= imin - 1; --c) order.push_back(c + 7);
  EXPECT_EQ(s.order, order);
  for (int32_t c = imin; c <= imax; ++c) {
    const auto& points = s.byCantilever.at(c + 7);
    ASSERT_EQ(points.size(), static_cast<size_t>(pointCount(nodes, c))) << c;
    for (int32_t k = 1; k <= pointCount(nodes, c); ++k) {
      const frontend::PrincipalPoint& p = points[static_cast<size_t>(k - 1)];
      EXPECT_TRUE(frontend::fieldsAloneInTheirColumns(p.line)) << p.line;
      EXPECT_NEAR(p.elevation, fixtures::D(st.ELEV(nodes.MCTL1(c) + k)), 0.051) << p.line;
      if (k == pointCount(nodes, c) && nodes.NODEC(2, c) == 0) continue;
      const int32_t t = imax - c + 3 - k;  // the example's layout: every arch steps in one cantilever
      EXPECT_NEAR(p.p1u, fixtures::D(st.PSUSP1(t, k)), 0.5) << p.line;
      EXPECT_NEAR(p.p2d, fixtures::D(st.PSDSP2(t, k)), 0.5) << p.line;
      EXPECT_EQ(p.degD, st.NDEGD(t, k)) << p.line;
    }
  }
  EXPECT_EQ(s.byCantilever.at(imax + 8).size(), 1u);
  EXPECT_EQ(s.byCantilever.at(imin + 6).size(), 1u);
}

// The cantilever stress tables and the arch stress tables of the listing,
// by number.
std::map<int, std::vector<std::string>> blocksAfter(const std::vector<std::string>& lines, const std::string& title,
                                                    size_t skip, size_t numberAt, bool untilBlank) {
  std::map<int, std::vector<std::string>> out;
  for (size_t k = 0; k < lines.size(); ++k) {
    const size_t at = lines[k].find(title);
    if (at == std::string::npos) continue;
    const int n = std::atoi(lines[k].substr(at + title.size(), numberAt).c_str());
    std::vector<std::string> rows;
    for (size_t j = k + skip; j < lines.size() && !lines[j].empty() && lines[j][0] != '1'; ++j) {
      if (untilBlank && lines[j].find("MAXIMUM ROCK PLANE") != std::string::npos) break;
      rows.push_back(lines[j]);
    }
    if (!out.count(n)) out[n] = rows;
  }
  return out;
}

TEST(ExampleDam, UpstreamPrincipalStressesSumToTheFaceStressesPrintedBesideThem) {
  const NodeTables& nodes = test::problem().nodes;
  const Output r = runExample();
  // Cantilever tables: the node lines after the title's three heading lines;
  // arch tables: the station lines after five.
  const auto cant = blocksAfter(r.listing, ") FOR CANTILEVER NO", 4, 3, true);
  const auto arch = blocksAfter(r.listing, ") FOR ARCH NO", 6, 3, true);
  const auto principal = blocksAfter(r.listing, ") ON CANTILEVER", 5, 3, false);
  const int32_t imin = IMIN, imax = IMAX;
  int checked = 0;
  for (int32_t c = imin; c <= imax; ++c) {
    const auto& nodesPrinted = cant.at(c + 7);
    const auto& lines = principal.at(c + 7);
    const int32_t onArches = nodes.NODEC(2, c) == 0 ? pointCount(nodes, c) - 1 : pointCount(nodes, c);
    ASSERT_GE(lines.size(), static_cast<size_t>(onArches)) << c;
    for (int32_t k = 1; k <= onArches; ++k) {
      double p1 = 0, p2 = 0, us = 0, ex = 0;
      ASSERT_TRUE(number(cols(lines[static_cast<size_t>(k - 1)], 27, 32), p1));
      ASSERT_TRUE(number(cols(lines[static_cast<size_t>(k - 1)], 37, 42), p2));
      ASSERT_TRUE(number(cols(nodesPrinted.at(static_cast<size_t>(k - 1)), 57, 63), us));
      const int32_t t = imax - c + 3 - k;
      ASSERT_TRUE(number(cols(arch.at(k).at(static_cast<size_t>(t - 1)), 63, 69), ex));
      EXPECT_NEAR(p1 + p2, us + ex, 2.0) << "cantilever " << c + 7 << " arch " << k;
      ++checked;
    }
  }
  EXPECT_GT(checked, 40);
}

TEST(ExampleDam, AbutmentTableAsTheFrontEndReadsItAndInEquilibrium) {
  const NodeTables& nodes = test::problem().nodes;
  const StressTables& st = test::problem().st;
  const SharedWords& shared = test::problem().shared;
  const Output r = runExample();
  const frontend::AbutmentTable t = frontend::readAbutmentTable(r.listing);
  ASSERT_TRUE(t.found);
  ASSERT_FALSE(t.failed) << t.failure;
  EXPECT_TRUE(t.endedByPageEject);
  const ContactLine line = contactLine(nodes, shared, st);
  ASSERT_EQ(t.rows.size(), static_cast<size_t>(line.n));
  float c = 0, f = 0;
  foundationConstants(c, f);
  for (int32_t k = 1; k <= line.n; ++k) {
    const frontend::AbutmentForces& got = t.rows[static_cast<size_t>(k - 1)];
    const RowResolution want = resolveRow(line.rows(k), c, f);
    EXPECT_NEAR(got.elevation, fixtures::D(line.rows(k).EL), 0.005) << got.line;
    EXPECT_NEAR(got.rxz, fixtures::D(want.RXZ), 0.5) << got.line;
    EXPECT_NEAR(got.ayz, fixtures::D(want.AYZ), 0.05) << got.line;
    const double cp = std::cos(fixtures::D(want.psi)), z = fixtures::D(want.Z) * cp;
    EXPECT_NEAR(fixtures::D(want.RYZ) * std::sin(fixtures::D(want.AYZ) * M_PI / 180.0), z,
                2e-5 * fixtures::D(want.RXYZ) + 1e-3)
        << got.line;
    EXPECT_NE(got.line[0], '1');
  }
  // The stress grid of the front end's card: four pages.
  int grid = 0;
  for (const std::string& l : r.listing)
    if (l.find("STUDY A-") != std::string::npos && l[0] == '1' && l.find("OUTPUT OF KORVA") == std::string::npos)
      ++grid;
  EXPECT_EQ(grid, 2);
}

TEST(ExampleDam, OptionDigitsOfTheFrontEndsCardChangedOneAtATime) {
  const Output base = runExample();
  const frontend::PrincipalSection first = frontend::readPrincipalSection(base.plot);

  // Tonnes per square metre: every arch stress is the psi value times
  // 144 x 0.00488243 within the rounding of both prints; the note closes.
  const Output tsm = runExample({{56, 2}});
  EXPECT_TRUE(has(tsm.listing, "STRESSES(TSM) FOR ARCH NO"));
  EXPECT_TRUE(has(tsm.listing, "1 TSM= 0.1 KILOGRAMS/ SQUARE CENTIMETER*"));
  const auto psiArch = blocksAfter(base.listing, ") FOR ARCH NO", 6, 3, true);
  const auto tsmArch = blocksAfter(tsm.listing, ") FOR ARCH NO", 6, 3, true);
  for (const auto& [a, rows] : psiArch)
    for (size_t k = 0; k < rows.size(); ++k)
      for (size_t c : {39u, 51u, 63u, 75u}) {
        double p = 0, m = 0;
        ASSERT_TRUE(number(cols(rows[k], c, c + 6), p));
        ASSERT_TRUE(number(cols(tsmArch.at(a).at(k), c, c + 6), m));
        EXPECT_NEAR(m, p * 144.0 * 0.00488243, 0.5 + 0.5 * 0.703) << rows[k];
      }

  // No principal tables: the marker stands alone.
  const Output alone = runExample({{54, 0}});
  for (size_t k = 0; k + 1 < alone.plot.size(); ++k) {
    if (alone.plot[k] == " * CANTILEVER PRINCIPAL STRESSES") {
      EXPECT_EQ(alone.plot[k + 1], "  * PRINCIPAL ARCH STRESSES LEFT ABUTMENT");
    }
  }
  EXPECT_FALSE(has(alone.listing, ") ON CANTILEVER"));

  // Two passes: every section twice, the front end's first read unchanged.
  const Output twice = runExample({{52, 2}});
  int markers = 0;
  for (const std::string& l : twice.plot) markers += l == " * CANTILEVER PRINCIPAL STRESSES";
  EXPECT_EQ(markers, 2);
  const frontend::PrincipalSection again = frontend::readPrincipalSection(twice.plot);
  ASSERT_EQ(again.order, first.order);
  for (int c : first.order) {
    ASSERT_EQ(again.byCantilever.at(c).size(), first.byCantilever.at(c).size());
    for (size_t k = 0; k < first.byCantilever.at(c).size(); ++k)
      EXPECT_EQ(again.byCantilever.at(c)[k].line, first.byCantilever.at(c)[k].line);
  }

  // No detail tables: the moment section holds its number lines alone.
  const Output bare = runExample({{51, 0}, {55, 0}});
  EXPECT_FALSE(has(bare.listing, "MOMENTS,THRUSTS,AND SHEARS AT ARCH POINTS"));
  EXPECT_FALSE(has(bare.listing, "* TOTAL MOMENT OF CANTILEVER(M)"));
  EXPECT_FALSE(has(bare.listing, "*SHEAR STRESSES(TXZ)"));
  EXPECT_FALSE(has(bare.plot, "* ARCH MOMENT THRUST AND SHEARS"));
  size_t k = 0;
  while (k < bare.plot.size() && bare.plot[k] != " * CANTILEVER MOMENTS") ++k;
  ASSERT_LT(k, bare.plot.size());
  for (++k; k < bare.plot.size() && bare.plot[k] != " * ARCH STRESSES"; ++k) EXPECT_EQ(bare.plot[k].size(), 24u);

  // The diagnostic lines: before each principal line on the listing, the
  // plot file as it was.
  const Output traced = runExample({{57, 1}});
  EXPECT_EQ(traced.plot, base.plot);
  int lines = 0;
  for (int c : first.order)
    for (const frontend::PrincipalPoint& p : first.byCantilever.at(c)) {
      size_t j = 0;
      while (j < traced.listing.size() && traced.listing[j] != p.line) ++j;
      ASSERT_LT(j, traced.listing.size()) << p.line;
      ASSERT_GE(j, 5u);
      EXPECT_EQ(traced.listing[j - 1].substr(0, 8), " TANALF=");
      EXPECT_EQ(traced.listing[j - 2].substr(0, 8), " PHIPRM=");
      EXPECT_EQ(traced.listing[j - 3].substr(0, 4), " AS=");
      ++lines;
    }
  EXPECT_GT(lines, 40);
}

TEST(ExampleDam, TheStressDataFileOfTheExampleReadsBackWhole) {
  const NodeTables& nodes = test::problem().nodes;
  const StressTables& st = test::problem().st;
  const Output r = runExample({{58, 1}});
  EXPECT_TRUE(has(r.listing, "HAS BEEN WRITTEN AS RECORD  1"));
  Tape& file = units::tape(19);
  file.rewind();
  sdfile::StressStudy back;
  ASSERT_EQ(sdfile::readStudy(file, back), TapeStatus::Ok);
  RecordIn end;
  ASSERT_EQ(file.read(end), TapeRead::Ok);
  EXPECT_EQ(end.size(), 4u);
  EXPECT_EQ(file.read(end), TapeRead::EndOfTape);
  EXPECT_EQ(back.noat, NOAT);
  EXPECT_EQ(back.n, IDXM1);
  EXPECT_EQ(std::string(back.damnam.c, 29), " EXAMPLE DOUBLE CURVATURE DAM");
  for (int32_t a = 1; a <= NOAT; ++a)
    for (int32_t s = 1; s <= stationCount(nodes, a); ++s) {
      EXPECT_EQ(back.PSUSP1(s, a), st.PSUSP1(s, a));
      EXPECT_EQ(back.NDEGD(s, a), st.NDEGD(s, a));
    }
  for (int32_t j = 1; j <= IDXM1; ++j) EXPECT_EQ(back.CSPFDS(j), st.CSPFDS(j));
}

// The engine run on the example deck writes the same link 8 sections as the
// in-process run above, and the front end finds them in its files.
TEST(ExampleDam, TheEngineOnTheExampleDeckWritesTheseSections) {
  const Output in = runExample();
  const test::EngineRun r = test::runEngine(test::readFile(std::string(KORVA_EXAMPLES_DIR) + "/dam.dat"));
  ASSERT_EQ(r.status, 0);
  EXPECT_EQ(r.listing.find("PROBLEM NUMBER 9898"), std::string::npos);
  const std::vector<std::string> plot = test::splitLines(r.plot);
  size_t at = 0;
  while (at < plot.size() && plot[at] != " * ARCH MOMENT THRUST AND SHEARS") ++at;
  ASSERT_LT(at, plot.size());
  ASSERT_GE(plot.size() - at, in.plot.size());
  for (size_t k = 0; k < in.plot.size(); ++k) EXPECT_EQ(plot[at + k], in.plot[k]) << "plot line " << at + k + 1;
  const frontend::PrincipalSection s = frontend::readPrincipalSection(plot);
  ASSERT_TRUE(s.found);
  ASSERT_FALSE(s.failed) << s.failure;
  EXPECT_EQ(s.order, frontend::readPrincipalSection(in.plot).order);
  const frontend::AbutmentTable t = frontend::readAbutmentTable(test::splitLines(r.listing));
  ASSERT_TRUE(t.found);
  EXPECT_TRUE(t.endedByPageEject);
  EXPECT_EQ(t.rows.size(), frontend::readAbutmentTable(in.listing).rows.size());
}

}  // namespace
}  // namespace korva::link8
