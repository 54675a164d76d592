// Small pieces of the listing that every link prints.
#pragma once

#include <cstdint>
#include <string_view>

namespace korva {

// n empty lines, without page control.
void blankLines(int n);

// The notice of an illegal branch, without page control: two empty lines,
// 20 blanks and the routine's own text, two empty lines. The caller sets
// the status word as its routine says.
void illegalBranchNotice(std::string_view text);

// "LEFT" for side 0, "RIGHT" for any other side.
const char* sideName(int32_t side);

}  // namespace korva
