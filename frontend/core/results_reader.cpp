/*
 * Cuts a run's two fixed-column texts into the result tables of a Study, and formats some of those
 * tables again as semicolon-separated lines. Each table is read by its own section of readResults:
 * it finds a heading, takes fields by column and stores them, and a field that cannot be read ends
 * that section alone. The two plot-file sections share one position and so depend on their order;
 * the listing sections are independent of each other. The cantilever layout must already be in the
 * Study, because its range and base elevations steer the conversion, the matching of forces and
 * the export.
 */
#include "results_reader.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "number_formats.h"
#include "structure.h"
#include "text_files.h"

namespace korva::front {

namespace {

// Thrown by the field readers and the section bodies, and caught by the section lambda in
// readResults. Other exception types are not caught there and leave readResults.
struct SectionFailure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Columns a-b of a line (1-based, inclusive), blanks kept.
std::string cols(const std::string& line, int a, int b) {
  // Lines may stop before the field: substr throws when its start lies past the end, so a short
  // line gives an empty field here. A line that ends inside the field gives the part it has.
  if (static_cast<int>(line.size()) < a) return {};
  return line.substr(static_cast<size_t>(a - 1), static_cast<size_t>(b - a + 1));
}
// Columns a-b equal the text, as the line stands (blanks past its end).
bool at(const std::string& line, int a, int b, const std::string& text) {
  std::string c = cols(line, a, b);
  // Both sides are brought to the width of the field, so a line whose trailing blanks were dropped
  // still matches. A text longer than the field would be cut, so the columns must span the whole
  // heading.
  c.resize(static_cast<size_t>(b - a + 1), ' ');
  std::string t = text;
  t.resize(static_cast<size_t>(b - a + 1), ' ');
  return c == t;
}
// Unlike at(), the text may stand anywhere within the columns, but nothing else except blanks may
// stand there with it.
bool trimmedAt(const std::string& line, int a, int b, const std::string& text) {
  return trim(cols(line, a, b)) == text;
}
bool blank(const std::string& line, int a, int b) { return trim(cols(line, a, b)).empty(); }

// The number must fill its columns alone. A failure names the field, its columns and what was
// found there, which ends up in the message shown for the section.
double num(const std::string& line, int a, int b, const char* what) {
  const auto x = parseNumber(cols(line, a, b));
  if (!x)
    throw SectionFailure(std::string(what) + " in columns " + std::to_string(a) + "-" + std::to_string(b) + " is \"" +
                         trim(cols(line, a, b)) + "\"");
  return *x;
}
int cantileverNumber(const std::string& line, int a, int b) {
  const auto n = parseInteger(cols(line, a, b));
  if (!n) throw SectionFailure("cantilever number \"" + trim(cols(line, a, b)) + "\"");
  // The number becomes an index into the result tables, so it is checked before anything is stored
  // under it.
  if (*n < 0 || *n >= kCantilevers) throw SectionFailure("cantilever " + std::to_string(*n) + " is outside 0..40");
  return static_cast<int>(*n);
}

// Degrees and minutes as one angle: d + m/60 above 0, d - m/60 otherwise.
double angle(const std::string& line, int da, int db, int ma, int mb) {
  const double d = num(line, da, db, "degrees");
  const std::string m = trim(cols(line, ma, mb));
  // Blank minutes count as zero, while blank degrees are a failure. The minutes carry no sign of
  // their own and follow the degrees: 12 and 30 give 12.5, -12 and 30 give -12.5.
  const double minutes = m.empty() ? 0.0 : num(line, ma, mb, "minutes");
  return d > 0 ? d + minutes / 60.0 : d - minutes / 60.0;
}

// A reading position over lines held elsewhere: the vector is referenced, not copied, and must
// outlive this object. pos is the next line to read and may be moved past the end, so end() has to
// be asked before a line is taken.
struct Lines {
  const std::vector<std::string>& lines;
  size_t pos = 0;
  bool end() const { return pos >= lines.size(); }
  // Finds the heading from the current line; the position moves only when
  // it is found (just past it).
  template <typename Match>
  bool find(Match&& match) {
    for (size_t i = pos; i < lines.size(); ++i)
      if (match(lines[i])) {
        pos = i + 1;
        return true;
      }
    return false;
  }
};

}  // namespace

// A failed section is not rolled back: rows stored before the failure stay in the tables while its
// read flag stays false. Callers therefore have to go by the flags, not by whether a table holds
// values.
ResultsRead readResults(const std::string* plot, const std::string* listing, Study& s, const std::string& folder,
                        const std::string& listingName) {
  ResultsRead res;
  // Has to come before the sections: the conversion loops use the point counts of every cantilever
  // from first to last, including those the plot file does not mention and for which no count is
  // set below.
  Init_resultat(s);
  const double f = kFootInMetres;
  // Runs one section and sets its flag only if the body reaches its end. A SectionFailure becomes
  // one message, with the reason in brackets, and reading goes on with the next section.
  auto section = [&](int index, const std::string& message, auto&& body) {
    try {
      body();
      res.read[index] = true;
    } catch (const SectionFailure& e) {
      res.messages.push_back(message + " (" + e.what() + ")");
    }
  };
  // The layout's range, held within the tables. If first is above last, the loops over it do
  // nothing.
  const int first = std::max(0, s.FirstCantilever), last = std::min(kCantilevers - 1, s.LastCantilever);

  // The plot file: sections A and B in one pass.
  const std::vector<std::string> plotLines = plot ? splitLines(*plot) : std::vector<std::string>();
  // Shared by sections 0 and 1: the search for the stresses starts where the deflections stopped,
  // be that their end heading, the line that failed, or the first line if their heading was not
  // found.
  Lines p{plotLines, 0};
  // This message comes in addition to those of the two plot sections, which then fail one after
  // the other.
  if (!plot) {
    res.messages.push_back("KORVA result file not found. Check " + listingName + " file at " + folder);
  }
  section(0, "Deflection results not found. Check " + listingName + " file at " + folder, [&] {
    if (!plot) throw SectionFailure("no plot file");
    if (!p.find([](const std::string& l) { return at(l, 5, 44, "RADIAL ADJUSTMENT CANTILEVER DEFLECTIONS"); }))
      throw SectionFailure("no \"RADIAL ADJUSTMENT CANTILEVER DEFLECTIONS\" heading");
    int c = -1, n = 0;
    // The section ends at the arch heading or at the end of the file. In between, a line either
    // names a cantilever or is a point of the last one named.
    for (; !p.end(); ++p.pos) {
      const std::string& l = p.lines[p.pos];
      if (at(l, 5, 39, "RADIAL ADJUSTMENT, ARCH DEFLECTIONS")) {
        // The break skips the loop's own increment, so the heading is stepped over here.
        ++p.pos;
        break;
      }
      // Something in columns 10-13 marks a cantilever line, which carries no point itself. The
      // points start again at 0, so a cantilever named twice has its earlier points overwritten.
      if (!blank(l, 10, 13)) {
        c = cantileverNumber(l, 10, 13);
        n = 0;
        continue;
      }
      if (c < 0) throw SectionFailure("a point before any cantilever number");
      if (n >= kPoints) throw SectionFailure("cantilever " + std::to_string(c) + " has more than 11 points");
      s.DeflElevation[0][c][n] = num(l, 29, 37, "elevation");
      s.DeflLoad[0][c][n] = num(l, 38, 49, "load");
      s.Deflection[0][c][n] = num(l, 55, 66, "deflection");
      // Counted only once all three fields are stored, so a point that fails halfway is not part
      // of the count.
      s.DeflCount[c] = ++n;
    }
    // Only cantilevers within the layout get a metric copy; points read for others stay in engine
    // units alone.
    for (int c2 = first; c2 <= last; ++c2)
      for (int k = 0; k < s.DeflCount[c2]; ++k) {
        s.DeflElevation[1][c2][k] = s.DeflElevation[0][c2][k] * f;
        s.Deflection[1][c2][k] = s.Deflection[0][c2][k] * f;
        s.DeflLoad[1][c2][k] = s.DeflLoad[0][c2][k] * kLoadToPascal;
      }
  });
  section(1, "Principal stresses results not found. Check " + listingName + " file at " + folder, [&] {
    if (!plot) throw SectionFailure("no plot file");
    if (!p.find([](const std::string& l) { return at(l, 4, 32, "CANTILEVER PRINCIPAL STRESSES"); }))
      throw SectionFailure("no \"CANTILEVER PRINCIPAL STRESSES\" heading");
    int c = -1, n = 0;
    for (; !p.end(); ++p.pos) {
      const std::string& l = p.lines[p.pos];
      if (at(l, 5, 41, "PRINCIPAL ARCH STRESSES LEFT ABUTMENT")) break;
      if (!blank(l, 10, 13)) {
        c = cantileverNumber(l, 10, 13);
        n = 0;
        continue;
      }
      if (c < 0) throw SectionFailure("a point before any cantilever number");
      if (n >= kPoints) throw SectionFailure("cantilever " + std::to_string(c) + " has more than 11 points");
      s.StressElevation[0][c][n] = num(l, 15, 22, "elevation");
      // All stresses change sign on reading. A zero becomes -0.0, which still compares equal to
      // 0.0 in the tests below.
      const double u1 = -num(l, 25, 32, "stress"), u2 = -num(l, 35, 42, "stress");
      const double d1 = -num(l, 71, 78, "stress"), d2 = -num(l, 81, 88, "stress");
      // The angle is read only beside a stress that is not zero, so blank angle columns next to
      // two zero stresses do not fail the section.
      double ua = u1 != 0.0 || u2 != 0.0 ? angle(l, 47, 49, 50, 52) : 0.0;
      double da = d1 != 0.0 || d2 != 0.0 ? angle(l, 93, 95, 96, 98) : 0.0;
      // The angles are mirrored by side: the upstream one from the crown upward in number, the
      // downstream one below the crown. Exactly one of the two changes sign at each point.
      if (c >= kCrown) ua = -ua;
      if (c < kCrown) da = -da;
      s.StressUs1[0][c][n] = u1;
      s.StressUs2[0][c][n] = u2;
      s.StressUsAngle[0][c][n] = ua;
      s.StressDs1[0][c][n] = d1;
      s.StressDs2[0][c][n] = d2;
      s.StressDsAngle[0][c][n] = da;
      s.StressCount[c] = ++n;
    }
    // Puts the algebraically smaller stress first and turns the angle by 90 degrees to follow it.
    // Printed downstream stresses 100 and 400 at 20 degrees were stored as -100 and -400; they
    // become -400 and -100 at 110. Upstream the turn is -90. The swap works in place through
    // references, so it must precede the metric copies below.
    for (int c2 = first; c2 <= last; ++c2)
      for (int k = 0; k < s.StressCount[c2]; ++k) {
        auto& d1 = s.StressDs1[0][c2][k];
        auto& d2 = s.StressDs2[0][c2][k];
        if (d1 > d2) {
          std::swap(d1, d2);
          s.StressDsAngle[0][c2][k] += 90.0;
        }
        auto& u1 = s.StressUs1[0][c2][k];
        auto& u2 = s.StressUs2[0][c2][k];
        if (u1 > u2) {
          std::swap(u1, u2);
          s.StressUsAngle[0][c2][k] -= 90.0;
        }
        s.StressElevation[1][c2][k] = s.StressElevation[0][c2][k] * f;
        s.StressUs1[1][c2][k] = u1 / kPsiPerMPa;
        s.StressUs2[1][c2][k] = u2 / kPsiPerMPa;
        s.StressDs1[1][c2][k] = d1 / kPsiPerMPa;
        s.StressDs2[1][c2][k] = d2 / kPsiPerMPa;
        s.StressUsAngle[1][c2][k] = s.StressUsAngle[0][c2][k];
        s.StressDsAngle[1][c2][k] = s.StressDsAngle[0][c2][k];
      }
  });

  // The listing: each section searches it from its beginning.
  std::vector<std::string> out;
  if (listing) out = splitLines(*listing);
  auto fromStart = [&] { return Lines{out, 0}; };  // a view of the lines, not a copy
  // Keeps the rows within the table whatever the arch count says.
  const int arches = std::clamp(s.NbArches, 0, kTableRows);
  section(2, "Geometric properties for archs not found in .out file", [&] {
    if (!listing) throw SectionFailure("no listing");
    Lines l = fromStart();
    if (!l.find([](const std::string& x) { return trimmedAt(x, 50, 79, "PLANE OF CENTERS DATA"); }))
      throw SectionFailure("no \"PLANE OF CENTERS DATA\" table");
    l.pos += 3;  // the heading's blank line and its two column-heading lines
    for (int r = 0; r < arches; ++r, ++l.pos) {
      // The jump over the column headings, or a listing cut short, can leave pos past the end. An
      // empty line then makes num() fail the section instead of reading outside the vector.
      const std::string line = l.end() ? std::string() : l.lines[l.pos];
      // The first index is the column of the table here, not the unit system as in the deflection
      // and stress tables.
      s.PlaneOfCenters[0][r] = num(line, 5, 14, "elevation");
      s.PlaneOfCenters[1][r] = num(line, 57, 70, "downstream line of centres");
      s.PlaneOfCenters[2][r] = num(line, 71, 84, "upstream line of centres");
      s.PlaneOfCenters[3][r] = num(line, 85, 98, "RE");
      s.PlaneOfCenters[4][r] = num(line, 99, 112, "RI");
    }
  });
  if (s.NbCenters == 2) {
    section(3, "Geometric properties for archs not found in .out file", [&] {
      if (!listing) throw SectionFailure("no listing");
      Lines l = fromStart();
      if (!l.find([](const std::string& x) {
            return trimmedAt(x, 10, 119,
                             "PLANE OF CENTERS DATA (FOR THE RIGHT SIDE PLANE, OR OUTER PLANE, IF 3 CENTERED "
                             "GEOMETRY IS USED)");
          }))
        throw SectionFailure("no right-side \"PLANE OF CENTERS DATA\" table");
      l.pos += 3;
      for (int r = 0; r < arches; ++r, ++l.pos) {
        const std::string line = l.end() ? std::string() : l.lines[l.pos];
        s.PlaneOfCentersRight[0][r] = num(line, 26, 35, "elevation");
        s.PlaneOfCentersRight[1][r] = num(line, 39, 49, "downstream line of centres");
        s.PlaneOfCentersRight[2][r] = num(line, 54, 64, "upstream line of centres");
        s.PlaneOfCentersRight[3][r] = num(line, 69, 79, "RE");
        s.PlaneOfCentersRight[4][r] = num(line, 84, 94, "RI");
      }
    });
  } else {
    for (int k = 0; k < 5; ++k)
      for (int r = 0; r < kCantilevers; ++r) s.PlaneOfCentersRight[k][r] = s.PlaneOfCenters[k][r];
    // With no right-side table to read, the copy is worth as much as its source, and a failure of
    // section 2 is reported once only.
    res.read[3] = res.read[2];
  }
  section(4, "Geometric properties for cantilevers not found in .out file", [&] {
    if (!listing) throw SectionFailure("no listing");
    Lines l = fromStart();
    // Both must be seen for the section to succeed: at least one table, and the abutment heading
    // that follows them. Without the second, a listing cut off between tables would pass as
    // complete.
    bool table = false, end = false;
    for (; !l.end(); ++l.pos) {
      const std::string& line = l.lines[l.pos];
      if (trimmedAt(line, 1, 90, "GEOMETRIC PROPERTIES AT THE ABUTMENT ON THE LEFT SIDE")) {
        end = true;
        break;
      }
      if (!trimmedAt(line, 1, 81, "GEOMETRIC PROPERTIES FOR CANTILEVER NUMBER")) continue;
      const int c = cantileverNumber(line, 82, 83);
      table = true;
      l.pos += 12;  // the 12th line after the heading is the first row
      int row = 0;
      // A row blank in columns 3-8 ends the table, and the outer loop's increment steps over it.
      // The end test comes first because the jump of 12 may have passed the last line.
      for (; !l.end() && !blank(l.lines[l.pos], 3, 8); ++l.pos) {
        const std::string& r = l.lines[l.pos];
        if (row >= kPropertyRows) throw SectionFailure("cantilever " + std::to_string(c) + " has more than 21 rows");
        s.CantileverProperties[0][c][row] = num(r, 2, 8, "elevation");
        s.CantileverProperties[1][c][row] = num(r, 12, 21, "upstream projection");
        s.CantileverProperties[2][c][row] = num(r, 23, 32, "thickness");
        s.CantileverProperties[3][c][row] = num(r, 45, 52, "PHI");
        s.CantileverPropertyCount[c] = ++row;
      }
      // The listing stopped inside a table: end is still false, so the check after the loop fails
      // the section.
      if (l.end()) break;
    }
    if (!table) throw SectionFailure("no \"GEOMETRIC PROPERTIES FOR CANTILEVER NUMBER\" table");
    if (!end) throw SectionFailure("no \"GEOMETRIC PROPERTIES AT THE ABUTMENT ON THE LEFT SIDE\" heading");
  });
  // The rows carry no cantilever number. Each is assigned by comparing its elevation with
  // CantileverBase, which must therefore hold feet, as the layout from the imperial copy does.
  section(5, "Forces results not found in .out file", [&] {
    if (!listing) throw SectionFailure("no listing");
    Lines l = fromStart();
    if (!l.find(
            [](const std::string& x) { return trimmedAt(x, 1, 90, "RESOLUTION OF FORCES AND MOMENTS ON ABUTMENTS"); }))
      throw SectionFailure("no \"RESOLUTION OF FORCES AND MOMENTS ON ABUTMENTS\" table");
    l.pos += 17;  // the 18th line after the heading is the first row
    int c = first;
    bool crown = false;
    for (;; ++l.pos) {
      if (l.end()) throw SectionFailure("the end of the file before the next page");
      const std::string& line = l.lines[l.pos];
      // A "1" in the first column is the page eject of Fortran carriage control. It ends the table
      // even if some cantilevers have found no row.
      if (!line.empty() && line[0] == '1') break;
      if (c > last) break;  // every cantilever has its row
      if (trim(line).empty()) continue;
      const double e = num(line, 2, 9, "elevation");
      // Rows come down the right side to the crown, then up the left side:
      // a row is compared with the cantilevers from the current one on.
      const int limit = crown ? last : std::min(last, kCrown);
      for (int k = c; k <= limit; ++k) {
        const double d = e - s.CantileverBase[k];
        // The square is compared, so elevations less than about 0.032 apart are equal: 0.03 gives
        // 0.0009 and matches, 0.04 gives 0.0016 and does not. A row that matches no base is passed
        // over.
        if (d * d >= 0.001) continue;
        auto* item = s.AbutmentForces[0][k];
        item[0] = num(line, 32, 41, "XZ resultant");
        item[1] = num(line, 43, 49, "XZ angle");
        item[2] = num(line, 52, 61, "YZ resultant");
        item[3] = num(line, 63, 69, "YZ angle");
        // The resultants are on a foundation one foot wide: pounds per foot
        // become newtons per metre.
        s.AbutmentForces[1][k][0] = item[0] * kPoundForceToNewton / kFootInMetres;
        s.AbutmentForces[1][k][1] = item[1];
        s.AbutmentForces[1][k][2] = item[2] * kPoundForceToNewton / kFootInMetres;
        s.AbutmentForces[1][k][3] = item[3];
        if (k == kCrown) crown = true;
        // Matching only moves forward: a cantilever already matched or passed over is not tried
        // again, which keeps equal elevations on the two sides apart.
        c = k + 1;
        break;
      }
    }
  });
  return res;
}

// u is used directly as the index of the table copy, so it must be 0 or 1. The read flags are not
// known here: tables of a failed section are written with whatever they hold.
std::vector<std::string> exportResults(const Study& s, int u) {
  std::vector<std::string> lines = {"KORVA Results for quick analyses with spreadsheets", ""};
  const bool metric = u == 1;
  struct Block {
    const char* metricTitle;
    const char* imperialTitle;
    // These pointers lead into s, so a block is valid only as long as the Study it was built from.
    const PointTable* elevations;
    const int* counts;
    const PointTable* values;
    // From the stored unit to the printed one. Deflections are stored in feet or metres but
    // written in inches or millimetres: 0.05 ft gives 0.6000, 0.015 m gives 15.0000.
    double factor;
  };
  const Block blocks[] = {
      {"Radial Deflection in mm", "Radial Deflection in inches", &s.DeflElevation, s.DeflCount, &s.Deflection,
       metric ? 1000.0 : 12.0},
      {"First Principal stresses on upstream face (MPa)", "First Principal stresses on upstream face (Psi)",
       &s.StressElevation, s.StressCount, &s.StressUs1, 1.0},
      {"Second Principal stresses on upstream face (MPa)", "Second Principal stresses on upstream face (Psi)",
       &s.StressElevation, s.StressCount, &s.StressUs2, 1.0},
      {"First Principal stresses on downstream face (MPa)", "First Principal stresses on downstream face (Psi)",
       &s.StressElevation, s.StressCount, &s.StressDs1, 1.0},
      {"Second Principal stresses on downstream face (MPa)", "Second Principal stresses on downstream face (Psi)",
       &s.StressElevation, s.StressCount, &s.StressDs2, 1.0},
  };
  const int first = std::max(0, s.FirstCantilever), last = std::min(kCantilevers - 1, s.LastCantilever);
  for (const Block& b : blocks) {
    lines.push_back(metric ? b.metricTitle : b.imperialTitle);
    std::string header = metric ? "elevation (m);" : "elevation (ft);";
    for (int k = first; k <= last; ++k) header += "console" + std::to_string(k) + ";";
    lines.push_back(header);
    // The crown decides the rows and supplies their elevations. Points another cantilever has
    // beyond the crown's count are not written, and a crown without points leaves only the title
    // and the header.
    for (int i = 0; i < std::min(b.counts[kCrown], kPoints); ++i) {
      std::string row = fixed((*b.elevations)[u][kCrown][i], 3) + ";";
      // A cantilever with fewer points than the crown gets a blank cell, so that the later columns
      // stay under their headers.
      for (int k = first; k <= last; ++k)
        row += i < b.counts[k] ? fixed((*b.values)[u][k][i] * b.factor, 4) + ";" : " ; ";
      lines.push_back(row);
    }
    lines.push_back("");
  }
  return lines;
}

}  // namespace korva::front
