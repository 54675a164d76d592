// The arch part of the unit-load tape: one layout per record, for its
// writer and its reader.
#include "tapes/unit_load_tape.h"

#include <initializer_list>

#include "tapes/block_items.h"

namespace korva::ultape {

namespace {

using tapes::get;
using tapes::put;

// Both ends count: 1 and 19 pass, 0 and 20 do not.
bool pointsOk(int32_t n) { return n >= 1 && n <= kMaxPoints; }

// ---- Layouts ----

template <class IO, class R>
void jobHeaderItems(IO& io, R& h) {
  // Four texts of 30, 4, 12 and 12 bytes and 52 words of 4 bytes make 58 + 208 = 266 bytes. The
  // order differs from that of the terminal record, so the two lists cannot be exchanged.
  io(h.ICK414);
  io(h.problem);
  io(h.damnam);
  io(h.study);
  io(h.caseNumber);
  io(h.runDate);
  io(h.noat);
  io(h.grtel);
  io(h.ianal);
  io(h.isym);
  io(h.versionDate);
  io(h.wsel);
  io(h.tofcon);
  io(h.istage);
  io(h.mltlds);
  io(h.ucost);
  io(h.trouble);
  io(h.icomm);
  io(h.comm);
}

// The half-arch words of one half: IVERT, NP, then NP stations, ZLRO and
// SECT values.
template <class IO, class I, class P>
void halfItems(IO& io, I& IVERT, I& NP, P& STATN, P& ZLRO, P& SECT) {
  io(IVERT);
  io(NP);
  // NP sizes the three transfers below into arrays of 19, so it must be tested first.
  if (!io.within(NP, 1, kMaxPoints)) return;
  io(STATN, NP);
  io(ZLRO, NP);
  io(SECT, NP);
}

// The left half, the right half, then the wedge words of each side. A symmetric record with NPL =
// 7 has 3 + 2 + 21 + 4 = 30 words.
template <class IO, class R>
void archRecordItems(IO& io, R& a, bool symmetric) {
  io(a.arch);
  io(a.elevation);
  io(a.NLOAD);
  halfItems(io, a.IVERTL, a.NPL, a.STATNL, a.ZLROL, a.SECTL);
  // The return inside halfItems leaves only that function. The test is repeated here so that a bad
  // count also ends this record, instead of the next items being taken from the wrong place.
  if (!io.within(a.NPL, 1, kMaxPoints)) return;
  if (!symmetric) {
    halfItems(io, a.IVERTR, a.NPR, a.STATNR, a.ZLROR, a.SECT);
    if (!io.within(a.NPR, 1, kMaxPoints)) return;
  }
  io(a.KWEDL);
  io(a.ALFAL);
  io(a.ANGWL);
  io(a.ARLSTL);
  if (!symmetric) {
    io(a.KWEDR);
    io(a.ALFAR);
    io(a.ANGWR);
    io(a.ARLSTR);
  }
}

template <class IO, class R>
void loadHeaderItems(IO& io, R& h) {
  io(h.LC);
  io(h.LN);
  io(h.LT);
  io(h.LSTAT);
}

// The record does not carry its point counts: NPL and NPR must be those of the arch record before
// it. The deflections stand in the order D2, D3, D1. With NPL = 10 and NPR = 9 there are 60 + 54 =
// 114 values.
template <class IO, class R>
void loadDataItems(IO& io, R& d, int32_t NPL, int32_t NPR, bool symmetric) {
  for (auto* p : {&d.ZML, &d.ZHL, &d.ZVL, &d.D2L, &d.D3L, &d.D1L}) io(*p, NPL);
  if (!symmetric)
    for (auto* p : {&d.ZMR, &d.ZHR, &d.ZVR, &d.D2R, &d.D3R, &d.D1R}) io(*p, NPR);
}

template <class IO, class R>
void endOfJobItems(IO& io, R& e) {
  io(e.marker);
  io(e.ianal);
  io(e.iside);
  io(e.wsel);
}

template <class IO, class R>
void totalsItems(IO& io, R& s) {
  io(s.loads);
  io(s.executeTime);
  io(s.itemp2);
  io(s.itemp3);
  io(s.itemp5);
  io(s.trouble);
  io(s.STL02);
  io(s.STL03);
  io(s.commCount);
  io(s.clockWord);
}

}  // namespace

// Ten words of 545 add up to 5450, the value readJobHeader compares with.
int32_t JobHeader::idSum() const { return tapes::wordSum(ICK414); }

// ---- Job header record ----

void writeJobHeader(Tape& t, const JobHeader& h) {
  put(t, [&](auto& io) { jobHeaderItems(io, h); });
}

TapeStatus readJobHeader(Tape& t, JobHeader& h) {
  const TapeStatus s = get(t, [&](auto& io) { jobHeaderItems(io, h); });
  // The sum is tested only when the read was complete; any other status goes back unchanged.
  return s == TapeStatus::Ok && h.idSum() != kJobIdSum ? TapeStatus::Foreign : s;
}

// ---- Arch record ----

bool writeArchRecord(Tape& t, const ArchRecord& a, bool symmetric) {
  // NPR is not looked at for a symmetric dam, so it may be left at 0.
  if (!pointsOk(a.NPL) || (!symmetric && !pointsOk(a.NPR))) return false;
  put(t, [&](auto& io) { archRecordItems(io, a, symmetric); });
  return true;
}

TapeStatus readArchRecord(Tape& t, ArchRecord& a, bool symmetric) {
  return get(t, [&](auto& io) { archRecordItems(io, a, symmetric); });
}

// ---- Load header and load data records ----

void writeLoadHeader(Tape& t, const LoadHeader& h) {
  put(t, [&](auto& io) { loadHeaderItems(io, h); });
}

TapeStatus readLoadHeader(Tape& t, LoadHeader& h) {
  return get(t, [&](auto& io) { loadHeaderItems(io, h); });
}

bool writeLoadData(Tape& t, const LoadData& d, int32_t NPL, int32_t NPR, bool symmetric) {
  if (!pointsOk(NPL) || (!symmetric && !pointsOk(NPR))) return false;
  put(t, [&](auto& io) { loadDataItems(io, d, NPL, NPR, symmetric); });
  return true;
}

TapeStatus readLoadData(Tape& t, LoadData& d, int32_t NPL, int32_t NPR, bool symmetric) {
  // The counts are arguments, not items of the record, so they are tested before the read, and
  // OverLimit from here leaves the tape where it was.
  if (!pointsOk(NPL) || (!symmetric && !pointsOk(NPR))) return TapeStatus::OverLimit;
  return get(t, [&](auto& io) { loadDataItems(io, d, NPL, NPR, symmetric); });
}

// ---- Trailers ----

void writeEndOfJob(Tape& t, const EndOfJob& e) {
  put(t, [&](auto& io) { endOfJobItems(io, e); });
}

TapeStatus readEndOfJob(Tape& t, EndOfJob& e) {
  const TapeStatus s = get(t, [&](auto& io) { endOfJobItems(io, e); });
  return s == TapeStatus::Ok && e.marker != kEndOfJob ? TapeStatus::Foreign : s;
}

void writeTotals(Tape& t, const Totals& s) {
  put(t, [&](auto& io) { totalsItems(io, s); });
}

TapeStatus readTotals(Tape& t, Totals& s) {
  return get(t, [&](auto& io) { totalsItems(io, s); });
}

// ---- Finding the end of the arch part ----

TapeStatus readFirstWord(Tape& t, int32_t& word) {
  return get(t, [&](auto& io) { io(word); });
}

// Looks at one word per record. An arch record begins with an arch number and a load header with 1
// to 4, so neither is taken for 99999. A load data record begins with a moment, whose bits would
// match only for a real near 1.4E-40.
TapeStatus skipToCantileverPart(Tape& t, Totals& s) {
  for (;;) {
    int32_t word = 0;
    TapeStatus st = readFirstWord(t, word);
    // Missing is the only status that ends the search. A record too short to give a word is passed
    // over like any other without the mark.
    if (st == TapeStatus::Missing) return st;
    // readFirstWord has already used up the trailer, so the totals are the next record.
    if (st == TapeStatus::Ok && word == kEndOfJob) return readTotals(t, s);
  }
}

// ---- The job header and the run control block ----

namespace {

// The items of the job header that a condition takes back into the block.
template <class F, class R>
void jobHeaderBlockItems(F f, R& h) {
  // Only what may flow both ways belongs in this list: an item added here is also written into the
  // block by takeJobHeader.
  f(h.problem, rcb.problem);
  tapes::studyItems(f, h);
  f(h.grtel, runwords::GRTEL);
  f(h.wsel, runwords::WSEL);
  f(h.tofcon, runwords::TOFCON);
}

}  // namespace

JobHeader jobHeaderOf() {
  JobHeader h;
  // Without the ten marks idSum would be 0 and readJobHeader would answer Foreign.
  h.ICK414.fill(kJobIdWord);
  jobHeaderBlockItems(tapes::toRecord, h);
  // These go to the header only. They stay out of the shared list so that an additional loading
  // condition keeps the block's own run date, arch count and analysis words.
  h.runDate = rcb.runDate;
  h.noat = runwords::NOAT;
  h.ianal = rcb.ianal;
  h.isym = rcb.isym;
  h.versionDate = rcb.versionDate;
  h.istage = runwords::ISTAGE;
  h.mltlds = runwords::MLTLDS;
  h.ucost = rcb.ucost;
  tapes::commentItems(tapes::toRecord, h);
  return h;
}

void takeJobHeader(const JobHeader& h) { jobHeaderBlockItems(tapes::fromRecord, h); }

}  // namespace korva::ultape
