// The driver of link 7, the trial-load adjustment: the one routine the link chain calls.
#pragma once

namespace korva::link7 {

// Solves the trial-load equations for the adjusted loads.
void DC0700();

}  // namespace korva::link7
