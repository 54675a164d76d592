// DC0301: the first step of every problem of link 3. It reads the control
// card 1-3 (the sixty option digits and the problem number), passes over
// skip cards, recognises the end of the problems, prints the first-page
// banner, rewinds both tapes, reads the identification card 2-3, takes the
// run date and, when the geometry comes from the geometry tape, reads the
// tape's head: the arch section is passed over and the cantilever section's
// general record, crown tables and abutment tables are loaded. The
// read-back of the arch part (arch_readback.cpp) runs between the two
// sections.
#include <string>

#include "cantilever/link3_common.h"
#include "cantilever/link3_listing.h"
#include "cantilever/link3_steps.h"
#include "common/card_unit.h"
#include "common/clocks.h"
#include "common/fortran_format.h"
#include "common/listing.h"
#include "common/page_control.h"
#include "common/run_control.h"
#include "common/units.h"
#include "tapes/geometry_tape.h"
#include "tapes/record_items.h"

namespace korva::link3 {

using fmt::A;
using fmt::I;
using fmt::X;

namespace {

CardUnit& cardUnit() { return units::cards(rdb.cardUnit); }

void fail(int32_t reason) {
  if (reason != 0) rcb.reason = reason;
  rcb.status = 2;
}

void firstPageBanner() {
  printLine(std::string("1 THIS IS THE FIRST PAGE OF OUTPUT FROM THE PROGRA") + "M" + kLinkIdentification);
  printLine(" A SIMILAR PAGE WILL APPEAR AT T'HE END OF THE OUTPUT.");
  blankLines(3);
}

// A geometry-tape record that is missing, short or beyond what link 3
// carries: a message naming the record; reason 32 (33 beyond the limits).
void geometryTapeFault(TapeStatus s, const std::string& record) {
  DPAGE(4);
  blankLines(1);
  if (s == TapeStatus::Missing) {
    printLine(" THE GEOMETRY TAPE ENDS WHERE ITS " + record + " SHOULD STAND.");
  } else if (s == TapeStatus::Short) {
    printLine(" THE " + record + " ON THE GEOMETRY TAPE IS SHORT.");
  } else {
    printLine(" THE " + record + " ON THE GEOMETRY TAPE HOLDS MORE THAN LINK 3 CARRIES.");
  }
  printLine(" THE CANTILEVERS CANNOT BE WORKED AND THE PROBLEM IS ABANDONED.");
  fail(s == TapeStatus::OverLimit ? 33 : 32);
}

void identificationFailure(const gtape::Identification& id) {
  std::string line;
  for (int k = 1; k <= 10; ++k) line += I(id.IDRECD(k), 10);
  line += I(id.sum(), 10) + I(id.problem, 10);
  printLine(line);
  fail(27);
}

void problemMismatch(int32_t tapeProblem) {
  printLine("1");
  blankLines(3);
  printLine(" THE BINARY INPUT TAPE USED FOR THIS JOB WAS ORIGINALY PREPARED FOR PROBLEM NUMBER" + I(tapeProblem, 5) +
            ".");
  printLine(" HOWEVER THE IOC CARD INDICATES THAT PROBLEM NUMBER" + I(rcb.problem, 5) +
            " IS BEING WORKED AT THE PRESENT TIME.");
  printLine("1");
}

// A count of the geometry tape outside the room of link 3's tables.
bool countFits(const std::string& what, int32_t value, int32_t lo, int32_t hi) {
  if (value >= lo && value <= hi) return true;
  DPAGE(4);
  blankLines(1);
  printLine(" THE GEOMETRY TAPE GIVES " + what + " AS" + I(value, 6) + "; LINK 3 WORKS" + I(lo, 3) + " TO" + I(hi, 3) +
            ".");
  printLine(" THE CANTILEVERS CANNOT BE WORKED AND THE PROBLEM IS ABANDONED.");
  fail(33);
  return false;
}

// Outcome of reading the control card.
enum class Control { Read, EndOfProblems, Wrong };

Control readControlCard() {
  int32_t problem = 0;
  Card card;
  do {
    card = cardUnit().read();
    if (endOfProblemCards(card)) {
      // The problem's cards end before link 3's control card: the end card
      // stays for the run driver and no further problem is looked for.
      cardUnit().backspace();
      DPAGE(4);
      blankLines(2);
      printLine(" THE CONTROL CARD OF LINK 3 WAS NOT FOUND.");
      IPRTC3(58) = 0;
      IPRTC3(59) = 0;
      rcb.reason = 3;
      return Control::Wrong;
    }
    problem = readIntOr(card, 77, 4, -1);
  } while (problem == kSkipMark);

  const int32_t format = readIntOr(card, 1, 1, -1);
  const int32_t link = readIntOr(card, 5, 1, -1);
  // A control card's digits are read strictly; the end-of-problems card's
  // columns as far as they read as digits.
  const bool strict = format == 1 && link == 3 && problem != kAbandoned;
  if (strict || problem == kAbandoned) {
    for (int k = 1; k <= 60; ++k) {
      int32_t d = strict ? readInt(card, 10 + k, 1) : readIntOr(card, 10 + k, 1, 0);
      IPRTC3(k) = d < 0 ? 0 : d;
    }
  }
  if (strict) problem = readInt(card, 77, 4);
  if (problem >= 0) rcb.problem = problem;
  if (link >= 0) rcb.link = link;
  if (problem == kAbandoned) return Control::EndOfProblems;
  if (format == 1 && link == 3) return Control::Read;
  // Another card in the control card's place (a card of link 4 or 5, the
  // identification card): refused, its columns not taken as options, so
  // that none of them stops the run or looks for a further problem; the
  // problem is abandoned as when the control card is missing.
  IPRTC3(58) = 0;
  IPRTC3(59) = 0;
  rcb.reason = format != 1 ? 3 : 28;
  return Control::Wrong;
}

// Card 2-3: dam name, study and case. False with the reason word set.
bool readIdentificationCard() {
  Card card = cardUnit().read();
  if (endOfProblemCards(card)) {
    cardUnit().backspace();
    rcb.reason = 29;
    return false;
  }
  const int32_t format = readIntOr(card, 1, 1, -1);
  const int32_t link = readIntOr(card, 5, 1, -1);
  if (link >= 0) rcb.link = link;
  if (format != 2) {
    rcb.reason = 29;
    return false;
  }
  if (link != 3) {
    rcb.reason = 30;
    return false;
  }
  std::string_view name = card.cols(11, 30);
  rcb.damnam.setView(name.data(), name.size());
  std::string_view study = card.cols(41, 4);
  rcb.study.setView(study.data(), study.size());
  rcb.caseNumber = readInt(card, 51, 2);
  return true;
}

// The arch abutment record and the arch sides, passed over. False with
// the status word 2.
bool passArchSides(Tape& geo) {
  gtape::ArchAbutments abutments;
  TapeStatus s = gtape::readArchAbutments(geo, abutments);
  if (s != TapeStatus::Ok) {
    geometryTapeFault(s, "ARCH ABUTMENT RECORD");
    return false;
  }
  if (s = gtape::skipArchSides(geo); s != TapeStatus::Ok) {
    geometryTapeFault(s, "ARCH SECTION");
    return false;
  }
  return true;
}

// G1, G2, G3 and the arch section. False with the status word 2.
bool readArchSection(ProblemWords& prob, Tape& geo) {
  gtape::Identification id;
  TapeStatus s = gtape::readIdentification(geo, gtape::kArchIdWord, id);
  if (s != TapeStatus::Ok && s != TapeStatus::Foreign) {
    geometryTapeFault(s, "IDENTIFICATION RECORD");
    return false;
  }
  if (id.problem == kAbandoned) {
    rcb.status = 2;
    return false;
  }
  if (s == TapeStatus::Foreign) {
    if (IPRTC3(48) == 0) {
      identificationFailure(id);
      return false;
    }
    // One further reading; the same record read twice is the failure.
    geo.rewind();
    s = gtape::readIdentification(geo, gtape::kArchIdWord, id);
    if (s != TapeStatus::Ok && s != TapeStatus::Foreign) {
      geometryTapeFault(s, "IDENTIFICATION RECORD");
      return false;
    }
    if (id.problem == kAbandoned) {
      rcb.status = 2;
      return false;
    }
    if (s == TapeStatus::Foreign) {
      identificationFailure(id);
      return false;
    }
  }

  gtape::ArchGeneral g;
  if (s = gtape::readArchGeneral(geo, g); s != TapeStatus::Ok) {
    geometryTapeFault(s, "ARCH GENERAL RECORD");
    return false;
  }
  gtape::takeArchGeneral(g, gtape::kArchGeneralForCantilevers);
  prob.archCount = g.groutedArches;
  if (!countFits("THE NUMBER OF ADDITIONAL LOADING CONDITIONS", MLTLDS, 0, kMaxConditions - 1)) return false;

  return passArchSides(geo);
}

// C1, C2 and C3. False with the status word 2.
bool readCantileverSection(ProblemWords& prob, Tape& geo) {
  gtape::Identification id;
  TapeStatus s = gtape::readIdentification(geo, gtape::kCantileverIdWord, id);
  if (s != TapeStatus::Ok && s != TapeStatus::Foreign) {
    geometryTapeFault(s, "CANTILEVER IDENTIFICATION RECORD");
    return false;
  }
  if (s == TapeStatus::Foreign) {
    identificationFailure(id);
    return false;
  }
  if (id.problem != rcb.problem) {
    problemMismatch(id.problem);
    if (IPRTC3(50) == 0) {
      rcb.status = 2;
      return false;
    }
  }

  gtape::CantileverGeneral g;
  if (s = gtape::readCantileverGeneral(geo, g); s != TapeStatus::Ok) {
    geometryTapeFault(s, "CANTILEVER GENERAL RECORD");
    return false;
  }
  gtape::takeCantileverGeneral(g, gtape::kCantileverGeneralForCantilevers);
  prob.TWELEV = g.twelev;
  prob.NCTO = g.NCTO;
  prob.NPTL = g.NPTL - 1;
  prob.NPTR = g.NPTR > 0 ? g.NPTR - 1 : g.NPTR;
  prob.ITAIL = g.ITAIL;
  prob.ISILT = g.ISILT;
  prob.ICE = g.ICE;
  prob.UWC = g.UWC;
  prob.ZLMDA = g.ZLMDA;
  prob.BASEL = g.BASEL;
  prob.BOFCON = g.BOFCON;
  prob.IDYNEQ = g.IDYNEQ;
  if (!countFits("THE NUMBER OF CROWN ELEVATIONS", prob.NCTO, 1, kMaxCrownEntries) ||
      !countFits("THE LEFT ABUTMENT COUNT", prob.NPTL, 0, kAbutmentPoints) ||
      !countFits("THE RIGHT ABUTMENT COUNT", prob.NPTR, 0, kAbutmentPoints) ||
      !countFits("THE NUMBER OF ADDITIONAL LOADING CONDITIONS", MLTLDS, 0, kMaxConditions - 1)) {
    return false;
  }

  gtape::CantileverConstants k;
  if (s = gtape::readCantileverConstants(geo, prob.NCTO, k); s != TapeStatus::Ok) {
    geometryTapeFault(s, "CANTILEVER CONSTANTS RECORD");
    return false;
  }
  prob.CTO = Elevations{};
  prob.CELEV = Elevations{};
  prob.TL03 = Elevations{};
  for (int i = 1; i <= prob.NCTO; ++i) {
    prob.CTO(i) = k.CTO(i);
    prob.CELEV(i) = k.CELEV(i);
    prob.TL03(i) = k.CTL03(i);
  }
  prob.CABUTL = k.CABUTL;
  prob.CABUTR = k.CABUTR;
  prob.TANSIL = k.TANSIL;
  prob.TANSIR = k.TANSIR;
  prob.RAXRAL = k.RAXRAL;
  prob.RAXRAR = k.RAXRAR;
  prob.AELEVL = k.ELEVL;
  prob.AELEVR = k.ELEVR;
  prob.timeDependentEq = rcb.icomm(8);
  return true;
}

void identificationLines() {
  printLine("1 DAM NAME=" + A(text(rcb.damnam), 30));
  printLine(" DATE= " + text(rcb.runDate).substr(0, 8));
  printLine(" STUDY NUMBER= " + A(text(rcb.study), 4));
  printLine(" CASE NUMBER= " + I(rcb.caseNumber, 3));
}

}  // namespace

bool passGeometryTapeHead(const ProblemWords& prob) {
  Tape& geo = units::tape(prob.inputTape);
  geo.rewind();
  // The main loading has judged the tape's identification already.
  gtape::Identification id;
  TapeStatus s = gtape::readIdentification(geo, gtape::kArchIdWord, id);
  if (s != TapeStatus::Ok && s != TapeStatus::Foreign) {
    geometryTapeFault(s, "IDENTIFICATION RECORD");
    return false;
  }
  gtape::ArchGeneral arch;
  if (s = gtape::readArchGeneral(geo, arch); s != TapeStatus::Ok) {
    geometryTapeFault(s, "ARCH GENERAL RECORD");
    return false;
  }
  if (!passArchSides(geo)) return false;
  s = gtape::readIdentification(geo, gtape::kCantileverIdWord, id);
  if (s == TapeStatus::Foreign) {
    identificationFailure(id);
    return false;
  }
  if (s != TapeStatus::Ok) {
    geometryTapeFault(s, "CANTILEVER IDENTIFICATION RECORD");
    return false;
  }
  gtape::CantileverGeneral general;
  if (s = gtape::readCantileverGeneral(geo, general); s != TapeStatus::Ok) {
    geometryTapeFault(s, "CANTILEVER GENERAL RECORD");
    return false;
  }
  if (general.NCTO < 1 || general.NCTO > kMaxCrownEntries) {
    geometryTapeFault(TapeStatus::OverLimit, "CANTILEVER GENERAL RECORD");
    return false;
  }
  gtape::CantileverConstants constants;
  if (s = gtape::readCantileverConstants(geo, general.NCTO, constants); s != TapeStatus::Ok) {
    geometryTapeFault(s, "CANTILEVER CONSTANTS RECORD");
    return false;
  }
  return true;
}

void DC0301(Work& w) {
  MLTLDS = 0;
  w.prob.IALTER = 0;

  switch (readControlCard()) {
    case Control::EndOfProblems: rcb.status = 3; return;
    case Control::Wrong: rcb.status = 2; return;
    case Control::Read: break;
  }
  w.cst.finalPage = IPRTC3(49);
  rcb.prognm.set("*     CANTILEVER PROGRAM     *");
  if (IPRTC3(48) > 0) firstPageBanner();

  Tape& geo = units::tape(w.prob.inputTape);
  geo.rewind();
  units::tape(w.prob.outputTape).rewind();

  if (IPRTC3(43) != 0 && !readIdentificationCard()) {
    rcb.status = 2;
    return;
  }
  UDATE(rcb.runDate.c);

  if (IPRTC3(40) != 0 && !readArchSection(w.prob, geo)) return;
  if (IPRTC3(42) != 0 && !readBackArchPart(w)) {
    rcb.status = 2;
    return;
  }
  if (IPRTC3(40) != 0 && !readCantileverSection(w.prob, geo)) return;

  if (IPRTC3(20) != 0) identificationLines();
  rcb.status = 1;
}

}  // namespace korva::link3
