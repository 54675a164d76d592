// Search and append of the files of records kept between runs.
#include "common/kept_records.h"

#include <string_view>

namespace korva {

namespace {

bool isEndRecord(const RecordIn& rec) { return rec.size() == 4 && RecordIn(rec).i() == kKeptEndWord; }

}  // namespace

int32_t positionKeptFile(Tape& t, bool fresh) {
  t.rewind();
  if (fresh) {
    t.clear();
    return 0;
  }
  int32_t count = 0;
  RecordIn rec;
  for (;;) {
    TapeRead r = t.read(rec);
    if (r == TapeRead::EndOfTape) return count;
    // The end record, or a mark that has no place in such a file: what
    // follows replaces it.
    if (r == TapeRead::EndOfFile || isEndRecord(rec)) {
      t.backspace();
      return count;
    }
    ++count;
  }
}

void closeKeptFile(Tape& t) {
  t.write(RecordOut().i(kKeptEndWord));
  t.rewind();
}

int32_t appendKeptRecord(Tape& t, bool fresh, const RecordOut& body) {
  const int32_t number = positionKeptFile(t, fresh) + 1;
  RecordOut out;
  out.i(number);
  const auto& b = body.bytes();
  out.chars(std::string_view(reinterpret_cast<const char*>(b.data()), b.size()));
  t.write(out);
  closeKeptFile(t);
  return number;
}

}  // namespace korva
