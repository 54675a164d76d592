// The arch part of the unit-load tape: one writer and one reader per record.
#include "arch/unit_load_tape.h"

namespace korva::ultape {

namespace {

// Checked before a point count is used as a table length; a half with 0 points is refused as
// firmly as one above kMaxPoints.
bool pointsOk(int32_t n) { return n >= 1 && n <= kMaxPoints; }

// The next record, or why there is none.
Status fetch(Tape& t, RecordIn& rec) {
  // Any read result but Ok becomes Missing, so callers cannot tell the end of the tape from
  // another read failure.
  if (t.read(rec) != TapeRead::Ok) return Status::Missing;
  return Status::Ok;
}

// Called after the last field, so one test covers the whole record. On Short the caller's struct
// has already been assigned to and must not be used.
Status done(const RecordIn& rec) { return rec.ok() ? Status::Ok : Status::Short; }

template <int N>
void putText(RecordOut& out, const FText<N>& t) {
  // Exactly N characters go out, with no length before them, so getText must be called with the
  // same N.
  out.chars(std::string_view(t.c, N));
}

template <int N>
void getText(RecordIn& in, FText<N>& t) {
  std::string s = in.chars(N);
  t.setView(s.data(), s.size());
}

}  // namespace

const char* statusText(Status s) {
  switch (s) {
    case Status::Ok: return "READ";
    case Status::Missing: return "MISSING";
    case Status::Short: return "SHORT";
    case Status::OverLimit: return "BEYOND THE LIMITS";
  }
  return "UNKNOWN";
}

// A plain sum: the same ten words in another order give the same result.
int32_t JobHeader::idSum() const {
  int32_t s = 0;
  for (int k = 1; k <= 10; ++k) s += ICK414(k);
  return s;
}

// ---- Job header record ----

void writeJobHeader(Tape& t, const JobHeader& h) {
  // The order and type of the fields here are the record's layout; readJobHeader takes them in the
  // same sequence, so change both together.
  RecordOut out;
  out.ints(h.ICK414.data(), 10).i(h.problem);
  putText(out, h.damnam);
  putText(out, h.study);
  out.i(h.caseNumber);
  putText(out, h.runDate);
  out.i(h.noat).r(h.grtel).i(h.ianal).i(h.isym);
  putText(out, h.versionDate);
  out.r(h.wsel).r(h.tofcon).i(h.istage).i(h.mltlds).r(h.ucost).i(h.trouble);
  out.ints(h.icomm.data(), 15).reals(h.comm.data(), 15);
  t.write(out);
}

Status readJobHeader(Tape& t, JobHeader& h) {
  RecordIn in;
  // A missing record returns before any field of h is touched.
  if (Status s = fetch(t, in); s != Status::Ok) return s;
  in.ints(h.ICK414.data(), 10);
  h.problem = in.i();
  getText(in, h.damnam);
  getText(in, h.study);
  h.caseNumber = in.i();
  getText(in, h.runDate);
  h.noat = in.i();
  h.grtel = in.r();
  h.ianal = in.i();
  h.isym = in.i();
  getText(in, h.versionDate);
  h.wsel = in.r();
  h.tofcon = in.r();
  h.istage = in.i();
  h.mltlds = in.i();
  h.ucost = in.r();
  h.trouble = in.i();
  in.ints(h.icomm.data(), 15);
  in.reals(h.comm.data(), 15);
  return done(in);
}

// ---- Arch record ----

bool writeArchRecord(Tape& t, const ArchRecord& a, bool symmetric) {
  // Tested before anything is put out, so a refused arch leaves no partial record on the tape. NPR
  // is ignored for a symmetric arch.
  if (!pointsOk(a.NPL) || (!symmetric && !pointsOk(a.NPR))) return false;
  RecordOut out;
  out.i(a.arch).r(a.elevation).i(a.NLOAD).i(a.IVERTL).i(a.NPL);
  out.reals(a.STATNL.data(), a.NPL).reals(a.ZLROL.data(), a.NPL).reals(a.SECTL.data(), a.NPL);
  // The symmetry flag is not part of this record, so the reader must be given the same value. With
  // NPL = 5 a symmetric arch takes 5 + 15 + 4 = 24 values; with NPR = 4 a nonsymmetric one adds 2
  // + 12 + 4, making 42.
  if (!symmetric) {
    out.i(a.IVERTR).i(a.NPR);
    out.reals(a.STATNR.data(), a.NPR).reals(a.ZLROR.data(), a.NPR).reals(a.SECT.data(), a.NPR);
  }
  out.i(a.KWEDL).r(a.ALFAL).r(a.ANGWL).r(a.ARLSTL);
  if (!symmetric) out.i(a.KWEDR).r(a.ALFAR).r(a.ANGWR).r(a.ARLSTR);
  t.write(out);
  return true;
}

Status readArchRecord(Tape& t, ArchRecord& a, bool symmetric) {
  RecordIn in;
  if (Status s = fetch(t, in); s != Status::Ok) return s;
  a.arch = in.i();
  a.elevation = in.r();
  a.NLOAD = in.i();
  a.IVERTL = in.i();
  a.NPL = in.i();
  // The count must have been really read, and be in range, before it serves as a length for the
  // three tables below.
  if (!in.ok()) return Status::Short;
  if (!pointsOk(a.NPL)) return Status::OverLimit;
  in.reals(a.STATNL.data(), a.NPL);
  in.reals(a.ZLROL.data(), a.NPL);
  in.reals(a.SECTL.data(), a.NPL);
  if (!symmetric) {
    a.IVERTR = in.i();
    a.NPR = in.i();
    if (!in.ok()) return Status::Short;
    if (!pointsOk(a.NPR)) return Status::OverLimit;
    in.reals(a.STATNR.data(), a.NPR);
    in.reals(a.ZLROR.data(), a.NPR);
    in.reals(a.SECT.data(), a.NPR);
  }
  a.KWEDL = in.i();
  a.ALFAL = in.r();
  a.ANGWL = in.r();
  a.ARLSTL = in.r();
  if (!symmetric) {
    a.KWEDR = in.i();
    a.ALFAR = in.r();
    a.ANGWR = in.r();
    a.ARLSTR = in.r();
  }
  return done(in);
}

// ---- Load header and load data records ----

void writeLoadHeader(Tape& t, const LoadHeader& h) {
  RecordOut out;
  out.i(h.LC).i(h.LN).i(h.LT).r(h.LSTAT);
  t.write(out);
}

Status readLoadHeader(Tape& t, LoadHeader& h) {
  RecordIn in;
  if (Status s = fetch(t, in); s != Status::Ok) return s;
  h.LC = in.i();
  h.LN = in.i();
  h.LT = in.i();
  h.LSTAT = in.r();
  return done(in);
}

bool writeLoadData(Tape& t, const LoadData& d, int32_t NPL, int32_t NPR, bool symmetric) {
  if (!pointsOk(NPL) || (!symmetric && !pointsOk(NPR))) return false;
  RecordOut out;
  // The deflections go out as D2, D3, D1, not in number order. With NPL = 5 and NPR = 4 the record
  // holds 30 + 24 = 54 values.
  for (const PointValues* p : {&d.ZML, &d.ZHL, &d.ZVL, &d.D2L, &d.D3L, &d.D1L}) out.reals(p->data(), NPL);
  if (!symmetric)
    for (const PointValues* p : {&d.ZMR, &d.ZHR, &d.ZVR, &d.D2R, &d.D3R, &d.D1R}) out.reals(p->data(), NPR);
  t.write(out);
  return true;
}

Status readLoadData(Tape& t, LoadData& d, int32_t NPL, int32_t NPR, bool symmetric) {
  // The record carries no counts; they come from the caller and must match those written. A bad
  // count returns before the fetch, so the tape does not move.
  if (!pointsOk(NPL) || (!symmetric && !pointsOk(NPR))) return Status::OverLimit;
  RecordIn in;
  if (Status s = fetch(t, in); s != Status::Ok) return s;
  for (PointValues* p : {&d.ZML, &d.ZHL, &d.ZVL, &d.D2L, &d.D3L, &d.D1L}) in.reals(p->data(), NPL);
  if (!symmetric)
    for (PointValues* p : {&d.ZMR, &d.ZHR, &d.ZVR, &d.D2R, &d.D3R, &d.D1R}) in.reals(p->data(), NPR);
  return done(in);
}

// ---- Trailers ----

void writeEndOfJob(Tape& t, const EndOfJob& e) {
  RecordOut out;
  // The marker must stay first, because skipToCantileverPart recognises this record by its first
  // word.
  out.i(e.marker).i(e.ianal).i(e.iside).r(e.wsel);
  t.write(out);
}

Status readEndOfJob(Tape& t, EndOfJob& e) {
  RecordIn in;
  if (Status s = fetch(t, in); s != Status::Ok) return s;
  e.marker = in.i();
  e.ianal = in.i();
  e.iside = in.i();
  e.wsel = in.r();
  return done(in);
}

void writeTotals(Tape& t, const Totals& s) {
  RecordOut out;
  out.i(s.loads).r(s.executeTime).i(s.itemp2).i(s.itemp3).i(s.itemp5).i(s.trouble);
  // Both tables are written at their full fixed length, whatever the value of loads.
  out.reals(s.STL02.data(), kTotalsSlots).reals(s.STL03.data(), kTotalsSlots);
  out.i(s.commCount).r(s.clockWord);
  t.write(out);
}

Status readTotals(Tape& t, Totals& s) {
  RecordIn in;
  if (Status st = fetch(t, in); st != Status::Ok) return st;
  s.loads = in.i();
  s.executeTime = in.r();
  s.itemp2 = in.i();
  s.itemp3 = in.i();
  s.itemp5 = in.i();
  s.trouble = in.i();
  in.reals(s.STL02.data(), kTotalsSlots);
  in.reals(s.STL03.data(), kTotalsSlots);
  s.commCount = in.i();
  s.clockWord = in.r();
  return done(in);
}

// ---- Finding the end of the arch part ----

Status readFirstWord(Tape& t, int32_t& word) {
  // Fetches a whole record but decodes one integer, so the next read starts at the following
  // record.
  RecordIn in;
  if (Status s = fetch(t, in); s != Status::Ok) return s;
  word = in.i();
  return done(in);
}

Status skipToCantileverPart(Tape& t, Totals& s) {
  for (;;) {
    int32_t word = 0;
    Status st = readFirstWord(t, word);
    // Missing is the way out when no end-of-job record turns up; a Short record is merely passed
    // over.
    if (st == Status::Missing) return st;
    // The totals must directly follow the end-of-job record. For arch, load header, load data, end
    // of job, totals, the loop takes four records and readTotals the fifth.
    if (st == Status::Ok && word == kEndOfJob) return readTotals(t, s);
  }
}

}  // namespace korva::ultape
