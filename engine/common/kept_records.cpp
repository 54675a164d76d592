// Search and append of the files of records kept between runs.
#include "common/kept_records.h"

#include <string_view>

namespace korva {

namespace {

bool isEndRecord(const RecordIn& rec) { return rec.size() == 4 && RecordIn(rec).i() == kKeptEndWord; }

}  // namespace

int32_t appendKeptRecord(Tape& t, bool fresh, const RecordOut& body) {
  t.rewind();
  int32_t count = 0;
  if (!fresh) {
    RecordIn rec;
    for (;;) {
      TapeRead r = t.read(rec);
      if (r == TapeRead::EndOfTape) break;
      if (r == TapeRead::EndOfFile || isEndRecord(rec)) {
        t.backspace();
        break;
      }
      ++count;
    }
  }
  const int32_t number = count + 1;
  RecordOut out;
  out.i(number);
  const auto& b = body.bytes();
  out.chars(std::string_view(reinterpret_cast<const char*>(b.data()), b.size()));
  t.write(out);
  t.write(RecordOut().i(kKeptEndWord));
  t.rewind();
  return number;
}

}  // namespace korva
