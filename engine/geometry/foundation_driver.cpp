// The foundation stage of link 1, which the listing calls link 2: GEOS4
// times the foundation step (DC0200), the copy to the geometry tape and
// the statistics; DC0200 runs the foundation steps as link 2's option
// digits ask; DC0201 reads link 2's option card 1-2 and dam-name card 2-2
// and lists the abutment properties it starts from.
#include <string>

#include "common/card_unit.h"
#include "common/clocks.h"
#include "common/fortran_format.h"
#include "common/run_control.h"
#include "common/tape.h"
#include "common/units.h"
#include "geometry/arch_layout.h"
#include "geometry/contact_area.h"
#include "geometry/foundation_stage.h"
#include "geometry/geometry_tape_copy.h"
#include "geometry/link1_cards.h"
#include "geometry/link1_common.h"
#include "geometry/link1_stages.h"
#include "geometry/vogt_constants.h"

namespace korva::link1 {

namespace {

using fmt::A;
using fmt::I;
using fmt::X;

using link2::IOC;

// Link 2's option digits when card 1-2 is not read: digits 7, 8, 9, 10,
// 15, 16, 20 and 21 set.
constexpr FArray<int32_t, 40> builtInDigits() {
  FArray<int32_t, 40> joc;
  for (int k : {7, 8, 9, 10, 15, 16, 20, 21}) joc.v[k - 1] = 1;
  return joc;
}
constexpr FArray<int32_t, 40> JOC = builtInDigits();

// What the geometry tape takes from the geometry and foundation stages.
GeometryTapeSources tapeSources(const Work& w) {
  GeometryTapeSources src;
  src.groutedArches = w.layout.groutedArches;
  src.NCTO = w.layout.NCTO;
  src.NPTL = w.abut.NPTL;
  src.NPTR = w.abut.NPTR;
  src.arch.AABUTL = w.abutmentConstants.AABUTL;
  src.arch.AABUTR = w.abutmentConstants.AABUTR;
  src.cantilever.CTO = w.layout.CTO;
  src.cantilever.CELEV = w.layout.CELEV;
  src.cantilever.CTL03 = w.layout.CTL03;
  src.cantilever.CABUTL = w.abutmentConstants.CABUTL;
  src.cantilever.CABUTR = w.abutmentConstants.CABUTR;
  src.cantilever.TANSIL = w.abut.TANSIL;
  src.cantilever.TANSIR = w.abut.TANSIR;
  src.cantilever.RAXRAL = w.abut.RAXRAL;
  src.cantilever.RAXRAR = w.abut.RAXRAR;
  src.cantilever.ELEVL = w.abut.ELEVL;
  src.cantilever.ELEVR = w.abut.ELEVR;
  return src;
}

}  // namespace

void GEOS4(Work& w, SharedWords& shared) {
  // Each problem starts without slope tangents: link 8 never sees those of
  // an earlier problem.
  shared.leftAbutmentSlopeTangent = 0.0f;
  shared.rightAbutmentSlopeTangent = 0.0f;
  if (MAINIO(7) == 0) {
    rcb.comm(2) = 0.0f;
    rcb.comm(3) = 0.0f;
    rcb.comm(4) = 0.0f;
    return;
  }
  float t1 = 0.0f, t2 = 0.0f, t3 = 0.0f;
  DC0908(1, t1);
  IOC(18) = MAINIO(2);
  DC0200(w, shared);
  if (rcb.status == 99) return;
  DC0908(1, t2);
  if (MAINIO(3) != 0) {
    DC0003(tapeSources(w));
    if (rcb.status == 99) return;  // the copy refused the work tape
  }
  units::tape(rcb.l2).rewind();
  DC0908(1, t3);
  if (MAINIO(6) != 0) {
    if (linesOfCentresCode == 3) DC0005();
    else DC0004(w);
  }
  rcb.comm(2) = t1;
  rcb.comm(3) = t2;
  rcb.comm(4) = t3;
}

void DC0200(Work& w, SharedWords& shared) {
  DC0201(w);
  if (rcb.status == 0) {
    rcb.status = 99;
    return;
  }
  const bool cardsAsked = IOC(3) != 0 || IOC(4) != 0 || IOC(5) != 0 || IOC(6) != 0 || IOC(7) != 1;
  if (cardsAsked) {
    DC0203(w);
    if (rcb.status > 0) {
      rcb.status = 99;
      return;
    }
  }
  if (IOC(3) == 0) {
    if (IOC(4) == 0) DC0204(w);
    DC0205(w.foundation);
    if (rcb.status != 0) {
      rcb.status = 99;
      return;
    }
  }
  if (IOC(5) == 0) {
    DC0206(w.foundation);
    if (rcb.status != 0) {
      rcb.status = 99;
      return;
    }
  }
  DC0212(w, shared);
  if (rcb.status != 0) {
    rcb.status = 99;
    return;
  }
  rcb.status = 0;
}

void DC0201(Work& w) {
  rcb.status = 0;
  rcb.link = 2;
  rcb.prognm.set(" ABUTMENT DEFORMATION PROGRAM ");

  if (IOC(18) <= 0) {
    for (int k = 1; k <= 40; ++k) IOC(k) = JOC(k);
  } else {
    // Option card 1-2; cards marked 9999 ahead of it are passed over.
    Card card;
    do {
      card = nextCard();
    } while (!endOfProblemCards(card) && idField(card, 77, 4) == 9999);
    keepProblemNumber(card);
    w.foundation.ICARD = idField(card, 1, 1);
    const int32_t link = idField(card, 5, 1);
    if (idField(card, 77, 4) == 9898) return;
    if (w.foundation.ICARD != 1) {
      rcb.reason = 1;
      return;
    }
    if (link != rcb.link) {
      rcb.reason = 2;
      return;
    }
    for (int k = 1; k <= 40; ++k) IOC(k) = readInt(card, 10 + k, 1);
    rcb.problem = readInt(card, 77, 4);
    if (IOC(2) != 0) UDATE(rcb.runDate.c);
  }

  if (IOC(1) != 0) {
    // Dam-name card 2-2.
    const Card card = nextCard();
    w.foundation.ICARD = idField(card, 1, 1);
    const int32_t link = idField(card, 5, 1);
    auto name = card.cols(11, 30);
    rcb.damnam.setView(name.data(), name.size());
    auto study = card.cols(41, 4);
    rcb.study.setView(study.data(), study.size());
    if (w.foundation.ICARD != 2 || link != rcb.link) {
      rcb.caseNumber = readIntOr(card, 51, 2, rcb.caseNumber);
      rcb.reason = w.foundation.ICARD != 2 ? 3 : 4;
      return;
    }
    rcb.caseNumber = readInt(card, 51, 2);
    if (IOC(14) != 0) {
      printLine(" " + A(text(rcb.damnam), 30) + X(10) + A(text(rcb.study), 4) + X(10) + I(rcb.caseNumber, 3) + X(10) +
                A(text(rcb.runDate), 12));
      printLine("");
      std::string digits = " ";
      for (int k = 1; k <= 40; ++k) digits += I(IOC(k), 1);
      printLine(digits);
    }
  }

  if (IOC(24) != 0) {
    listAbutmentPoints(w.abut, 0);
    if (rcb.isym != 1) listAbutmentPoints(w.abut, 1);
  }
  rcb.status = 1;
}

}  // namespace korva::link1
