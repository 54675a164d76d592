// DC0332: silt against the faces of the current cantilever, upstream face
// first, then downstream. On each face a horizontal pressure in excess of
// the water's, growing with the depth below the silt top (taken off again
// below the upstream silt bottom), and the submerged weight of the silt
// resting on the parts of the face that slope outward going down.
#include <cmath>
#include <string>

#include "cantilever/link3_common.h"
#include "cantilever/link3_listing.h"
#include "cantilever/link3_loads.h"
#include "common/fortran_format.h"
#include "common/listing.h"
#include "common/page_control.h"
#include "common/physical_constants.h"
#include "common/run_control.h"
#include "common/units.h"

namespace korva::link3 {

using fmt::E;
using fmt::F;
using fmt::I;
using fmt::X;

namespace {

// The submerged unit weight of silt on a face.
constexpr float kSubmergedSilt = 57.6f;

// Option digit 55 adds only the intermediate listing. The silt tables of both faces are printed
// whatever it holds, and no load depends on it.
bool diagnostics() { return IPRTC3(55) != 0; }

// The six card values are the two pressures, then the top and bottom of the upstream silt, then
// the top and bottom of the downstream silt. Each face that is worked prints them, so the block
// appears twice when both carry silt. The sixth value is only listed: downstreamFace builds its
// load from the second and fifth.
void cardValues(const Work& w) {
  const FArray<float, 6>& s = w.cst.silt;
  DPAGE(10);
  blankLines(4);
  printLine(X(50) + "SILT LOADING ON CANTILEVER " + I(w.cant.number, 2));
  blankLines(2);
  printLine(X(10) + "HORIZONTAL SILT PRESSURES" + X(6) + "SILT ELEVATIONS - UPSTREAM" + X(6) +
            "SILT ELEVATIONS - DOWNSTREAM");
  printLine(X(12) + "UPSTREAM    DOWNSTREAM" + X(11) + "TOP         BOTTOM" + X(14) + "TOP         BOTTOM");
  blankLines(1);
  printLine(X(11) + F(s(1), 8, 2) + X(5) + F(s(2), 8, 2) + X(9) + F(s(3), 8, 2) + X(6) + F(s(4), 8, 2) + X(10) +
            F(s(5), 8, 2) + X(6) + F(s(6), 8, 2));
}

// First elevation, counted from the top, strictly below z; 0 when none.
int firstBelow(const Cantilever& cant, float z) {
  // Elevations are stored from the base up, so the Kth from the top is entry M - K + 1. The strict
  // comparison gives the callers a depth greater than zero at the elevation returned, and a z at
  // or below the base gives 0. With elevations 100, 120 and 140 and z = 120, K is 3.
  for (int K = 1; K <= cant.M; ++K)
    if (cant.ELEV(cant.M - K + 1) < z) return K;
  return 0;
}

// The shears VQ and moments QM of the upstream horizontal silt, by
// elevation from the base.
void horizontalTable(const Cantilever& cant, const Elevations& VQ, const Elevations& QM, const std::string& heading,
                     int firstK, int lastR, bool byK) {
  DPAGE(cant.M - cant.NAWS + 9);
  blankLines(4);
  printLine(heading);
  printLine(X(57) + "UPSTREAM FACE");
  blankLines(3);
  printLine(X(36) + "ELEVATION" + X(9) + "SHEAR" + X(14) + "MOMENT");
  auto row = [&](int r) { printLine(X(36) + F(cant.ELEV(r), 8, 2) + E(VQ(r), 20, 8) + E(QM(r), 20, 8)); };
  // The take-off run overwrites VQ and QM only from its own first elevation down, and the entries
  // above still hold the first run. Its table therefore starts at firstK, while the first table
  // starts at lastR.
  if (byK) {
    for (int K = firstK; K <= cant.M; ++K) row(cant.M - K + 1);
  } else {
    for (int r = lastR; r >= 1; --r) row(r);
  }
}

void d1(const Cantilever& cant, int Ka, int r, int K, float d, float h, float S, float ta, float tb, float Ms,
        float p) {
  if (!diagnostics()) return;
  DPAGE(4);
  blankLines(2);
  printLine(X(1) + I(Ka, 2) + X(4) + I(r, 2) + X(4) + I(K, 2) + X(4) + F(d, 7, 2) + X(4) + F(h, 8, 2) + X(4) +
            E(S, 16, 8) + X(4) + E(ta, 16, 8) + X(4) + E(tb, 16, 8) + X(4) + E(Ms, 16, 8));
  printLine(X(4) + E(cant.RERX(r), 16, 8) + X(4) + E(p, 16, 8) + X(4) + E(cant.ELEV(r), 16, 8));
}

// The horizontal silt on the upstream face from the level z (the silt top,
// or its bottom for the take-off) down to the base, times sign; its shears
// and moments also into VQ and QM.
void upstreamHorizontal(Work& w, Elevations& VQ, Elevations& QM, float z, int K0, float e, float sign) {
  const int M = w.cant.M;
  // P is indexed from the top (K), but V, ZM, VQ and QM are indexed from the base (r); mixing the
  // two puts loads at the wrong elevation.
  int r = M - K0 + 1;
  float h = z - w.cant.ELEV(r);
  float p = e * h;
  // From z to the first elevation the load is a triangle, so its resultant is half of p times h
  // and acts h/3 above the elevation. Upstream shears are negative here, downstream ones positive.
  float S = -0.5f * (p * w.cant.RERX(r)) * h;
  float Ms = S * h / 3.0f;
  w.tabs.P(K0) += sign * p;
  w.tabs.V(r) += sign * S;
  w.tabs.ZM(r) += sign * Ms;
  VQ(r) = sign * S;
  QM(r) = sign * Ms;
  for (int K = K0 + 1; K <= M; ++K) {
    r = M - K + 1;
    // DZO2(r + 1) is half the interval above elevation r, so the depth grows by 2d from one
    // elevation to the next.
    const float d = w.cant.DZO2(r + 1);
    const float pa = p, Sa = S, Msa = Ms;
    const float ta = -pa * d * w.cant.RERX(r + 1);
    h = h + 2.0f * d;
    p = e * h;
    w.tabs.P(K) += sign * p;
    const float tb = -p * d * w.cant.RERX(r);
    S = Sa + ta + tb;
    // The shear from above acts over the whole 2d, and the trapezoid adds its own moment about the
    // lower elevation. With e = 20, RERX = 1 and a first depth of 3, S and Ms are both -90; then d
    // = 2 gives h = 7, ta = -120, tb = -280, S = -490 and Ms = -90 - (4/3) * 790 = -1143.3, the
    // same as one triangle 7 deep.
    Ms = Msa + (2.0f * d / 3.0f) * (3.0f * Sa + 2.0f * ta + tb);
    w.tabs.V(r) += sign * S;
    w.tabs.ZM(r) += sign * Ms;
    // The table arrays are assigned and hold this run alone, whereas P, V and ZM are added to,
    // since they collect both runs.
    VQ(r) = sign * S;
    QM(r) = sign * Ms;
    d1(w.cant, K0, r, K, d, h, S, ta, tb, Ms, p);
  }
}

// The face position between section points pl and pu at elevation z.
float interpolate(float z, float zl, float zu, float ul, float uu) {
  // Each end is weighted by the distance to the other end: z = 104 between 100 and 110, with
  // positions 20 and 15, gives (6 * 20 + 4 * 15) / 10 = 18. zl and zu must differ.
  return ((zu - z) * ul + (z - zl) * uu) / (zu - zl);
}

// The half-interval above elevation r that holds z: its lower and upper
// elevations and section points.
void halfInterval(const Cantilever& cant, int r, float z, float& zl, float& zu, int& pl, int& pu) {
  // Entry r + 1 must exist, so r may not be the top elevation. DC0332 turns away a silt top above
  // the cantilever before either face is worked, and firstBelow is strict, which together keep r
  // at M - 1 or less.
  const float mid = cant.ELEV(r) + cant.DZO2(r + 1);
  if (z >= mid) {
    zl = mid;
    zu = cant.ELEV(r + 1);
    pl = 2 * r;
    pu = 2 * r + 1;
  } else {
    zl = cant.ELEV(r);
    zu = mid;
    pl = 2 * r - 1;
    pu = 2 * r;
  }
}

// Works down from the silt top, keeping a running weight W and a reference moment R, the negative
// sum of weight times face position. At each elevation the two are turned into a moment about the
// centroid and added to ZM and TW. Silt below the upstream silt bottom is not taken off here.
void upstreamVertical(Work& w, float Tu, int ra) {
  const int M = w.cant.M;
  // The search point: the lowest section point above which the face moves
  // downstream going up; the top when none below it does.
  float Es = w.cant.ELEV(M);
  for (int j = 1; j <= 2 * M - 2; ++j) {
    if (w.cant.USP(j + 1) < w.cant.USP(j)) {
      // Odd section points lie on elevations and even ones midway to the next: j = 3 is elevation
      // 2, and j = 4 is half an interval above it.
      Es = j % 2 == 1 ? w.cant.ELEV((j + 1) / 2) : w.cant.ELEV(j / 2) + w.cant.DZO2(j / 2 + 1);
      break;
    }
  }
  // When the face never moves downstream going up, Es is still the top of the cantilever. The silt
  // top cannot be higher than that, so such a face gets no weight.
  if (Tu <= Es) return;

  float zl, zu;
  int pl, pu;
  halfInterval(w.cant, ra, Tu, zl, zu, pl, pu);
  const float u0 = interpolate(Tu, zl, zu, w.cant.USP(pl), w.cant.USP(pu));
  if (diagnostics()) {
    DPAGE(6);
    blankLines(2);
    printLine(X(10) + "INTERPOLATION FOR SILT USP");
    printLine(X(10) + F(zu, 10, 2) + F(w.cant.USP(pu), 10, 2) + F(zl, 10, 2) + F(w.cant.USP(pl), 10, 2) + F(Tu, 10, 2) +
              F(u0, 10, 2));
  }
  int Kc = 0;
  // This test accepts equality, unlike firstBelow. When the silt top falls exactly on an
  // elevation, Kc is that elevation, one above the one found by firstBelow.
  for (int K = 1; K <= M && Kc == 0; ++K)
    if (w.cant.ELEV(M - K + 1) <= Tu) Kc = K;
  if (diagnostics()) {
    DPAGE(3);
    blankLines(2);
    printLine(X(10) + "THE FIRST ELEVATION BELOW SILT= " + F(w.cant.ELEV(M - Kc + 1), 9, 2));
  }

  float W = 0.0f, R = 0.0f, qa = 0.0f, ua = u0;
  float pv = 0.0f, q = 0.0f, du = 0.0f, qm = 0.0f, dW = 0.0f, h = 0.0f;
  bool headed = false;
  for (int K = Kc; K <= M; ++K) {
    const int r = M - K + 1;
    const int j = 2 * r - 1;
    const float u = w.cant.USP(j);
    if (diagnostics()) {
      DPAGE(7);
      blankLines(2);
      printLine(X(10) + "ELEV= " + F(w.cant.ELEV(r), 9, 2));
      blankLines(2);
      printLine(X(10) + "BOT AREA" + X(5) + "TOP USP" + X(6) + "BOT USP");
      printLine(X(7) + F(w.cant.A(j), 9, 2) + X(4) + F(ua, 9, 2) + X(4) + F(u, 9, 2) + X(4));
    }
    const float hr = Tu - w.cant.ELEV(r);
    // Below Es no more weight is added, but W and R are carried down unchanged. The moment still
    // has to be worked at each elevation because the face position and the centroid change.
    if (w.cant.ELEV(r) >= Es) {
      // Skipping leaves qa at zero and ua at the silt-top position, so the next elevation starts
      // from the right values. It also keeps a zero depth out of the division by q + qa.
      if (std::fabs(hr) < 0.01f) continue;  // at the silt top: nothing at all
      h = hr;
      pv = kSubmergedSilt * h;
      q = pv * w.cant.RERX(r);
      du = u - ua;
      qm = 0.5f * (q + qa);
      dW = qm * du;
      W = W + dW;
      // The first stretch normally starts partway through an interval, where no section point
      // marks its middle, so the centroid of the pressure diagram is used. With qa = 0 it lies a
      // third of du back from u.
      if (K == Kc) {
        const float xbar = u - (du / 3.0f) * (q + 2.0f * qa) / (q + qa);
        R = -W * xbar;
      } else {
        const float um = w.cant.USP(j + 1);
        // Simpson's rule on pressure times position, with the section point at mid-interval as the
        // middle value.
        R = R - (du / 6.0f) * (qa * ua + 4.0f * qm * um + q * u);
      }
      if (diagnostics()) {
        DPAGE(4);
        blankLines(2);
        printLine(X(10) + "REFERENCE MOMENT DUE TO VS= " + E(R, 16, 10));
      }
    }
    // ZLG runs from the upstream face to the centroid. With W = 1000 acting at position 18, u = 20
    // and ZLG = 12, R is -18000 and Mv = -8000 + 18000 = 10000, the weight times an arm of 10.
    const float Mv = (w.cant.ZLG(j) - u) * W - R;
    w.tabs.ZM(r) += Mv;
    w.tabs.TW(K) += W;
    if (diagnostics()) {
      DPAGE(10);
      blankLines(2);
      printLine(X(10) + "HEIGHT= " + F(h, 7, 2) + X(2) + "PROJ= " + F(du, 7, 2) + X(2) + "PRESSURE= " + F(pv, 9, 2) +
                X(2) + "RERAX= " + F(w.cant.RERX(r), 7, 2) + X(2) + "BOT PRES= " + F(q, 9, 2) + X(2) +
                "MID PRES= " + F(qm, 9, 2));
      blankLines(2);
      printLine(X(10) + "DELTA SILT WEIGHT= " + F(dW, 11, 2) + X(3) + "TOTAL SILT WEIGHT= " + F(W, 11, 2));
      blankLines(2);
      printLine(X(10) + "MOMENT AT CENTER OF GRAVITY= " + E(Mv, 16, 8));
    }
    qa = q;
    ua = u;
    // The heading waits for the first elevation that is not skipped, so it stands directly above
    // the first row.
    if (!headed) {
      DPAGE(M + 4);
      blankLines(3);
      printLine(X(25) + "COMPONENTS OF FORCES DUE TO  VERTICAL  SILT LOADING ON CANTILEVER NUMBER " +
                I(w.cant.number, 2));
      printLine(X(57) + "UPSTREAM FACE");
      blankLines(3);
      printLine(X(35) + "ELEVATION" + X(6) + "WEIGHT" + X(6) + "PRESSURE" + X(6) + "MOMENT");
      headed = true;
    }
    printLine(X(36) + F(w.cant.ELEV(r), 7, 2) + X(4) + F(W, 11, 2) + X(4) + F(pv, 9, 2) + X(4) + E(Mv, 16, 10));
  }
}

// A zero pressure on the card means no silt on this face, and a silt top at or below the base is
// reported and left unworked. Neither case changes the load tables.
void upstreamFace(Work& w) {
  const FArray<float, 6>& s = w.cst.silt;
  const float gu = s(1), Tu = s(3), Bu = s(4);
  if (gu == 0.0f) return;
  const int Ka = firstBelow(w.cant, Tu);
  if (Ka == 0) {
    blankLines(3);
    printLine(
        X(10) +
        "SILT LOADING WILL NOT BE WORKED. THE TOP ELEVATION OF SILT ON THE UPSTREAM FACE IS BELOW THE BASE OF THE "
        "CANTILEVER");
    return;
  }
  cardValues(w);
  // The card's horizontal silt pressure per foot of depth less the water's.
  const float e = gu - kUnitWeightOfWaterForSilt;
  Elevations VQ, QM;
  upstreamHorizontal(w, VQ, QM, Tu, Ka, e, 1.0f);
  horizontalTable(
      w.cant, VQ, QM,
      X(24) + "MOMENTS AND SHEARS DUE TO HORIZONTAL  SILT LOADING ON CANTILEVER NUMBER" + I(w.cant.number, 3), 0,
      w.cant.M - w.cant.NAWS, false);
  // Nothing is taken off when the silt reaches the base; a bottom below the lowest elevation
  // likewise gives Kb = 0.
  if (Bu != w.prob.BASEL) {
    const int Kb = firstBelow(w.cant, Bu);
    if (Kb != 0) {
      // Subtracting a second triangle from Bu down leaves a constant pressure below the silt
      // bottom, not zero. With e = 20, a top at 100 and a bottom at 80, elevation 60 gets 800 -
      // 400 = 400. The first table must already be printed, as this run reuses VQ and QM.
      upstreamHorizontal(w, VQ, QM, Bu, Kb, e, -1.0f);
      horizontalTable(w.cant, VQ, QM,
                      X(23) + "MOMENTS AND SHEARS AS A RESULT OF HORIZONTAL SILT LOAD BEING TAKEN OFF BELOW ELEVATION" +
                          F(Bu, 9, 2),
                      Kb, 0, true);
    }
  }
  upstreamVertical(w, Tu, w.cant.M - Ka + 1);
}

void downstreamFace(Work& w) {
  const FArray<float, 6>& s = w.cst.silt;
  const float gd = s(2), Td = s(5);
  const int M = w.cant.M;
  if (gd == 0.0f) return;
  const int Kd = firstBelow(w.cant, Td);
  if (Kd == 0) {
    blankLines(3);
    printLine(X(10) +
              "SILT LOADING WILL NOT BE WORKED. THE TOP ELEVATION OF SILT ON THE DOWNSTREAM FACE IS BELOW THE BASE OF "
              "THE CANTILEVER");
    return;
  }
  cardValues(w);
  const int rd = M - Kd + 1;
  const int jd = 2 * rd - 1;
  if (diagnostics()) {
    DPAGE(-1);
    blankLines(2);
    printLine(X(10) + "FIRST ELEVATION BELOW SILT ON THE DOWNSTREAM FACE= " + F(w.cant.ELEV(rd), 9, 2));
  }
  // CT less USP gives the downstream face position, measured from the same reference line as USP
  // but in the opposite direction, so it grows as the face slopes outward.
  auto DSP = [&](int p) { return w.cant.CT(p) - w.cant.USP(p); };
  // The horizontal and vertical silt by elevation from the top, for the
  // table.
  Elevations VH, ZMH, WVWS, ZMVWS;

  // Horizontal silt at the first elevation below the silt top (the card's
  // pressure per foot of depth less the water's).
  const float e = gd - kUnitWeightOfWaterForSilt;
  float h = Td - w.cant.ELEV(rd);
  float p = e * h;
  w.tabs.PD(Kd) += p;
  float q = p * w.cant.RDRX(rd);
  float S = 0.5f * q * h;
  float Mh = S * h / 3.0f;
  w.tabs.V(rd) += S;
  w.tabs.ZM(rd) += Mh;
  VH(Kd) = S;
  ZMH(Kd) = Mh;
  if (diagnostics()) {
    DPAGE(4);
    blankLines(2);
    printLine(X(10) + I(M, 2) + X(4) + I(Kd, 2) + X(4) + I(jd, 2) + X(4) + F(0.0f, 7, 2) + X(4) + F(h, 8, 2) + X(4) +
              E(S, 16, 8) + X(4) + E(0.0f, 16, 8));
    printLine(X(7) + X(4) + E(0.0f, 16, 8) + X(4) + E(Mh, 16, 8) + X(4) + E(w.cant.RDRX(rd), 16, 8));
  }

  // The face position at the silt top.
  float zl, zu;
  int pl, pu;
  halfInterval(w.cant, rd, Td, zl, zu, pl, pu);
  const float x0 = interpolate(Td, zl, zu, DSP(pl), DSP(pu));
  if (diagnostics()) {
    DPAGE(6);
    blankLines(2);
    printLine(X(10) + "INTERPOLATION FOR SILT DSP");
    printLine(X(10) + F(zu, 10, 2) + F(DSP(pu), 10, 2) + F(zl, 10, 2) + F(DSP(pl), 10, 2) + F(Td, 10, 2) +
              F(x0, 10, 2));
  }

  // Vertical silt at the first elevation: the triangle from the silt top.
  float x = DSP(jd);
  float dx = x - x0;
  float qv = kSubmergedSilt * h * w.cant.RDRX(rd);
  float qm = 0.5f * qv;
  float W = qm * dx;
  // The triangle's centroid lies two thirds of the way from x0 to x; R is kept as minus weight
  // times position.
  float R = -W * (x0 + 2.0f * x) / 3.0f;
  float g = w.cant.ZLG(jd) - w.cant.USP(jd);
  float Mv = g * W + R;
  w.tabs.TW(Kd) += W;
  w.tabs.ZM(rd) += Mv;
  WVWS(Kd) = W;
  ZMVWS(Kd) = Mv;
  if (diagnostics()) {
    DPAGE(6);
    blankLines(2);
    printLine(X(10) + "BOT DSP= " + F(x, 7, 2) + X(2) + "DELTA DSP= " + F(dx, 7, 2) + X(2) + "TOP PRES= " +
              F(0.0f, 9, 2) + X(2) + "BOT PRES= " + F(qv, 9, 2) + X(2) + "MID PRES= " + F(qm, 9, 2) + X(2));
    printLine(X(10) + "DELTA WEIGHT= " + F(W, 11, 2) + X(2) + "TOTAL WEIGHT= " + F(W, 11, 2) + X(2) +
              "REFERENCE MOMENT= " + E(R, 16, 8));
    printLine(X(10) + "BOT ARM= " + E(g, 16, 8) + X(2) + "MOMENT AT CENTER OF GRAVITY= " + E(Mv, 16, 8));
  }

  for (int K = Kd + 1; K <= M; ++K) {
    const int r = M - K + 1;
    const int j = 2 * r - 1;
    const float d = w.cant.DZO2(r + 1);
    // The values of the elevation above must be copied before q, S, Mh, x and qv are overwritten
    // below.
    const float qa = q, Sa = S, Mha = Mh, xa = x, qva = qv;
    h = h + 2.0f * d;
    p = e * h;
    w.tabs.PD(K) += p;
    q = p * w.cant.RDRX(r);
    S = Sa + d * (qa + q);
    Mh = Mha + (2.0f * d / 3.0f) * (3.0f * Sa + 2.0f * d * qa + d * q);
    w.tabs.V(r) += S;
    w.tabs.ZM(r) += Mh;
    VH(K) = S;
    ZMH(K) = Mh;
    if (diagnostics()) {
      DPAGE(6);
      blankLines(2);
      printLine(X(10) + "ELEV= " + F(w.cant.ELEV(r), 9, 2));
      blankLines(2);
      printLine(X(10) + "HEIGHT= " + F(h, 9, 2) + X(2) + "DELTA ELEV= " + F(d, 9, 2) + X(2) +
                "RDRX= " + F(w.cant.RDRX(r), 9, 2) + X(2) + "PRESSURE= " + F(p, 9, 2));
    }
    x = DSP(j);
    dx = x - xa;
    qv = kSubmergedSilt * h * w.cant.RDRX(r);
    qm = 0.5f * (qv + qva);
    const float dW = qm * dx;
    W = W + dW;
    if (diagnostics()) {
      DPAGE(4);
      blankLines(2);
      printLine(X(10) + "BOT DSP= " + F(x, 9, 2) + X(2) + "TOP DSP= " + F(xa, 9, 2) + X(2) +
                "DELTA DSP= " + F(dx, 9, 2) + X(2) + "BOT PRES= " + F(qv, 9, 2) + X(2) + "TOP PRES= " + F(qva, 9, 2) +
                X(2) + "MID PRES= " + F(qm, 9, 2));
      printLine(X(10) + "DELTA WEIGHT= " + F(dW, 11, 2) + X(2) + "TOTAL WEIGHT= " + F(W, 11, 2));
    }
    w.tabs.TW(K) += W;
    WVWS(K) = W;
    const float xm = DSP(j + 1);
    // With pressures 100 and 200 at positions 10 and 16 and the middle at 13, R falls by 1000 +
    // 7800 + 3200 = 12000, which is the 900 of weight acting at 13.33.
    R = R - (dx / 6.0f) * (qva * xa + 4.0f * qm * xm + qv * x);
    g = w.cant.ZLG(j) - w.cant.USP(j);
    // g is the centroid's distance downstream of the reference line. With ZLG = 12 and USP = 5 it
    // is 7, so weight acting at position 30 has an arm of 7 - 30 = -23.
    Mv = g * W + R;
    w.tabs.ZM(r) += Mv;
    ZMVWS(K) = Mv;
    if (diagnostics()) {
      DPAGE(4);
      blankLines(2);
      printLine(X(10) + "MID CANT THICK= " + F(w.cant.CT(j + 1), 9, 2) + X(2) +
                "MID USP= " + F(w.cant.USP(j + 1), 9, 2) + X(2) + "MID DSP= " + F(xm, 9, 2));
      printLine(X(10) + "REFERENCE MOMENT= " + E(R, 16, 10) + X(2) + "BOT ARM= " + E(g, 16, 10));
    }
  }

  DPAGE(M + 9);
  blankLines(3);
  printLine(X(25) + "COMPONENTS OF FORCES DUE TO DOWNSTREAM SILT LOADING ON CANTILEVER NUMBER " + I(w.cant.number, 2));
  blankLines(2);
  printLine(X(40) + "HORIZONTAL  SILT" + X(21) + "VERTICAL  SILT");
  printLine(X(20) + "ELEVATION" + X(8) + "SHEAR" + X(12) + "MOMENT" + X(12) + "WEIGHT" + X(12) + "MOMENT");
  for (int K = 1; K <= M; ++K) {
    printLine(X(20) + F(w.cant.ELEV(M - K + 1), 8, 2) + X(4) + E(VH(K), 14, 7) + X(4) + E(ZMH(K), 14, 7) + X(4) +
              E(WVWS(K), 14, 7) + X(4) + E(ZMVWS(K), 14, 7));
  }
}

// A silt top above the top of the cantilever leaves no interval in which
// to place the face at the silt top.
bool siltTopAboveTop(const Cantilever& cant, float gamma, float top, const char* face) {
  // A silt top level with the top of the cantilever is accepted, and a face with zero pressure is
  // not checked at all.
  if (gamma == 0.0f || !(top > cant.ELEV(cant.M))) return false;
  DPAGE(4);
  blankLines(1);
  printLine(" CANTILEVER" + I(cant.number, 3) + ", " + face + " FACE: THE TOP OF SILT (" + F(top, 9, 2) +
            ") LIES ABOVE THE TOP OF THE CANTILEVER (" + F(cant.ELEV(cant.M), 9, 2) + ").");
  printLine(" THE SILT LOADING CANNOT BE WORKED AND THE PROBLEM IS ABANDONED.");
  return true;
}

}  // namespace

void DC0332(Work& w) {
  const FArray<float, 6>& s = w.cst.silt;
  // Both faces are checked before either is worked, so an abandoned problem has no silt added to
  // its tables. Status 1 means abandoned; a face skipped because its silt top is below the base
  // still ends with status 0.
  if (siltTopAboveTop(w.cant, s(1), s(3), "UPSTREAM") || siltTopAboveTop(w.cant, s(2), s(5), "DOWNSTREAM")) {
    rcb.status = 1;
    return;
  }
  upstreamFace(w);
  downstreamFace(w);
  rcb.status = 0;
}

}  // namespace korva::link3
