// Link 5's records 1 to 33 (or 1 to 21) become the equation tape's data
// records; the cantilever deflection tables of link 5's first records go
// to the end, read in a second pass.
#include "coefficients/reorganization.h"

#include <string>
#include <vector>

#include "coefficients/link6_common.h"
#include "common/fortran_format.h"
#include "common/node_tables.h"
#include "common/run_control.h"
#include "common/units.h"
#include "tapes/equation_tape.h"
#include "tapes/reorganized_data_tape.h"

namespace korva::link6 {

namespace {

// One pass over the reorganized-data tape: skips, and reads checked
// against the number expected.
struct Reader {
  // The tape belongs to the units table; the reader moves its position and does not own it. DM0601
  // fills the reader by position, so the tape and the print flag must remain the first two
  // members, in this order.
  Tape& tape;
  bool listed;  // option 5: every record read is printed
  // Starts at 2 because record 1 is passed over before the first checked read. Neither skip nor
  // checked advances it: DM0601 must set it before each read, or the messages name the wrong
  // record.
  int32_t expected = 2;
  bool failed = false;

  // Passes over the next record, its number unchecked.
  bool skip() {
    int32_t word;
    bool whole;
    // Only a failure to read on counts as an error here; whether the record was whole is not
    // looked at.
    if (tape.readFirstWord(word, whole) == TapeRead::Ok) return true;
    printLine(" COMPUTER WAS EXPECTING A RECORD TO PASS OVER BEFORE RECORD" + fmt::I(expected, 4) +
              ", BUT THE TAPE ENDS IN SR 6-6.");
    rcb.status = 1;
    failed = true;
    return false;
  }
  bool skip(int count) {
    for (int k = 0; k < count; ++k)
      if (!skip()) return false;
    return true;
  }

  // Reads the next record with read(tape, number, values) as the record
  // expected; prints it under option 5.
  template <class Read>
  bool checked(Read&& read) {
    std::vector<float> values;
    int32_t number = 0;
    // The values are collected only when they are to be printed; a null pointer tells the read
    // function to leave them out.
    const TapeStatus s = read(tape, number, listed ? &values : nullptr);
    // Set before the status is examined, so after a failure the counter shows the number that was
    // met, or 0 when the read supplied none.
    runwords::recordCounter = number;
    if (s == TapeStatus::Foreign) {
      printLine(" COMPUTER WAS EXPECTING RECORD" + fmt::I(expected, 4) + ",BUT READ RECORD" + fmt::I(number, 4) +
                "IN SR 6-6.");
    } else if (s != TapeStatus::Ok) {
      printLine(" COMPUTER WAS EXPECTING RECORD" + fmt::I(expected, 4) + ",BUT THE RECORD IS " + statusText(s) +
                " IN SR 6-6.");
    }
    if (s != TapeStatus::Ok) {
      rcb.status = 1;
      failed = true;
      return false;
    }
    if (listed) print(number, values);
    return true;
  }

  static void print(int32_t number, const std::vector<float>& values) {
    printLine("1" + fmt::X(60) + "RECORD=" + fmt::I(number, 3));
    printLine("");
    // Twelve values to a line, the last line taking the rest: 30 values give lines of 12, 12 and
    // 6.
    for (size_t k = 0; k < values.size(); k += 12) {
      std::string line;
      for (size_t j = k; j < values.size() && j < k + 12; ++j) line += fmt::E(values[j], 11, 2);
      printLine(line);
    }
  }
};

}  // namespace

// Copies link 5's tables to the equation tape in the order that tape needs, which differs from the
// order of reading. Tables wanted later wait in the work data, and the cantilever deflection
// tables, which go last, are fetched in a second pass. Each failed read returns at once: the
// reader has then printed its line and set the status word to 1, and the records written so far
// remain.
void DM0601(Work& w, const NodeTables& nodes) {
  using namespace reorg;
  namespace eq = eqtape;
  const tapes::Counts c = tapes::countsOfRunControl();
  const bool complete = rcb.ianal == 3;
  Tape& out = units::tape(rcb.l1);
  Reader in{units::tape(rcb.l2), w.IOC(5) == 1};
  rcb.status = 0;

  if (!in.skip()) return;
  if (!in.checked([&](Tape& t, int32_t& n, auto* v) { return readCantileverTables(t, w.cantilever, c, n, v); })) return;
  // Record 2 feeds several output records. The section tables leave now; the base loads, pressures
  // and elevations stay in w.cantilever until their turn, so it must not be read over before then.
  eq::SectionTables sections;
  sections.ZI = w.cantilever.ZI;
  sections.ZA = w.cantilever.ZA;
  sections.ZLG = w.cantilever.ZLG;
  sections.ZT = w.cantilever.ZT;
  sections.ZBETA = w.cantilever.ZBETA;
  sections.RXRAS = w.cantilever.RXRAS;
  sections.SI = w.cantilever.SI;
  sections.SUS = w.cantilever.SUS;
  sections.SDS = w.cantilever.SDS;
  sections.PCLG = w.cantilever.PCLG;
  sections.PCI = w.cantilever.PCI;
  sections.UCT = w.cantilever.UCT;
  sections.PCT = w.cantilever.PCT;
  eq::writeSectionTables(out, sections, c);

  // Record 3, the radial deflection table, is passed over here and read in the second pass.
  if (!in.skip()) return;
  in.expected = 4;
  if (!in.checked([&](Tape& t, int32_t& n, auto* v) { return readSquareTable(t, 4, w.ZM, c, n, v); })) return;
  in.expected = 5;
  if (!in.checked([&](Tape& t, int32_t& n, auto* v) { return readInitialData(t, w.initial, c, n, v); })) return;
  eq::writeWeightTables(out, {w.initial.WTCN, w.initial.ZMIMC}, c);
  // ZM was read before the initial data but is written after the weight tables, so it must not be
  // used for another table in between.
  eq::writeSquareTable(out, eq::kRadialMomentRecord, w.ZM, c);
  in.expected = 6;
  if (!in.checked([&](Tape& t, int32_t& n, auto* v) { return readBaseReactions(t, w.base, c, n, v); })) return;
  eq::writeBaseMoments(out, w.base.RBMRRS, c);
  eq::writeBaseLoads(out, {w.cantilever.VDIL, w.cantilever.VDEL});
  eq::writePressures(out, {w.cantilever.PU, w.cantilever.PD}, c);

  // Records 7 to 11 are on the tape of a complete analysis only; otherwise record 12 follows
  // record 6 directly.
  if (complete) {
    in.expected = 7;
    if (!in.checked([&](Tape& t, int32_t& n, auto* v) { return readTwistTables(t, w.twist, c, n, v); })) return;
    in.expected = 8;
    if (!in.checked([&](Tape& t, int32_t& n, auto* v) { return readBaseThrusts(t, w.TMRRSI, c, n, v); })) return;
    in.expected = 9;
    if (!in.checked([&](Tape& t, int32_t& n, auto* v) { return readEarthquakeData(t, w.quake, c, n, v); })) return;
    // Passes records 10 and 11, the other two cantilever deflection tables, which are left to the
    // second pass.
    if (!in.skip(2)) return;
  }

  in.expected = 12;
  // Both records go through the same TDATA, so the first is written before the second is read. The
  // loop leaves the expected number at 14, as the arch lengths need.
  for (int32_t r = 12; r <= 13; ++r, ++in.expected) {
    if (!in.checked([&](Tape& t, int32_t& n, auto* v) { return readArchTemperature(t, r, w.TDATA, c, n, v); })) return;
    eq::writeArchTemperature(out, r == 12 ? eq::kArchForceRecord : eq::kArchDeflectionRecord, w.TDATA, c);
  }
  if (!in.checked([&](Tape& t, int32_t& n, auto* v) { return readArchLengths(t, w.ZLT, c, n, v); })) return;

  // Input records 15 to 32 become output records 10 to 27 in a complete analysis; otherwise 15 to
  // 20 become 10 to 15. The stations follow as record 33 or 21.
  const int32_t archRecords = complete ? 18 : 6;
  for (int32_t k = 0; k < archRecords; ++k) {
    ++in.expected;
    const int32_t r = in.expected;
    if (!in.checked([&](Tape& t, int32_t& n, auto* v) { return readArchUnitData(t, r, w.ZMA, c, n, v); })) return;
    eq::writeArchUnitData(out, 10 + k, w.ZMA, c);
  }
  ++in.expected;
  const int32_t last = in.expected;
  if (!in.checked([&](Tape& t, int32_t& n, auto* v) { return readStations(t, last, w.stations, c, n, v); })) return;

  eq::ArchGeometry geometry;
  geometry.ELEV = w.cantilever.ELEV;
  geometry.ZLT = w.ZLT;
  geometry.STATN = w.stations.STATN;
  eq::BaseAndInitial base;
  base.RSRRSI = w.base.RSRRSI;
  base.RDFTIL = w.initial.RDFTIL;
  // The complete layout has two more records ahead of the geometry, so they must be written here.
  // The thrusts and earthquake tables were read in that case alone; otherwise their places in the
  // base record keep their initial values.
  if (complete) {
    eq::writeTwistSquares(out, {w.twist.THTWCN, w.twist.TECCN}, c);
    eq::writeAbutmentConstants(out, nodes.CABUT);
    base.TMRRSI = w.TMRRSI;
    base.TDFTEQ = w.quake.TDFTEQ;
    base.TSHS = w.quake.TSHS;
  }
  eq::writeArchGeometry(out, eq::geometryRecord(complete), geometry, c);
  eq::writeBaseAndInitial(out, eq::baseRecord(complete), base, c);

  // Second pass: the cantilever deflection tables.
  in.tape.rewind();
  // Passes records 1 and 2 to stand before record 3.
  if (!in.skip(2)) return;
  in.expected = 3;
  if (!in.checked([&](Tape& t, int32_t& n, auto* v) { return readSquareTable(t, 3, w.ZM, c, n, v); })) return;
  eq::writeSquareTable(out, eq::cantileverDeflectionRecord(1, complete), w.ZM, c);
  if (complete) {
    // Six records, 4 to 9, lie between the radial table just read and the next one.
    if (!in.skip(6)) return;
    for (int32_t r = 10; r <= 11; ++r) {
      in.expected = r;
      if (!in.checked([&](Tape& t, int32_t& n, auto* v) { return readSquareTable(t, r, w.ZM, c, n, v); })) return;
      // Record 10 becomes the table of kind 2 and record 11 that of kind 3. ZM serves for both, so
      // each is written before the next read.
      eq::writeSquareTable(out, eq::cantileverDeflectionRecord(r - 8, true), w.ZM, c);
    }
  }
  rcb.status = 0;
}

}  // namespace korva::link6
