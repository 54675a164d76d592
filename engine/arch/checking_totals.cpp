// Checking totals of a job (DC0422): the open job's arch part of the
// unit-load tape read back, and for each load the sums over all points of
// its moments, thrusts, shears and radial, tangential and angular
// deflections, then the sums per arch, over all arches, and the force and
// deflection accumulations.
//
// The open job's records are the last on the tape: they begin after the
// totals trailer of the job before (if any) and end where the driver is
// writing. The tape is left there, so that the trailers follow the job's
// last load data record.
//
// The moments and deflections of a load change sign along the arch, so a
// total is a small difference of large values: the totals are summed in
// double precision from the tape's values and printed single.
#include <string>

#include "arch/arch_control.h"
#include "arch/load_loops.h"
#include "common/fortran_format.h"
#include "common/listing.h"
#include "common/page_control.h"
#include "common/run_control.h"
#include "common/tape.h"
#include "common/units.h"
#include "tapes/unit_load_tape.h"

namespace korva::link4 {

namespace {

using fmt::E;
using fmt::I;
using fmt::X;

// Moment, thrust, shear, radial, tangential, angular deflection.
struct Sums {
  double v[6] = {0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
  void add(const Sums& o) {
    for (int k = 0; k < 6; ++k) v[k] += o.v[k];
  }
  std::string text() const {
    std::string s;
    for (double x : v) s += E(single(x), 19, 8);
    return s;
  }
};

void moveTo(Tape& t, size_t position) {
  t.rewind();
  while (t.position() < position && t.skipRecord() != TapeRead::EndOfTape) {
  }
}

// Position of the open job's header record: after the totals trailer that
// follows the last end-of-job trailer before the end position.
size_t openJobStart(Tape& t, size_t end) {
  size_t start = 0;
  t.rewind();
  while (t.position() < end) {
    const size_t here = t.position();
    int32_t first = 0;
    if (ultape::readFirstWord(t, first) == TapeStatus::Ok && first == ultape::kEndOfJob) start = here + 2;
    if (t.position() == here) break;
  }
  return start < end ? start : end;
}

void tapeFault(const char* what, int32_t arch, TapeStatus s) {
  printLine(X(2) + "CHECKING TOTALS STOPPED: THE " + what + " OF ARCH" + I(arch, 3) + " ON THE UNIT-LOAD TAPE IS " +
            statusText(s));
  blankLines(1);
}

// Sums of one array over the points of both halves, in point order.
double pointSum(const ultape::PointValues& left, int32_t npl, const ultape::PointValues& right, int32_t npr) {
  double s = 0.0;
  for (int k = 1; k <= npl; ++k) s += static_cast<double>(left(k));
  for (int k = 1; k <= npr; ++k) s += static_cast<double>(right(k));
  return s;
}

}  // namespace

void DC0422(int32_t& tapeUnit) {
  Tape& tape = units::tape(tapeUnit);
  const size_t end = tape.position();
  const bool symmetric = rcb.isym != 0;

  moveTo(tape, openJobStart(tape, end));
  ultape::JobHeader header;
  if (tape.position() < end) ultape::readJobHeader(tape, header);

  DPAGE(60);
  blankLines(2);
  printLine(X(16) + "UNIT DATA TOTALS FOR EACH LOAD, ARCH AND ALL ARCHES, TO AID IN CHECKING THE ARCH PROGRAM");
  blankLines(2);
  printLine(X(2) + "ARCH" + X(2) + "LT" + X(2) + "LC" + X(2) + "LN" + X(9) + "MOMENT" + X(13) + "THRUST" + X(13) +
            "SHEAR" + X(13) + "DELTA-R" + X(13) + "DELTA-S" + X(12) + "DELTA-T");
  blankLines(1);

  Sums all;
  bool fault = false;
  for (int32_t a = 1; !fault && tape.position() < end; ++a) {
    Sums archSums;
    ultape::ArchRecord arch;
    if (TapeStatus s = ultape::readArchRecord(tape, arch, symmetric); s != TapeStatus::Ok) {
      tapeFault("ARCH RECORD", a, s);
      break;
    }
    const int32_t npl = arch.NPL;
    const int32_t npr = symmetric ? 0 : arch.NPR;

    for (int32_t l = 1; l <= arch.NLOAD && tape.position() < end; ++l) {
      ultape::LoadHeader h;
      ultape::LoadData d;
      TapeStatus s = ultape::readLoadHeader(tape, h);
      if (s != TapeStatus::Ok) {
        tapeFault("LOAD HEADER RECORD", a, s);
        fault = true;
        break;
      }
      s = tape.position() < end ? ultape::readLoadData(tape, d, npl, npr, symmetric) : TapeStatus::Missing;
      if (s != TapeStatus::Ok) {
        tapeFault("LOAD DATA RECORD", a, s);
        fault = true;
        break;
      }
      Sums load;
      load.v[0] = pointSum(d.ZML, npl, d.ZMR, npr);
      load.v[1] = pointSum(d.ZHL, npl, d.ZHR, npr);
      load.v[2] = pointSum(d.ZVL, npl, d.ZVR, npr);
      load.v[3] = pointSum(d.D2L, npl, d.D2R, npr);
      load.v[4] = pointSum(d.D3L, npl, d.D3R, npr);
      load.v[5] = pointSum(d.D1L, npl, d.D1R, npr);
      printLine(X(2) + I(a, 4) + I(h.LT, 4) + I(h.LC, 4) + I(h.LN, 4) + load.text());
      archSums.add(load);
    }

    blankLines(1);
    printLine(X(2) + I(a, 4) + X(12) + archSums.text());
    blankLines(2);
    all.add(archSums);
  }

  blankLines(1);
  printLine(X(18) + all.text());
  blankLines(2);
  const double force = all.v[0] + all.v[1] + all.v[2];
  const double deflection = all.v[3] + all.v[4] + all.v[5];
  printLine("  FORCE ACCUMULATION = " + E(single(force), 18, 8) + "    DEFLECTION ACCUMULATION = " +
            E(single(deflection), 18, 8));

  // The driver's trailers follow the job's last record.
  if (tape.position() != end) moveTo(tape, end);
}

}  // namespace korva::link4
