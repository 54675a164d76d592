// Helpers of link 14's tests: a working folder of its own (the load card
// files and the matrix tape are files of the working folder), a work value
// of the test's own as the driver creates it, and the listing and console
// text.
#pragma once

#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/units.h"
#include "dense_matrix.h"
#include "dynamic/link14_common.h"
#include "tapes/coefficient_tape.h"
#include "tapes/mass_tape.h"
#include "tapes/mode_tape.h"
#include "test_support.h"
#include "work_fixture.h"

namespace korva::link14::test {

namespace fs = std::filesystem;

// A working folder of the running test's own.
struct Folder : korva::test::Folder {
  Folder()
      : korva::test::Folder(std::string("link14_") + ::testing::UnitTest::GetInstance()->current_test_info()->name()) {}
};

// A test of link 14's steps on a work value of its own, as the driver
// creates it (the unit words set, everything else zero).
using Link14Test = korva::test::WorkTest<Work>;

// The listing from line `from` on, one string.
inline std::string listingText(size_t from = 0) {
  std::string s;
  const std::vector<std::string>& lines = units::listing().lines();
  for (size_t k = from; k < lines.size(); ++k) s += lines[k] + "\n";
  return s;
}

// The nodes of the mass tape (its record 3), as link 14 takes them; 0 when
// the tape does not hold them.
inline int32_t massTapeNodes() {
  Tape& t = units::tape(15);
  t.rewind();
  masstape::Header head;
  masstape::TopArch top;
  const bool read = masstape::readHeader(t, head) == TapeStatus::Ok && t.skipRecord() == TapeRead::Ok &&
                    masstape::readTopArch(t, top) == TapeStatus::Ok;
  t.rewind();
  return read ? top.nequs : 0;
}

// The values that follow each occurrence of a label on the listing.
inline std::vector<double> listed(const std::string& l, const std::string& label, size_t width) {
  std::vector<double> out;
  for (size_t at = l.find(label); at != std::string::npos; at = l.find(label, at + 1))
    out.push_back(std::stod(l.substr(at + label.size(), width)));
  return out;
}

// The lines of a load card file of the working folder (fort.17, fort.18),
// both files flushed first.
inline std::vector<std::string> cardFileLines(const char* name) {
  units::text(17).flush();
  units::text(18).flush();
  std::ifstream in(name);
  std::vector<std::string> out;
  for (std::string l; std::getline(in, l);) out.push_back(l);
  return out;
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
