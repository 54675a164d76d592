// Listing page control: 52 counted lines a page, each page opened by the
// page-eject line and the three-line header built from the run control block.
#pragma once

#include <cstdint>

namespace korva {

// n > 0 reserves n lines; n = 0 restarts the page numbering with a new
// page 1; n < 0 forces a new page (unless nothing is counted on the current
// one) and counts -n lines (-1 counts none).
void DPAGE(int32_t n);
// Lines counted on the current page (tests and the engine entry).
int32_t dpageLineCount();
void dpageReset();

}  // namespace korva
