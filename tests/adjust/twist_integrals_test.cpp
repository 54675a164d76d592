// The integrations and the derivative of the twist steps against their
// closed forms: the twist rotation of a cantilever, the rate of change of
// twist moment along an arch, the bending moments it causes down a
// cantilever and the deflection they cause.
#include <gtest/gtest.h>

#include <cmath>

#include "adjust/adjustment_steps.h"
#include "adjust/twist_rate.h"
#include "adjust_fixtures.h"
#include "test_support.h"

namespace korva::link7 {
namespace {

using namespace fixtures;

// The crown cantilever alone with ten segments from the top at 1000 ft:
// points 1 (top) to 11 (the base), unevenly spaced. The steps work on the
// node tables of the problem's tables the test hands them (tables()).
class TwistIntegrals : public Link7Test {
 protected:
  Link7Common& tenSegmentCantilever(bool even);
  NodeTables& nodes = tables().nodes;
};

Link7Common& TwistIntegrals::tenSegmentCantilever(bool even) {
  Link7Common& c7 = start().c7;
  runwords::IMIN = 13;
  runwords::IMAX = 13;
  runwords::LD = 13;
  nodes.NODEC(1, 13) = 10;
  nodes.MCTL1(13) = 0;
  float e = 1000.0f;
  for (int p = 1; p <= 11; ++p) {
    c7.ELEV(p) = e;
    e -= even ? 20.0f : 12.0f + 3.0f * (float)(p % 4);
  }
  return c7;
}

TEST_F(TwistIntegrals, RotationOfALinearTwistMomentIsExact) {
  for (float sign : {1.0f, -1.0f}) {
    Link7Common& c7 = tenSegmentCantilever(false);
    const float top = c7.ELEV(1), base = c7.ELEV(11);
    FArray<float, kMaxPoints> moments, zi, rotation;
    const float k = 2.5e3f;  // kip-ft per ft below the top
    for (int p = 1; p <= 11; ++p) {
      moments(p) = k * (top - c7.ELEV(p));
      zi(p) = 3.0e5f;
    }
    const float f = (1.0f + 0.2f) / 4.32e8f;
    integrateTwist(c7, nodes, 13, moments, zi, f, sign, rotation);
    for (int p = 1; p <= 10; ++p) {
      const double z = c7.ELEV(p);
      // sign x (1 + nu) / (E I) x the integral of k (top - e) from the base up to z.
      auto g = [&](double x) { return (double)top * x - x * x / 2.0; };
      const double exact = (double)sign * (double)f / 3.0e5 * (double)k * (g(z) - g(base));
      EXPECT_NEAR(rotation(p), exact, 2.0e-6 * std::fabs(exact)) << p;
    }
  }
}

TEST_F(TwistIntegrals, BendingMomentOfALinearRateIsExact) {
  Link7Common& c7 = tenSegmentCantilever(false);
  TwistRateTables tr;
  halfHeights(c7, nodes, tr);
  const float top = c7.ELEV(1);
  const float c = 40.0f;
  for (int p = 1; p <= 11; ++p) tr.CBM(p) = c * (top - c7.ELEV(p));
  rateBendingMoments(nodes, 13, tr);
  EXPECT_EQ(tr.BM(1), 0.0f);
  for (int p = 2; p <= 11; ++p) {
    const double s = (double)(top - c7.ELEV(p));
    const double exact = 40.0 * s * s / 2.0;
    EXPECT_NEAR(tr.BM(p), exact, 1.0e-5 * exact) << p;
  }
}

TEST_F(TwistIntegrals, DeflectionOfAUniformCantileverWithinOnePercent) {
  Link7Common& c7 = tenSegmentCantilever(true);
  runwords::LD = 12;  // the cantilever is not the crown one: fixed at its base
  rcb.ec = 4.32e8f;
  TwistRateTables tr;
  halfHeights(c7, nodes, tr);
  const double ei = 4.32e8 * 2.0e5;
  const float top = c7.ELEV(1);
  const float q = 3.0f;  // a moment growing as q s^2 / 2 from the top
  for (int p = 1; p <= 11; ++p) {
    const float s = top - c7.ELEV(p);
    tr.BM(p) = q * s * s / 2.0f;
    tr.ZI(p) = 2.0e5f;
  }
  tr.RXRAS(13) = 1.0f;
  rateDeflections(nodes, 13, tr);
  const double l = 200.0;
  const double exact = (double)q * l * l * l * l / (8.0 * ei);
  EXPECT_EQ(tr.ZRDFT(11), 0.0f);
  EXPECT_NEAR(tr.ZRDFT(1), exact, 0.01 * exact);
  // A base on a vertical slope (factor 0) takes no twist term.
  tr.TTWM(11) = 5.0e4f;
  tr.RXRAS(13) = 0.0f;
  tr.CABUT(4, 13) = 1.0e-9f;
  rateDeflections(nodes, 13, tr);
  EXPECT_TRUE(std::isfinite(tr.ZRDFT(1)));
  EXPECT_NEAR(tr.ZRDFT(1), exact + 200.0 * (double)tr.BM(11) * 1.0e-9, 0.01 * exact);
}

TEST_F(TwistIntegrals, ThreePointDerivativeOfAQuadraticIsExact) {
  Link7Common& c7 = start().c7;
  prepare(fiveColumnDam());
  loadGeometry(c7, makeRecords(nodes, fiveColumnDam()));
  // Arch 2: left abutment (cantilever 15's base), 14, the crown 13, then on
  // the right 12 and the abutment (11's base). Lengths from each abutment.
  const float left[3] = {0.0f, 70.0f, 150.0f};
  const float right[3] = {0.0f, 60.0f, 140.0f};
  for (int i = 1; i <= 3; ++i) {
    c7.ZLT(i, 2, 2) = left[i - 1];
    c7.ZLT(i, 2, 1) = right[i - 1];
  }
  TwistRateTables tr;
  auto at = [&](int c) { return nodes.MCTL1(c) + 2; };  // the crossing with arch 2
  // A twist moment x^2 along the arch from the left abutment; counted in
  // the right side's own sense on the right.
  const float x[4] = {0.0f, 70.0f, 150.0f, 150.0f + 80.0f};
  const int columns[4] = {15, 14, 13, 12};
  for (int k = 0; k < 4; ++k) tr.TTWM(at(columns[k])) = (columns[k] < 13 ? -1.0f : 1.0f) * x[k] * x[k];
  derivativeWeights(c7, nodes, tr);
  rateAlongArches(c7, nodes, tr);
  EXPECT_NEAR(tr.CBM(at(14)), 2.0f * 70.0f, 1.0e-3f);
  EXPECT_NEAR(tr.CBM(at(13)), 2.0f * 150.0f, 1.0e-3f);
  // The abutment end: 2 (T(next) - T(abutment)) / spacing - the derivative next to it.
  EXPECT_NEAR(tr.CBM(at(15)), 0.0f, 1.0e-3f);
}

}  // namespace
}  // namespace korva::link7
