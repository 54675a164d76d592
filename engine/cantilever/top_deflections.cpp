// DC0319: the deflections at the top of an adjusted cantilever caused by
// each of its unit loads. When one exceeds its limit the driver works the
// cantilever's unit loads a second time with the diagnostic prints on; the
// call after that second working puts the prints back as they were.
#include <string>

#include "cantilever/link3_common.h"
#include "cantilever/link3_listing.h"
#include "cantilever/link3_steps.h"
#include "common/fortran_format.h"
#include "common/page_control.h"
#include "common/run_control.h"
#include "common/units.h"

namespace korva::link3 {

using fmt::E;
using fmt::F;
using fmt::I;
using fmt::X;

namespace {

// The digits a rework forces, in the order of the saved slots.
constexpr int kForced[] = {8, 27, 16, 13};

void force(LoopState& loop, int slot) {
  const int digit = kForced[slot - 1];
  loop.saved(slot) = IPRTC3(digit);
  loop.forced(slot) = 1;
  IPRTC3(digit) = 1;
}

// True when v - limit is above zero or not a number.
bool exceeds(float v, float limit) { return !(v - limit <= 0.0f); }

void table(const Work& w, int n) {
  DPAGE(n + 11);
  blankLines(5);
  printLine(X(27) + "DEFLECTIONS AT THE TOP OF CANTILEVER NUMBER " + I(w.cant.number, 3) + " DUE TO UNIT LOADING");
  blankLines(1);
  printLine(X(32) + "LOAD PEAKS");
  printLine(X(34) + "AT ELEV" + X(7) + "RADIAL" + X(8) + "TANGENTIAL" + X(9) + "TWIST");
  blankLines(1);
  for (int i = 1; i <= n; ++i) {
    printLine(X(33) + F(w.cant.RELEV(n - i + 1), 8, 2) + E(w.tabs.TOPDR(i), 16, 5) + E(w.tabs.TOPDTN(i), 16, 5) +
              E(w.tabs.TOPDTS(i), 16, 5));
  }
}

}  // namespace

void DC0319(Work& w) {
  const int n = w.cant.loadPoints();
  if (IPRTC3(7) <= 0) {
    if (w.loop.rework != 0) {
      w.loop.rework = 0;
      rcb.status = 1;
      for (int slot = 1; slot <= 4; ++slot) {
        if (w.loop.forced(slot) == 0) continue;
        IPRTC3(kForced[slot - 1]) = w.loop.saved(slot);
        w.loop.forced(slot) = 0;
      }
      return;
    }
    rcb.status = 1;
    for (int i = 1; i <= n; ++i) {
      if (!exceeds(w.tabs.TOPDR(i), 3.0f)) continue;
      blankLines(5);
      printLine(X(3) +
                "A RADIAL DEFLECTION WAS FOUND TO BE EXCESSIVE,CONSEQUENTLY THE UNIT LOADS WILL BE REWORKED WITH ALL "
                "DIAGNOSTICSON/" +
                "1");
      w.loop.rework = 1;
      rcb.status = 2;
      force(w.loop, 1);
      force(w.loop, 2);
      force(w.loop, 3);
      break;
    }
    if (w.cant.IADJ != 0) {
      for (int i = 1; i <= n; ++i) {
        if (!exceeds(w.tabs.TOPDTN(i), 0.3f) && !exceeds(w.tabs.TOPDTS(i), 0.0003f)) continue;
        blankLines(5);
        printLine(X(3) +
                  "A TAN OR TWIST DEFL WAS FOUND TO BE EXCESSIVE,CONSEQUENTLY THE UNIT LOADS WILL BE REWORKED WITH ALL "
                  "DIAGNOSTICSON/" +
                  "1");
        rcb.status = 2;
        force(w.loop, 4);
        if (w.loop.rework == 0) {
          w.loop.rework = 1;
          force(w.loop, 3);
        }
        break;
      }
    }
  }
  if (IPRTC3(34) != 0) table(w, n);
}

}  // namespace korva::link3
