// The records of a tape as their bytes, for the round-trip tests.
#pragma once

#include <string>
#include <vector>

#include "common/tape.h"

namespace korva::test {

inline std::vector<std::string> recordsOf(Tape& t) {
  std::vector<std::string> out;
  const size_t at = t.position();
  t.rewind();
  RecordIn r;
  while (t.read(r) == TapeRead::Ok) out.push_back(r.chars((int)r.size()));
  t.rewind();
  for (size_t k = 0; k < at; ++k) t.skipRecord();
  return out;
}

}  // namespace korva::test
