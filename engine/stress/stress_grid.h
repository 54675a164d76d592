// The stress grid parallel to the faces (DC0819).
#pragma once

#include "stress/stress_state.h"

namespace korva::link8 {

// DC0819: the cantilever and arch stresses parallel to the faces laid out
// as they lie on the dam, in psi, IOC(3) times over: rows by elevation,
// columns across the valley from left to right looking upstream, the
// upstream and downstream lines of each row with the TAU of its outer
// cantilever or arch end. An unsymmetric dam gets two facing pages per
// grid (the left half right-aligned on the first). The grid starts its own
// pages ("1" in column 1) outside the page control.
void DC0819(const OptionDigits& IOC, const NodeTables& nodes, const StressTables& st);

}  // namespace korva::link8
