// The arch step: every pass reads the whole arch part and keeps the unit
// loads of its kind, each in its block of its arch's region; the first
// pass also keeps the temperature loads and the station tables and
// numbers the nodes along the arches.
#include "organize/arch_data.h"

#include <algorithm>
#include <string>
#include <vector>

#include "common/fortran_format.h"
#include "common/node_tables.h"
#include "common/page_control.h"
#include "common/run_control.h"
#include "common/units.h"
#include "organize/link5_common.h"
#include "organize/node_numbering.h"
#include "tapes/mass_tape.h"
#include "tapes/reorganized_data_tape.h"
#include "tapes/unit_load_tape.h"

namespace korva::link5 {

using fmt::I;
using fmt::X;

namespace {

// Last term of the space estimate, indexed by the number of cantilever pairs, which must stay
// within 0 to 2.
constexpr int32_t kIFN[3] = {9, 0, -20};
constexpr int kMaxStations = tapes::kHalfStations;

// Serves both the estimate made before the passes and a region that does not fit during one. In
// the second case the figure printed is still the estimate, not the space the arches really
// needed.
void insufficientSpace(int32_t estimate) {
  printLine("1");
  printLine("");
  printLine("");
  printLine(" INSUFFICIENT SPACE (" + I(kArchUnitData, 4) + ") HAS BEEN PROVIDED FOR STORAGE OF ARCH UNIT DATA (" +
            I(estimate, 5) + ") FOR THIS PROBLEM.  THUS THE RUN WILL BE ABORTED.");
  rcb.status = 1;
}

// One arch as the pass reads it.
struct Arch {
  ultape::ArchRecord r;
  int32_t N = 0;  // 1 the top arch
  // Stations of the left and right halves and points of the whole arch. The halves share the
  // crown, so 5 and 4 stations give w = 8; a symmetric dam has nR = 0 and w = nL.
  int32_t nL = 0, nR = 0, w = 0;
  int32_t region = 0;           // first position of its region, less one
  // Indexed by side, 1 right and 2 left, with element 0 unused. The counts start at zero for each
  // arch record because pass makes a new Arch.
  int32_t next[3] = {0, 0, 0};  // next block of each side's unit loads
};

// Stores one load's values at the arch points k = 1..w of block `block`:
// the left half's nL values, the right half's at its stations 1..nR-1 at
// k = w + 1 - i (its crown value is the left half's).
void storeBlock(Work& w, const Arch& a, const ultape::LoadData& d, bool symmetric, int32_t block, int32_t side) {
  // Both lists name the six components in the same order. That order fixes the component index of
  // ZDEFT and so the order in which the unit records are written.
  const ultape::PointValues* left[6] = {&d.ZML, &d.ZHL, &d.ZVL, &d.D2L, &d.D3L, &d.D1L};
  const ultape::PointValues* right[6] = {&d.ZMR, &d.ZHR, &d.ZVR, &d.D2R, &d.D3R, &d.D1R};
  // Block b fills positions first + 1 to first + w: with region 100 and w = 8, block 2 takes 117
  // to 124.
  const int32_t first = a.region + block * a.w;
  for (int c = 1; c <= 6; ++c) {
    // With 5 left and 4 right stations, left stations 1 to 5 go to k = 1 to 5 and right stations 1
    // to 3 to k = 8, 7 and 6, so k runs from one abutment over the crown to the other.
    for (int k = 1; k <= a.nL; ++k) w.ZDEFT(first + k, c, side) = (*left[c - 1])(k);
    if (!symmetric)
      for (int i = 1; i <= a.nR - 1; ++i) w.ZDEFT(first + a.w + 1 - i, c, side) = (*right[c - 1])(i);
  }
}

// Uses the point order of storeBlock, but TDATA has one place per arch and no blocks: a second
// temperature load of the same arch replaces the first.
void storeTemperature(Work& w, const Arch& a, const ultape::LoadData& d, bool symmetric) {
  const ultape::PointValues* left[6] = {&d.ZML, &d.ZHL, &d.ZVL, &d.D2L, &d.D3L, &d.D1L};
  const ultape::PointValues* right[6] = {&d.ZMR, &d.ZHR, &d.ZVR, &d.D2R, &d.D3R, &d.D1R};
  for (int c = 1; c <= 6; ++c) {
    for (int k = 1; k <= a.nL; ++k) w.TDATA(k, c, a.N) = (*left[c - 1])(k);
    if (!symmetric)
      for (int i = 1; i <= a.nR - 1; ++i) w.TDATA(a.w + 1 - i, c, a.N) = (*right[c - 1])(i);
  }
}

// Checks the arch record's counts; false with its line.
bool archWithinTables(const Arch& a, bool symmetric) {
  // Must pass before any table is filled, since the counts serve as loop limits and subscripts
  // from here on. The right count is tested only when the dam has a right half of its own.
  if (a.nL < 2 || a.nL > kMaxStations || (!symmetric && (a.nR < 2 || a.nR > kMaxStations))) {
    refuse(" ARCH NO." + I(a.r.arch, 3) + " HAS" + I(a.nL, 3) + (symmetric ? "" : " AND" + I(a.nR, 3)) +
           " STATIONS A HALF; LINK 5 TAKES 2 TO" + I(kMaxStations, 3) + ".");
    return false;
  }
  return true;
}

// The half's running lengths and stations; false when the lengths do not
// increase from station to station.
bool stationTables(Work& w, const Arch& a, int32_t s) {
  // Side 2 is the left half and side 1 the right, as in the other tables.
  const int32_t n = s == 2 ? a.nL : a.nR;
  const ultape::PointValues& station = s == 2 ? a.r.STATNL : a.r.STATNR;
  const ultape::PointValues& length = s == 2 ? a.r.ZLROL : a.r.ZLROR;
  w.ZLT(1, a.N, s) = 0.0f;
  for (int32_t i = 1; i <= n; ++i) {
    if (i >= 2) {
      // length(i - 1) is the distance from station i - 1 to i, so lengths 10 and 12.5 give running
      // lengths 0, 10 and 22.5.
      w.ZLT(i, a.N, s) = w.ZLT(i - 1, a.N, s) + length(i - 1);
      // Written as a negated comparison so that a sum that is not a number is refused too, as is a
      // length too small to change the single-precision sum.
      if (!(w.ZLT(i, a.N, s) > w.ZLT(i - 1, a.N, s))) {
        refuse(" THE LENGTHS ALONG THE " + std::string(s == 2 ? "LEFT" : "RIGHT") + " HALF OF ARCH NO." +
               I(a.r.arch, 3) + " DO NOT INCREASE FROM STATION" + I(i - 1, 3) + " TO STATION" + I(i, 3) + ".");
        return false;
      }
    }
    w.stations.STATN(i, a.N, s) = station(i);
  }
  return true;
}

// The loads of one arch record in pass t.
bool archLoads(Work& w, Arch& a, int32_t t, bool symmetric) {
  // The tape must stand just after the arch record. Each load is a header and a data record, and
  // both are consumed whether or not the load is kept, which leaves the tape at the next arch.
  Tape& tape = units::tape(rcb.l1);
  for (int32_t k = 1; k <= a.r.NLOAD; ++k) {
    ultape::LoadHeader h;
    TapeStatus s = ultape::readLoadHeader(tape, h);
    if (s != TapeStatus::Ok) {
      refuseRecord("LOAD HEADER RECORD" + I(k, 3) + " OF ARCH NO." + I(a.r.arch, 3), s);
      return false;
    }
    // Case 2 is the abutment load, which gets a block of its own; case 3 is the temperature load.
    const bool unit = h.LC <= 1 || h.LC == 2;
    // Cantilever 20 is the crown and counts with the left half, which is why the left has nL unit
    // loads and the right only nR - 1.
    const int32_t side = h.LN < 20 ? 1 : 2;
    // A symmetric dam has no blocks for the right half's unit loads.
    const bool kept = h.LT == t && ((unit && !(symmetric && side == 1)) || (h.LC == 3 && t == 1));
    // The data record is passed over unread, so that the next read meets a header.
    if (!kept) {
      if (tape.skipRecord() != TapeRead::Ok) {
        refuseRecord("LOAD DATA RECORD" + I(k, 3) + " OF ARCH NO." + I(a.r.arch, 3), TapeStatus::Missing);
        return false;
      }
      continue;
    }
    ultape::LoadData d;
    s = ultape::readLoadData(tape, d, a.nL, symmetric ? 0 : a.nR, symmetric);
    if (s != TapeStatus::Ok) {
      refuseRecord("LOAD DATA RECORD" + I(k, 3) + " OF ARCH NO." + I(a.r.arch, 3), s);
      return false;
    }
    if (h.LC == 3) {
      storeTemperature(w, a, d, symmetric);
      continue;
    }
    // Side 2: unit loads in blocks 0..nL-1, the abutment load in block nL;
    // side 1: blocks 0..nR-2 and nR-1.
    const int32_t units = side == 2 ? a.nL : a.nR - 1;
    int32_t block = units;
    if (h.LC != 2) {
      // Blocks are given out in the order the loads stand on the tape, not by their number LN.
      block = a.next[side]++;
      // One unit load too many would land in the abutment load's block, and further ones beyond
      // it.
      if (block >= units) {
        refuse(" ARCH NO." + I(a.r.arch, 3) + " CARRIES MORE UNIT LOADS ON ITS " + (side == 2 ? "LEFT" : "RIGHT") +
               " HALF THAN IT HAS STATIONS.");
        return false;
      }
    }
    storeBlock(w, a, d, symmetric, block, side);
  }
  return true;
}

// One pass over the arch part; the pass keeps the unit loads of kind t.
bool pass(Work& w, NodeTables& nodes, int32_t t, bool symmetric, int32_t noat, std::vector<bool>& seen) {
  // Expects the tape just after the job header; DC0502 puts it back there after a pass.
  Tape& tape = units::tape(rcb.l1);
  // Regions are handed out from the end of the storage downward, so the arches read so far fill
  // one unbroken stretch at its end.
  int32_t pointer = kArchUnitData;
  std::fill(seen.begin(), seen.end(), false);
  for (int32_t k = 1; k <= noat; ++k) {
    int32_t first = 0;
    bool whole = false;
    // Looks at the first word only, then steps back so that the arch record can be read whole.
    // This tells an arch part that ends too early from a damaged record.
    if (tape.readFirstWord(first, whole) == TapeRead::Ok) {
      tape.backspace();
      if (whole && first == ultape::kEndOfJob) {
        refuse(" THE ARCH PART HOLDS" + I(k - 1, 3) + " ARCH RECORDS; THE CROWN CANTILEVER CROSSES" + I(noat, 3) +
               " ARCHES.");
        return false;
      }
    }
    Arch a;
    TapeStatus s = ultape::readArchRecord(tape, a.r, symmetric);
    if (s != TapeStatus::Ok) {
      refuseRecord("ARCH RECORD" + I(k, 3), s);
      return false;
    }
    // Checked before the number is turned into a subscript of seen and the node tables.
    if (a.r.arch < 1 || a.r.arch > noat) {
      refuse(" ARCH NO." + I(a.r.arch, 3) + " IS OUTSIDE THE" + I(noat, 3) +
             " ARCHES THAT THE CROWN CANTILEVER CROSSES.");
      return false;
    }
    // The tape counts arches the other way round: with 5 arches, arch 5 becomes N = 1, the top
    // one, and arch 1 becomes N = 5.
    a.N = noat - a.r.arch + 1;
    // With numbers in range, no repeats and exactly noat records, each arch is present once.
    if (seen[(size_t)a.N]) {
      refuse(" ARCH NO." + I(a.r.arch, 3) + " STANDS TWICE ON THE UNIT-LOAD TAPE.");
      return false;
    }
    seen[(size_t)a.N] = true;
    a.nL = a.r.NPL;
    a.nR = symmetric ? 0 : a.r.NPR;
    if (!archWithinTables(a, symmetric)) return false;
    a.w = symmetric ? a.nL : a.nL + a.nR - 1;
    auto& NODEA = nodes.NODEA;
    if (a.N == 1) {
      runwords::TABUTL = a.r.SECTL(1);
      if (!symmetric) runwords::TABUTR = a.r.SECT(1);
    }
    if (!symmetric) {
      // NODEA(1, N, side) holds the stations of the half less one; later steps add the one back.
      NODEA(1, a.N, 1) = a.nR - 1;
      NODEA(2, a.N, 1) = a.r.IVERTR;
    } else {
      NODEA(1, a.N, 1) = 0;
    }
    pointer -= archRegionSize(a.nL, a.nR, symmetric);
    // The test before the passes rests on an estimate; this one uses the real station counts and
    // must come before any block is stored.
    if (pointer < 0) {
      insufficientSpace(w.estimate);
      return false;
    }
    a.region = pointer;
    // Lengths and stations do not depend on the load kind, so the first pass alone stores them.
    if (t == 1) {
      if (!stationTables(w, a, 2)) return false;
      if (!symmetric && !stationTables(w, a, 1)) return false;
    }
    NODEA(1, a.N, 2) = a.nL - 1;
    NODEA(2, a.N, 2) = a.r.IVERTL;
    printLine(X(120) + I(a.r.arch, 3));
    if (!archLoads(w, a, t, symmetric)) return false;
  }
  // The top arch must be the last: the end-of-job trailer follows.
  int32_t word = 0;
  bool whole = false;
  // Ending the loop on noat arches would not notice further ones; only the trailer shows that the
  // arch part is complete.
  if (tape.readFirstWord(word, whole) != TapeRead::Ok || !whole || word != ultape::kEndOfJob) {
    refuse(
        " THE RECORD AFTER THE LOADS OF THE TOP ARCH IS NOT THE END OF THE ARCH PART (99999): THE ARCH PART HOLDS "
        "MORE ARCHES THAN THE" +
        I(noat, 3) + " THAT THE CROWN CANTILEVER CROSSES.");
    return false;
  }
  return true;
}

// Writes six records a pass, one per component with both sides. Starting after record 14, a single
// pass gives records 15 to 20 and three passes 15 to 32.
void writeArchUnitRecords(const Work& w, const tapes::Counts& c) {
  // The first position in use: the regions fill the last archTableSize places of the storage.
  // Element 0 of side is a filler so that sides keep their numbers 1 and 2.
  const int32_t p0 = kArchUnitData - c.archTableSize + 1;
  for (int comp = 1; comp <= 6; ++comp) {
    const float* side[3] = {nullptr, &w.ZDEFT(p0, comp, 1), &w.ZDEFT(p0, comp, 2)};
    const int32_t number = (int32_t)runwords::recordCounter + 1;
    reorg::writeArchUnitData(units::tape(rcb.l2), number, side, c);
    runwords::recordCounter = number;
  }
}

void printTopStations(const reorg::Stations& stations) {
  printLine("");
  printLine("");
  printLine("");
  printLine(X(33) + "STATIONS ON THE TOP ARCH, INDEXED BY CANTILEVER NUMBER");
  for (int first = 1; first <= tapes::kTopStations; first += 22) {
    printLine("");
    std::string line;
    for (int j = first; j < first + 22 && j <= tapes::kTopStations; ++j) line += fmt::F(stations.TOPSTA(j), 6, 0);
    printLine(line);
  }
}

}  // namespace

int32_t archSpaceEstimate(int32_t noat, int32_t j) {
  // Both divisions are exact. For 5 arches and one pair, k = 6 and the sum is 110 + 135 + 45 + 0 =
  // 290 positions.
  const int32_t k = noat + j;
  return (k - 1) * k * (2 * k - 1) / 3 + 9 * k * (k - 1) / 2 + 9 * (k - 1) + kIFN[j];
}

void printIdentificationWords(const int32_t* words) {
  for (int row = 0; row < 2; ++row) {
    std::string line;
    // Needs ten words. The cast to unsigned prints a negative word as its bit pattern.
    for (int k = 0; k < 5; ++k) line += fmt::O((uint32_t)words[5 * row + k], 18);
    printLine(line);
  }
}

// Order matters here: the first pass fills the arch tables, the numbering and record sizes come
// from them, and the station and node tables are finished after the last pass. Status 0 is set
// only at the very end.
void DC0502(Work& w, NodeTables& nodes) {
  const bool symmetric = rcb.isym != 0;
  const int32_t ki = symmetric ? 2 : 1;
  runwords::KI = ki;
  const int32_t ld = runwords::LD;
  // The number of arches is taken from the cantilever table's entry for LD, not from the tape; the
  // passes then hold the tape to it.
  const int32_t crossed = nodes.NODEC(1, ld);
  Tape& tape = units::tape(rcb.l1);
  tape.rewind();
  ultape::JobHeader header;
  const TapeStatus hs = ultape::readJobHeader(tape, header);
  printLine("  *** WARNING DUMMY READ IN DC0502 ***");
  runwords::NOAT = crossed;
  if (hs == TapeStatus::Foreign) {
    printLine(" STOP NO 3 LINK 5 SUBROUTINE 2. THIS TAPE IS NOT TAPE 545. THIS TAPE IS IDENTIFIED AS");
    printIdentificationWords(header.ICK414.data());
    rcb.status = 1;
    return;
  }
  if (hs != TapeStatus::Ok) {
    refuseRecord("HEADER RECORD OF THE ARCH PART", hs);
    return;
  }
  if (crossed < 1) {
    printLine("");
    printLine("");
    printLine("");
    printLine(X(10) + "A PROBLEM WAS DISCOVERED IN SR 5-2 AFTER READING THE HEADING RECORD OF THE ARCH DATA TAPE.");
    printLine(X(10) + "THE NO. OF ARCHES IS PRESENTLY SET TO" + I(crossed, 4));
    printLine(" THE NO. OF ARCHES MUST BE GREATER THAN 0.");
    rcb.status = 1;
    return;
  }
  // Must come before the passes, which use the arch number as a subscript.
  if (crossed > tapes::kArches) {
    refuse(" THE CROWN CANTILEVER CROSSES" + I(crossed, 3) + " ARCHES; LINK 5 TAKES AT MOST" + I(tapes::kArches, 3) +
           ".");
    return;
  }

  // Space estimate: pairs of free-base cantilevers among the five around
  // the crown that are in use.
  int32_t free = 0;
  const int32_t imin = runwords::IMIN;
  const int32_t imax = runwords::IMAX;
  for (int32_t x = ld - 2; x <= ld + 2; ++x)
    if (x >= imin && x <= imax && nodes.NODEC(2, x) == 0) ++free;
  // At most five cantilevers are counted, so j is at most 2; an odd one is dropped, 3 free bases
  // giving one pair.
  const int32_t j = free / 2;
  w.estimate = archSpaceEstimate(crossed, j);
  if (w.estimate > kArchUnitData) {
    insufficientSpace(w.estimate);
    return;
  }

  // Analysis type 3 needs three kinds of unit loads, one kept per pass, because the storage holds
  // one kind at a time.
  const int32_t passes = rcb.ianal == 3 ? 3 : 1;
  std::vector<bool> seen((size_t)crossed + 1);
  tapes::Counts counts;
  for (int32_t t = 1; t <= passes; ++t) {
    if (!pass(w, nodes, t, symmetric, crossed, seen)) return;
    if (t == 1) {
      // The check and the numbering read the tables just filled by the first pass, and later
      // passes do not repeat them.
      if (!checkAbutmentFlags(nodes, crossed, symmetric, imin, imax, ld)) {
        rcb.status = 1;
        return;
      }
      const ArchCounts a = numberArchNodes(nodes, crossed, symmetric, imin, imax, ld);
      runwords::NU = a.nu;
      runwords::NS = a.ns;
      runwords::NEQUS = a.nequs;
      if (a.nu > tapes::kArchPoints || a.nequs > tapes::kEquations || a.nequs < 1) {
        refuse(" THE TOP ARCH HAS" + I(a.nu, 4) + " POINTS AND THE ARCHES" + I(a.nequs, 4) +
               " NODES; LINK 5 TAKES AT MOST" + I(tapes::kArchPoints, 4) + " AND" + I(tapes::kEquations, 4) + ".");
        return;
      }
      // Adds up the same region sizes the pass handed out, with the station counts recovered from
      // NODEA. writeArchUnitRecords finds its first position from this total, so the two must
      // agree.
      int32_t total = 0;
      for (int32_t N = 1; N <= crossed; ++N)
        total += archRegionSize(nodes.NODEA(1, N, 2) + 1, symmetric ? 0 : nodes.NODEA(1, N, 1) + 1, symmetric);
      counts = tapes::countsOfRunControl();
      counts.archTableSize = total;
      Tape& out = units::tape(rcb.l2);
      runwords::recordCounter = 12;
      reorg::writeArchTemperature(out, 12, w.TDATA, counts);
      runwords::recordCounter = 13;
      reorg::writeArchTemperature(out, 13, w.TDATA, counts);
      runwords::recordCounter = 14;
      reorg::writeArchLengths(out, w.ZLT, counts);
    }
    writeArchUnitRecords(w, counts);
    // Back to just after the job header, where the next pass begins.
    tape.rewind();
    tape.skipRecord();
  }

  // The top arch's stations by the cantilever standing at each.
  const int32_t nL = nodes.NODEA(1, 1, 2) + 1;
  // With 5 left stations, station 1 goes to cantilever 24 and the crown station to 20. On the
  // right, 4 stations put 1 to 3 at cantilevers 17 to 19, leaving the crown to the left half.
  for (int32_t i = 1; i <= nL; ++i) w.stations.TOPSTA(20 + nL - i) = w.stations.STATN(i, 1, 2);
  if (!symmetric) {
    const int32_t nR = nodes.NODEA(1, 1, 1) + 1;
    for (int32_t i = 1; i <= nR - 1; ++i) w.stations.TOPSTA(20 - nR + i) = w.stations.STATN(i, 1, 1);
  }
  if (rdb.io(13) != 0) {
    // The dynamic mode: the top arch's stations and the node count follow
    // the mass branch's records on the mass tape.
    masstape::TopArch top;
    top.TOPSTA = w.stations.TOPSTA;
    top.nequs = (int32_t)runwords::NEQUS;
    masstape::writeTopArch(units::tape(rcb.l3), top);
  }
  if (w.IOC(3) != 0) printTopStations(w.stations);
  // The stations follow the last unit record: number 21 after one pass, 33 after three.
  const int32_t last = (int32_t)runwords::recordCounter + 1;
  reorg::writeStations(units::tape(rcb.l2), last, w.stations, counts);
  runwords::recordCounter = last;

  const int32_t size = finishNodeTables(nodes, crossed, ki, imin, imax, ld);
  runwords::link5Word = size;
  // The control tables arrive at the storage size on their own; a difference would mean that they
  // point at other positions than those written to the tape.
  if (size != counts.archTableSize) {
    refuse(" THE ARCH REGIONS TAKE" + I(counts.archTableSize, 5) + " POSITIONS, THE CONTROL TABLES" + I(size, 5) + ".");
    return;
  }
  if (!checkNodeTables(nodes, crossed, symmetric, imin, imax, ld, (int32_t)runwords::NEQUS)) {
    rcb.status = 1;
    return;
  }
  rcb.status = 0;
}

}  // namespace korva::link5
