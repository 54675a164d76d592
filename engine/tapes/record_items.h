// What every tape's records have in common: the read status, and the item
// lists that describe a record's layout once for both its writer and its
// reader.
//
// A record's layout is one function template over an item visitor:
//
//   template <class IO, class R>
//   void loadHeaderItems(IO& io, R& h) {
//     io(h.LC);
//     io(h.LN);
//     io(h.LT);
//     io(h.LSTAT);
//   }
//   void writeLoadHeader(Tape& t, const LoadHeader& h) {
//     tapes::put(t, [&](auto& io) { loadHeaderItems(io, h); });
//   }
//   TapeStatus readLoadHeader(Tape& t, LoadHeader& h) {
//     return tapes::get(t, [&](auto& io) { loadHeaderItems(io, h); });
//   }
//
// An item is an int32_t, a float, an FText (its characters) or the first n
// entries of an FArray (all of them when n is left out); a double-precision
// real takes two words. A count that the
// record itself carries is checked with io.within(n, lo, hi) before the
// items it counts: the writer has checked it already (always true), the
// reader stops and reports the record beyond the limits.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "common/farray.h"
#include "common/tape.h"

namespace korva {

// The outcome of reading one record.
enum class TapeStatus {
  Ok,         // the record was read whole
  Missing,    // an end-of-file mark or the end of the tape stood there
  Short,      // the record holds fewer items than its layout
  OverLimit,  // a count of the record is beyond what the tape carries
  Foreign,    // the record is of another kind: its mark words are not this record's
};

// Upper-case words for a status, for the readers' messages.
const char* statusText(TapeStatus s);

namespace tapes {

// A count of items within a table of N entries (the counts are checked
// against the tape's limits before a record is written or read; this is
// the last guard of the tables).
inline int room(int n, int N) {
  if (n < 0 || n > N) tableOverrun("TAPE RECORD ITEMS", n, N);
  return n;
}

// The writer's visitor: appends each item to the record.
struct Put {
  RecordOut& r;
  void operator()(int32_t v) { r.i(v); }
  void operator()(float v) { r.r(v); }
  template <int N>
  void operator()(const FText<N>& t) {
    r.chars(std::string_view(t.c, N));
  }
  template <int N>
  void operator()(const FArray<int32_t, N>& a, int n = N) {
    r.ints(a.data(), room(n, N));
  }
  template <int N>
  void operator()(const FArray<float, N>& a, int n = N) {
    r.reals(a.data(), room(n, N));
  }
  template <int N>
  void operator()(const FArray<double, N>& a, int n = N) {
    r.doubles(a.data(), room(n, N));
  }
  // n values from p: a stretch of a larger table, or a whole table.
  void span(const float* p, int n) { r.reals(p, n); }
  void span(const double* p, int n) { r.doubles(p, n); }
  void span(const int32_t* p, int n) { r.ints(p, n); }
  // A run-control word, its bits as they stand.
  void word(const Word32& w) { r.i(w.i()); }
  bool within(int32_t, int, int) { return true; }
};

// The reader's visitor: takes each item from the record.
struct Get {
  RecordIn& r;
  TapeStatus fault = TapeStatus::Ok;
  void operator()(int32_t& v) { v = r.i(); }
  void operator()(float& v) { v = r.r(); }
  template <int N>
  void operator()(FText<N>& t) {
    std::string s = r.chars(N);
    t.setView(s.data(), s.size());
  }
  template <int N>
  void operator()(FArray<int32_t, N>& a, int n = N) {
    r.ints(a.data(), room(n, N));
  }
  template <int N>
  void operator()(FArray<float, N>& a, int n = N) {
    r.reals(a.data(), room(n, N));
  }
  template <int N>
  void operator()(FArray<double, N>& a, int n = N) {
    r.doubles(a.data(), room(n, N));
  }
  void span(float* p, int n) { r.reals(p, n); }
  void span(double* p, int n) { r.doubles(p, n); }
  void span(int32_t* p, int n) { r.ints(p, n); }
  void word(Word32& w) { w.setI(r.i()); }
  // False (the items function returns) when the record ended before the
  // count or the count is outside lo..hi.
  bool within(int32_t n, int lo, int hi) {
    if (!r.ok()) return false;
    if (n < lo || n > hi) {
      fault = TapeStatus::OverLimit;
      return false;
    }
    return true;
  }
};

// Writes one record from its item list.
template <class Items>
void put(Tape& t, Items&& items) {
  RecordOut rec;
  Put io{rec};
  items(io);
  t.write(rec);
}

// Reads one record into its item list: Missing at an end-of-file mark or
// the end of the tape, Short when the record ends before its items.
template <class Items>
TapeStatus get(Tape& t, Items&& items) {
  RecordIn rec;
  if (t.read(rec) != TapeRead::Ok) return TapeStatus::Missing;
  Get io{rec};
  items(io);
  if (!rec.ok()) return TapeStatus::Short;
  return io.fault;
}

// Ten identification words: their sum, as the readers check it. The sum
// wraps around at 32 bits, so that the words of another tape's record (a
// real or a count where an identification word belongs) give a sum that is
// refused rather than an overflow.
inline int32_t wordSum(const FArray<int32_t, 10>& words) {
  uint32_t s = 0;
  for (int k = 1; k <= 10; ++k) s += (uint32_t)words(k);
  return (int32_t)s;
}

}  // namespace tapes
}  // namespace korva
