// Tapes: sequential files of unformatted records passed from one link to
// the next. A record is a run of 4-byte integers and reals (and characters
// of the dam name and dates; 8-byte reals where double precision is kept). A reader may take fewer items than a record
// holds; taking more, or reading at the end, is reported, never silent.
// End-of-file marks may stand inside a tape, and reading goes on past them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace korva {

// A record being built for writing.
class RecordOut {
 public:
  RecordOut& i(int32_t v);
  RecordOut& r(float v);
  RecordOut& chars(std::string_view s);  // the characters as they stand
  RecordOut& ints(const int32_t* v, int n);
  RecordOut& reals(const float* v, int n);
  // Double-precision reals, 8 bytes each: the low word of the bits first.
  RecordOut& doubles(const double* v, int n);
  const std::vector<uint8_t>& bytes() const { return b_; }

 private:
  std::vector<uint8_t> b_;
};

// A record taken from a tape, read item by item. Every get past the end of
// the record sets short() and yields 0; the caller tests ok().
class RecordIn {
 public:
  RecordIn() = default;
  explicit RecordIn(std::vector<uint8_t> b) : b_(std::move(b)) {}
  int32_t i();
  float r();
  std::string chars(int n);
  void ints(int32_t* v, int n);
  void reals(float* v, int n);
  void doubles(double* v, int n);
  void skip(int words);
  bool ok() const { return !short_; }
  bool isShort() const { return short_; }
  int wordsLeft() const { return (int)((b_.size() - pos_) / 4); }
  size_t size() const { return b_.size(); }

 private:
  bool take(void* out, size_t n);
  template <class Value, size_t kBytes, class Decode>
  void table(Value* v, int n, Decode decode);
  std::vector<uint8_t> b_;
  size_t pos_ = 0;
  bool short_ = false;
};

enum class TapeRead {
  Ok,         // a record was read
  EndOfFile,  // an end-of-file mark was read; the next read goes past it
  EndOfTape,  // nothing more on the tape
};

class Tape {
 public:
  explicit Tape(int unit = 0, std::string path = "", bool kept = false)
      : unit_(unit), path_(std::move(path)), kept_(kept) {}

  // Writes a record at the current position; what followed is lost.
  void write(const RecordOut& rec);
  // Writes an end-of-file mark at the current position.
  void endfile();
  TapeRead read(RecordIn& rec);
  // Passes over one record (or end-of-file mark) without reading it.
  TapeRead skipRecord();
  // Reads the first word of the next record alone, as an integer, and
  // passes over the rest without copying it. A record shorter than a word
  // gives 0 with whole false.
  TapeRead readFirstWord(int32_t& word, bool& whole);
  void rewind() { pos_ = 0; }
  // Steps back over the record (or mark) last read or written.
  void backspace() {
    if (pos_ > 0) --pos_;
  }
  // Skips the rest of the current file: to just after the next end-of-file
  // mark, or to the end of the tape.
  void skipFile();
  void clear() {
    recs_.clear();
    pos_ = 0;
  }

  int unit() const { return unit_; }
  size_t records() const { return recs_.size(); }
  size_t position() const { return pos_; }
  bool atEnd() const { return pos_ >= recs_.size(); }

  // Tapes kept between runs (fort.N) are loaded when first used and saved
  // when the run ends by itself. load() returns false on a damaged or
  // unreadable file; such a tape is never saved back, so the file stays as
  // it was. save() writes the tape beside its file and puts it in the
  // file's place (common/kept_files.h); false, with errno set, when it
  // cannot. needsSaving() tells whether save has anything to do;
  // saveBeside() is its first half.
  bool load();
  bool save() const;
  bool needsSaving() const;
  bool saveBeside() const;
  bool loadFailed() const { return loadFailed_; }
  const std::string& path() const { return path_; }
  bool kept() const { return kept_; }

 private:
  struct Rec {
    bool eofMark = false;
    std::vector<uint8_t> bytes;
  };
  int unit_;
  std::string path_;
  bool kept_;
  bool loadFailed_ = false;
  std::vector<Rec> recs_;
  size_t pos_ = 0;
};

}  // namespace korva
