// The run modes of a problem, and the links that stand where no computation
// exists.
#pragma once

#include <cstdint>

namespace korva {

// Run modes.
void DCMN07(int32_t mode);  // link chain: 2 normal, 0 dynamic
void DCMN06();              // dynamic mode
void DCMN01();              // automatic cracking mode

// Stubs: one console line each.
void DC0900();
void OL80();
void OL90();
void OL101();
void OL102();
void OL103();

}  // namespace korva
