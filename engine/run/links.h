// The link drivers that the link chain calls, and the stub links.
#pragma once

#include <cstdint>

namespace korva {

void DCGEO3();  // link 1, geometry
void DC0400();  // link 4, arches
void DC0300();  // link 3, cantilevers
void DC0500();  // link 5, data organization
void DC0600();  // link 6, coefficient generation
void DC0700();  // link 7, trial-load adjustment
void DC0800();  // link 8, stresses
void DC1000();  // link 10, stress summaries and cracking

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
