// The cantilever part of the unit-load tape: one layout per record, for its
// writer and its reader, and the reading rule that finds the part behind
// the arch jobs.
#include "tapes/cantilever_part.h"

#include "tapes/block_items.h"

namespace korva::ultape {

namespace {

using tapes::get;
using tapes::put;

// The count is that of the lead record's MREAL(), NREAL + 1, so NREAL may run from 0 to 16.
bool elevationsOk(int32_t m) { return m >= 1 && m <= kMaxRealElevations; }
bool loadPointsOk(int32_t n) { return n >= 1 && n <= kMaxLoadPoints; }

// Entries first..first+n-1 of a table, as one item.
template <int N>
void stretch(tapes::Put& io, const FArray<float, N>& a, int first, int n) {
  // The last entry reached is first - 1 + n: for first = 6 and n = 55 that is 60, exactly the size
  // of CABUTL.
  tapes::room(first - 1 + n, N);
  // Tables count from 1 and the pointer from 0, so entry 6 lies at data() + 5.
  io.r.reals(a.data() + first - 1, n);
}
// The overload is picked by the type of io, which lets controlItems name a stretch once and serve
// both directions.
template <int N>
void stretch(tapes::Get& io, FArray<float, N>& a, int first, int n) {
  tapes::room(first - 1 + n, N);
  io.r.reals(a.data() + first - 1, n);
}

// ---- Layouts ----

template <class IO, class R>
void controlItems(IO& io, R& r) {
  io(r.EC);
  // CABUTL is one table in memory but two items on the record: entries 1 to 5 here, and entries 6
  // to 60 only after ten other items.
  stretch(io, r.CABUTL, 1, 5);
  io(r.ianal);
  io(r.isym);
  io(r.zmuc);
  io(r.study);
  io(r.caseNumber);
  io(r.problem);
  io(r.earthquake);
  io(r.damnam);
  io(r.runDate);
  io(r.reserved);
  stretch(io, r.CABUTL, 6, 55);
  io(r.CABUTR);
  // The position is part of the format. The items before it take 102 bytes up to the reserved
  // pair, then 220 for the rest of CABUTL and 220 for CABUTR, which gives the offset 542. An item
  // added or moved above would shift the identification words.
  io(r.IDCHK);
  io(r.wsel);
  io(r.mltlds);
  io(r.rockModulus);
  io(r.rockPoisson);
  io(r.versionDate);
  io(r.istage);
  io(r.ucost);
  io(r.icomm);
  io(r.comm);
  io(r.itemp2);
  io(r.itemp3);
  io(r.itemp5);
  io(r.tofcon);
  io(r.grtel);
}

template <class IO, class R>
void leadItems(IO& io, R& r) {
  io(r.number);
  io(r.based);
  io(r.adjusted);
  io(r.NREAL);
  io(r.c);
}

template <class IO, class R>
void geometryItems(IO& io, R& r, int32_t m) {
  // The order in the braces is the order on the tape, so changing it changes the format for writer
  // and reader alike.
  for (auto* a : {&r.ZI1, &r.A, &r.ZLG1, &r.T, &r.BETA, &r.UTAN, &r.DTANG, &r.ELEV, &r.ZLG2, &r.ZI2, &r.T2, &r.T3})
    io(*a, m);
}

template <class IO, class R>
void radialItems(IO& io, R& r, int32_t n) {
  // The tables are packed with a stride of n, not of 13: for n = 5 the first 25 entries are used
  // and unit load 2 starts at entry 6. At n = 13 the 169 values fill the table.
  for (auto* a : {&r.TDR, &r.TM, &r.TV}) io(*a, n * n);
}

template <class IO, class R>
void tangentialItems(IO& io, R& r, int32_t n) {
  for (auto* a : {&r.TDTAN, &r.TDTST, &r.TTECC, &r.TH}) io(*a, n * n);
}

template <class IO, class R>
void initialItems(IO& io, R& r, int32_t n, int32_t m) {
  // The deflections go by load point and the other four lists by real elevation, so n = 5 and m =
  // 8 give 5 + 32 = 37 values.
  io(r.DR, n);
  for (auto* a : {&r.TW, &r.ZMC, &r.P, &r.PD}) io(*a, m);
}

template <class IO, class R>
void earthquakeItems(IO& io, R& r, int32_t n) {
  io(r.TDR, n);
  io(r.DTAN, n);
}

template <class IO, class R>
void abutmentItems(IO& io, R& r, int32_t c) {
  // Eleven single values come before the two lists and four after them, which makes 15 + 2c
  // values, or 25 for c = 5.
  for (auto* v : {&r.ZI, &r.A, &r.ZLG, &r.T, &r.BETA, &r.F, &r.SI, &r.UTAN, &r.DTANG, &r.TW, &r.ZMC}) io(*v);
  io(r.BASEM, c);
  io(r.BASEV, c);
  for (auto* v : {&r.ELEV, &r.S0, &r.ZI2, &r.ZLG2}) io(*v);
}

template <class IO, class R>
void thrustItems(IO& io, R& r, int32_t c) {
  io(r.BASEH, c);
}

}  // namespace

int32_t CantileverControl::idSum() const { return tapes::wordSum(IDCHK); }

// ---- Control record ----

void writeCantileverControl(Tape& t, const CantileverControl& r) {
  put(t, [&](auto& io) { controlItems(io, r); });
}

TapeStatus readCantileverControl(Tape& t, CantileverControl& r) {
  const TapeStatus s = get(t, [&](auto& io) { controlItems(io, r); });
  // The identification is judged only after a whole read. A missing or short record keeps its own
  // status, since the words in IDCHK need not have come from it.
  return s == TapeStatus::Ok && r.idSum() != kCantileverIdSum ? TapeStatus::Foreign : s;
}

// ---- Lead record ----

bool writeCantileverLead(Tape& t, const CantileverLead& r) {
  // The closing lead is written whatever its counts are, because no geometry or load record
  // follows from them.
  if (r.number != kClosingLead && (!elevationsOk(r.MREAL()) || !loadPointsOk(r.c))) return false;
  put(t, [&](auto& io) { leadItems(io, r); });
  return true;
}

TapeStatus readCantileverLead(Tape& t, CantileverLead& r) {
  const TapeStatus s = get(t, [&](auto& io) { leadItems(io, r); });
  if (s != TapeStatus::Ok || r.number == kClosingLead) return s;
  // These counts size the reads of the records that follow, so they are checked here before a
  // caller can use them.
  return elevationsOk(r.MREAL()) && loadPointsOk(r.c) ? s : TapeStatus::OverLimit;
}

// ---- Geometry record ----

bool writeCantileverGeometry(Tape& t, const CantileverGeometry& r, int32_t MREAL) {
  if (!elevationsOk(MREAL)) return false;
  put(t, [&](auto& io) { geometryItems(io, r, MREAL); });
  return true;
}

TapeStatus readCantileverGeometry(Tape& t, CantileverGeometry& r, int32_t MREAL) {
  // A refused count returns before the tape is touched, so the record is still the next one to be
  // read.
  if (!elevationsOk(MREAL)) return TapeStatus::OverLimit;
  return get(t, [&](auto& io) { geometryItems(io, r, MREAL); });
}

// ---- Unit-load records ----

bool writeRadialUnitLoads(Tape& t, const RadialUnitLoads& r, int32_t n) {
  if (!loadPointsOk(n)) return false;
  put(t, [&](auto& io) { radialItems(io, r, n); });
  return true;
}

TapeStatus readRadialUnitLoads(Tape& t, RadialUnitLoads& r, int32_t n) {
  if (!loadPointsOk(n)) return TapeStatus::OverLimit;
  return get(t, [&](auto& io) { radialItems(io, r, n); });
}

bool writeTangentialUnitLoads(Tape& t, const TangentialUnitLoads& r, int32_t n) {
  if (!loadPointsOk(n)) return false;
  put(t, [&](auto& io) { tangentialItems(io, r, n); });
  return true;
}

TapeStatus readTangentialUnitLoads(Tape& t, TangentialUnitLoads& r, int32_t n) {
  if (!loadPointsOk(n)) return TapeStatus::OverLimit;
  return get(t, [&](auto& io) { tangentialItems(io, r, n); });
}

// ---- Initial-load and earthquake records ----

bool writeInitialLoads(Tape& t, const InitialLoads& r, int32_t n, int32_t MREAL) {
  // Both counts must pass, since the record mixes lists of the two lengths.
  if (!loadPointsOk(n) || !elevationsOk(MREAL)) return false;
  put(t, [&](auto& io) { initialItems(io, r, n, MREAL); });
  return true;
}

TapeStatus readInitialLoads(Tape& t, InitialLoads& r, int32_t n, int32_t MREAL) {
  if (!loadPointsOk(n) || !elevationsOk(MREAL)) return TapeStatus::OverLimit;
  return get(t, [&](auto& io) { initialItems(io, r, n, MREAL); });
}

bool writeEarthquakeLoads(Tape& t, const EarthquakeLoads& r, int32_t n) {
  if (!loadPointsOk(n)) return false;
  put(t, [&](auto& io) { earthquakeItems(io, r, n); });
  return true;
}

TapeStatus readEarthquakeLoads(Tape& t, EarthquakeLoads& r, int32_t n) {
  if (!loadPointsOk(n)) return TapeStatus::OverLimit;
  return get(t, [&](auto& io) { earthquakeItems(io, r, n); });
}

// ---- Abutment and base-thrust records ----

bool writeAbutmentRecord(Tape& t, const AbutmentRecord& r, int32_t c) {
  // The caller passes c of the lead record, which is at least 1 even when the cantilever has no
  // load point.
  if (!loadPointsOk(c)) return false;
  put(t, [&](auto& io) { abutmentItems(io, r, c); });
  return true;
}

TapeStatus readAbutmentRecord(Tape& t, AbutmentRecord& r, int32_t c) {
  if (!loadPointsOk(c)) return TapeStatus::OverLimit;
  return get(t, [&](auto& io) { abutmentItems(io, r, c); });
}

bool writeBaseThrusts(Tape& t, const BaseThrusts& r, int32_t c) {
  if (!loadPointsOk(c)) return false;
  put(t, [&](auto& io) { thrustItems(io, r, c); });
  return true;
}

TapeStatus readBaseThrusts(Tape& t, BaseThrusts& r, int32_t c) {
  if (!loadPointsOk(c)) return TapeStatus::OverLimit;
  return get(t, [&](auto& io) { thrustItems(io, r, c); });
}

// ---- Finding the cantilever part ----

TapeStatus findCantileverPart(Tape& t) {
  // Each pass looks at the first record of a job and, if it is one, moves the tape behind that
  // whole job. The loop ends at the first record that is not a job header, or on a failure.
  for (;;) {
    int32_t first = 0;
    const TapeStatus s = readFirstWord(t, first);
    if (s == TapeStatus::Missing) return s;
    // A record too short to give a first word is also taken as the start of the part; reading the
    // control record then reports what is wrong with it.
    if (s != TapeStatus::Ok || first != kJobIdWord) {
      // The look at the first word consumed the record, so the tape steps back for the caller to
      // read it whole.
      t.backspace();
      return TapeStatus::Ok;
    }
    // A job header: its problem number follows the ten identification words.
    t.backspace();
    JobHeader h;
    // Foreign is let through because the first word has already shown this to be a job header, and
    // only its problem number is needed here.
    if (const TapeStatus hs = readJobHeader(t, h); hs != TapeStatus::Ok && hs != TapeStatus::Foreign) return hs;
    // Such a job has no records behind its header, so the tape already stands at the next job or
    // at the part. Skipping on from here would run into records that belong to them.
    if (h.problem == 9999 || h.problem == 9898) continue;
    Totals totals;
    // The totals are read only to get past the job and are dropped.
    if (const TapeStatus js = skipToCantileverPart(t, totals); js != TapeStatus::Ok) return js;
  }
}

// ---- The control record and the run control block ----

namespace {

// The items of the control record that link 5 takes back into the block.
template <class F, class R>
void controlBlockItems(F f, R& r) {
  // This list runs in both directions: an item added here is both written by controlRecordOf and
  // taken back by takeControlRecord. Items that must go one way only are kept out of it.
  tapes::problemItems(f, r);
  f(r.EC, rcb.ec);
  f(r.ianal, rcb.ianal);
  f(r.isym, rcb.isym);
  f(r.zmuc, rcb.zmuc);
  f(r.wsel, runwords::WSEL);
  f(r.mltlds, runwords::MLTLDS);
  f(r.rockModulus, rcb.rockModulus);
  f(r.rockPoisson, rcb.rockPoisson);
  f(r.versionDate, rcb.versionDate);
  f(r.istage, runwords::ISTAGE);
  f(r.ucost, rcb.ucost);
}

}  // namespace

CantileverControl controlRecordOf() {
  CantileverControl r;
  r.IDCHK.fill(kCantileverIdWord);
  controlBlockItems(tapes::toRecord, r);
  // The comment items, and the five words set below, go out to the record only; the block keeps
  // its own values when a record is taken back.
  tapes::commentItems(tapes::toRecord, r);
  r.itemp2 = rcb.itemp2;
  r.itemp3 = rcb.itemp3;
  r.itemp5 = rcb.itemp5;
  r.tofcon = runwords::TOFCON;
  r.grtel = runwords::GRTEL;
  return r;
}

void takeControlRecord(const CantileverControl& r) {
  controlBlockItems(tapes::fromRecord, r);
  // The flag stands outside the shared list because controlRecordOf leaves it to its caller, while
  // the block takes it from the record.
  runwords::ITANG = r.earthquake;
}

}  // namespace korva::ultape
