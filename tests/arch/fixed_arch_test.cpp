// A fixed circular arch of constant thickness on rigid rock under the
// uniform radial load, against the same arch worked in the test in extended
// precision: its crown thrust (the ring thrust p R less the rib-shortening
// correction), crown moment and shear, and the moments, thrusts, shears and
// deflections of every point. And two exact properties of real arches on
// the unit-load tape: the two halves (of the example dam, a tall
// double-curvature dam, a three-centred dam) meet at the crown under every
// unit load, and the example's radial deflections under concentrated unit
// loads are reciprocal.
//
// A fixed arch's deflections are small differences of the free half arch's
// deflections and those its crown forces cause, the more so the thinner the
// arch and the larger its angle: the tolerances below hold link 4's
// double-precision work with a margin of ten; single-precision work misses
// them by four orders on the thick arches and seven on the thin one.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "arch/arch_constants.h"
#include "arch/arch_control.h"
#include "arch/arch_fixtures.h"
#include "arch/arch_input.h"
#include "arch/crown_equations.h"
#include "arch/load_loops.h"
#include "common/run_control.h"
#include "common/units.h"
#include "tapes/unit_load_tape.h"
#include "test_support.h"

namespace korva::link4 {
namespace {

using Real = long double;

// ---- The fixed circular arch worked in the test ----

// Gauss-Legendre rule of ten points on [-1, 1], its nodes found by Newton's
// method on the Legendre polynomial.
struct GaussRule {
  Real x[10], w[10];
  GaussRule() {
    const int n = 10;
    for (int i = 0; i < n; ++i) {
      Real z = std::cos(3.14159265358979323846264338327950L * (i + 0.75L) / (n + 0.5L));
      Real dp = 0;
      for (int it = 0; it < 100; ++it) {
        Real p0 = 1, p1 = z;
        for (int k = 2; k <= n; ++k) {
          const Real p2 = ((2 * k - 1) * z * p1 - (k - 1) * p0) / k;
          p0 = p1;
          p1 = p2;
        }
        dp = n * (z * p1 - p0) / (z * z - 1);
        const Real dz = p1 / dp;
        z -= dz;
        if (std::fabs(dz) < 1e-21L) break;
      }
      x[i] = z;
      w[i] = 2 / ((1 - z * z) * dp * dp);
    }
  }
};

// Moment, thrust (compression) and shear at a section, in link 4's senses
// at a point: x along the axis toward the half's abutment, y toward the
// centre; a crown shear V0 acts outward, away from the centre.
struct Forces {
  Real m, n, v;
};

// One half of a circular arch of constant thickness: upstream radius R,
// thickness t, half angle alpha from the crown; concrete E, Poisson's ratio
// mu; the unit radial load P on the upstream face.
struct CircularHalf {
  Real R, t, alpha, E, mu, P = 1000;
  Real r() const { return R - t / 2; }
  // Flexibilities per unit length of axis: bending, and the thrust's and
  // shear's of the voussoir model (5(1 + mu)/6 and three times it).
  Real bending() const { return 12 / (E * t * t * t); }
  Real axial() const { return 5 * (1 + mu) / 6 / (E * t); }
  Real shear() const { return 3 * axial(); }

  // The forces at angle phi from the crown under crown forces M0, H0, V0
  // and the uniform load.
  Forces at(Real phi, Real M0, Real H0, Real V0) const {
    const Real c = std::cos(phi), s = std::sin(phi), PR = P * R;
    return {M0 + H0 * r() * (1 - c) + V0 * r() * s - PR * r() * (1 - c), H0 * c - V0 * s + PR * (1 - c),
            -H0 * s - V0 * c + PR * s};
  }
  // The forces at angle phi of a unit moment (k 0), thrust (k 1) or outward
  // shear (k 2) acting at angle theta.
  Forces unit(int k, Real phi, Real theta) const {
    const Real c = std::cos(phi - theta), s = std::sin(phi - theta);
    if (k == 0) return {1, 0, 0};
    if (k == 1) return {r() * (1 - c), c, -s};
    return {r() * s, -s, -c};
  }
  // The work of forces f against the unit state k at theta, from theta to
  // the abutment: the rotation (k 0), the movement along the axis toward
  // the abutment (1) and the outward radial movement (2) at theta.
  template <class F>
  Real work(int k, Real theta, F f) const {
    static const GaussRule g;
    const int panels = 8;
    const Real h = (alpha - theta) / panels;
    Real sum = 0;
    for (int p = 0; p < panels; ++p)
      for (int i = 0; i < 10; ++i) {
        const Real phi = theta + h * (p + (g.x[i] + 1) / 2);
        const Forces a = f(phi), u = unit(k, phi, theta);
        sum += g.w[i] * (a.m * u.m * bending() + a.n * u.n * axial() + a.v * u.v * shear());
      }
    return sum * h / 2 * r();
  }
  // The crown's movements (rotation, along the axis, outward) under crown
  // forces X alone (load 0) or the load alone (load 1).
  void crownMovements(const Real X[3], bool load, Real d[3]) const {
    for (int k = 0; k < 3; ++k)
      d[k] = work(k, 0, [&](Real phi) {
        const Forces all = at(phi, X[0], X[1], X[2]), none = at(phi, 0, 0, 0);
        return load ? none : Forces{all.m - none.m, all.n - none.n, all.v - none.v};
      });
  }
};

// Crown forces of the fixed arch of the two halves: the crown moves alike
// on both, the right half seeing the crown shear reversed in its mirrored
// frame. A symmetric arch has no crown shear.
void crownForces(const CircularHalf& left, const CircularHalf& right, bool symmetric, Real X[3]) {
  Real F[3][3], d[3], dl[3], dr[3];
  const Real none[3] = {0, 0, 0};
  left.crownMovements(none, true, dl);
  right.crownMovements(none, true, dr);
  const Real sgn[3] = {1, 1, -1};
  for (int j = 0; j < 3; ++j) {
    Real e[3] = {0, 0, 0};
    e[j] = 1;
    Real fl[3], fr[3], er[3] = {e[0], e[1], -e[2]};
    left.crownMovements(e, false, fl);
    right.crownMovements(er, false, fr);
    for (int i = 0; i < 3; ++i) F[i][j] = fl[i] + (symmetric ? fl[i] * sgn[i] * sgn[j] : sgn[i] * fr[i]);
  }
  for (int i = 0; i < 3; ++i) d[i] = -(dl[i] + (symmetric ? sgn[i] * dl[i] : sgn[i] * dr[i]));
  if (symmetric) {
    const Real det = F[0][0] * F[1][1] - F[0][1] * F[1][0];
    X[0] = (d[0] * F[1][1] - d[1] * F[0][1]) / det;
    X[1] = (d[1] * F[0][0] - d[0] * F[1][0]) / det;
    X[2] = 0;
    return;
  }
  // Cramer's rule on the three crown equations.
  auto det3 = [](Real a[3][3]) {
    return a[0][0] * (a[1][1] * a[2][2] - a[1][2] * a[2][1]) - a[0][1] * (a[1][0] * a[2][2] - a[1][2] * a[2][0]) +
           a[0][2] * (a[1][0] * a[2][1] - a[1][1] * a[2][0]);
  };
  const Real D = det3(F);
  for (int j = 0; j < 3; ++j) {
    Real A[3][3];
    for (int i = 0; i < 3; ++i)
      for (int k = 0; k < 3; ++k) A[i][k] = k == j ? d[i] : F[i][k];
    X[j] = det3(A) / D;
  }
}

// ---- The same arch through link 4 ----

struct ArchCase {
  const char* what;
  float R, t;
  std::vector<float> left, right;  // section angles from the abutment; right empty: symmetric
  int32_t nvous;
};

// One half into the station tables, as link 4's input would give it.
void prepareHalf(Work& w, int32_t side, const ArchCase& c) {
  ArchInput& in = w.input;
  const std::vector<float>& angles = side == 0 ? c.left : c.right;
  w.archctl.ISIDE = side;
  in.ELEV = 1000.0f;
  in.NSECT = static_cast<int32_t>(angles.size());
  in.NVOUS = c.nvous;
  in.NTHCK = in.NSECT * c.nvous + 1;
  in.NREPRM = 0;
  in.KWEDGE = 0;
  in.STATON(1) = 0.0f;
  for (int32_t i = 1; i <= in.NSECT; ++i) {
    in.ARE(i) = c.R;
    in.DELPHI(i) = angles[(size_t)i - 1];
    in.ICONT(i) = 1;
    in.TABEC(i) = rcb.ec;
    in.STATON(i + 1) = in.STATON(i) + c.R * angles[(size_t)i - 1];
  }
  for (int32_t k = 1; k <= in.NTHCK; ++k) in.THCK(k) = c.t;
  integrateHalfArch(w);
}

// The uniform radial load through link 4 on rigid rock.
bool uniformLoad(Work& w, const ArchCase& c) {
  test::resetEngine();
  w = Work{};
  fixtures::setConcreteArch1(w);
  const bool symmetric = c.right.empty();
  rcb.isym = symmetric ? 1 : 0;
  prepareHalf(w, 0, c);
  if (rcb.status != 1) return false;
  if (!symmetric) {
    prepareHalf(w, 1, c);
    if (rcb.status != 1) return false;
  }
  DS0406(w);
  if (rcb.status != 1) return false;
  LC() = 4;
  int32_t K = 0, L = w.stations.NL + 1;
  DS0413(w, L, K);
  if (symmetric) {
    DS0412(w);
  } else {
    L = w.stations.NR + 1;
    DS0415(w, L, K);
    DS0414(w, L);
  }
  return rcb.status == 1;
}

Real sum(const std::vector<float>& angles) {
  Real s = 0;
  for (float a : angles) s += a;
  return s;
}

// The largest magnitude of a table over n points.
double largest(const StationPointTable& a, int32_t n) {
  double m = 0;
  for (int32_t p = 1; p <= n; ++p) m = std::fmax(m, std::fabs(a(p)));
  return m;
}

// Relative to the largest value of its kind on the half, link 4's forces
// and deflections agree with the arch worked here to this: measured, 3E-13
// on the thick arches and 2E-10 on the thin one (single-precision work:
// 2E-4 and 2E-2).
constexpr double kTolerance = 2e-9;

class FixedCircularArch : public fixtures::Link4Test {};

TEST_F(FixedCircularArch, UniformLoadAgainstTheArchWorkedInExtendedPrecision) {
  const ArchCase cases[] = {
      {"thick arch of 104 degrees", 300.0f, 20.0f, std::vector<float>(6, 0.15f), {}, 4},
      {"the same arch as two halves", 300.0f, 20.0f, std::vector<float>(6, 0.15f), std::vector<float>(6, 0.15f), 4},
      {"halves of 52 and 34 degrees", 300.0f, 10.0f, std::vector<float>(6, 0.15f), {0.2f, 0.2f, 0.2f}, 3},
      {"thin arch of 160 degrees", 300.0f, 3.0f, std::vector<float>(7, 0.2f), {}, 6},
      {"thin arch of 160 degrees, two halves", 300.0f, 3.0f, {0.3f, 0.3f, 0.3f, 0.3f, 0.2f},
       std::vector<float>(7, 0.2f), 5},
  };
  for (const ArchCase& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(uniformLoad(w, c));
    const bool symmetric = c.right.empty();
    const Real E = rcb.ec, mu = rcb.zmuc;
    const CircularHalf left{c.R, c.t, sum(c.left), E, mu};
    const CircularHalf right{c.R, c.t, symmetric ? sum(c.left) : sum(c.right), E, mu};
    Real X[3];
    crownForces(left, right, symmetric, X);

    // The ring thrust p R, less the rib shortening's share: the thinner the
    // arch, the nearer the ring.
    const Real PR = left.P * c.R;
    EXPECT_NEAR(w.crown.CH0, (double)X[1], kTolerance * (double)PR);
    EXPECT_NEAR(w.crown.CM0, (double)X[0], kTolerance * (double)(PR * c.t));
    EXPECT_NEAR(w.crown.CV0, (double)X[2], kTolerance * (double)PR);
    EXPECT_LT(X[1], PR);
    EXPECT_GT(X[1], PR * (c.t > 5.0f ? 0.9L : 0.999L));

    // Every point of each half, abutment to crown; the right half in its
    // mirrored frame sees the crown shear reversed, its angular and
    // tangential deflections in the other sense.
    for (int side = 0; side < (symmetric ? 1 : 2); ++side) {
      const CircularHalf& h = side == 0 ? left : right;
      const std::vector<float>& angles = side == 0 ? c.left : c.right;
      const HalfArchTotals& T = side == 0 ? w.totalsL : w.totalsR;
      const int32_t points = static_cast<int32_t>(angles.size()) + 1;
      const Real x0 = X[0], x1 = X[1], x2 = side == 0 ? X[2] : -X[2];
      const double mirror = side == 0 ? 1.0 : -1.0;
      const double scaleM = largest(T.ZM, points), scaleH = largest(T.ZH, points), scaleV = largest(T.ZV, points);
      const double scale1 = largest(T.D1, points), scale2 = largest(T.D2, points), scale3 = largest(T.D3, points);
      ASSERT_GT(scale2, 0.0);
      Real theta = h.alpha;
      for (int32_t p = 1; p <= points; ++p) {
        SCOPED_TRACE("side " + std::to_string(side) + " point " + std::to_string(p));
        const Forces f = h.at(theta, x0, x1, x2);
        auto all = [&](Real phi) { return h.at(phi, x0, x1, x2); };
        EXPECT_NEAR(T.ZM(p), (double)f.m, kTolerance * scaleM);
        EXPECT_NEAR(T.ZH(p), (double)f.n, kTolerance * scaleH);
        EXPECT_NEAR(T.ZV(p), -(double)f.v, kTolerance * scaleV);
        EXPECT_NEAR(T.D1(p), mirror * (double)h.work(0, theta, all), kTolerance * scale1);
        EXPECT_NEAR(T.D3(p), -mirror * (double)h.work(1, theta, all), kTolerance * scale3);
        EXPECT_NEAR(T.D2(p), (double)h.work(2, theta, all), kTolerance * scale2);
        if (p < points) theta -= angles[(size_t)p - 1];
      }
      // The crown of a pressed arch moves downstream, toward the centre.
      EXPECT_LT(T.D2(points), 0.0);
    }
  }
}

// ---- Real arches: the halves meet at the crown ----

class RealArches : public fixtures::Link4Test {};

// On the unit-load tape of a dam's arches, every load leaves the crown
// point with the same deflections on both halves (the crown forces are
// what makes them meet), to a few units of the last place of the largest
// deflection of the half. Single-precision work left them apart by up to
// 2E-4 of it on these dams.
TEST_F(RealArches, BothHalvesMeetAtTheCrownUnderEveryLoad) {
  const std::string decks[] = {std::string(KORVA_EXAMPLES_DIR) + "/dam.dat",
                               std::string(KORVA_DECKS_DIR) + "/tall_double_curvature.dat",
                               std::string(KORVA_DECKS_DIR) + "/three_centred_front_end.dat"};
  for (const std::string& deck : decks) {
    SCOPED_TRACE(deck);
    ASSERT_TRUE(fixtures::throughLinkFour(w, test::readFile(deck)));
    Tape& t = units::tape(4);
    t.rewind();
    ultape::JobHeader job;
    ASSERT_EQ(ultape::readJobHeader(t, job), TapeStatus::Ok);
    ASSERT_EQ(job.isym, 0);
    int loads = 0;
    for (;;) {
      int32_t first = 0;
      ASSERT_EQ(ultape::readFirstWord(t, first), TapeStatus::Ok);
      t.backspace();
      if (first == ultape::kEndOfJob) break;
      ultape::ArchRecord arch;
      ASSERT_EQ(ultape::readArchRecord(t, arch, false), TapeStatus::Ok);
      for (int32_t l = 1; l <= arch.NLOAD; ++l) {
        ultape::LoadHeader h;
        ultape::LoadData d;
        ASSERT_EQ(ultape::readLoadHeader(t, h), TapeStatus::Ok);
        ASSERT_EQ(ultape::readLoadData(t, d, arch.NPL, arch.NPR, false), TapeStatus::Ok);
        const std::string what = "arch " + std::to_string(arch.arch) + " load " + std::to_string(l);
        const ultape::PointValues* left[3] = {&d.D1L, &d.D2L, &d.D3L};
        const ultape::PointValues* right[3] = {&d.D1R, &d.D2R, &d.D3R};
        for (int k = 0; k < 3; ++k) {
          double scale = 0;
          for (int32_t p = 1; p <= arch.NPL; ++p) scale = std::fmax(scale, std::fabs((*left[k])(p)));
          EXPECT_NEAR((*left[k])(arch.NPL), (*right[k])(arch.NPR), 1e-6 * scale) << what << " D" << k + 1;
        }
        ++loads;
      }
    }
    EXPECT_GT(loads, 300);
  }
}

// The example dam under concentrated unit loading (control digit 10, an
// effective height of 40 ft for every arch): the radial deflection of any
// point under the radial unit load at another is the other's under the
// load at the first, across the crown as well (Maxwell's reciprocity),
// to a few units of the last place of the largest deflection of the arch.
// Single-precision work broke it by up to 8.5E-6 of it.
TEST_F(RealArches, RadialDeflectionsAreReciprocalUnderConcentratedUnitLoads) {
  std::string deck;
  for (std::string l : test::splitLines(test::exampleDeck())) {
    if (!l.empty() && l.back() == '\r') l.pop_back();
    if (l.rfind("1   4", 0) == 0) {
      l.resize(80, ' ');
      l[19] = '1';
      deck += l + "\n";
      for (int a = 1; a <= 8; ++a) deck += "81   " + std::to_string(a) + "         40.0000\n";
      continue;
    }
    deck += l + "\n";
  }
  ASSERT_TRUE(fixtures::throughLinkFour(w, deck));
  Tape& t = units::tape(4);
  t.rewind();
  ultape::JobHeader job;
  ASSERT_EQ(ultape::readJobHeader(t, job), TapeStatus::Ok);
  int pairs = 0;
  for (int32_t first = 0; ultape::readFirstWord(t, first) == TapeStatus::Ok;) {
    t.backspace();
    if (first == ultape::kEndOfJob) break;
    ultape::ArchRecord arch;
    ASSERT_EQ(ultape::readArchRecord(t, arch, false), TapeStatus::Ok);
    const int32_t npl = arch.NPL, npr = arch.NPR;
    // The radial deflection at the point of load number ln (points around
    // the crown point 20), of the radial unit loads by their numbers.
    std::vector<std::vector<float>> radial(41);
    auto at = [&](const ultape::LoadData& d, int32_t ln) {
      return ln > 20 ? d.D2L(20 + npl - ln) : (ln < 20 ? d.D2R(ln - 20 + npr) : d.D2L(npl));
    };
    for (int32_t l = 1; l <= arch.NLOAD; ++l) {
      ultape::LoadHeader h;
      ultape::LoadData d;
      ASSERT_EQ(ultape::readLoadHeader(t, h), TapeStatus::Ok);
      ASSERT_EQ(ultape::readLoadData(t, d, npl, npr, false), TapeStatus::Ok);
      if (h.LC != 1 || h.LT != 1) continue;
      radial[(size_t)h.LN].resize(41);
      for (int32_t ln = 21 - npr; ln <= 19 + npl; ++ln) radial[(size_t)h.LN][(size_t)ln] = at(d, ln);
    }
    // The points between the abutments, whose loads deform the arch.
    double scale = 0;
    for (int32_t i = 22 - npr; i <= 18 + npl; ++i)
      for (int32_t j = 22 - npr; j <= 18 + npl; ++j) scale = std::fmax(scale, std::fabs(radial[(size_t)i][(size_t)j]));
    ASSERT_GT(scale, 0.0);
    for (int32_t i = 22 - npr; i <= 18 + npl; ++i)
      for (int32_t j = i + 1; j <= 18 + npl; ++j, ++pairs)
        EXPECT_NEAR(radial[(size_t)i][(size_t)j], radial[(size_t)j][(size_t)i], 5e-7 * scale)
            << "arch " << arch.arch << " loads " << i << " and " << j;
  }
  EXPECT_GT(pairs, 300);
}

}  // namespace
}  // namespace korva::link4
