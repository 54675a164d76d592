// Per-arch input of the arch link: the half arch now being prepared, as read
// from the geometry tape or from the arch cards, with its abutment constants,
// temperature loads and concrete moduli by section.
//
// DS0409 fills the work value's per-arch input for one half arch (IARCH,
// ISIDE of the driver); it describes the half most recently read until the
// next call. The arch constants, the station tables and the crown equations
// read it.
#pragma once

#include <cstdint>

#include "arch/link4_common.h"

namespace korva::link4 {

// One half arch for the arch constants. Status word: 1 ready, 2 input wrong
// (message on the listing, reason word set for codes 1 to 8), 3 no more
// arches. Arches above the grout elevation are skipped inside the call
// (IARCH and ISIDE then move on).
void DS0409(Work& w, const SharedWords& shared);

// The EC cards (format 11) of the current half: modify TABEC. False, with
// its message, for a modulus that is too large to convert.
bool DC0417(Work& w);

// Looks for x among TABLE(1..n) within 0.5: status 1 and the first such
// index, else status 3 and index unchanged (also for n <= 0).
template <class Table>
void DC0418(const Table& TABLE, int32_t n, float x, int32_t& index, int32_t& status) {
  if (n > Table::size()) n = Table::size();
  for (int32_t i = 1; i <= n; ++i) {
    float d = TABLE(i) - x;
    if (d < 0.0f) d = -d;
    if (d < 0.5f) {
      status = 1;
      index = i;
      return;
    }
  }
  status = 3;
}

}  // namespace korva::link4
