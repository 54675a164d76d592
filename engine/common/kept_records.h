// Files of records kept between runs that collect one study after another
// (the deflection-data file fort.20 of link 7, the stress-data file fort.19
// of link 8): data records numbered 1, 2, 3 ... in the order written, closed
// by an end record that holds the single integer 99 and nothing else. A data
// record numbered 99 is a full record and counts like the others: the end
// record is told apart by its length.
#pragma once

#include <cstdint>

#include "common/tape.h"

namespace korva {

inline constexpr int32_t kKeptEndWord = 99;

// Appends a data record to the kept file on t: its number, then the items of
// body. fresh starts the file anew (everything in it is lost); otherwise the
// new record replaces the end record, or follows the last record when the
// file has none. The end record is written after it and the tape rewound.
// Returns the number of the record written.
int32_t appendKeptRecord(Tape& t, bool fresh, const RecordOut& body);

}  // namespace korva
