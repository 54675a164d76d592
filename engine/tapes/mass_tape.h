// The mass tape (unit 15): link 5's mass branch writes the head (records 1
// and 2: the dam's identification and the block masses of concrete and
// water by cantilever and level, with each point's elevation and angle),
// link 5's arch-data step the third record (the stations of the top arch
// and the node count) in the dynamic mode; link 14 appends the rows of the
// dam's flexibility matrix after them.
//
// The row record (row number, then the row's values) is the one record of
// link 14's matrix tapes: the flexibility rows on this tape, the rows of C
// and A on the matrix tape (fort.13) and the product rows on the mode
// tape's unit. Each reader refuses a record that is not whole its own
// size (Foreign), so a missing record is never taken for the next one.
#pragma once

#include <cstdint>

#include "common/farray.h"
#include "common/tape.h"
#include "tapes/record_items.h"

namespace korva::masstape {

inline constexpr int kColumns = 35;  // cantilever numbers 1..35
inline constexpr int kLevels = 13;   // levels of a cantilever, 1 at its top
inline constexpr int kRowValues = 128;

// A table by cantilever number and level, the number varying fastest.
using Grid = FArray2<float, kColumns, kLevels>;

// Record 1: 45 items, 206 bytes.
struct Header {
  int32_t problem = 0;
  FText<30> damnam;  // five pieces of 6 characters
  FText<4> study;
  int32_t caseNumber = 0;
  FText<12> runDate;
  int32_t groutArches = 0;  // the grouted arch count of the geometry tape's header
  FText<12> versionDate;
  float version = 0.0f;
  float ucost = 0.0f;
  float wsel = 0.0f;  // reservoir water-surface elevation
  int32_t isym = 0;
  int32_t ianal = 0;
  FArray<int32_t, 15> icomm;
  FArray<float, 14> comm;
};

// Record 2: 2770 words.
struct MassData {
  int32_t lowest = 0;   // first cantilever number of the top arch
  int32_t highest = 0;  // last cantilever number of the top arch
  FArray<int32_t, kColumns> NELEV;
  Grid ZMASSW;  // added-water mass of each block, lb s^2/ft
  Grid ZMASSC;  // concrete mass of each block, lb s^2/ft
  Grid FACEU;   // upstream face area of each block, ft^2
  Grid FACED;   // downstream face area of each block, ft^2
  float totalUpstream = 0.0f;
  float totalDownstream = 0.0f;
  float totalVolume = 0.0f;  // cubic yards
  Grid ELEV;
  Grid PHI;  // angle of each point's radial line from the crown plane, degrees, on either side
};

// Record 3: 36 words.
struct TopArch {
  FArray<float, kColumns> TOPSTA;  // stations of the top arch by cantilever number
  int32_t nequs = 0;
};

void writeHeader(Tape& t, const Header& h);
void writeMassData(Tape& t, const MassData& d);
void writeTopArch(Tape& t, const TopArch& a);
TapeStatus readHeader(Tape& t, Header& h);
TapeStatus readMassData(Tape& t, MassData& d);
TapeStatus readTopArch(Tape& t, TopArch& a);

// The row record: row number, then m values (m at most 128; the writer
// refuses more and writes nothing).
bool writeRow(Tape& t, int32_t row, const float* values, int32_t m);
TapeStatus readRow(Tape& t, int32_t& row, float* values, int32_t m);

// ---- The header and the run control block ----

// Record 1 as the block holds it (WSEL in the layout of links 3 to 8); the
// grouted arch count is the caller's.
Header headerOf();
// What link 14 takes into the block: every item of the block but WSEL.
void takeHeader(const Header& h);

}  // namespace korva::masstape
