// The deflection comparison: the arch deflection of a single load, the limit
// test, the maxima, the plot-file section read as the front end reads it,
// and option digits that must change no result.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "adjust/deflection_comparison.h"
#include "adjust/link7_driver.h"
#include "adjust_fixtures.h"
#include "test_support.h"

namespace korva::link7 {
namespace {

using namespace fixtures;

int countLines(const std::vector<std::string>& lines, const std::string& text) {
  int n = 0;
  for (const std::string& l : lines) n += l.find(text) != std::string::npos;
  return n;
}

TEST(DeflectionComparison, ArchDeflectionOfSingleLoads) {
  // One arch: on the left the abutment, station 2 (equation 1) and the
  // crown (2); on the right the abutment and the crown: four stations.
  struct Case {
    int column;  // of the left side's unit data: 1 abutment, 2 station 2, 3 crown, 4 concentrated
    float load;
    int sign;  // the abutment and node loads count negative, the concentrated load positive
  };
  for (Case c : {Case{1, 3.0f, -1}, Case{2, 7.0f, -1}, Case{3, -2.0f, -1}, Case{4, 5.0f, 1}}) {
    SCOPED_TRACE(c.column);
    test::resetEngine();
    runwords::NOAT = 1;
    NodeTables nodes;
    nodes.NODEA(1, 1, 2) = 2;
    nodes.NODEA(4, 1, 2) = 1;
    nodes.NODEA(5, 1, 2) = 2;
    nodes.NODEA(1, 1, 1) = 1;
    nodes.NODEA(4, 1, 1) = 2;
    Link7Common c7;
    ComparisonTables ct;
    for (int s = 1; s <= 4; ++s) ct.TDATA(s, 1, 1) = 0.01f * (float)s;
    const int stations = 4, station = 3;
    ct.ZDEFT[0]((c.column - 1) * stations + station, 2) = 0.003f;
    if (c.column == 1) c7.ACLD(1, 2, 1) = c.load;
    if (c.column == 2 || c.column == 3) c7.SCLD(c.column - 1, 1) = c.load;
    if (c.column == 4) c7.CCLD(1, 2, 1) = c.load;
    FArray2<float, kMaxStations, kMaxArches> adeft;
    FArray2<float, kMaxColumnPoints, kMaxColumns> cdeft;
    FArray<float, kMaxColumns> bcld;
    archDeflections(c7, nodes, 1, ct, {c7.SCLD, c7.CCLD}, {adeft, cdeft, bcld});
    for (int s = 1; s <= 4; ++s) {
      const float want = (s == station ? (float)c.sign * c.load * 0.003f : 0.0f) + 0.01f * (float)s;
      EXPECT_FLOAT_EQ(adeft(s, 1), want) << s;
    }
  }
}

TEST(DeflectionComparison, LimitOfEachType) {
  struct Case {
    int t;
    float rms;
    bool passes;
  };
  for (Case c :
       {Case{1, 1.0e-6f, false}, Case{1, 9.9e-7f, true}, Case{2, 1.0e-6f, false}, Case{2, 0.0f, true},
        Case{3, 1.0e-10f, false}, Case{3, 9.9e-11f, true}, Case{1, std::numeric_limits<float>::quiet_NaN(), false},
        Case{3, std::numeric_limits<float>::infinity(), false}})
    EXPECT_EQ(withinLimit(c.t, c.rms), c.passes) << c.t << " " << c.rms;
}

TEST(DeflectionComparison, AFailedLimitIsCountedAndTheLinkGoesOn) {
  Records rec = prepare(twoArchDam());
  const NodeTables& nodes = test::problem().nodes;
  Equations eq = makeEquations(nodes, rec);
  for (double& v : eq.matrix[1]) v /= 0.9;  // tangential equations that give loads ten per cent short
  writeEquationTape(units::tape(4), nodes, rec, eq);
  DC0700(test::problem());
  const auto& lines = units::listing().lines();
  EXPECT_EQ(rcb.problem, 3);
  EXPECT_EQ(rcb.status, 0);
  EXPECT_EQ(rdb.cracking.failedRms, 1);
  EXPECT_EQ(countLines(lines, " THE RMS AVERAGE OF ERRORS EXCEEDS THE LIMIT SET FOR THIS ADJUSTMENT ( 0.1E-05)"), 1);
  EXPECT_EQ(countLines(lines, " THUS IT IS ASSUMMED THAT THE SOLUTION WAS NOT PROPERLY COMPUTED."), 1);
}

TEST(DeflectionComparison, TheLargestDeflectionKeepsItsSign) {
  test::resetEngine();
  runwords::IMIN = 12;
  runwords::IMAX = 14;
  NodeTables nodes;
  for (int c = 12; c <= 14; ++c) nodes.NODEC(1, c) = 2;
  FArray2<float, kMaxStations, kMaxArches> adeft;
  FArray2<float, kMaxColumnPoints, kMaxColumns> cdeft;
  FArray<float, kMaxColumns> bcld;
  ComparisonResults res{adeft, cdeft, bcld};
  int column = 0, node = 0;
  for (int c = 12; c <= 14; ++c)
    for (int r = 1; r <= 3; ++r) cdeft(r, c) = 0.001f;
  cdeft(2, 13) = -0.002f;
  cdeft(3, 14) = 0.5f;  // a base point takes no part
  largestDeflection(nodes, res, column, node);
  EXPECT_EQ(column, 13);
  EXPECT_EQ(node, 2);
  // Equal values: the last node visited.
  cdeft(2, 13) = 0.001f;
  largestDeflection(nodes, res, column, node);
  EXPECT_EQ(column, 14);
  EXPECT_EQ(node, 2);
  cdeft.fill(0.0f);
  largestDeflection(nodes, res, column, node);
  EXPECT_EQ(column, 14);
  EXPECT_EQ(node, 2);
}

// The plot file's cantilever section read with exactly the columns the front
// end reads.
TEST(DeflectionComparison, TheFrontEndReadsTheCantileverSection) {
  prepare(fiveColumnDam());
  const auto w = adjusted();
  const Link7Common& c7 = w->c7;
  const NodeTables& nodes = test::problem().nodes;
  ASSERT_EQ(rcb.problem, 3);
  const auto& plot = units::plot().lines();
  auto cols = [](const std::string& l, int from, int to) {
    return l.size() >= (size_t)from ? l.substr((size_t)from - 1, (size_t)(to - from + 1)) : std::string();
  };
  size_t k = 0;
  while (k < plot.size() && cols(plot[k], 5, 44) != "RADIAL ADJUSTMENT CANTILEVER DEFLECTIONS") ++k;
  ASSERT_LT(k, plot.size());
  EXPECT_EQ(plot[k], "  * RADIAL ADJUSTMENT CANTILEVER DEFLECTIONS");
  int column = 0, points = 0, cantilevers = 0;
  for (++k; k < plot.size() && cols(plot[k], 5, 39) != "RADIAL ADJUSTMENT, ARCH DEFLECTIONS"; ++k) {
    const std::string& l = plot[k];
    if (cols(l, 10, 13) != "    ") {
      if (column != 0) {
        EXPECT_EQ(points, nodes.NODEC(1, column) + 1);
      }
      const int number = std::stoi(cols(l, 1, 12));
      column = number - 20 + 13;
      EXPECT_EQ(std::stoi(cols(l, 13, 24)), nodes.NODEC(1, column));
      if (number == 20) {
        EXPECT_EQ(cols(l, 10, 13), " 20 ");
        EXPECT_EQ(cols(l, 23, 24), " 2");
      }
      points = 0;
      ++cantilevers;
      continue;
    }
    ++points;
    const float elevation = std::stof(cols(l, 30, 39));
    EXPECT_EQ(elevation, std::stof(cols(l, 29, 37)));
    const int p = nodes.MCTL1(column) + points;
    EXPECT_NEAR(elevation, c7.ELEV(p), 0.005f);
    const float load = std::stof(cols(l, 40, 49));
    const bool base = points == nodes.NODEC(1, column) + 1;
    const float want = base ? c7.BCLD(column) : (float)c7.SCLD(nodes.NODEC(points + 2, column), 1);
    EXPECT_NEAR(load, want, 5.0e-5f * std::max(1.0f, std::fabs(want)));
    EXPECT_NEAR(std::stof(cols(l, 55, 66)), c7.CDEFT(points, column), 5.0e-10f);
    if (base) {
      EXPECT_EQ(l.size(), 66u);
    }
  }
  EXPECT_EQ(points, nodes.NODEC(1, column) + 1);
  EXPECT_EQ(cantilevers, 5);
  ASSERT_LT(k, plot.size());
  EXPECT_EQ(plot[k], "  * RADIAL ADJUSTMENT, ARCH DEFLECTIONS");
}

// Everything a run leaves that another link or a later run reads.
struct Results {
  std::vector<std::string> plot, listing;
  std::string record2;
  int failed = 0;
  DeflectionMaxima maxima;
};

Results run(const Options& mio) {
  prepare(fiveColumnDam(), mio);
  DC0700(test::problem());
  EXPECT_EQ(rcb.problem, 3);
  Results r;
  r.plot = units::plot().lines();
  std::string all;
  for (const std::string& l : units::listing().lines()) all += l + "\n";
  r.listing = test::splitLines(test::maskListing(all));
  Tape& l2 = units::tape(3);
  l2.rewind();
  RecordIn rec;
  l2.read(rec);
  l2.read(rec);
  r.record2 = rec.chars((int)rec.size());
  r.failed = rdb.cracking.failedRms;
  r.maxima = test::problem().deflectionMaxima;
  return r;
}

// The listing without its page ejects and page headers.
std::vector<std::string> withoutPages(const std::vector<std::string>& lines) {
  std::vector<std::string> out;
  for (size_t k = 0; k < lines.size(); ++k) {
    if (lines[k] == "1") {
      k += 4;
      continue;
    }
    out.push_back(lines[k]);
  }
  return out;
}

TEST(DeflectionComparison, OptionDigitsChangeNoResult) {
  const Results plain = run({});
  // IOC(6): every adjustment compared, with tables and sections, and the
  // loads, tapes, counts and maxima of the run as without it.
  const Results every = run({{26, 1}});
  EXPECT_EQ(every.record2, plain.record2);
  EXPECT_EQ(every.failed, plain.failed);
  for (int t = 1; t <= 3; ++t) {
    EXPECT_EQ(every.maxima.DELMX(1, t), plain.maxima.DELMX(1, t));
    EXPECT_EQ(every.maxima.DELMX(2, t), plain.maxima.DELMX(2, t));
    EXPECT_EQ(every.maxima.MXCDL(t), plain.maxima.MXCDL(t));
  }
  EXPECT_EQ(countLines(every.listing, "THE R.M.S. OF THE DIFFERENCES"), 7);
  EXPECT_EQ(countLines(every.plot, "RADIAL ADJUSTMENT CANTILEVER DEFLECTIONS"), 3);
  EXPECT_EQ(countLines(every.plot, "RADIAL ADJUSTMENT, ARCH DEFLECTIONS"), 2);
  EXPECT_EQ(countLines(plain.plot, "RADIAL ADJUSTMENT CANTILEVER DEFLECTIONS"), 1);
  EXPECT_EQ(countLines(plain.plot, "RADIAL ADJUSTMENT, ARCH DEFLECTIONS"), 1);
  // IOC(2): the arch plot preparation shows nothing.
  const Results plotted = run({{22, 1}});
  EXPECT_EQ(plotted.plot, plain.plot);
  EXPECT_EQ(plotted.record2, plain.record2);
  EXPECT_EQ(withoutPages(plotted.listing), withoutPages(plain.listing));
  // IOC(5): the listing tables and the plot rows left out, the lines of the
  // comparison kept.
  const Results quiet = run({{25, 1}});
  EXPECT_EQ(quiet.record2, plain.record2);
  EXPECT_EQ(countLines(quiet.listing, "THE R.M.S. OF THE DIFFERENCES"), 3);
  EXPECT_EQ(countLines(quiet.listing, "CANTILEVER NO"), 0);
  EXPECT_EQ(quiet.plot, std::vector<std::string>{"  * RADIAL ADJUSTMENT CANTILEVER DEFLECTIONS"});
}

}  // namespace
}  // namespace korva::link7
