// Arch forces and cantilever moments on a synthetic equation tape: every
// arch load recovers its column of the unit-load groups with its sign, the
// moments are those of the node loads about each point, and VTA sums the
// tangential loads above each point.
#include "stress/arch_cantilever_forces.h"

#include <gtest/gtest.h>

#include <cmath>

#include "stress/stress_input.h"
#include "stress/stress_state.h"
#include "stress_fixtures.h"

namespace korva::link8 {
namespace {

using namespace fixtures;

// The step on a work value of the test's own, with the node and stress
// tables of the test's problem.
class Forces : public Link8Test {
 protected:
  Work& dam(const Layout& l) {
    Work& w = start();
    applyLayout(tables().nodes, l);
    fillSections(tables().nodes, tables().st);
    return w;
  }
  // Reads the tapes and runs the step; the loads are the stress tables as
  // the test left them before writing.
  void run(Work& w, const Coefficients& k) {
    NodeTables& nodes = tables().nodes;
    StressTables& st = tables().st;
    writeTapes(nodes, st, k);
    DM0815(nodes, st);
    ASSERT_EQ(rcb.status, 0) << units::listing().lines().back();
    DT0816(w, nodes, st);
    ASSERT_EQ(rcb.status, 0) << units::listing().lines().back();
  }
};
class ArchForces : public Forces {};
class CantileverForces : public Forces {};

// Coefficient at entry x of side k, quantity q: a code of all three.
float code(int32_t kind, int32_t q, int32_t k, int32_t x) {
  return static_cast<float>(100000 * kind + 10000 * q + 5000 * k + x);
}

TEST_F(ArchForces, EveryLoadRecoversItsColumnWithItsSign) {
  for (bool symmetric : {false, true}) {
    Work& w = dam(twoArches(symmetric));
    const NodeTables& nodes = tables().nodes;
    StressTables& st = tables().st;
    Coefficients k;
    for (int32_t kind = 1; kind <= 3; ++kind)
      for (int32_t q = 1; q <= 3; ++q)
        for (int32_t s = 1; s <= 2; ++s)
          for (int32_t x = 1; x <= archForceCount; ++x) k.arch[kind - 1](x, q, s) = code(kind, q, s, x);
    const int32_t noat = NOAT;
    for (int32_t kind = 1; kind <= 3; ++kind)
      for (int32_t j = 1; j <= noat; ++j)
        for (int32_t side = symmetric ? 2 : 1; side <= 2; ++side) {
          const int32_t ck = side == 2 ? nodes.NODEA(1, j, 2) + 1 : nodes.NODEA(1, j, 1);
          // block 0 the abutment load, 1..ck-1 the nodes, ck the concentrated load
          for (int32_t b = 0; b <= ck; ++b) {
            const StressTables keep = st;
            st.ACLD.fill(0.0f);
            st.CCLD.fill(0.0f);
            st.SCLD.fill(0.0f);
            float sign = -1.0f;
            if (b == 0) st.ACLD(j, side, kind) = 1.0f;
            else if (b < ck) st.SCLD(nodes.NODEA(b + 3, j, side), kind) = 1.0f;
            else {
              st.CCLD(j, side, kind) = 1.0f;
              sign = 1.0f;
            }
            run(w, k);
            const int32_t nst = stationCount(nodes, j);
            for (int32_t s = 1; s <= nst; ++s) {
              const int32_t x = s + nodes.MCTL3(j, side) + b * nst;
              EXPECT_EQ(st.AM(s, j), sign * code(kind, 1, side, x)) << kind << " " << j << " " << side << " " << b;
              EXPECT_EQ(st.AH(s, j), sign * code(kind, 2, side, x));
              EXPECT_EQ(st.AV(s, j), sign * code(kind, 3, side, x));
            }
            const int32_t other = j == 1 ? 2 : 1;
            EXPECT_EQ(st.AM(1, other), 0.0f);
            st = keep;
          }
        }
  }
}

TEST_F(ArchForces, InitialLoadForcesAreAddedOnce) {
  Work& w = dam(twoArches());
  StressTables& st = tables().st;
  for (int32_t s = 1; s <= 5; ++s)
    for (int32_t q = 1; q <= 3; ++q) st.ATFRS(s, q, 1) = 10.0f * q + s;
  run(w, Coefficients{});
  EXPECT_EQ(st.AM(4, 1), 14.0f);
  EXPECT_EQ(st.AH(4, 1), 24.0f);
  EXPECT_EQ(st.AV(4, 1), 34.0f);
}

TEST_F(CantileverForces, MomentsOfTheNodeLoadsAndTheBaseLoad) {
  Work& w = dam(twoArches());
  const NodeTables& nodes = tables().nodes;
  StressTables& st = tables().st;
  Coefficients k;
  const float baseArm = 0.37f;
  const int32_t imin = IMIN, imax = IMAX;
  for (int32_t c = imin; c <= imax; ++c) {
    const int32_t N = pointCount(nodes, c);
    for (int32_t q = 1; q <= N; ++q)
      for (int32_t r = 1; r <= N; ++r) {
        const float eq = st.ELEV(nodes.MCTL1(c) + q), er = st.ELEV(nodes.MCTL1(c) + r);
        float v = q < N ? std::max(0.0f, eq - er) : baseArm;
        k.moments[nodes.MCTL2(c) + (q - 1) * N + r - 1] = v;
        k.shears[nodes.MCTL2(c) + (q - 1) * N + r - 1] = q <= r ? 1.0f : 0.0f;
      }
  }
  for (int32_t e = 1; e <= NEQUS; ++e) {
    st.SCLD(e, 1) = 1000.0f + 250.0f * e;
    st.SCLD(e, 2) = 40.0f * e - 70.0f;
  }
  for (int32_t s = 1; s <= 2; ++s)
    for (int32_t t = 1; t <= 2; ++t) st.ACLD(2, s, t) = 900.0f * s + 11.0f * t;
  for (int32_t j = 1; j <= IDXM1; ++j) {
    st.CBM(j) = 3.0f * j;
    st.TVEI(j) = 0.5f * j;
  }
  ITANG = 1;
  run(w, k);

  for (int32_t c = imin; c <= imax; ++c) {
    const int32_t N = pointCount(nodes, c), m = nodes.MCTL1(c);
    auto E = [&](int32_t p) { return D(st.ELEV(m + p)); };
    auto S = [&](int32_t p, int32_t t) { return D(st.SCLD(nodes.NODEC(p + 2, c), t)); };
    auto base = [&](int32_t t) {
      if (nodes.NODEC(2, c) != 0) return D(st.ACLD(N, c < 13 ? 1 : 2, t));
      // the line through the two lowest node loads, at the base elevation
      return S(N - 2, t) + (S(N - 1, t) - S(N - 2, t)) * (E(N) - E(N - 2)) / (E(N - 1) - E(N - 2));
    };
    for (int32_t r = 1; r <= N; ++r) {
      double moment = 0.0, shear = 0.0;
      for (int32_t q = 1; q <= std::min(r, N - 1); ++q) {
        moment += S(q, 1) * (E(q) - E(r));
        shear += S(q, 2);
      }
      if (r == N) {
        moment += base(1) * D(baseArm);
        shear += base(2);
      }
      moment += D(st.CBM(m + r)) + D(st.CMIMC(m + r));
      shear += D(st.TVEI(m + r));
      EXPECT_NEAR(D(st.TRBM(m + r)), moment, 1e-5 * (1.0 + std::fabs(moment))) << c << " " << r;
      EXPECT_NEAR(D(st.TSIC(m + r)), shear, 1e-5 * (1.0 + std::fabs(shear))) << c << " " << r;
    }
  }
}

}  // namespace
}  // namespace korva::link8
