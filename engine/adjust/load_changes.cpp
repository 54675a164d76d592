// DV0723: how much the loads of the type in hand changed since the previous
// cycle (root mean square of the changes, from -1.0 in the first cycle) and
// the average absolute load, with the table of every node under IOC(3).
#include <cmath>
#include <string>

#include "adjust/adjustment_steps.h"
#include "adjust/link7_common.h"
#include "common/clocks.h"
#include "common/fortran_format.h"
#include "common/listing.h"
#include "common/page_control.h"
#include "common/units.h"

namespace korva::link7 {

using fmt::E;
using fmt::F;
using fmt::I;
using fmt::X;

namespace {

const char* const kWord[3] = {"RADIAL", "TANGEN", "TWIST "};

}  // namespace

void DV0723(Link7Common& c7, float& rms, float& avgload) {
  const int t = c7.type;
  const int neq = (int32_t)runwords::NEQUS;
  if (c7.cycle <= 1)
    for (int i = 1; i <= neq; ++i) c7.OLDCLD(t, i) = -1.0f;

  FArray<float, kMaxEquations> cld;
  FArray<float, kMaxEquations> difz;
  float squares = 0.0f;
  float absolute = 0.0f;
  for (int i = 1; i <= neq; ++i) {
    cld(i) = static_cast<float>(c7.SCLD(i, t));
    difz(i) = c7.OLDCLD(t, i) - cld(i);
    squares += difz(i) * difz(i);
    absolute += std::fabs(cld(i));
    // Finite loads far too large still overflow the sums: the convergence
    // figures would print as no numbers, so the adjustment stops here.
    if (!std::isfinite(squares) || !std::isfinite(absolute)) {
      blankLines(2);
      printLine(std::string(" THE ") + kWord[t - 1] + " LOAD CHANGES OF ADJUSTMENT CYCLE" + I(c7.cycle, 3) +
                " GIVE NO FINITE R.M.S. OR AVERAGE LOAD FROM NODE" + I(i, 4) + " ON, SO THIS RUN IS BEING ABORTED");
      rcb.status = 1;
      return;
    }
  }
  rms = std::sqrt(squares / (float)neq);
  avgload = absolute / (float)neq;

  if (c7.IOC(3) != 0) {
    DPAGE(-1);
    const int parts = neq <= 100 ? 1 : 2;
    auto node = [&](int i) {
      return X(8) + I(i, 3) + X(4) + E(c7.OLDCLD(t, i), 12, 5) + X(4) + E(cld(i), 12, 5) + X(4) + E(difz(i), 12, 5);
    };
    for (int part = 1; part <= parts; ++part) {
      const int f = part == 1 ? 1 : 101;
      const int l = part == 1 && parts == 2 ? 100 : neq;
      DPAGE(l / 2 + 6);
      blankLines(2);
      printLine(X(33) + "TABULATION OF LOAD CHANGES FOR CYCLE" + I(c7.cycle, 2) + X(2) + kWord[t - 1] + " ADJUSTMENT");
      std::string heading;
      for (int k = 0; k < 2; ++k)
        heading += X(4) + "NODE NO." + X(5) + "OLD LOAD" + X(8) + "NEW LOAD" + X(7) + "DIFFERENCE";
      printLine(heading);
      for (int i = f; i <= l; i += 2) printLine(i + 1 <= l ? node(i) + node(i + 1) : node(i));
    }
    DPAGE(3);
    blankLines(2);
    printLine(X(8) + "RMS=" + F(rms, 11, 3) + X(8) + "AVERAGE LOAD=" + F(avgload, 11, 3));
  }
  for (int i = 1; i <= neq; ++i) c7.OLDCLD(t, i) = cld(i);
}

}  // namespace korva::link7
