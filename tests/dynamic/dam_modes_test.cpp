// The modes of whole dams, run through links 1 to 6 and then link 14,
// against values found without the link:
// - a symmetric cylinder in a V canyon (tests/decks/dynamic_cylinder.dat):
//   a symmetric mode moves the dam along the stream and not across it, an
//   antisymmetric mode the reverse, and the effective masses of the modes
//   add up to the mass a rigid motion of the ground carries along each
//   direction, as the table of modes lists them along the stream;
// - a cylinder whose arches carry almost nothing: its first mode is that
//   of the crown cantilever, whose frequency and participation factor a
//   uniform cantilever beam gives, within the error of the dam's few
//   nodes.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "common/run_control.h"
#include "common/units.h"
#include "dynamic/link14_common.h"
#include "dynamic/link14_driver.h"
#include "dynamic_fixtures.h"
#include "tapes/mass_tape.h"
#include "tapes/mode_tape.h"

namespace korva::link14 {
namespace {

constexpr double kPi = 3.14159265358979;

// Runs a dynamic deck through links 1 to 6 and link 14; false when it
// does not pass link 6 or link 14 abandons it.
bool runDam(const std::string& deck) {
  testing::internal::CaptureStdout();
  bool ok = korva::test::dynamicThroughLink6(deck);
  if (ok) {
    DC1400();
    ok = rcb.problem != 9898;
  }
  testing::internal::GetCapturedStdout();
  return ok;
}

// The mode shape along and across the stream of every mode, from the mode
// tape's first pass of the mode.
std::vector<std::vector<double>> shapes(int32_t ne) {
  Tape& t = units::tape(modetape::kUnit);
  t.rewind();
  std::vector<std::vector<double>> out;
  std::vector<float> load((size_t)ne), def((size_t)ne), energy((size_t)ne);
  modetape::ModeLoads m;
  for (int pass = 0; modetape::readModeLoads(t, m, load.data(), def.data(), ne) == TapeStatus::Ok; ++pass) {
    EXPECT_EQ(modetape::readEnergies(t, energy.data(), ne), TapeStatus::Ok);
    if (pass % 2 == 0) out.emplace_back(def.begin(), def.end());
  }
  return out;
}

// The cylinder's nodes in link 5's order: arch by arch from the top (the
// top arch from cantilever 23 to 17), along each from the highest
// cantilever number; every cantilever lies 10 degrees from the next.
struct Node {
  int32_t cantilever, arch;
  double angle;  // degrees from the stream, on either side
};
std::vector<Node> cylinderNodes() {
  std::vector<Node> out;
  for (int32_t a = 1; a <= 4; ++a)
    for (int32_t j = 24 - a; j >= 16 + a; --j) out.push_back({j, a, 10.0 * std::abs(j - 20)});
  return out;
}

TEST(DamModes, SymmetricCylinderSymmetricModesMoveAlongTheStreamAntisymmetricOnesAcross) {
  test::Folder folder;
  ASSERT_TRUE(runDam(korva::test::readDeck("dynamic_cylinder.dat"))) << test::listingText();
  const std::vector<Node> nodes = cylinderNodes();
  const int32_t n = (int32_t)nodes.size();
  ASSERT_EQ(test::massTapeNodes(), n);
  const std::string l = test::listingText();
  const std::vector<double> pf = test::listed(l, "PARTICIPATION FACTOR=", 17),
                            pf2 = test::listed(l, "PART FACT CSTR=", 16);
  const std::vector<std::vector<double>> shape = shapes(2 * n);
  ASSERT_EQ(pf.size(), (size_t)(2 * n));  // every mode
  ASSERT_EQ(shape.size(), pf.size());

  // The mirror of node k: the same place on its arch counted from the
  // other end. Nodes 1 to 7 make the top arch, 8 to 12 the second, ...
  auto mirror = [&](int32_t k) {
    int32_t first = 0;
    for (int32_t len = 7; len >= 1; len -= 2) {
      if (k < first + len) return first + (first + len - 1 - k);
      first += len;
    }
    return k;
  };
  // The nine lowest modes are each symmetric or antisymmetric; two modes
  // near 11.6 cycles per second lie too close together for single
  // precision to part them.
  int symmetric = 0, antisymmetric = 0;
  for (size_t m = 0; m < 9; ++m) {
    SCOPED_TRACE("mode " + std::to_string(m + 1));
    const std::vector<double>& d = shape[m];
    // Along the stream a symmetric mode's shape is symmetric and across
    // it antisymmetric; an antisymmetric mode's the other way round.
    double even = 0.0, odd = 0.0;
    for (int32_t k = 0; k < n; ++k) {
      const int32_t q = mirror(k);
      even =
          std::max({even, std::fabs(d[(size_t)k] - d[(size_t)q]), std::fabs(d[(size_t)(n + k)] + d[(size_t)(n + q)])});
      odd = std::max({odd, std::fabs(d[(size_t)k] + d[(size_t)q]), std::fabs(d[(size_t)(n + k)] - d[(size_t)(n + q)])});
    }
    ASSERT_TRUE(even < 1e-3 || odd < 1e-3) << even << " " << odd;
    if (even < 1e-3) {
      ++symmetric;
      EXPECT_GT(std::fabs(pf[m]), 0.1);
      EXPECT_LT(std::fabs(pf2[m]), 1e-4 * std::fabs(pf[m]));
    } else {
      ++antisymmetric;
      EXPECT_GT(std::fabs(pf2[m]), 0.1);
      EXPECT_LT(std::fabs(pf[m]), 1e-4 * std::fabs(pf2[m]));
    }
  }
  EXPECT_EQ(symmetric, 6);
  EXPECT_EQ(antisymmetric, 3);
  // The first mode, symmetric, carries more than half the stream's mass.
  EXPECT_GT(pf[0], 1.0);

  // A rigid motion of the ground along the stream moves node k by cos a
  // radially and sin a tangentially: it carries the concrete and the added
  // water's share cos^2 a, which acts on the face alone. Across the stream
  // it carries the concrete and the share sin^2 a. Kips s^2/ft, from the
  // block masses.
  Tape& mass = units::tape(15);
  mass.rewind();
  masstape::Header head;
  masstape::MassData blocks;
  ASSERT_EQ(masstape::readHeader(mass, head), TapeStatus::Ok);
  ASSERT_EQ(masstape::readMassData(mass, blocks), TapeStatus::Ok);
  double along = 0.0, across = 0.0, concrete = 0.0, water = 0.0;
  for (const Node& k : nodes) {
    const double c = (double)blocks.ZMASSC(k.cantilever, k.arch) / 1000.0;
    const double w = (double)blocks.ZMASSW(k.cantilever, k.arch) / 1000.0;
    const double a = k.angle * kPi / 180.0;
    along += c + w * std::cos(a) * std::cos(a);
    across += c + w * std::sin(a) * std::sin(a);
    concrete += c;
    water += w;
  }
  // Together the two directions carry the concrete twice and the water
  // once: the listing's total mass of the dam.
  const std::vector<double> total = test::listed(l, "TOTAL MASS IN DAM=", 21);
  ASSERT_EQ(total.size(), 1u);
  EXPECT_NEAR(total[0] / 1000.0, 2.0 * concrete + water, 1e-5 * total[0] / 1000.0);
  EXPECT_NEAR(along + across, 2.0 * concrete + water, 1e-9 * along);

  // Each mode's effective mass is (its share of the inertia forces)^2 over
  // its generalised mass, from the sums the listing gives. The sums over
  // the modes rise toward the rigid motions' masses: within a per cent
  // once every mode is in (the higher modes of the single-precision
  // iteration are less exact than the first).
  const std::vector<double> s1 = test::listed(l, "ACCUM. RADIAL MASS * DELTA R=", 17);
  const std::vector<double> s2 = test::listed(l, "ACCUM. TANGEN MASS * DELTA T=", 17);
  const std::vector<double> s3 = test::listed(l, "ACCUM. MASS * (DELTA)'2=", 17);
  ASSERT_EQ(s1.size(), pf.size());
  ASSERT_EQ(s3.size(), pf.size());
  std::vector<double> sumAlong, sumAcross;
  double ea = 0.0, ec = 0.0;
  for (size_t m = 0; m < s1.size(); ++m) {
    EXPECT_NEAR(s1[m] / s3[m], pf[m], 1e-5 * (1.0 + std::fabs(pf[m])));
    ea += s1[m] * s1[m] / s3[m];
    ec += s2[m] * s2[m] / s3[m];
    sumAlong.push_back(ea / along);
    sumAcross.push_back(ec / across);
  }
  // The table of modes lists each mode's effective mass along the stream
  // (the direction of its listed participation factor) in per cent of the
  // stream's mass, and their sum so far (a page of twenty modes is printed
  // in both passes of its last mode: the rows by their mode number).
  std::vector<double> effective(s1.size(), -1.0), accumulated(s1.size(), -1.0);
  {
    const std::vector<std::string> lines = korva::test::splitLines(l);
    for (size_t k = 0; k < lines.size(); ++k) {
      if (lines[k].find("DYNAMIC ANALYSIS DETAILS") == std::string::npos) continue;
      for (k += 4; k < lines.size() && lines[k].size() > 60 && lines[k].substr(0, 11) == std::string(11, ' '); ++k) {
        const size_t mode = (size_t)std::stoi(lines[k].substr(11, 2));
        ASSERT_GE(mode, 1u);
        ASSERT_LE(mode, s1.size());
        effective[mode - 1] = std::stod(lines[k].substr(40, 10));
        accumulated[mode - 1] = std::stod(lines[k].substr(50, 10));
      }
    }
  }
  for (size_t m = 0; m < s1.size(); ++m) {
    SCOPED_TRACE("mode " + std::to_string(m + 1));
    EXPECT_NEAR(effective[m], 100.0 * s1[m] * s1[m] / s3[m] / along, 0.005 + 1e-5 * effective[m]);
    EXPECT_NEAR(accumulated[m], 100.0 * sumAlong[m], 0.005 + 1e-4 * accumulated[m]);
  }
  // The twenty lowest modes stay within the stream's mass (99.68 per
  // cent); all of them pass it by the error of the higher modes.
  EXPECT_LE(accumulated[19], 100.0);
  EXPECT_NEAR(accumulated.back(), 100.0, 0.5);
  EXPECT_GT(sumAlong[0], 0.45);
  EXPECT_GT(sumAlong[9], 0.85);
  EXPECT_GT(sumAlong[19], 0.98);
  EXPECT_NEAR(sumAlong.back(), 1.0, 0.01);
  EXPECT_GT(sumAcross[19], 0.90);
  EXPECT_NEAR(sumAcross.back(), 1.0, 0.01);
}

// A cylinder of radius 500 ft at its axis and 20 ft thick in a V canyon
// 200 ft deep, arches every 200 / N ft, the top arch's abutments at 40
// degrees, no reservoir, rock 250 times stiffer than the concrete, and an
// effective arch height of 1E-4 ft: each arch stands for a sliver of the
// dam, so the arches are some 10^5 times more flexible than the
// cantilevers they cross and the dam's first mode is the crown
// cantilever's. The cantilevers' effective widths are their blocks' widths
// at the axis.
std::string crownCantileverDeck(int32_t N) {
  char b[128];
  std::vector<std::string> c = {"MASTERIO  111011111   1", "1   0      CROWN CANTILEVER ALONE", "2   0     011111101",
                                "3   0     3011010000000    4.000 0.2005.600 150.000999.000 0.250"};
  std::snprintf(b, sizeof b, "4   0     %9.3f%9.3f%9.3f%9.3f%9.3f", 1000.0, 1200.0, 1000.0, 1000.0, 1200.0);
  c.push_back(b);
  std::snprintf(b, sizeof b, "3   1     %10.3f%10.3f%10.3f%10.3f%10.3f%10.3f", 10.0, 10.0, 0.0, 0.0, 500.0, 1000.0);
  c.push_back(b);
  for (int k = 1; k <= 4; ++k) c.push_back("5   1 " + std::to_string(k) + " 1   1200.000      0.000");
  c.push_back("6   1          10.000     10.000      0.000      0.000");
  c.push_back("7   11       1000.000                              2.00 -1.00");
  const double step = 40.0 / N;
  for (int32_t i = 1; i <= N; ++i) {
    std::snprintf(b, sizeof b, "7   10     %10.3f%7.3f%7.3f                2.50 -1.50", 1000.0 + 200.0 * i / N,
                  i * step, i * step);
    c.push_back(b);
  }
  c.push_back("1   2           1   1 11111    01");
  c.push_back("1   4     00 00     100000000000          10  0               10100110000000");
  for (int32_t i = 1; i <= N; ++i) {
    std::snprintf(b, sizeof b, "81%4d    %12.4f", i, 0.0001);
    c.push_back(b);
  }
  c.push_back("1   3     000000000000000 0010000  00001 001100101010000 00    0");
  std::vector<int32_t> order = {20};
  for (int32_t j = 21; j < 20 + N; ++j) order.push_back(j);
  for (int32_t j = 19; j > 20 - N; --j) order.push_back(j);
  for (int32_t j : order) {
    std::snprintf(b, sizeof b, "20        %2d%12.4f", j, 500.0 * step * kPi / 180.0);
    c.push_back(b);
  }
  c.push_back("1   5     1  11 1   11  1     0 000 0   000       2         11111  01");
  c.push_back("10014     111");
  c.push_back("20014         1    6         0    2");  // one mode, limit 1E-6, two curve points
  c.push_back("   0.10000   0.20000");
  c.push_back("  50.00000   0.20000");
  c.push_back("*ENDFILE");
  std::string deck;
  for (const std::string& line : c) deck += line + "\n";
  return deck;
}

// The first mode of a uniform cantilever of length L fixed at its base:
// lambda L = 1.8751 and the shape phi(x) = cosh - cos - s (sinh - sin) of
// lambda x. Euler-Bernoulli f = lambda^2 / (2 pi) sqrt(EI / (m L^4));
// shear lowers it to f / sqrt(1 + lambda^4 J EI / (k G A L^2)) to first
// order, with J the integral of (the load above x)^2 over that of phi^2,
// from the shear flexibility min(x, y) / (k G A). The participation
// factor of the shape with phi(L) = 1 is the integral of phi over that of
// phi^2.
struct Cantilever {
  double frequency, factor;
};
Cantilever uniformCantilever(double E, double G, double shearFactor, double rho, double T, double L) {
  const double lambda = 1.8751040687,
               s = (std::cosh(lambda) + std::cos(lambda)) / (std::sinh(lambda) + std::sin(lambda));
  auto phi = [&](double x) {
    return std::cosh(lambda * x) - std::cos(lambda * x) - s * (std::sinh(lambda * x) - std::sin(lambda * x));
  };
  const int n = 20000;
  double p1 = 0.0, p2 = 0.0, above = 0.0, j = 0.0;
  for (int i = n - 1; i >= 0; --i) {
    const double v = phi((i + 0.5) / n);
    p1 += v / n;
    p2 += v * v / n;
    const double mid = above + v / (2.0 * n);  // the load above the cell's middle
    j += mid * mid / n;
    above += v / n;
  }
  const double tip = phi(1.0);
  const double I = T * T * T / 12.0, A = T;
  const double eta = E * I * shearFactor / (G * A * L * L);
  const double fEB = lambda * lambda / (2.0 * kPi) * std::sqrt(E * I / (rho * A * std::pow(L, 4)));
  return {fEB / std::sqrt(1.0 + std::pow(lambda, 4) * (j / p2) * eta), (p1 / tip) / (p2 / (tip * tip))};
}

// The dam's first mode against the beam's, with N = 4, 6 and 8 arches (8
// gives 64 nodes, all the link holds). The nodes lump the crown's blocks
// (the top node half a block) and link 3 integrates the cantilever's slope
// and deflection by trapezoids between the arches, two errors of the order
// 1/N^2 and opposite sign: alone, the lumped masses on the exact beam's
// flexibility give -0.44/N^2 of the frequency and the trapezoids +0.18/N^2
// (measured by solving those models in double). The frequency falls short
// of the beam's by 0.20 to 0.26 over N^2 (1.6, 0.7 and 0.32 per cent); the
// arches' sliver and the rock each change it by less than 1E-3. The
// participation factor comes out short by 0.4 to 0.6 over N^2 (3.5, 1.5
// and 0.6 per cent).
TEST(DamModes, FirstModeOfADamOfFlexibleArchesIsTheCrownCantileversBeamMode) {
  test::Folder folder;
  // Concrete of 4.0E6 psi and 150 lb/ft^3, Poisson's ratio 0.2; link 3's
  // shear strain 1.25 V / (G A).
  const double E = 4.0e6 * 144.0;
  const Cantilever beam = uniformCantilever(E, E / 2.4, 1.25, 150.0 / 32.2, 20.0, 200.0);
  for (int32_t N : {4, 6, 8}) {
    SCOPED_TRACE("arches " + std::to_string(N));
    ASSERT_TRUE(runDam(crownCantileverDeck(N))) << test::listingText();
    const int32_t n = test::massTapeNodes();
    ASSERT_EQ(n, N * N);
    // The mode is the crown cantilever's alone: its nodes are the middle
    // of each arch, the top node moves most, and the arches' sliver moves
    // the nodes beside it by less than half a per cent of that.
    const std::vector<std::vector<double>> shape = shapes(2 * n);
    ASSERT_FALSE(shape.empty());
    int32_t first = 0;
    for (int32_t a = 1; a <= N; ++a) {
      const int32_t len = 2 * (N - a) + 1;
      for (int32_t k = first; k < first + len; ++k) {
        if (k == first + len / 2) continue;
        EXPECT_LT(std::fabs(shape[0][(size_t)k]), 5e-3) << "node " << k + 1;
      }
      first += len;
    }
    EXPECT_EQ(std::fabs(shape[0][(size_t)(N - 1)]), 1.0);
    const std::string l = test::listingText();
    const std::vector<double> f = test::listed(l, "FREQUENCY (CPS)=", 10),
                              pf = test::listed(l, "PARTICIPATION FACTOR=", 17);
    ASSERT_EQ(f.size(), 1u);
    ASSERT_EQ(pf.size(), 1u);
    const double frequencyError = (f[0] / beam.frequency - 1.0) * N * N;
    const double factorError = (pf[0] / beam.factor - 1.0) * N * N;
    EXPECT_GT(frequencyError, -0.30);
    EXPECT_LT(frequencyError, -0.15);
    EXPECT_GT(factorError, -0.65);
    EXPECT_LT(factorError, -0.30);
    std::printf("%d arches: %.5f cycles per second (beam %.5f), factor %.4f (beam %.4f)\n", N, f[0], beam.frequency,
                pf[0], beam.factor);
  }
}

}  // namespace
}  // namespace korva::link14
