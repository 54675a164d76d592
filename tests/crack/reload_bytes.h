// Records of the stress reload file made byte by byte from the layout in
// the formats document, for the tests of link 10 that run the engine.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>

namespace korva::link10 {

// A record of the stress reload file built from the layout in the formats
// document, not from the engine's writer.
class RecordBytes {
 public:
  RecordBytes& i(int32_t v) { return raw(&v); }
  RecordBytes& r(float v) { return raw(&v); }
  RecordBytes& c(const std::string& s, size_t n) {
    std::string t = s;
    t.resize(n, ' ');
    b_ += t;
    return *this;
  }
  // The record between its two byte counts, as a fort.N file holds it.
  std::string framed() const {
    const int32_t n = static_cast<int32_t>(b_.size());
    std::string count(4, '\0');
    std::memcpy(count.data(), &n, 4);
    return count + b_ + count;
  }
  size_t size() const { return b_.size(); }

 private:
  RecordBytes& raw(const void* p) {
    b_.append(static_cast<const char*>(p), 4);
    return *this;
  }
  std::string b_;
};

// A dam of two arches and three cantilevers (indexes 12 to 14, the crown's
// base below the lowest arch), stresses scaled by the record's number r:
//   arch i, point j: upstream 144 (100 r + 10 i + j), downstream -144 j;
//   point p: upstream 144 (100 r + p), downstream 144 (10 r + p), but
//   upstream -144 tension psi at tensionPoint.
inline RecordBytes studyRecord(int32_t r, int32_t problem, int32_t tensionPoint = 0, float tension = 0.0f) {
  constexpr int32_t N = 7, S = 3, U = 5, A = 2;
  RecordBytes b;
  b.i(4321).i(problem).c("RELOADED DAM", 30).c("01-JAN-80", 12).c("B", 4).i(0);
  b.i(N).i(S).i(U).i(12).i(14).i(A).r(0.0f).r(0.0f).i(13).i(0);
  for (int32_t k = 1; k <= 25; ++k) b.i(k == 12 ? 5 : k == 13 ? 2 : 0);  // MCTL1: index 14 first
  for (int32_t x = 0; x < 17 * 12 * 2; ++x) {
    // NODEA(1, arch, side): 2 on arch 1, 1 on arch 2, both sides.
    const int32_t first = x % 17, arch = (x / 17) % 12;
    b.i(first == 0 && arch == 0 ? 2 : first == 0 && arch == 1 ? 1 : 0);
  }
  for (int32_t x = 0; x < 14 * 25; ++x) {
    const int32_t row = x % 14 + 1, k = x / 14 + 1;
    int32_t v = 0;
    if (row == 1 && (k == 12 || k == 14)) v = 1;
    if (row == 1 && k == 13) v = 2;
    if (row == 2 && (k == 12 || k == 14)) v = 2;
    b.i(v);
  }
  const float elev[N] = {1000.0f, 900.0f, 1000.0f, 900.0f, 850.0f, 1000.0f, 900.0f};
  for (int32_t table = 1; table <= 14; ++table)
    for (int32_t p = 1; p <= N; ++p) {
      const float rp = static_cast<float>(r), fp = static_cast<float>(p);
      float v = 0.5f;
      if (table == 4) v = 20.0f;                         // ZT
      if (table == 5) v = elev[p - 1];                   // ELEV
      if (table == 10) v = 144.0f * (10.0f * rp + fp);   // CSDS
      if (table == 11) v = 144.0f * (100.0f * rp + fp);  // CSUS
      if (table == 11 && p == tensionPoint) v = -144.0f * tension;
      b.r(v);
    }
  for (int32_t k = 1; k <= 25; ++k) b.r(0.1f);  // SI
  for (int32_t table = 1; table <= 4; ++table)
    for (int32_t i = 1; i <= A; ++i)
      for (int32_t j = 1; j <= U; ++j) {
        float v = 1.0f;
        if (table == 2) v = 144.0f * static_cast<float>(100 * r + 10 * i + j);  // ASUS
        if (table == 3) v = -144.0f * static_cast<float>(j);                    // ASDS
        b.r(v);
      }
  for (int32_t x = 0; x < 2 * A * S; ++x) b.r(25.0f);
  for (int32_t x = 0; x < 6 * A; ++x) b.r(3.0f);
  for (int32_t k = 1; k <= 25; ++k) b.r(7.0f);  // CS
  return b;
}

}  // namespace korva::link10
