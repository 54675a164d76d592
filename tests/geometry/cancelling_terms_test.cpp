// The plane geometry whose terms are far larger than its results: a face
// abscissa near the top of a large face circle, the third side of a thin
// triangle, and a radial line meeting a circle near its far side. Each
// result is the single-precision rounding of its value for the inputs as
// given (worked here in extended precision): no digit is lost to the terms.
#include <gtest/gtest.h>

#include <cmath>

#include "common/run_control.h"
#include "geometry/arch_face_geometry.h"
#include "geometry/line_elements.h"
#include "geometry/link1_common.h"
#include "geometry/three_centred_sections.h"
#include "test_support.h"

namespace korva::link1 {
namespace {

using R = long double;

// One unit in the last place of single precision at v.
double ulp(double v) {
  const float f = std::fabs((float)v);
  return (double)(std::nextafter(f, INFINITY) - f);
}

TEST(CancellingTerms, AFaceAbscissaNearTheTopOfItsCircle) {
  // The example's upstream face: centre (803.682, 1188.350), radius 815.725;
  // at the top (1328) the face stands some 0.0002 ft from the crown line.
  struct Case {
    float elevation;
  } cases[] = {{1328.0f}, {1246.0f}, {1000.0f}};
  for (const Case& c : cases) {
    test::resetEngine();
    LineDescription lines;
    lines.XT(1) = 803.682f;
    lines.YT(1) = 1188.350f;
    lines.RAD(1) = -815.725f;  // the branch toward the crown line
    lines.ELEV = c.elevation;
    float x = 0.0f;
    DC0127(lines, -1, x);
    ASSERT_EQ(rcb.status, 0);
    const R dy = (R)c.elevation - (R)lines.YT(1);
    const R want = (R)lines.XT(1) - std::sqrt((R)lines.RAD(1) * (R)lines.RAD(1) - dy * dy);
    EXPECT_LE(std::fabs((double)x - (double)want), ulp((double)want)) << c.elevation;
  }
}

TEST(CancellingTerms, TheThirdSideOfAThinTriangle) {
  // Sides of 456 ft and nearly so about angles of a few hundredths of a
  // radian: the third side is a few feet, its squares' difference some
  // 1/40,000 of theirs.
  struct Case {
    float a, b, angle;
  } cases[] = {{456.0f, 456.0f, 0.01f}, {456.0f, 455.5f, 0.02f}, {1234.5f, 1234.4f, 0.005f}};
  for (const Case& c : cases) {
    const float cosc = std::cos(c.angle);
    LineDescription lines;
    float side = 0.0f;
    DC0124(lines, c.a, c.b, cosc, side);
    const R want = std::sqrt((R)c.a * c.a + (R)c.b * c.b - 2 * (R)c.a * (R)c.b * (R)cosc);
    EXPECT_LE(std::fabs((double)side - (double)want), ulp((double)want)) << c.a << " " << c.b << " " << c.angle;
  }
}

TEST(CancellingTerms, ARadialLineMeetingACircleNearItsFarSide) {
  // A line through a point about one radius from the centre of a 500 ft
  // circle: the quadratic's terms are some 250,000 ft squared.
  struct Case {
    float x0, y0, xc, yc, r, ang;
  } cases[] = {{0.0f, -100.0f, 0.0f, -600.0f, 500.0f, 20.0f}, {10.0f, -95.0f, 3.0f, -598.0f, 497.5f, -35.0f}};
  for (const Case& c : cases) {
    test::resetEngine();
    float x = 0.0f, y = 0.0f;
    int32_t ierr = 1;
    DC0150(c.x0, c.y0, c.xc, c.yc, c.r, c.ang, x, y, ierr);
    ASSERT_EQ(ierr, 0);
    const R a = (R)c.ang / (R)kDegreesPerRadian;
    const R m = -std::sin(a) / std::cos(a);
    const R b = (R)c.x0 - m * (R)c.y0;
    const R d = b - (R)c.xc;
    const R A = m * m + 1, B = m * d - (R)c.yc, C = (R)c.yc * (R)c.yc + d * d - (R)c.r * (R)c.r;
    const R wantY = (-B + std::sqrt(B * B - A * C)) / A;
    const R wantX = m * wantY + b;
    EXPECT_LE(std::fabs((double)y - (double)wantY), ulp((double)wantY)) << c.ang;
    // The abscissa may be near zero: a billionth of the radius counts as none.
    EXPECT_LE(std::fabs((double)x - (double)wantX), std::fmax(ulp((double)wantX), 1e-9 * (double)c.r)) << c.ang;
  }
}

}  // namespace
}  // namespace korva::link1
