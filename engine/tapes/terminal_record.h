// The terminal record: the last record of link 5's output tape, which
// carries the members of the run control block and the node and control
// tables that links 6 to 8 need. 46 items, 4,422 bytes. The first record
// of the equation tape, the run control record, is the same list with 1 in
// place of 9595 and without the record counter (item 25) and CABUT (item
// 46): 44 items, 3,918 bytes.
//
// Items 14 and 16 to 20 (ITANG, MLTLDS, ISTAGE, GRTEL, TOFCON, WSEL) are
// the run-control words 27 to 32 carried bit for bit: links 1 and 3 keep
// other values in some of them.
#pragma once

#include <cstdint>

#include "common/farray.h"
#include "common/node_tables.h"
#include "common/tape.h"
#include "tapes/record_items.h"

namespace korva::terminal {

inline constexpr int32_t kMarker = 9595;
inline constexpr int kTerminalBytes = 4422;
inline constexpr int kRunControlBytes = 3918;
inline constexpr int kSearchLimit = 40;  // records link 6 looks through for it

struct RunControlImage {
  int32_t marker = kMarker;   // 1  9595 (the run control record: 1)
  FText<30> damnam;           // 2
  FText<12> runDate;          // 3
  FText<4> study;             // 4
  int32_t caseNumber = 0;     // 5
  int32_t problem = 0;        // 6
  FText<12> versionDate;      // 7
  int32_t ianal = 0;          // 8
  int32_t isym = 0;           // 9
  float ec = 0.0f;            // 10
  float zmuc = 0.0f;          // 11
  float rockModulus = 0.0f;   // 12
  float rockPoisson = 0.0f;   // 13
  Word32 itang;               // 14 run-control word 27
  float ucost = 0.0f;         // 15
  Word32 mltlds;              // 16 word 28
  Word32 istage;              // 17 word 29
  Word32 grtel;               // 18 word 30
  Word32 tofcon;              // 19 word 31
  Word32 wsel;                // 20 word 32
  FArray<int32_t, 70> mio;    // 21
  float archTime = 0.0f;      // 22 seconds of link 5's arch-data step
  FArray<float, 14> comm;     // 23
  FArray<int32_t, 15> icomm;  // 24
  int32_t recordCounter = 0;  // 25 the last numbered record link 5 wrote (terminal record only)
  int32_t ns = 0;             // 26
  int32_t nu = 0;             // 27
  int32_t imin = 0;           // 28
  int32_t imax = 0;           // 29
  int32_t noat = 0;           // 30
  int32_t ld = 0;             // 31
  int32_t ki = 0;             // 32
  int32_t in = 0;             // 33
  int32_t iout = 0;           // 34
  int32_t idxm1 = 0;          // 35
  int32_t idxm2 = 0;          // 36
  int32_t nequs = 0;          // 37
  NodeTables tables;          // 38-42 NODEA, NODEC, MCTL1, MCTL2, MCTL3; 46 CABUT (terminal record only)
  float tabutl = 0.0f;        // 43
  float tabutr = 0.0f;        // 44
  int32_t archTableSize = 0;  // 45 combined arch-table size
};

// The image of the run control block and the node tables as they stand.
RunControlImage imageOfRunControl(const NodeTables& nodes, float archTime);
// Puts every item back into its member, but the marker (item 1) and the
// arch-data time (item 22): the record counter takes item 25 and CABUT
// item 46 when withTerminalItems, else both keep their values.
void restoreRunControl(const RunControlImage& image, NodeTables& nodes, bool withTerminalItems);

void writeTerminalRecord(Tape& t, const RunControlImage& image);
// Foreign when the record read whole does not begin with 9595.
TapeStatus readTerminalRecord(Tape& t, RunControlImage& image);

// The run control record, the first of the equation tape (its marker is
// written as 1 whatever the image holds).
void writeRunControlRecord(Tape& t, const RunControlImage& image);
// Foreign when the record read whole does not begin with 1.
TapeStatus readRunControlRecord(Tape& t, RunControlImage& image);

}  // namespace korva::terminal
