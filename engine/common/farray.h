// One-based, bounds-checked tables in the engine's column order.
//
// The engine's tables are indexed from 1, as the cards and listings count
// arches, points and sections. An index outside a table is a program fault;
// it never writes past the table: it stops the run with a message instead.
#pragma once

#include <cstdint>
#include <cstring>

namespace korva {

// Stops the run: a table was indexed outside its size (see run_stop.cpp).
[[noreturn]] void tableOverrun(const char* what, long index, long size);

template <class T, int N>
struct FArray {
  T v[N]{};

  T& operator()(int i) {
    if (i < 1 || i > N) tableOverrun("TABLE", i, N);
    return v[i - 1];
  }
  const T& operator()(int i) const {
    if (i < 1 || i > N) tableOverrun("TABLE", i, N);
    return v[i - 1];
  }
  static constexpr int size() { return N; }
  T* data() { return v; }
  const T* data() const { return v; }
  void fill(const T& x) {
    for (auto& e : v) e = x;
  }
};

// Two-dimensional table stored column by column, (i, j) with i fastest, so
// that a whole table written to a tape keeps the order the readers expect.
template <class T, int N1, int N2>
struct FArray2 {
  T v[N1 * N2]{};

  T& operator()(int i, int j) {
    if (i < 1 || i > N1 || j < 1 || j > N2) tableOverrun("TABLE", (long)i * 1000 + j, N1 * 1000L + N2);
    return v[(j - 1) * N1 + (i - 1)];
  }
  const T& operator()(int i, int j) const {
    if (i < 1 || i > N1 || j < 1 || j > N2) tableOverrun("TABLE", (long)i * 1000 + j, N1 * 1000L + N2);
    return v[(j - 1) * N1 + (i - 1)];
  }
  static constexpr int size() { return N1 * N2; }
  T* data() { return v; }
  const T* data() const { return v; }
  void fill(const T& x) {
    for (auto& e : v) e = x;
  }
};

// Three-dimensional table stored with the first index fastest, then the
// second: (i, j, k) at (k-1)*N1*N2 + (j-1)*N1 + (i-1).
template <class T, int N1, int N2, int N3>
struct FArray3 {
  T v[N1 * N2 * N3]{};

  T& operator()(int i, int j, int k) { return v[at(i, j, k)]; }
  const T& operator()(int i, int j, int k) const { return v[at(i, j, k)]; }
  static constexpr int size() { return N1 * N2 * N3; }
  T* data() { return v; }
  const T* data() const { return v; }
  void fill(const T& x) {
    for (auto& e : v) e = x;
  }

 private:
  static int at(int i, int j, int k) {
    if (i < 1 || i > N1 || j < 1 || j > N2 || k < 1 || k > N3)
      tableOverrun("TABLE", ((long)i * 1000 + j) * 1000 + k, ((long)N1 * 1000 + N2) * 1000 + N3);
    return ((k - 1) * N2 + (j - 1)) * N1 + (i - 1);
  }
};

// A 32-bit word of the run control block that one link reads as an integer
// and another as a real. The bits are kept as they are written.
struct Word32 {
  uint32_t bits = 0;

  int32_t i() const {
    int32_t x;
    std::memcpy(&x, &bits, 4);
    return x;
  }
  float r() const {
    float x;
    std::memcpy(&x, &bits, 4);
    return x;
  }
  void setI(int32_t x) { std::memcpy(&bits, &x, 4); }
  void setR(float x) { std::memcpy(&bits, &x, 4); }
};

// Fixed-width blank-padded text of a common block (dam name, titles, dates).
template <int N>
struct FText {
  char c[N]{};

  void set(const char* s) {
    size_t n = std::strlen(s);
    for (int k = 0; k < N; ++k) c[k] = (size_t)k < n ? s[k] : ' ';
  }
  void setView(const char* s, size_t n) {
    for (int k = 0; k < N; ++k) c[k] = (size_t)k < n ? s[k] : ' ';
  }
  static constexpr int size() { return N; }
};

}  // namespace korva
