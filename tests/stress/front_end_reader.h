// The front end's reading of link 8's output, written from its own rules:
// the cantilever principal stresses of the plot file (found by the text in
// columns 4-32 of the marker line, read by fixed windows up to the left
// abutment marker). Tests run it on the engine's plot files.
#pragma once

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace korva::link8::frontend {

// Columns a..b (1-based, inclusive) of a line, blanks beyond its end.
inline std::string cols(const std::string& line, size_t a, size_t b) {
  std::string s = line.size() >= a ? line.substr(a - 1, b - a + 1) : "";
  s.resize(b - a + 1, ' ');
  return s;
}

inline bool blank(const std::string& s) { return s.find_first_not_of(' ') == std::string::npos; }

inline std::string trim(const std::string& s) {
  const size_t a = s.find_first_not_of(' ');
  if (a == std::string::npos) return "";
  return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

// A number as the front end converts it; false for an empty or non-numeric
// text.
inline bool number(const std::string& window, double& v) {
  const std::string t = trim(window);
  if (t.empty()) return false;
  char* end = nullptr;
  v = std::strtod(t.c_str(), &end);
  return end && *end == '\0';
}

// One principal-stress point as printed (before the front end negates and
// orders) and as the front end stores it.
struct PrincipalPoint {
  double elevation = 0, p1u = 0, p2u = 0, p1d = 0, p2d = 0;
  int degU = 0, minU = 0, degD = 0, minD = 0;
  double stressUs1 = 0, stressUs2 = 0, stressDs1 = 0, stressDs2 = 0, angleUs = 0, angleDs = 0;
  std::string line;
};

struct PrincipalSection {
  bool found = false;
  bool failed = false;  // a window that is not a number
  std::string failure;
  std::map<int, std::vector<PrincipalPoint>> byCantilever;
  std::vector<int> order;  // cantilever numbers as they come
};

inline PrincipalSection readPrincipalSection(const std::vector<std::string>& lines) {
  PrincipalSection r;
  size_t k = 0;
  while (k < lines.size() && cols(lines[k], 4, 32) != "CANTILEVER PRINCIPAL STRESSES") ++k;
  if (k == lines.size()) return r;
  r.found = true;
  int c = -1;
  for (++k; k < lines.size(); ++k) {
    const std::string& l = lines[k];
    if (cols(l, 5, 41) == "PRINCIPAL ARCH STRESSES LEFT ABUTMENT") break;
    double v = 0;
    if (!blank(cols(l, 10, 13))) {
      if (!number(cols(l, 10, 13), v)) {
        r.failed = true;
        r.failure = l;
        return r;
      }
      c = static_cast<int>(v);
      r.order.push_back(c);
      r.byCantilever[c];
      continue;
    }
    PrincipalPoint p;
    p.line = l;
    double d = 0;
    bool ok = number(cols(l, 15, 22), p.elevation) && number(cols(l, 25, 32), p.p1u) &&
              number(cols(l, 35, 42), p.p2u) && number(cols(l, 71, 78), p.p1d) && number(cols(l, 81, 88), p.p2d);
    ok = ok && number(cols(l, 47, 49), d);
    p.degU = static_cast<int>(d);
    ok = ok && number(cols(l, 50, 52), d);
    p.minU = static_cast<int>(d);
    ok = ok && number(cols(l, 93, 95), d);
    p.degD = static_cast<int>(d);
    ok = ok && number(cols(l, 96, 98), d);
    p.minD = static_cast<int>(d);
    if (!ok) {
      r.failed = true;
      r.failure = l;
      return r;
    }
    auto angle = [](int deg, int min) { return deg > 0 ? deg + min / 60.0 : deg - min / 60.0; };
    p.stressUs1 = -p.p1u;
    p.stressUs2 = -p.p2u;
    p.stressDs1 = -p.p1d;
    p.stressDs2 = -p.p2d;
    p.angleUs = (p.p1u != 0 || p.p2u != 0) ? angle(p.degU, p.minU) : 0;
    p.angleDs = (p.p1d != 0 || p.p2d != 0) ? angle(p.degD, p.minD) : 0;
    if (c >= 20) p.angleUs = -p.angleUs;
    if (c < 20) p.angleDs = -p.angleDs;
    if (p.stressDs1 > p.stressDs2) {
      std::swap(p.stressDs1, p.stressDs2);
      p.angleDs += 90;
    }
    if (p.stressUs1 > p.stressUs2) {
      std::swap(p.stressUs1, p.stressUs2);
      p.angleUs -= 90;
    }
    r.byCantilever[c].push_back(p);
  }
  return r;
}

// The columns of a principal-stress line that hold no field.
inline bool fieldsAloneInTheirColumns(const std::string& l) {
  const size_t gaps[][2] = {{1, 15},  {23, 26}, {33, 36}, {43, 46}, {50, 50},
                            {53, 72}, {79, 82}, {89, 92}, {96, 96}, {99, 102}};
  for (const auto& g : gaps)
    if (!blank(cols(l, g[0], g[1]))) return false;
  return l.size() <= 109;
}

}  // namespace korva::link8::frontend

namespace korva::link8::frontend {

// One row of the abutment table as the front end reads it.
struct AbutmentForces {
  double elevation = 0, rxz = 0, axz = 0, ryz = 0, ayz = 0;
  std::string line;
};

struct AbutmentTable {
  bool found = false;
  size_t title = 0;     // line index of the title
  size_t firstRow = 0;  // line index of the first row
  std::vector<AbutmentForces> rows;
  bool endedByPageEject = false;
  bool failed = false;
  std::string failure;
};

// The listing's abutment table: the title in columns 1-90 trimmed, the
// rows from the 18th line after it up to the first line beginning "1".
inline AbutmentTable readAbutmentTable(const std::vector<std::string>& lines) {
  AbutmentTable t;
  size_t k = 0;
  while (k < lines.size() && trim(cols(lines[k], 1, 90)) != "RESOLUTION OF FORCES AND MOMENTS ON ABUTMENTS") ++k;
  if (k == lines.size()) return t;
  t.found = true;
  t.title = k;
  t.firstRow = k + 18;
  for (k = t.firstRow; k < lines.size(); ++k) {
    const std::string& l = lines[k];
    if (cols(l, 1, 1) == "1") {
      t.endedByPageEject = true;
      break;
    }
    AbutmentForces r;
    r.line = l;
    if (!number(cols(l, 2, 9), r.elevation) || !number(cols(l, 32, 41), r.rxz) || !number(cols(l, 45, 49), r.axz) ||
        !number(cols(l, 52, 61), r.ryz) || !number(cols(l, 65, 69), r.ayz)) {
      t.failed = true;
      t.failure = l;
      return t;
    }
    t.rows.push_back(r);
  }
  return t;
}

}  // namespace korva::link8::frontend
