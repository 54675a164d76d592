// DC0337 ("SR0337"): the water that stood against the previous construction
// stage, removed from the present stage's loads: card 15 gives its surface
// (once per problem); the horizontal water of that surface is taken off by
// DC0322 in its subtracting mode, and the weight and moment of the vertical
// water it puts on the sloping upstream face are taken off TW and ZM.
#include <string>

#include "cantilever/link3_common.h"
#include "cantilever/link3_loads.h"
#include "cantilever/link3_steps.h"
#include "common/card_unit.h"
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

// The present reservoir: its surface and the elevation index below it on
// the current cantilever.
struct Reservoir {
  float wsel = 0.0f;
  int32_t naws = 0;
  Cantilever* cant = nullptr;
};
Reservoir presentReservoir(Cantilever& cant) { return {WSEL, cant.NAWS, &cant}; }
void putBack(const Reservoir& r) {
  WSEL = r.wsel;
  r.cant->NAWS = r.naws;
}

// The weight and moment of the vertical water that the previous stage's
// surface puts on the upstream face, taken off the loads from elevation
// index above up (counted from the top), with the horizontal water of that
// surface.
void removeVerticalWater(Work& w, const Points& UPW, const Points& UPM, const Points& XLG, int above) {
  const int M = w.cant.M;
  const float EP = w.cst.EP;
  // The horizontal water of the previous stage is worked at its surface;
  // the present reservoir is put back on every way out.
  const RestoredOnExit present(presentReservoir(w.cant), putBack);
  WSEL = EP;
  w.cant.NAWS = above;
  DC0322(w, 0);

  Elevations TTW, TZMVW;

  // The face at the previous surface, on the half interval that holds it.
  int b0 = M - above + 1;
  if (b0 > M) b0 = M;
  const float h = w.cant.DZO2(b0);
  const float e1 = w.cant.ELEV(b0) - h;
  float ea, ua, eb, ub;
  if (EP > e1) {
    ea = w.cant.ELEV(b0), ua = UPW(2 * b0 - 1), eb = e1, ub = UPW(2 * b0 - 2);
  } else {
    ea = e1, ua = UPW(2 * b0 - 2), eb = e1 - h, ub = UPW(2 * b0 - 3);
  }
  const float u_ws = ua - ((ub - ua) / (ea - eb)) * (EP - ea);

  // The first block, from the highest elevation at or below the surface.
  int i = M - above;
  int p = 2 * i - 1;
  float u_b = UPW(p);
  float y = u_b - u_ws;
  float d = EP - w.cant.ELEV(i);
  float p_b = kUnitWeightOfWater * d * w.cant.RERX(i);
  float S = y * (p_b * 0.5f);
  w.tabs.TW(above + 1) = w.tabs.TW(above + 1) - S;
  TTW(i) = S;
  const float x_c = u_b - (u_b - u_ws) / 3.0f;
  float RM = -x_c * S;
  float MV = (XLG(p) - UPM(p)) * S - RM;
  w.tabs.ZM(i) = w.tabs.ZM(i) - MV;
  TZMVW(i) = MV;
  float p_t = p_b, u_t = u_b, m_t = p_b * u_b;

  for (int k = above + 2; k <= M; ++k) {
    i = M - k + 1;
    p = 2 * i - 1;
    d = EP - w.cant.ELEV(i);
    u_b = UPW(p);
    y = u_b - u_t;
    p_b = kUnitWeightOfWater * d * w.cant.RERX(i);
    const float p_m = (p_b + p_t) * 0.5f;
    S = S + y * p_m;
    TTW(i) = S;
    w.tabs.TW(k) = w.tabs.TW(k) - S;
    const float m_b = p_b * u_b;
    RM = RM - ((4.0f * p_m * UPW(p + 1) + m_b + m_t) / 6.0f) * y;
    MV = (XLG(p) - UPM(p)) * S - RM;
    TZMVW(i) = MV;
    w.tabs.ZM(i) = w.tabs.ZM(i) - MV;
    p_t = p_b;
    u_t = u_b;
    m_t = m_b;
  }

  if (IPRTC3(46) != 0) {
    DPAGE(M - above + 6);
    blankLines(2);
    printLine(X(15) + "FORCES DUE TO VERTICAL WATER (AT" + F(EP, 10, 3) +
              ") ON THE PREVIOUS STAGE REMOVED FROM THIS STAGE");
    printLine(X(52) + "ON CANTILEVER" + I(w.cant.number, 3));
    blankLines(1);
    printLine(X(37) + "ELEVATION" + X(7) + "WEIGHT" + X(12) + "MOMENT");
    for (int r = 1; r <= M - above; ++r)
      printLine(X(38) + F(w.cant.ELEV(r), 7, 1) + X(4) + E(TTW(r), 14, 7) + X(4) + E(TZMVW(r), 14, 7));
  }
}

}  // namespace

void DC0337(Work& w, const Points& UPW, const Points& UPM, const Points& XLG) {
  const int M = w.cant.M;
  if (w.cst.card15 != 0) {
    CardUnit& cards = units::cards(rdb.cardUnit);
    Card card = cards.read();
    if (endOfProblemCards(card)) cards.backspace();
    const int32_t id = readIntOr(card, 1, 2, -1);
    if (id != 15) {
      printLine("1");
      blankLines(1);
      printLine(X(8) + "THE WRONG CARD WAS READ BY SR0337.  IT WAS IDENTIFIED BY" + I(id, 3) +
                " IN COLS. 1 AND 2.  IT SHOULD HAVE BEEN 15.");
      rcb.status = 1;
      return;
    }
    w.cst.EP = readReal(card, 11, 9, 3);
  }
  const float EP = w.cst.EP;
  int32_t J = 0;
  DC0329(w.cant.ELEV.data(), M, EP, J);
  // The elevations above the previous stage's surface.
  int above = 0;
  if (rcb.status == 1) {
    above = M - J;
  } else if (rcb.status == 2) {
    above = M - J + 1;
  } else {
    printLine("1");
    blankLines(1);
    printLine(" THE ELEVATION OF WATER GIVEN FOR THE PREVIOUS STAGE (" + E(EP, 10, 3) +
              ") SEEMS TO BE OUT OF RANGE OF THE ELEVATIONS ON THE DAM.");
    rcb.status = 1;
    return;
  }
  w.cst.card15 = 0;
  if (w.cant.ELEV(1) >= EP) {
    rcb.status = 0;
    return;
  }

  removeVerticalWater(w, UPW, UPM, XLG, above);
  rcb.status = 0;
}

}  // namespace korva::link3
