// Tapes: unformatted records and end-of-file marks, held in memory; the
// tapes kept between runs are loaded from and saved to their fort.N file.
#include "common/tape.h"

#include <bit>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <limits>

#include "common/kept_files.h"

namespace korva {

namespace {

// Room for n more bytes at the end of the record, returned for writing.
uint8_t* grow(std::vector<uint8_t>& b, size_t n) {
  const size_t at = b.size();
  b.resize(at + n);
  return b.data() + at;
}

// A word in the record's byte order, the low byte first.
void storeWord(uint8_t* p, uint32_t w) {
  p[0] = (uint8_t)(w & 0xFFu);
  p[1] = (uint8_t)((w >> 8) & 0xFFu);
  p[2] = (uint8_t)((w >> 16) & 0xFFu);
  p[3] = (uint8_t)((w >> 24) & 0xFFu);
}

void putWord(std::vector<uint8_t>& b, uint32_t w) { storeWord(grow(b, 4), w); }

uint32_t getWord(const uint8_t* p) {
  return (uint32_t)p[0] | ((uint32_t)p[1] << 8) | ((uint32_t)p[2] << 16) | ((uint32_t)p[3] << 24);
}

// In the kept file a record stands between two copies of its byte count;
// an end-of-file mark is the count -1 twice with no bytes.
constexpr int32_t kMarkCount = -1;

}  // namespace

// ---- RecordOut ----

RecordOut& RecordOut::i(int32_t v) {
  putWord(b_, (uint32_t)v);
  return *this;
}

RecordOut& RecordOut::r(float v) {
  putWord(b_, std::bit_cast<uint32_t>(v));
  return *this;
}

RecordOut& RecordOut::chars(std::string_view s) {
  b_.insert(b_.end(), s.begin(), s.end());
  return *this;
}

// The tables are written in one piece: the record grows once for all of them.
RecordOut& RecordOut::ints(const int32_t* v, int n) {
  if (n <= 0) return *this;
  uint8_t* p = grow(b_, 4 * (size_t)n);
  for (int k = 0; k < n; ++k) storeWord(p + 4 * k, (uint32_t)v[k]);
  return *this;
}

RecordOut& RecordOut::reals(const float* v, int n) {
  if (n <= 0) return *this;
  uint8_t* p = grow(b_, 4 * (size_t)n);
  for (int k = 0; k < n; ++k) storeWord(p + 4 * k, std::bit_cast<uint32_t>(v[k]));
  return *this;
}

RecordOut& RecordOut::doubles(const double* v, int n) {
  if (n <= 0) return *this;
  uint8_t* p = grow(b_, 8 * (size_t)n);
  for (int k = 0; k < n; ++k) {
    const uint64_t bits = std::bit_cast<uint64_t>(v[k]);
    storeWord(p + 8 * k, (uint32_t)(bits & 0xFFFFFFFFu));
    storeWord(p + 8 * k + 4, (uint32_t)(bits >> 32));
  }
  return *this;
}

// ---- RecordIn ----

// Takes n bytes; when fewer are left the record is short and the reader
// stands at its end.
bool RecordIn::take(void* out, size_t n) {
  if (b_.size() - pos_ < n) {
    short_ = true;
    pos_ = b_.size();
    return false;
  }
  if (n > 0) std::memcpy(out, b_.data() + pos_, n);
  pos_ += n;
  return true;
}

int32_t RecordIn::i() {
  uint8_t w[4];
  if (!take(w, 4)) return 0;
  return (int32_t)getWord(w);
}

float RecordIn::r() {
  uint8_t w[4];
  if (!take(w, 4)) return 0.0f;
  return std::bit_cast<float>(getWord(w));
}

std::string RecordIn::chars(int n) {
  if (n <= 0) return {};
  size_t want = (size_t)n;
  size_t have = b_.size() - pos_;
  std::string s(want, ' ');
  if (have >= want) {
    take(s.data(), want);
  } else {
    // What is left, then blanks.
    if (have > 0) std::memcpy(s.data(), b_.data() + pos_, have);
    pos_ = b_.size();
    short_ = true;
  }
  return s;
}

// A table is read in one piece: the whole words the record still holds, and
// zeros for the rest when it is short (the reader then stands at its end).
template <class Value, size_t kBytes, class Decode>
void RecordIn::table(Value* v, int n, Decode decode) {
  if (n <= 0) return;
  const size_t left = (b_.size() - pos_) / kBytes;
  const size_t whole = (size_t)n < left ? (size_t)n : left;
  const uint8_t* p = b_.data() + pos_;
  for (size_t k = 0; k < whole; ++k) v[k] = decode(p + kBytes * k);
  pos_ += kBytes * whole;
  if (whole < (size_t)n) {
    for (size_t k = whole; k < (size_t)n; ++k) v[k] = Value{};
    short_ = true;
    pos_ = b_.size();
  }
}

void RecordIn::ints(int32_t* v, int n) {
  table<int32_t, 4>(v, n, [](const uint8_t* p) { return (int32_t)getWord(p); });
}

void RecordIn::reals(float* v, int n) {
  table<float, 4>(v, n, [](const uint8_t* p) { return std::bit_cast<float>(getWord(p)); });
}

void RecordIn::doubles(double* v, int n) {
  table<double, 8>(v, n, [](const uint8_t* p) {
    return std::bit_cast<double>((uint64_t)getWord(p) | ((uint64_t)getWord(p + 4) << 32));
  });
}

void RecordIn::skip(int words) {
  if (words <= 0) return;
  size_t n = (size_t)words * 4;
  if (b_.size() - pos_ < n) {
    short_ = true;
    pos_ = b_.size();
  } else {
    pos_ += n;
  }
}

// ---- Tape ----

void Tape::write(const RecordOut& rec) {
  recs_.resize(pos_);
  recs_.push_back(Rec{false, rec.bytes()});
  pos_ = recs_.size();
}

void Tape::endfile() {
  recs_.resize(pos_);
  recs_.push_back(Rec{true, {}});
  pos_ = recs_.size();
}

TapeRead Tape::read(RecordIn& rec) {
  if (pos_ >= recs_.size()) {
    rec = RecordIn();
    return TapeRead::EndOfTape;
  }
  const Rec& r = recs_[pos_++];
  if (r.eofMark) {
    rec = RecordIn();
    return TapeRead::EndOfFile;
  }
  rec = RecordIn(r.bytes);
  return TapeRead::Ok;
}

TapeRead Tape::skipRecord() {
  if (pos_ >= recs_.size()) return TapeRead::EndOfTape;
  return recs_[pos_++].eofMark ? TapeRead::EndOfFile : TapeRead::Ok;
}

TapeRead Tape::readFirstWord(int32_t& word, bool& whole) {
  word = 0;
  whole = false;
  if (pos_ >= recs_.size()) return TapeRead::EndOfTape;
  const Rec& r = recs_[pos_++];
  if (r.eofMark) return TapeRead::EndOfFile;
  if (r.bytes.size() >= 4) {
    word = (int32_t)getWord(r.bytes.data());
    whole = true;
  }
  return TapeRead::Ok;
}

void Tape::skipFile() {
  while (pos_ < recs_.size()) {
    if (recs_[pos_++].eofMark) return;
  }
}

bool Tape::load() {
  recs_.clear();
  pos_ = 0;
  loadFailed_ = false;
  if (path_.empty()) return true;
  std::FILE* f = std::fopen(path_.c_str(), "rb");
  if (!f) {
    loadFailed_ = errno != ENOENT;  // never written: an empty tape
    return !loadFailed_;
  }

  std::vector<uint8_t> data;
  uint8_t chunk[1 << 16];
  size_t got;
  while ((got = std::fread(chunk, 1, sizeof chunk, f)) > 0) data.insert(data.end(), chunk, chunk + got);
  bool failed = std::ferror(f) != 0;
  std::fclose(f);
  if (failed) {
    loadFailed_ = true;
    return false;
  }

  // Every count is checked against the bytes that remain, so a damaged
  // count can neither overrun the data nor ask for a huge record.
  size_t p = 0;
  const size_t n = data.size();
  while (p < n) {
    if (n - p < 8) break;
    int32_t lead = (int32_t)getWord(&data[p]);
    p += 4;
    if (lead == kMarkCount) {
      if ((int32_t)getWord(&data[p]) != kMarkCount) break;
      p += 4;
      recs_.push_back(Rec{true, {}});
      continue;
    }
    if (lead < 0 || (size_t)lead > n - p - 4) break;
    size_t len = (size_t)lead;
    if ((int32_t)getWord(&data[p + len]) != lead) break;
    recs_.push_back(
        Rec{false, std::vector<uint8_t>(data.begin() + (std::ptrdiff_t)p, data.begin() + (std::ptrdiff_t)(p + len))});
    p += len + 4;
  }
  if (p != n) {
    recs_.clear();
    loadFailed_ = true;
    return false;
  }
  return true;
}

bool Tape::needsSaving() const {
  if (!kept_ || path_.empty()) return false;  // scratch tapes vanish with the run
  if (loadFailed_) return false;              // the damaged file is left as it was
  // A kept tape that was never written and has no file is not created.
  if (recs_.empty()) {
    if (std::FILE* f = std::fopen(path_.c_str(), "rb")) {
      std::fclose(f);
    } else if (errno == ENOENT) {
      return false;
    }
  }
  return true;
}

bool Tape::saveBeside() const {
  std::vector<uint8_t> out;
  for (const Rec& r : recs_) {
    if (r.eofMark) {
      putWord(out, (uint32_t)kMarkCount);
      putWord(out, (uint32_t)kMarkCount);
      continue;
    }
    if (r.bytes.size() > (size_t)std::numeric_limits<int32_t>::max()) {
      errno = EFBIG;
      return false;
    }
    uint32_t len = (uint32_t)r.bytes.size();
    putWord(out, len);
    out.insert(out.end(), r.bytes.begin(), r.bytes.end());
    putWord(out, len);
  }
  return kept::writeBeside(path_, out.data(), out.size());
}

bool Tape::save() const {
  if (!needsSaving()) return true;
  if (!saveBeside()) return false;
  if (kept::putInPlace(path_)) return true;
  const int e = errno;
  kept::dropBeside(path_);
  errno = e;
  return false;
}

}  // namespace korva
