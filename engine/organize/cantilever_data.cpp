// The cantilever step: each adjusted cantilever's points, square tables and
// base values packed after the one before, its index and its node count.
#include "organize/cantilever_data.h"

#include <string>

#include "common/clocks.h"
#include "common/fortran_format.h"
#include "common/node_tables.h"
#include "common/page_control.h"
#include "common/run_control.h"
#include "common/units.h"
#include "organize/arch_data.h"
#include "organize/link5_common.h"
#include "organize/node_numbering.h"
#include "tapes/cantilever_part.h"
#include "tapes/reorganized_data_tape.h"

namespace korva::link5 {

using fmt::I;
using fmt::X;

namespace {

constexpr int kMaxNodes = kCantileverEntries - 2;  // arches a cantilever crosses

std::string cantileverName(int32_t number) { return "CANTILEVER" + I(number, 3); }

// The abutment constants of the cantilever part's header into link 5's
// tables.
void takeAbutmentConstants(Work& w, const ultape::CantileverControl& h) {
  // The header gives 60 left and 55 right constants, five for each index, so they serve 12 indexes
  // from the crown outward on the left and 11 on the right. The places left over in the larger
  // tables stay zero.
  for (int k = 1; k <= 60; ++k) w.CABUTL(k) = h.CABUTL(k);
  for (int k = 1; k <= 55; ++k) w.CABUTR(k) = h.CABUTR(k);
}

// The packing of the cantilever being read.
struct Slot {
  int32_t x = 0;           // index
  int32_t p1 = 0, p2 = 0;  // first and last packed point
  int32_t q1 = 0, q2 = 0;  // first and last square-table entry
  int32_t p3 = 0;          // first adjustment point
  int32_t n = 0, m = 0;    // elevations less one, adjustment points
};

// Tests a cantilever before any of its data records is read or stored. The slot already has the
// new index, but its p2 and q2 are still the last entries of the cantilever before, so the sums
// below give the totals this one would reach. The first limit exceeded supplies the message.
bool fitsTables(const ultape::CantileverLead& lead, const Slot& s, int32_t q2) {
  const int32_t m = lead.c;
  const int32_t points = s.p2 + lead.NREAL + 1;
  std::string why;
  if (s.x < 1 || s.x > kCantileverIndexes) {
    why = " TAKES THE INDEX" + I(s.x, 4) + ", OUTSIDE 1 TO" + I(kCantileverIndexes, 3) + ".";
  } else if (rcb.ianal == 3 && ((lead.number >= 20 && s.x > kCrownIndex + 11) || (lead.number < 20 && s.x < 2))) {
    // Index 24 takes left constants 56 to 60 and index 2 takes right constants 51 to 55, the last
    // that the header supplies. One index further out on either side would find none.
    why = " TAKES THE INDEX" + I(s.x, 4) + ", BEYOND THE FOUNDATION CONSTANTS OF ITS SIDE.";
  } else if (m - 1 > kMaxNodes || m < 1 || m > lead.NREAL + 1) {
    why = " HAS" + I(m, 3) + " ADJUSTMENT POINTS OF" + I(lead.NREAL + 1, 3) + "; LINK 5 TAKES 2 TO" +
          I(kMaxNodes + 1, 3) + ".";
  } else if (points > tapes::kPoints) {
    why = " BRINGS THE CANTILEVER POINTS TO" + I(points, 5) + ", BEYOND" + I(tapes::kPoints, 4) + ".";
  } else if (q2 + m * m > tapes::kSquares) {
    // A unit-load table has m loads by m points, so each adjusted cantilever takes m * m entries:
    // with 6 adjustment points 36, and after 100 entries in use the total is 136.
    why = " BRINGS THE SQUARE-TABLE ENTRIES TO" + I(q2 + m * m, 5) + ", BEYOND" + I(tapes::kSquares, 5) + ".";
  }
  if (why.empty()) return true;
  refuse(" " + cantileverName(lead.number) + why);
  return false;
}

// Positive section values and elevations that fall from point to point.
bool sectionsUsable(const reorg::CantileverTables& c, int32_t number, const Slot& s) {
  // The tests are written as "not greater than", so a value that is not a number is refused as
  // well as zero and negative ones.
  if (!(rcb.ec > 0.0f)) {
    refuse(" THE MODULUS OF THE CONCRETE EC=" + fmt::E(rcb.ec, 12, 5) + " IS NOT POSITIVE.");
    return false;
  }
  for (int32_t p = s.p1; p <= s.p2; ++p) {
    const int32_t point = p - s.p1 + 1;
    if (!(c.ZI(p) > 0.0f) || !(c.ZA(p) > 0.0f) || !(c.ZT(p) > 0.0f)) {
      refuse(" " + cantileverName(number) + " HAS A MOMENT OF INERTIA, AREA OR THICKNESS THAT IS NOT POSITIVE AT" +
             " ELEVATION" + fmt::F(c.ELEV(p), 9, 2) + " (POINT" + I(point, 3) + ").");
      return false;
    }
    // The first point is left out, because the packed place before it belongs to the previous
    // cantilever or, for the first one, lies before the table.
    if (p > s.p1 && !(c.ELEV(p) < c.ELEV(p - 1))) {
      refuse(" THE ELEVATIONS OF " + cantileverName(number) + " DO NOT FALL FROM POINT" + I(point - 1, 3) +
             " TO POINT" + I(point, 3) + fmt::F(c.ELEV(p), 9, 2) + ".");
      return false;
    }
  }
  return true;
}

// Reads one adjusted cantilever's records into its slot.
bool readAdjusted(Work& w, Tape& t, const ultape::CantileverLead& lead, const Slot& s) {
  // The records are read in their tape order, and the optional ones only under the conditions
  // tested here. Reading one too many or too few would shift every later read. A failure returns
  // false with status 1 and leaves the slot partly filled.
  const std::string who = " OF " + cantileverName(lead.number);
  const int32_t M = lead.MREAL();
  const int32_t m = s.m;
  auto& c = w.cantilever;
  {
    ultape::CantileverGeometry g;
    const TapeStatus st = ultape::readCantileverGeometry(t, g, M);
    if (st != TapeStatus::Ok) {
      refuseRecord("GEOMETRY RECORD" + who, st);
      return false;
    }
    // The two lists are paired by position, so a table added, removed or moved in one needs the
    // same change in the other.
    const ultape::ElevationValues* from[12] = {&g.ZI1,   &g.A,    &g.ZLG1, &g.T,   &g.BETA, &g.UTAN,
                                               &g.DTANG, &g.ELEV, &g.ZLG2, &g.ZI2, &g.T2,   &g.T3};
    tapes::PointTable* to[12] = {&c.ZI,  &c.ZA,   &c.ZLG,  &c.ZT,  &c.ZBETA, &c.SUS,
                                 &c.SDS, &c.ELEV, &c.PCLG, &c.PCI, &c.UCT,   &c.PCT};
    for (int k = 0; k < 12; ++k)
      for (int32_t i = 1; i <= M; ++i) (*to[k])(s.p1 + i - 1) = (*from[k])(i);
  }
  {
    ultape::RadialUnitLoads r;
    const TapeStatus st = ultape::readRadialUnitLoads(t, r, m);
    if (st != TapeStatus::Ok) {
      refuseRecord("RADIAL UNIT-LOAD RECORD" + who, st);
      return false;
    }
    // The square tables are copied entry by entry in tape order, without transposing. Entry 1
    // lands at q1 and entry m * m at q2.
    for (int32_t k = 1; k <= m * m; ++k) {
      w.RDFTCN(s.q1 + k - 1) = r.TDR(k);
      w.RBM(s.q1 + k - 1) = r.TM(k);
    }
  }
  if (rcb.ianal == 3) {
    ultape::TangentialUnitLoads r;
    const TapeStatus st = ultape::readTangentialUnitLoads(t, r, m);
    if (st != TapeStatus::Ok) {
      refuseRecord("TANGENTIAL AND TWIST UNIT-LOAD RECORD" + who, st);
      return false;
    }
    for (int32_t k = 1; k <= m * m; ++k) {
      w.TDFTCN(s.q1 + k - 1) = r.TDTAN(k);
      w.WDFTCN(s.q1 + k - 1) = r.TDTST(k);
      w.twist.TECCN(s.q1 + k - 1) = r.TTECC(k);
      w.twist.THTWCN(s.q1 + k - 1) = r.TH(k);
    }
  }
  {
    ultape::InitialLoads r;
    const TapeStatus st = ultape::readInitialLoads(t, r, m, M);
    if (st != TapeStatus::Ok) {
      refuseRecord("INITIAL-LOAD RECORD" + who, st);
      return false;
    }
    // Values given at adjustment points start at p3 and values given at all elevations start at
    // p1. Both kinds thus share one packed numbering, and the same place means the same elevation
    // in either.
    for (int32_t k = 1; k <= m; ++k) w.initial.RDFTIL(s.p3 + k - 1) = r.DR(k);
    for (int32_t i = 1; i <= M; ++i) {
      w.initial.WTCN(s.p1 + i - 1) = r.TW(i);
      w.initial.ZMIMC(s.p1 + i - 1) = r.ZMC(i);
      c.PU(s.p1 + i - 1) = r.P(i);
      c.PD(s.p1 + i - 1) = r.PD(i);
    }
  }
  // The earthquake record is expected only in a complete analysis with ITANG not zero. Otherwise
  // the quake tables keep their zeros.
  const bool earthquake = (int32_t)runwords::ITANG != 0 && rcb.ianal == 3;
  if (earthquake) {
    ultape::EarthquakeLoads r;
    const TapeStatus st = ultape::readEarthquakeLoads(t, r, m);
    if (st != TapeStatus::Ok) {
      refuseRecord("EARTHQUAKE RECORD" + who, st);
      return false;
    }
    for (int32_t k = 1; k <= m; ++k) {
      w.quake.TSHS(s.p3 + k - 1) = r.TDR(k);
      w.quake.TDFTEQ(s.p3 + k - 1) = r.DTAN(k);
    }
  }
  {
    ultape::AbutmentRecord r;
    const TapeStatus st = ultape::readAbutmentRecord(t, r, m);
    if (st != TapeStatus::Ok) {
      refuseRecord("ABUTMENT RECORD" + who, st);
      return false;
    }
    c.RXRAS(s.x) = r.F;
    c.SI(s.x) = r.SI;
    for (int32_t k = 1; k <= m; ++k) {
      w.base.RBMRRS(s.p3 + k - 1) = r.BASEM(k);
      w.base.RSRRSI(s.p3 + k - 1) = r.BASEV(k);
    }
    c.VDIL(s.x) = r.S0;
  }
  // The base value under the earthquake loads; 0 without their record.
  if (earthquake) c.VDEL(s.x) = w.quake.TSHS(s.p2) * c.RXRAS(s.x);
  if (rcb.ianal == 3) {
    ultape::BaseThrusts r;
    const TapeStatus st = ultape::readBaseThrusts(t, r, m);
    if (st != TapeStatus::Ok) {
      refuseRecord("BASE-THRUST RECORD" + who, st);
      return false;
    }
    for (int32_t k = 1; k <= m; ++k) w.TMRRSI(s.p3 + k - 1) = r.BASEH(k);
  }
  return true;
}

// The record counter is set before each write, so it names the record in progress. An analysis
// other than the complete one ends after record 6. In a complete one record 9 is written even
// without earthquake loads, and then holds zeros.
void writeRecords1To11(const Work& w, const tapes::Counts& c) {
  Tape& out = units::tape(rcb.l2);
  int32_t number = 1;
  runwords::recordCounter = number;
  reorg::writeFirstRecord(out);
  runwords::recordCounter = ++number;
  reorg::writeCantileverTables(out, w.cantilever, c);
  runwords::recordCounter = ++number;
  reorg::writeSquareTable(out, number, w.RDFTCN, c);
  runwords::recordCounter = ++number;
  reorg::writeSquareTable(out, number, w.RBM, c);
  runwords::recordCounter = ++number;
  reorg::writeInitialData(out, w.initial, c);
  runwords::recordCounter = ++number;
  reorg::writeBaseReactions(out, w.base, c);
  if (rcb.ianal != 3) return;
  runwords::recordCounter = ++number;
  reorg::writeTwistTables(out, w.twist, c);
  runwords::recordCounter = ++number;
  reorg::writeBaseThrusts(out, w.TMRRSI, c);
  runwords::recordCounter = ++number;
  reorg::writeEarthquakeData(out, w.quake, c);
  runwords::recordCounter = ++number;
  reorg::writeSquareTable(out, number, w.TDFTCN, c);
  runwords::recordCounter = ++number;
  reorg::writeSquareTable(out, number, w.WDFTCN, c);
}

}  // namespace

// With LD = 13 and x = 12 at the start, numbers 20, 21, 22 take 13, 14, 15; then 18, 17 take 12,
// 11. The counting relies on all cantilevers from 20 up coming before those below 20, since both
// sides continue from the same x.
int32_t cantileverIndex(int32_t number, int32_t x, int32_t ld, bool& rightStarted) {
  if (number >= 20) return x + 1;
  // Below the crown: the first takes LD - 1 whatever its number.
  if (!rightStarted) {
    rightStarted = true;
    return ld - 1;
  }
  return x - 1;
}

void DC0504(Work& w, NodeTables& nodes) {
  const int32_t ld = runwords::LD;
  Tape& t = units::tape(rcb.l1);
  TapeStatus st = ultape::findCantileverPart(t);
  if (st != TapeStatus::Ok) {
    refuseRecord(st == TapeStatus::Missing ? "CANTILEVER PART" : "ARCH PART", st);
    return;
  }
  ultape::CantileverControl header;
  st = ultape::readCantileverControl(t, header);
  // A foreign tape passes here so that its identification words can be listed further down.
  if (st != TapeStatus::Ok && st != TapeStatus::Foreign) {
    refuseRecord("HEADER RECORD OF THE CANTILEVER PART", st);
    return;
  }
  ultape::takeControlRecord(header);
  takeAbutmentConstants(w, header);
  UDATE(rcb.runDate.c);
  DPAGE(60);
  if (rcb.ianal == 1) {
    refuse("  IANAL=" + I(rcb.ianal, 2) +
           "WHICH INDICATES A CROWN ADJUSTMENT. THISJOB TERMINATED FOR LACK OF SUFFICIENT DATA.");
    return;
  }
  if (st == TapeStatus::Foreign) {
    printLine(" STOP NO 2 LINK 5 SUBROUTINE 4. THIS TAPE IS NOT 535. THIS TAPE IS IDENTIFIED AS");
    printIdentificationWords(header.IDCHK.data());
    rcb.status = 1;
    return;
  }

  Slot s;
  // The index starts one below LD, so the first cantilever from 20 up takes LD itself. The range
  // imin to imax starts empty, and imax still below LD after the loop means that none of those was
  // adjusted.
  s.x = ld - 1;
  int32_t imin = ld;
  int32_t imax = ld - 1;
  bool rightStarted = false;
  for (;;) {
    ultape::CantileverLead lead;
    st = ultape::readCantileverLead(t, lead);
    if (st != TapeStatus::Ok) {
      refuseRecord(
          lead.number > 0 ? "CONTROL RECORD OF " + cantileverName(lead.number) : "CANTILEVER CONTROL RECORD", st);
      return;
    }
    printLine(X(120) + I(lead.number, 3));
    if (w.IOC(2) != 0)
      printLine(" CANT.NO.=" + I(lead.number, 3) + " BASE CONTROL (0=FREE)=" + I(lead.based, 3) +
                " ADJUST CONTROL (1=DO ADJUST)=" + I(lead.adjusted, 3) + " NUMBER OF ARCH ELEVATIONS=," +
                I(lead.NREAL, 3) + " N+1-NAUG=" + I(lead.c, 3));
    if (lead.number == ultape::kClosingLead) break;
    // A cantilever that is not adjusted has only its abutment record and, in a complete analysis,
    // its base-thrust record to pass over. It takes no index and no packed places, so the tables
    // have no gaps.
    if (lead.adjusted == 0) {
      const int skip = rcb.ianal == 3 ? 2 : 1;
      for (int k = 0; k < skip; ++k)
        if (t.skipRecord() != TapeRead::Ok) {
          refuseRecord((k == 0 ? "ABUTMENT RECORD OF " : "BASE-THRUST RECORD OF ") + cantileverName(lead.number),
                       TapeStatus::Missing);
          return;
        }
      continue;
    }
    s.x = cantileverIndex(lead.number, s.x, ld, rightStarted);
    if (!fitsTables(lead, s, s.q2)) return;
    // Indexes move outward from the crown on both sides, so the last one stored is the outermost
    // of its side.
    if (lead.number < 20) {
      imin = s.x;
    } else {
      imax = s.x;
    }
    s.n = lead.NREAL;
    s.m = lead.c;
    // The lowest adjustment point is the base, so one less than their count is the number of
    // arches crossed.
    nodes.NODEC(1, s.x) = s.m - 1;
    nodes.NODEC(2, s.x) = lead.based;
    s.p1 = s.p2 + 1;
    s.p2 = s.p2 + s.n + 1;
    // MCTL1 is an offset: adjustment point k stands at MCTL1 + k. For example, NREAL = 7 and m = 6
    // on the first cantilever give points 1 to 8, MCTL1 = 2, p3 = 3 and square entries 1 to 36. A
    // second with NREAL = 6 and m = 5 takes points 9 to 15, MCTL1 = 10 and entries 37 to 61.
    nodes.MCTL1(s.x) = s.p2 - s.m;
    s.q1 = s.q2 + 1;
    s.q2 = s.q2 + s.m * s.m;
    s.p3 = s.p2 - s.m + 1;
    if (!readAdjusted(w, t, lead, s)) return;
    if (!sectionsUsable(w.cantilever, lead.number, s)) return;
    // Also an offset: entry k of the cantilever's square table stands at MCTL2 + k, which is 0 + k
    // for the first and 36 + k after a first table of 36.
    nodes.MCTL2(s.x) = s.q1 - 1;
  }
  if (imax < ld) {
    refuse(" THE CROWN CANTILEVER (20) DOES NOT TAKE PART IN THE ADJUSTMENT.");
    return;
  }
  // The limits and totals go into the run words before the records are written, since the counts
  // for the writers are formed without arguments.
  runwords::IMIN = imin;
  runwords::IMAX = imax;
  runwords::IDXM2 = s.q2;
  runwords::IDXM1 = s.p2;
  if (nodes.NODEC(1, ld) > kNodeArches) {
    refuse(" THE CROWN CANTILEVER CROSSES" + I(nodes.NODEC(1, ld), 3) + " ARCHES; LINK 5 TAKES AT MOST" +
           I(kNodeArches, 3) + ".");
    return;
  }

  numberCantileverNodes(nodes, imin, imax, ld);
  writeRecords1To11(w, tapes::countsOfRunControl());

  if (rcb.ianal == 3) {
    int32_t l = 0;
    // The left constants are dealt out five at a time from LD upward, so index 14 takes 6 to 10.
    // The right ones start at LD - 1 and go down, and only for a dam that is not symmetric.
    for (int32_t x = ld; x <= imax; ++x)
      for (int i = 1; i <= 5; ++i) nodes.CABUT(i, x) = w.CABUTL(++l);
    if (rcb.isym == 0) {
      l = 0;
      for (int32_t x = ld - 1; x >= imin; --x)
        for (int i = 1; i <= 5; ++i) nodes.CABUT(i, x) = w.CABUTR(++l);
    }
  }
  rcb.status = 0;
}

}  // namespace korva::link5
