// Link 5's mass branch on synthetic geometry tapes: the blocks of a
// cylindrical dam against the annular sector, the water rules, the base
// rules, the listings, the refusals, and the mass tape read back by its
// items as link 14 reads them.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "common/run_control.h"
#include "common/units.h"
#include "organize/block_masses.h"
#include "organize/link5_common.h"
#include "organize/mass_branch.h"
#include "tapes/geometry_tape.h"
#include "test_support.h"
#include "work_fixture.h"

namespace korva::link5 {
namespace {

// A cylindrical dam: every cantilever of the same radius R and thickness
// T, cantilever c at the angle |c - 20| x step from the crown plane (on
// either side, as the geometry gives it), levels dz apart from the
// common top down to its own base.
struct Cylinder {
  // Exact in single precision, written to the tape as floats.
  double R = 400.0, T = 20.0, step = 5.0, dz = 10.0, top = 140.0;
  double wsel = 200.0, unitWeight = 150.0;
  int32_t isym = 0;
  int32_t idWord = gtape::kArchIdWord;
  std::map<int32_t, int32_t> levels;       // cantilever number -> levels
  std::map<int32_t, int32_t> flaggedBase;  // cantilever -> points flagged from its base
  bool endAfterAbutments = false;          // the tape ends early
  // The top arch's abutments, degrees from the crown plane (below 0: one
  // step beyond the outermost cantilever), and their thickness (below 0:
  // T). The tape holds an arch below the top arch too, whose abutments lie
  // a step further in; without the top arch it holds that arch alone.
  double abutmentLeft = -1.0, abutmentRight = -1.0, abutmentThickness = -1.0;
  bool topArch = true;

  double elevation(int32_t l) const { return top - (l - 1) * dz; }
  double outermost(int side) const {
    return side == 0 ? (levels.rbegin()->first - 20) * step : (20 - levels.begin()->first) * step;
  }
  double abutment(int side) const {
    const double a = side == 0 ? abutmentLeft : abutmentRight;
    return a >= 0.0 ? a : outermost(side) + step;
  }
};

// One arch side on the geometry tape: a section from the abutment to the
// outermost cantilever's angle, another on to the crown.
void writeArchSide(Tape& geo, const Cylinder& d, int32_t arch, int side, double elevation, double abutment,
                   double thickness) {
  gtape::ArchSideHeader h;
  h.elevation = (float)elevation;
  h.arch = arch;
  h.side = side;
  h.voussoirs = 1;
  h.sections = 2;
  h.adjustedPoints = 2;
  h.thicknesses = 3;
  gtape::ArchSideData a;
  const double inner = std::min(d.outermost(side), abutment);
  a.DELPHI(1) = (float)((abutment - inner) / 57.29578);
  a.DELPHI(2) = (float)(inner / 57.29578);
  for (int k = 1; k <= 2; ++k) {
    a.ARE(k) = (float)d.R;
    a.ICONT(k) = 1;
  }
  a.THCK(1) = (float)thickness;
  a.THCK(2) = a.THCK(3) = (float)d.T;
  gtape::writeArchSideHeader(geo, h);
  gtape::writeArchSideData(geo, h, a);
}

// Cantilevers lowest..highest, each one level fewer than its neighbour
// toward the crown (crown: `crown` levels).
Cylinder regular(int32_t lowest, int32_t highest, int32_t crown) {
  Cylinder d;
  for (int32_t c = lowest; c <= highest; ++c) d.levels[c] = crown - std::abs(c - 20);
  return d;
}

void writeGeometryTape(const Cylinder& d) {
  Tape& geo = units::tape(3);
  geo.clear();
  gtape::writeIdentification(geo, d.idWord, 7);
  gtape::ArchGeneral g;
  g.damnam.set("CYLINDER DAM");
  g.isym = d.isym;
  g.ianal = 3;
  g.groutedArches = 5;
  g.wsel = (float)d.wsel;
  gtape::writeArchGeneral(geo, g);
  gtape::writeArchAbutments(geo, gtape::ArchAbutments{});
  if (!d.endAfterAbutments) {
    // Arches lowest first, the left side before the right.
    for (int side = 0; side <= 1; ++side) writeArchSide(geo, d, 1, side, d.top - d.dz, d.abutment(side) - d.step, d.T);
    for (int side = 0; side <= 1 && d.topArch; ++side)
      writeArchSide(geo, d, 2, side, d.top, d.abutment(side), d.abutmentThickness >= 0.0 ? d.abutmentThickness : d.T);
    gtape::ArchSideHeader end;
    end.elevation = gtape::kArchEndElevation;
    end.arch = gtape::kEndMark;
    gtape::writeArchSideHeader(geo, end);
    gtape::writeIdentification(geo, gtape::kCantileverIdWord, 7);
    gtape::CantileverGeneral cg;
    cg.wsel = (float)d.wsel;
    cg.UWC = (float)d.unitWeight;
    cg.NCTO = 1;
    gtape::writeCantileverGeneral(geo, cg);
    gtape::writeCantileverConstants(geo, 1, gtape::CantileverConstants{});
    std::vector<int32_t> order;
    for (auto& [c, m] : d.levels)
      if (c >= 20) order.push_back(c);
    for (auto it = d.levels.rbegin(); it != d.levels.rend(); ++it)
      if (it->first < 20) order.push_back(it->first);
    for (int32_t c : order) {
      const int32_t flagged = d.flaggedBase.count(c) ? d.flaggedBase.at(c) : 0;
      const int32_t K = d.levels.at(c) + flagged;
      gtape::CantileverHeader h;
      h.number = c;
      h.NSEC = K;
      gtape::CantileverData cd;
      for (int32_t i = 1; i <= K; ++i) {
        // Points from the base up: the flagged ones first, a foot apart
        // below the base; then the levels, the top one last.
        const int32_t l = K - i + 1;
        cd.ELEVT(i) = (float)(i <= flagged ? d.elevation(d.levels.at(c)) - (flagged - i + 1) : d.elevation(l));
        cd.CT(2 * i - 1) = (float)d.T;
        cd.PHI(2 * i - 1) = (float)(std::abs(c - 20) * d.step);  // from the crown plane, on both sides
        cd.TRE(i) = (float)d.R;
        cd.IPARCH(i) = i <= flagged ? 1 : 0;
      }
      gtape::writeCantilever(geo, h, cd);
    }
    gtape::CantileverHeader last;
    last.number = gtape::kEndMark;
    gtape::writeCantileverHeader(geo, last);
  }
  geo.rewind();
}

// The branch on a work value of its own, as link 5's driver creates it.
class MassBranchOnTape : public korva::test::WorkTest<Work> {
 protected:
  // Runs the branch on the tape of d with the listing digits given; its
  // tables.
  const MassBranch& runBranch(const Cylinder& d, int32_t listing4 = 0, int32_t listing5 = 0) {
    Work& w = start();
    writeGeometryTape(d);
    w.IOC(4) = listing4;
    w.IOC(5) = listing5;
    rcb.status = 0;
    DC1500(w);
    return w.mass;
  }
};

double rad(double deg) { return deg / 57.29578; }

std::string listingText() {
  std::string s;
  for (const std::string& l : units::listing().lines()) s += l + "\n";
  return s;
}

TEST_F(MassBranchOnTape, CylinderBlocksAreAnnularSectorsAndTheirMassesFollow) {
  Cylinder d = regular(16, 24, 6);
  const MassBranch& mass = runBranch(d);
  ASSERT_EQ(rcb.status, 0);
  const double phi = rad(d.step), R = d.R, T = d.T, dz = d.dz;
  // Interior blocks (both neighbours reach the level below).
  for (int32_t c : {19, 20, 21}) {
    for (int32_t l : {2, 3}) {
      SCOPED_TRACE("cantilever " + std::to_string(c) + " level " + std::to_string(l));
      const double V = phi * T * (R - T / 2) * dz;
      EXPECT_NEAR(mass.ZMASSC(c, l), V * d.unitWeight / 32.2, 1e-5 * V);
      EXPECT_NEAR(mass.FACEU(c, l), phi * R * dz, 1e-5 * phi * R * dz);
      EXPECT_NEAR(mass.FACED(c, l), phi * (R - T) * dz, 1e-5 * phi * R * dz);
      // Wholly below the water: the added-water width 0.875 sqrt(H y) at both sections.
      const double Hc = d.wsel - d.elevation(d.levels[c]);
      const double zt = d.elevation(l) + dz / 2, zb = d.elevation(l) - dz / 2;
      const double Vw = dz / 2 * phi * R * 0.875 * (std::sqrt(Hc * (d.wsel - zt)) + std::sqrt(Hc * (d.wsel - zb)));
      EXPECT_NEAR(mass.ZMASSW(c, l), Vw * 1.9409938, 1e-5 * Vw * 1.94);
    }
  }
  // The top block has half the height.
  const double V1 = phi * T * (R - T / 2) * dz / 2;
  EXPECT_NEAR(mass.ZMASSC(20, 1), V1 * d.unitWeight / 32.2, 1e-5 * V1);
  EXPECT_NEAR(mass.FACEU(20, 1), phi * R * dz / 2, 1e-5 * phi * R * dz);
  // The totals: the volumes in cubic yards, the areas in square feet.
  double volume = 0.0, up = 0.0;
  for (int32_t c = 16; c <= 24; ++c)
    for (int32_t l = 1; l <= mass.NELEV(c); ++l) {
      volume += (double)mass.ZMASSC(c, l) * 32.2 / d.unitWeight;
      up += (double)mass.FACEU(c, l);
    }
  EXPECT_NEAR(mass.totalVolume, volume / 27.0, 1e-4 * volume / 27.0);
  EXPECT_NEAR(mass.totalUpstream, up, 1e-4 * up);
  // The abutment columns: level 1, the top arch's abutments (one step beyond
  // the outermost cantilevers, of their thickness).
  EXPECT_EQ(mass.NELEV(15), 1);
  EXPECT_EQ(mass.NELEV(25), 1);
  EXPECT_EQ(mass.T(25, 1), (float)d.T);
  EXPECT_NEAR(mass.PHI(25, 1), 25.0f, 1e-5f);
  EXPECT_NEAR(mass.PHI(15, 1), 25.0f, 1e-5f);
  EXPECT_EQ(mass.ELEV(15, 1), (float)d.top);
}

// The outermost top block of a cylinder reaches from halfway to its
// neighbour to halfway to the top arch's abutment: an annular sector of the
// top block's half height, whatever the abutment's angle, so long as the
// abutment has the cylinder's thickness. Its neighbour's block is one step
// wide. A fixed abutment corner used to widen it, and to fold it back
// where the outermost cantilever lay beyond that corner.
TEST_F(MassBranchOnTape, OutermostTopBlocksEndHalfwayToTheTopArchsAbutment) {
  struct Case {
    const char* name;
    double step;                   // degrees between cantilevers
    double left, right;            // abutment angles of the top arch
    double widthLeft, widthRight;  // the outermost blocks' widths, degrees
  };
  const Case cases[] = {
      {"a step beyond", 5.0, 25.0, 25.0, 5.0, 5.0},
      {"unequal sides", 5.0, 27.0, 21.0, 6.0, 3.0},
      {"at the outermost cantilever (vertical abutment)", 5.0, 20.0, 20.0, 2.5, 2.5},
      {"outermost cantilever at 60 degrees", 15.0, 65.0, 70.0, 10.0, 12.5},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    Cylinder d = regular(16, 24, 6);
    d.step = k.step;
    d.abutmentLeft = k.left;
    d.abutmentRight = k.right;
    const MassBranch& mass = runBranch(d);
    ASSERT_EQ(rcb.status, 0);
    const double R = d.R, T = d.T, h = d.dz / 2;
    const int32_t outer[2] = {24, 16};
    const double width[2] = {k.widthLeft, k.widthRight};
    for (int side = 0; side <= 1; ++side) {
      const int32_t c = outer[side];
      const double a = rad(width[side]);
      const double V = a * T * (R - T / 2) * h;
      EXPECT_NEAR((double)mass.ZMASSC(c, 1) * 32.2 / d.unitWeight, V, 1e-5 * V) << c;
      EXPECT_NEAR(mass.FACEU(c, 1), a * R * h, 1e-5 * a * R * h) << c;
      EXPECT_NEAR(mass.FACED(c, 1), a * (R - T) * h, 1e-5 * a * R * h) << c;
      const int32_t inner = side == 0 ? c - 1 : c + 1;
      const double Vn = rad(k.step) * T * (R - T / 2) * h;
      EXPECT_NEAR((double)mass.ZMASSC(inner, 1) * 32.2 / d.unitWeight, Vn, 1e-5 * Vn) << inner;
    }
  }
}

// The abutment's thickness enters the outer half of the block: its mean
// with the outermost cantilever's thickness at the block's outer corner.
TEST_F(MassBranchOnTape, TheAbutmentsThicknessBoundsTheOuterHalfOfTheBlock) {
  Cylinder d = regular(16, 24, 6);
  d.abutmentThickness = 30.0;
  const MassBranch& mass = runBranch(d);
  ASSERT_EQ(rcb.status, 0);
  EXPECT_EQ(mass.T(25, 1), 30.0f);
  EXPECT_EQ(mass.T(15, 1), 30.0f);
  // The block's sections: the inner half of thickness T, the outer half of
  // (T + 30) / 2 at its corner, each 2.5 degrees wide at the radius less
  // half the corner's thickness, the area their mean length times their
  // mean thickness; the top and bottom sections alike over the top block's
  // half height.
  const double R = d.R, half = rad(d.step / 2);
  const double To = (d.T + 30.0) / 2;
  const double A = (half * (R - d.T / 2) + half * (R - To / 2)) * (d.T + To) / 2;
  const double V = A * d.dz / 2;
  EXPECT_NEAR((double)mass.ZMASSC(24, 1) * 32.2 / d.unitWeight, V, 1e-5 * V);
}

// The water rules on block (20, 2) of a regular dam: top section at 135,
// bottom section at 125, half height 5.
TEST_F(MassBranchOnTape, AddedWaterOfABlockByTheWaterSurface) {
  struct Case {
    const char* name;
    double wsel;
    double hw;          // water height of the block
    bool topSubmerged;  // the top section carries water
  };
  const Case cases[] = {
      {"above the water", 124.0, 0.0, false},    {"at its bottom section", 125.0, 0.0, false},
      {"cut by the surface", 131.0, 3.0, false}, {"its top section at the surface", 135.0, 5.0, false},
      {"below the water", 150.0, 5.0, true},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    Cylinder d = regular(16, 24, 6);
    d.wsel = k.wsel;
    const MassBranch& mass = runBranch(d);
    ASSERT_EQ(rcb.status, 0);
    const double U = rad(d.step) * d.R;
    const double H = k.wsel - d.elevation(6);
    const double wt = k.topSubmerged ? U * 0.875 * std::sqrt(H * (k.wsel - 135.0)) : 0.0;
    const double wb = k.wsel > 125.0 ? U * 0.875 * std::sqrt(H * (k.wsel - 125.0)) : 0.0;
    const double Vw = k.hw * (wt + wb);
    EXPECT_NEAR(mass.ZMASSW(20, 2), Vw * 1.9409938, 1e-5 * (Vw + 1.0));
  }
}

// The base rules, read from the block lines under MIO(4) 2: (10I5) with c,
// l, a, et, eb, b, l - a, then h ... Zt, Zb (values 1, 11 and 12).
std::map<std::string, std::vector<double>> blockLines() {
  std::map<std::string, std::vector<double>> out;
  const auto& lines = units::listing().lines();
  for (size_t k = 0; k + 1 < lines.size(); ++k) {
    const std::string& l = lines[k];
    if (l.size() != 35 || l.find('$') != std::string::npos) continue;
    std::vector<double> v;
    const std::string next = lines[k + 1] + lines[k + 2];
    for (size_t at = 0; at + 19 <= next.size(); at += 19) v.push_back(std::stod(next.substr(at, 19)));
    out[l.substr(0, 10)] = v;
  }
  return out;
}

TEST_F(MassBranchOnTape, BaseBlocksTakeTheirBottomsByTheColumnRules) {
  struct Case {
    const char* name;
    std::map<int32_t, int32_t> levels;
    int32_t c, l;
    double zb, h;
  };
  // Top 140, levels 10 ft apart.
  const Case cases[] = {
      // 17 takes its bottom from 18 (toward the crown), 23 from 22.
      {"17 from 18",
       {{16, 1}, {17, 2}, {18, 3}, {19, 4}, {20, 5}, {21, 4}, {22, 3}, {23, 2}, {24, 1}},
       17,
       2,
       (130.0 + 120.0) / 2,
       (135.0 - 125.0) / 2},
      {"23 from 22",
       {{16, 1}, {17, 2}, {18, 3}, {19, 4}, {20, 5}, {21, 4}, {22, 3}, {23, 2}, {24, 1}},
       23,
       2,
       (130.0 + 120.0) / 2,
       (135.0 - 125.0) / 2},
      // A central column: both neighbours' bases and four times its own.
      {"1-4-1 rule",
       {{16, 1}, {17, 2}, {18, 3}, {19, 4}, {20, 5}, {21, 4}, {22, 3}, {23, 2}, {24, 1}},
       20,
       5,
       (110.0 + 110.0 + 4.0 * 100.0) / 6,
       105.0 - (110.0 + 110.0 + 400.0) / 6},
      // A cantilever of one level: its block is top and base at once.
      {"one level",
       {{16, 1}, {17, 2}, {18, 3}, {19, 4}, {20, 5}, {21, 4}, {22, 3}, {23, 2}, {24, 1}},
       16,
       1,
       (140.0 + 130.0) / 2,
       (140.0 - 135.0) / 2},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    Cylinder d;
    d.levels = k.levels;
    runBranch(d, 2);
    ASSERT_EQ(rcb.status, 0);
    char key[11];
    std::snprintf(key, sizeof key, "%5d%5d", k.c, k.l);
    const auto lines = blockLines();
    ASSERT_TRUE(lines.count(key)) << key;
    const std::vector<double>& v = lines.at(key);
    ASSERT_GE(v.size(), 12u);
    EXPECT_NEAR(v[11], k.zb, 1e-3);
    EXPECT_NEAR(v[0], k.h, 1e-3);
  }
}

TEST_F(MassBranchOnTape, FlatValleyColumnsUseFourPointMeansToTheirBase) {
  // 19, 20 and 21 of five levels: 20 is class 2, its base block an
  // interior top section over the whole height down to the 1-4-1 bottom.
  Cylinder d;
  d.levels = {{16, 2}, {17, 3}, {18, 4}, {19, 5}, {20, 5}, {21, 5}, {22, 4}, {23, 3}, {24, 2}};
  const MassBranch& mass = runBranch(d);
  ASSERT_EQ(rcb.status, 0);
  const double A = rad(d.step) * d.T * (d.R - d.T / 2);
  EXPECT_NEAR((double)mass.ZMASSC(20, 5) * 32.2 / d.unitWeight, A * d.dz / 2, 1e-5 * A * d.dz);
}

TEST_F(MassBranchOnTape, ListingsByTheOptionDigits) {
  struct Case {
    int32_t mio4, mio5;
    bool table, diagnostics, geometry;
  };
  for (const Case& k :
       {Case{0, 0, false, false, false}, Case{1, 0, true, false, false}, Case{2, 1, true, true, true}}) {
    SCOPED_TRACE(k.mio4 * 10 + k.mio5);
    runBranch(regular(17, 23, 4), k.mio4, k.mio5);
    ASSERT_EQ(rcb.status, 0);
    const std::string text = listingText();
    EXPECT_NE(text.find("TOTAL VOLUME OF CONCRETE IN THE DAM"), std::string::npos);
    EXPECT_NE(text.find("THIS VOLUME DOES NOT INCLUDE THE 2 ABUTMENT BLOCKS ON THE TOP ARCH"), std::string::npos);
    EXPECT_EQ(text.find("VOLUME AND FACE AREAS OF EACH") != std::string::npos, k.table);
    EXPECT_EQ(text.find("\n $") != std::string::npos, k.diagnostics);
    // The abutment columns always; the cantilevers under MIO(5).
    EXPECT_NE(text.find("GEOMETRICAL DATA FOR CANTILEVER 24"), std::string::npos);
    EXPECT_NE(text.find("GEOMETRICAL DATA FOR CANTILEVER 16"), std::string::npos);
    EXPECT_EQ(text.find("GEOMETRICAL DATA FOR CANTILEVER 20") != std::string::npos, k.geometry);
    EXPECT_EQ(korva::text(rcb.prognm), "   MASS MATRIX COMPUTATION    ");  // the page title
  }
}

TEST_F(MassBranchOnTape, LayoutsAndTapesItCannotUseAreRefusedBeforeTheMassTape) {
  struct Case {
    const char* name;
    Cylinder dam;
    const char* words;
  };
  auto with = [](Cylinder d, auto&& change) {
    change(d);
    return d;
  };
  const Cylinder base = regular(17, 23, 4);
  const Case cases[] = {
      {"identification", with(base, [](Cylinder& d) { d.idWord = 413; }),
       "THE INPUT TAPE WAS NOT PROPERLY IDENTIFIED, THE SUM OF THE FIRST 10 WORDS SHOULD ADD TO 4140"},
      {"symmetric dam", with(base, [](Cylinder& d) { d.isym = 1; }), "DESCRIBE IT AS NONSYMMETRIC"},
      {"tape ends", with(base, [](Cylinder& d) { d.endAfterAbutments = true; }),
       "THE GEOMETRY TAPE ENDS WHERE THE ARCH SECTION SHOULD STAND."},
      {"no top arch", with(base, [](Cylinder& d) { d.topArch = false; }),
       "THE GEOMETRY TAPE HOLDS NO LEFT SIDE OF THE TOP ARCH AT ELEVATION  140.00, THE TOP OF CANTILEVER 23: THE "
       "BLOCK BESIDE ITS ABUTMENT CANNOT BE BOUNDED."},
      {"neighbours two levels apart", with(base, [](Cylinder& d) { d.levels[21] = 2; }),
       "THE BLOCKS OF CANTILEVER 20 REACH THE GRID AT CANTILEVER 21, LEVEL  3"},
      {"outermost of three levels", with(base, [](Cylinder& d) { d.levels[23] = 3; }),
       "THE BLOCKS OF CANTILEVER 23 REACH THE GRID AT CANTILEVER 24, LEVEL  2"},
      {"toward the crown not longer",
       with(regular(16, 24, 5),
            [](Cylinder& d) {
              d.levels[16] = 2;
              d.levels[17] = 3;
            }),
       "THE BLOCKS OF CANTILEVER 17 REACH THE GRID AT CANTILEVER 18, LEVEL  4"},
      {"no level", with(base, [](Cylinder& d) { d.levels.erase(22); }), "CANTILEVER 22 HAS NO LEVEL ON THE GRID"},
      {"beyond the grid", with(base, [](Cylinder& d) { d.levels[20] = 14; }),
       "CANTILEVER  20 WITH 14 LEVELS DOES NOT FIT THE GRID OF THE MASS MATRIX"},
      {"no right half",
       with(base,
            [](Cylinder& d) {
              for (int c = 17; c <= 19; ++c) d.levels.erase(c);
            }),
       "THE GEOMETRY TAPE HOLDS NO CANTILEVER BELOW THE CROWN"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    runBranch(k.dam);
    EXPECT_EQ(rcb.status, 1);
    const std::string text = listingText();
    EXPECT_NE(text.find(k.words), std::string::npos) << text.substr(text.size() > 3000 ? text.size() - 3000 : 0);
    EXPECT_NE(text.find("THIS ERROR OCCURRED WHILE COMPUTING VALUES FOR THE MASS MATRIX"), std::string::npos);
    // Nothing on the mass tape.
    Tape& t = units::tape(15);
    t.rewind();
    RecordIn rec;
    EXPECT_NE(t.read(rec), TapeRead::Ok);
  }
}

TEST_F(MassBranchOnTape, FlaggedPointsShortenTheCantilever) {
  Cylinder d = regular(17, 23, 4);
  d.flaggedBase[20] = 2;  // two more points below the base, flagged
  const MassBranch& mass = runBranch(d);
  ASSERT_EQ(rcb.status, 0);
  EXPECT_EQ(mass.NELEV(20), 4);
  EXPECT_EQ(mass.ELEV(20, 4), (float)d.elevation(4));
}

// The corner value of a block's section (DC1502), on a small grid of a work
// value of its own and without the engine: the mean of the four grid points
// around the corner, except at the base toward the outside of the dam
// (away from the crown, both ways from cantilever 20), where the outward
// neighbour's point counts twice, at the level above for the base block's
// top section and at the block's own level for the section below it. A
// point that no cantilever gives reads 0 and is noted with the block's
// cantilever.
TEST(BlockCorners, FourPointMeansAndTheOutwardRulesAtTheBase) {
  struct Case {
    const char* name;
    int32_t c, s, e;  // the block's cantilever, the neighbour's side and the edge code
    float value;
  };
  // At the block's point 1, below it 2, the neighbour's below 4, beside it 8.
  const Case cases[] = {
      {"interior section", 21, 1, 0, 3.75f},
      {"base block's top section, outward on the left", 21, 1, 2, 2.75f},
      {"section above the base, outward on the left", 21, 1, 1, 4.75f},
      {"base block's top section toward the crown", 21, -1, 2, 3.75f},
      {"section above the base, outward on the right", 19, -1, 1, 4.75f},
      {"section above the base toward the crown", 19, 1, 1, 3.75f},
      {"the crown's base block, right", 20, -1, 2, 2.75f},
      {"the crown's base block, left", 20, 1, 1, 4.75f},
  };
  const auto w = std::make_unique<Work>();
  MassBranch& m = w->mass;
  for (int32_t c = 18; c <= 22; ++c) m.NELEV(c) = 2;
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    m.T = masstape::Grid{};
    m.T(k.c, 1) = 1.0f;
    m.T(k.c, 2) = 2.0f;
    m.T(k.c + k.s, 2) = 4.0f;
    m.T(k.c + k.s, 1) = 8.0f;
    float v = -1.0f;
    DC1502(*w, k.c, 1, k.s, 1, k.e, m.T, v);
    EXPECT_EQ(v, k.value);
    EXPECT_EQ(m.undefinedBlock, 0);
  }
  // Cantilever 23 has no level: its values are not read.
  m.T = masstape::Grid{};
  m.T(22, 1) = 1.0f;
  m.T(22, 2) = 2.0f;
  m.T(23, 2) = 4.0f;
  m.T(23, 1) = 8.0f;
  m.blockColumn = 22;
  float v = -1.0f;
  DC1502(*w, 22, 1, 1, 1, 0, m.T, v);
  EXPECT_EQ(v, 0.75f);
  EXPECT_EQ(m.undefinedBlock, 22);
  EXPECT_EQ(m.undefinedColumn, 23);
  EXPECT_EQ(m.undefinedLevel, 2);
}

// The mass tape as link 14 reads it, item by item from its description:
// record 1 of 206 bytes, record 2 of 2770 words.
TEST_F(MassBranchOnTape, MassTapeReadBackByItsItems) {
  Cylinder d = regular(17, 23, 4);
  const MassBranch& mass = runBranch(d);
  ASSERT_EQ(rcb.status, 0);
  Tape& t = units::tape(15);
  t.rewind();
  RecordIn r1;
  ASSERT_EQ(t.read(r1), TapeRead::Ok);
  EXPECT_EQ(r1.size(), 206u);
  EXPECT_EQ(r1.i(), 7);  // problem number of the geometry tape
  EXPECT_EQ(r1.chars(30).substr(0, 12), "CYLINDER DAM");
  r1.chars(4);
  r1.i();
  r1.chars(12);
  EXPECT_EQ(r1.i(), 5);  // grouted arches
  r1.chars(12);
  r1.r();
  r1.r();
  EXPECT_EQ(r1.r(), (float)d.wsel);
  EXPECT_EQ(r1.i(), 0);  // ISYM
  EXPECT_EQ(r1.i(), 3);  // IANAL

  RecordIn r2;
  ASSERT_EQ(t.read(r2), TapeRead::Ok);
  EXPECT_EQ(r2.size(), 2770u * 4u);
  EXPECT_EQ(r2.i(), 17);
  EXPECT_EQ(r2.i(), 23);
  int32_t nelev[35];
  r2.ints(nelev, 35);
  EXPECT_EQ(nelev[19], 4);  // cantilever 20
  EXPECT_EQ(nelev[22], 1);  // 23
  EXPECT_EQ(nelev[23], 1);  // the abutment column 24
  std::vector<float> w(455), c(455), u(455), f(455), e(455), phi(455);
  r2.reals(w.data(), 455);
  r2.reals(c.data(), 455);
  r2.reals(u.data(), 455);
  r2.reals(f.data(), 455);
  const float up = r2.r(), down = r2.r(), volume = r2.r();
  r2.reals(e.data(), 455);
  r2.reals(phi.data(), 455);
  EXPECT_TRUE(r2.ok());
  // Element (c, l) is value (l - 1) x 35 + c.
  EXPECT_EQ(c[(2 - 1) * 35 + 20 - 1], mass.ZMASSC(20, 2));
  EXPECT_EQ(e[(3 - 1) * 35 + 19 - 1], (float)d.elevation(3));
  // The angles from the crown plane on either side, the abutment columns'
  // the top arch's abutments.
  EXPECT_EQ(phi[(2 - 1) * 35 + 18 - 1], 10.0f);
  EXPECT_EQ(phi[(1 - 1) * 35 + 22 - 1], 10.0f);
  EXPECT_NEAR(phi[(1 - 1) * 35 + 24 - 1], 20.0f, 1e-5f);
  EXPECT_NEAR(phi[(1 - 1) * 35 + 16 - 1], 20.0f, 1e-5f);
  EXPECT_EQ(up, mass.totalUpstream);
  EXPECT_EQ(down, mass.totalDownstream);
  EXPECT_EQ(volume, mass.totalVolume);
  // Records 1 and 2 only: record 3 is link 5's arch step's, in the dynamic mode.
  RecordIn r3;
  EXPECT_NE(t.read(r3), TapeRead::Ok);
}

}  // namespace
}  // namespace korva::link5
