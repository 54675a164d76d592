// Helpers of link 14's tests: a working folder of its own (the load card
// files and the matrix tape are files of the working folder), link 14's
// unit words as its driver sets them, and the listing and console text.
#pragma once

#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "common/units.h"
#include "dynamic/link14_common.h"
#include "tapes/coefficient_tape.h"
#include "tapes/mode_tape.h"
#include "dense_matrix.h"
#include "test_support.h"

namespace korva::link14::test {

namespace fs = std::filesystem;

// A working folder of the running test's own.
struct Folder : korva::test::Folder {
  Folder()
      : korva::test::Folder(std::string("link14_") + ::testing::UnitTest::GetInstance()->current_test_info()->name()) {}
};

// The engine at program start with link 14's unit words set.
inline void startLink14() {
  korva::test::resetEngine();
  setUnitWords();
}

// The listing so far, one string.
inline std::string listingText() {
  std::string s;
  for (const std::string& l : units::listing().lines()) s += l + "\n";
  return s;
}

inline int countOf(const std::string& text, const std::string& what) {
  int n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

// Link 6's eight block records for C and A of order m = 2n.
inline void writeBlocks(const Mat& c, const Mat& a, int n) {
  Tape& t = units::tape(10);
  t.clear();
  const int r0[4] = {0, n, 0, n};
  const int c0[4] = {0, 0, n, n};
  int32_t number = 0;
  for (int b = 0; b < 4; ++b) {
    for (const Mat* part : {&c, &a}) {
      std::vector<float> v;
      for (int j = 0; j < n; ++j)
        for (int k = 0; k < n; ++k) v.push_back((float)(*part)[r0[b] + j][c0[b] + k]);
      coeftape::writeDynamicBlock(t, {++number, n * n}, v.data());
    }
  }
  t.rewind();
}

}  // namespace korva::link14::test
