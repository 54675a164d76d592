// The driver of link 6, the coefficient generation: the one routine the link chain calls.
#pragma once

namespace korva::link6 {

// Generates the equations of the trial-load adjustment.
void DC0600();

}  // namespace korva::link6
