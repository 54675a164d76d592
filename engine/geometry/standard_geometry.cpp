// Standard geometry driver (GEOS2) and the crown tables (DC0130) of a one-
// or two-centred dam.
#include "geometry/standard_geometry.h"

#include <string>

#include "common/fortran_format.h"
#include "common/page_control.h"
#include "common/run_control.h"
#include "common/units.h"
#include "geometry/abutment_properties.h"
#include "geometry/arch_areas.h"
#include "geometry/arch_layout.h"
#include "geometry/cantilever_layout.h"
#include "geometry/geometry_utilities.h"
#include "geometry/line_elements.h"
#include "geometry/link1_common.h"
#include "geometry/link1_stages.h"

namespace korva::link1 {

namespace {

using fmt::F;
using fmt::I;
using fmt::X;

// Shared by both ways DC0130 can fail: too many crown entries, or a grouted-to elevation that the
// table search cannot place.
constexpr int32_t kCrownReason = 15;
constexpr int32_t kFirstCardReason = 9;

void printCrownTable(const ArchLayout& layout) {
  const int32_t n = layout.NCTO;
  DPAGE(n + 6);
  printLine("");
  printLine("");
  printLine("");
  printLine(X(35) + "HALF CROWN THICKNESSES AND LINEAR TEMPERATURELOADS ");
  printLine("");
  printLine(X(42) + "ELEVATION" + X(6) + "HALF" + X(6) + "TEMPERATURE");
  printLine(X(54) + "THICKNESSES" + X(4) + "LOADS");
  for (int32_t k = 1; k <= n; ++k) {
    printLine(X(42) + F(layout.CELEV(k), 8, 2) + X(4) + F(layout.CTO(k), 10, 5) + X(4) + F(layout.CTL03(k), 6, 2));
  }
}

// Each image fills 80 columns: 1+3+1+5 for the identification, 8+10+10 for the values, 38 blank
// and 4 for the problem number. A changed field width must be balanced in the blanks.
void punchCrownCards(const ArchLayout& layout) {
  TextOut& punch = units::text(kPunchUnit);
  for (int32_t k = 1; k <= layout.NCTO; ++k) {
    punch.line("2" + I(k, 3) + "3" + X(5) + F(layout.CELEV(k), 8, 2) + F(layout.CTO(k), 10, 5) +
               F(layout.CTL03(k), 10, 5) + X(38) + I(rcb.problem, 4));
  }
}

}  // namespace

// Entries are packed, so n runs behind j: procedure controls 1, 2, 0 on three cards give crown
// entries 1 and 2, taken from cards 1 and 3.
void DC0130(Work& w) {
  int32_t n = 0;
  for (int32_t j = 1; j <= w.arches.NELEV; ++j) {
    const int32_t c = w.arches.ICNTRL(j);
    if (c != 0 && c != 1) continue;
    // The crown tables (and the geometry tape) hold 13 entries: a card
    // that would make a fourteenth is refused.
    if (n == kMaxCrownEntries) {
      printLine("1 THE ELEVATION CARD FOR ELEVATION" + F(w.arches.ELEVS(j), 8, 2) + " WOULD MAKE CROWN ENTRY" +
                I(n + 1, 3) + ". NO MORE THAN" + I(kMaxCrownEntries, 3) +
                " ELEVATION CARDS WITH PROCEDURE CONTROL 0 OR 1 ARE ALLOWED.");
      rcb.reason = kCrownReason;
      rcb.status = 1;
      return;
    }
    // DC0113 takes its elevation from w.lines, so this must be set before each call; ZJ and ZK are
    // then the upstream and downstream faces there.
    w.lines.ELEV = w.arches.ELEVS(j);
    DC0113(w);
    n += 1;
    // Half the crown thickness: faces at 12 and 18 feet give 15.
    w.layout.CTO(n) = (w.lines.ZJ + w.lines.ZK) * 0.5f;
    w.layout.CELEV(n) = w.arches.ELEVS(j);
    w.layout.CTL03(n) = w.arches.TL03(j);
  }
  w.layout.NCTO = n;

  int32_t k = 0;
  DC0114(w.layout.CELEV, w.layout.NCTO, GRTEL, k);
  // Status 1 and 2 are both usable search results here, differing in how far k lies past the last
  // grouted arch: k = 5 gives 4 or 3 arches.
  if (rcb.status == 1) {
    w.layout.groutedArches = k - 1;
  } else if (rcb.status == 2) {
    w.layout.groutedArches = k - 2;
  } else {
    rcb.reason = kCrownReason;
    rcb.status = 1;
    return;
  }

  if (rcb.mio(16) != 0) printCrownTable(w.layout);
  if (rcb.mio(19) != 0) punchCrownCards(w.layout);
  // Clears the 1 or 2 left by the search, which GEOS2 would otherwise take for a failure.
  rcb.status = 0;
}

bool firstCardIsCrownBase(ArchTables& arches) {
  // The count is tested first, so that an empty table passes without its first entry being read.
  if (arches.NELEV < 1 || arches.ICNTRL(1) == 1) return true;
  if (arches.PHIL(1) + arches.PHIR(1) == 0.0f || arches.ELEVS(1) == static_cast<float>(BASEL)) {
    DPAGE(10);
    printLine("");
    printLine("");
    printLine(" THE FIRST CARD OF TYPE 7 GEOMETRY WAS NOT PROPERLY FILLED OUT- IT SHOULD HAVE A 1 IN COLUMN 6. /");
    printLine(
        " SINCE PHIL + PHIR AT THIS ELEVATION = 0 THE PROGRAM PRESUMES THE OMISSION SHOULD NOT BE CONSIDERED "
        "SERIOUS ENOUGH TO ABORT THE RUN");
    printLine("");
    printLine(
        " AND THE COMPUTATION WILL BE ALLOWED TO PROCEED.  TRY TO BE MORE CAREFUL IN YOUR DATA PREPARATION IN "
        "THE FUTURE.");
    printLine("");
    printLine("");
    // The correction is stored in the table itself, so later stages read the card as a base card.
    arches.ICNTRL(1) = 1;
    return true;
  }
  rcb.status = 1;
  rcb.reason = kFirstCardReason;
  printLine("1");
  printLine("");
  printLine(
      " THE FIRST CARD OF TYPE 7 GEOMETRY DID NOT DEFINE THE BASE ELEVATION OF THE CROWN CANTILEVER- THIS IS A "
      "FATAL DIAGONISTIC.");
  printLine("");
  printLine("");
  return false;
}

// Runs the stages in order and stops at the first failure tested, replacing its status by 99 while
// leaving the reason code alone.
void GEOS2(Work& w) {
  DC0130(w);
  if (rcb.status != 0) {
    rcb.status = 99;
    return;
  }
  // The first elevation card is settled before any arch is laid out, so
  // that the arches and the cantilevers see the same base card.
  if (!firstCardIsCrownBase(w.arches)) {
    rcb.status = 99;
    return;
  }
  // The arch layout reports success with 1.
  DC0129(w);
  // The test is reversed from its neighbours: 0 is the failure here.
  if (rcb.status == 0) {
    rcb.status = 99;
    return;
  }
  DC0131(w);
  if (rcb.status != 0) {
    rcb.status = 99;
    return;
  }
  KI = 0;
  DPAGE(-1);
  DC0125(w);
  // KI selects the side, 0 left and 1 right; the right side is run only when isym is 0.
  if (rcb.isym == 0) {
    KI = 1;
    DC0125(w);
  }
  DC0118(w);
}

}  // namespace korva::link1
