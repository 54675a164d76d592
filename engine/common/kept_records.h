// Files of records kept between runs that collect one study after another
// (the deflection-data file fort.20 of link 7, the stress-data file fort.19
// of link 8): the studies' records one after another, closed by an end
// record that holds the single integer 99 and nothing else. A data record
// whose first word is 99 (a record numbered 99) is a full record and counts
// like the others: the end record is told apart by its length.
#pragma once

#include <cstdint>

#include "common/tape.h"

namespace korva {

inline constexpr int32_t kKeptEndWord = 99;

// Positions the kept file on t for what is to be appended and returns the
// number of records before it. fresh starts the file anew (everything in it
// is lost, 0); otherwise the records are counted from the start up to the
// end record, which the next write replaces, or to the last record of a
// file that has none.
int32_t positionKeptFile(Tape& t, bool fresh);

// Closes the file behind what was appended: the end record, and the tape
// rewound.
void closeKeptFile(Tape& t);

// Appends one data record to the kept file on t: its number, then the
// items of body; returns the number of the record written.
int32_t appendKeptRecord(Tape& t, bool fresh, const RecordOut& body);

}  // namespace korva
