// The records of a tape as their bytes, and tables filled with distinct
// values, for the round-trip tests.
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

// Distinct values in every place of a table.
template <class T>
void pattern(T& table, float base) {
  for (int k = 0; k < table.size(); ++k) table.data()[k] = base + 0.001f * (float)k;
}

}  // namespace korva::test
