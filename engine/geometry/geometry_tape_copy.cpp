// The copy DC0003: the geometry tape from the work tape, with the general
// records and the constants the copy adds.
#include "geometry/geometry_tape_copy.h"

#include <string>

#include "common/listing.h"
#include "common/page_control.h"
#include "common/run_control.h"
#include "common/units.h"
#include "geometry/link1_common.h"

namespace korva::link1 {

using namespace gtape;

namespace {

// The copy cannot go on: the reason, status 99, and a geometry tape that
// tells its readers the problem was abandoned.
void abandonCopy(Tape& geo, const std::string& reason) {
  DPAGE(3);
  printLine("");
  printLine(" " + reason);
  printLine(" THE GEOMETRY TAPE IS NOT MADE AND THE PROBLEM IS ABANDONED.");
  rcb.status = 99;
  geo.rewind();
  writeIdentification(geo, kArchIdWord, kAbandoned);
  geo.rewind();
}

// Why a work-tape record could not be taken.
std::string workTapeFault(TapeStatus s, const std::string& record, const std::string& limitFault) {
  if (s == TapeStatus::Missing) return "THE GEOMETRY WORK TAPE ENDS WHERE ITS " + record + " SHOULD STAND.";
  if (s == TapeStatus::Short) return "THE " + record + " ON THE GEOMETRY WORK TAPE IS SHORT.";
  return limitFault;
}

std::string sideDataRecord(const ArchSideHeader& h) {
  return "ARCH-SIDE DATA RECORD OF ARCH " + std::to_string(h.arch) + ", " + sideName(h.side) + " SIDE,";
}

}  // namespace

void DC0003(const GeometryTapeSources& src) {
  Tape& geo = units::tape(rcb.l1);
  Tape& workTape = units::tape(rcb.l2);

  // Without the geometry stage the work tape holds nothing of this problem
  // (at most an earlier problem's records behind its start). The problem
  // goes on (its time-usage list still prints), but the geometry tape only
  // carries the abandoned-problem mark, so that no later link takes an
  // earlier dam's geometry for this one.
  if (MAINIO(6) == 0) {
    DPAGE(3);
    printLine("");
    printLine(" NO GEOMETRY WAS COMPUTED FOR THIS PROBLEM: THE GEOMETRY WORK TAPE HOLDS NONE OF ITS RECORDS.");
    printLine(" THE GEOMETRY TAPE CARRIES ONLY THE MARK OF AN ABANDONED PROBLEM.");
    geo.rewind();
    writeIdentification(geo, kArchIdWord, kAbandoned);
    geo.rewind();
    return;
  }
  if (std::string f = crownFault(src.NCTO); !f.empty()) {
    abandonCopy(geo, f);
    return;
  }

  geo.rewind();
  workTape.rewind();

  // Arch section.
  writeIdentification(geo, kArchIdWord, rcb.problem);
  writeArchGeneral(geo, archGeneralOf(kTapeWords, src.groutedArches));
  writeArchAbutments(geo, src.arch);
  ArchSideData side;
  for (;;) {
    ArchSideHeader h;
    TapeStatus s = readArchSideHeader(workTape, h);
    if (s != TapeStatus::Ok) {
      abandonCopy(geo, workTapeFault(s, "ARCH-SIDE HEADER RECORD", ""));
      return;
    }
    if (h.isEnd()) {
      writeArchSideHeader(geo, h);
      break;
    }
    s = readWorkArchSideData(workTape, h, side);
    if (s != TapeStatus::Ok) {
      abandonCopy(geo, workTapeFault(s, sideDataRecord(h), archSideFault(h)));
      return;
    }
    writeArchSideHeader(geo, h);
    writeArchSideData(geo, h, side);
  }

  // Cantilever section.
  writeIdentification(geo, kCantileverIdWord, rcb.problem);
  writeCantileverGeneral(geo, cantileverGeneralOf(kTapeWords, src.NCTO, src.NPTL, src.NPTR));
  writeCantileverConstants(geo, src.NCTO, src.cantilever);
  CantileverData cantilever;
  for (;;) {
    CantileverHeader h;
    TapeStatus s = readCantileverHeader(workTape, h);
    if (s != TapeStatus::Ok) {
      abandonCopy(geo, workTapeFault(s, "CANTILEVER HEADER RECORD", ""));
      return;
    }
    if (h.isEnd()) {
      writeCantileverHeader(geo, h);
      break;
    }
    s = readCantileverData(workTape, h, cantilever);
    if (s != TapeStatus::Ok) {
      abandonCopy(geo, workTapeFault(s, "CANTILEVER DATA RECORD OF CANTILEVER " + std::to_string(h.number),
                                     cantileverFault(h)));
      return;
    }
    writeCantilever(geo, h, cantilever);
  }
  geo.endfile();
}

}  // namespace korva::link1
