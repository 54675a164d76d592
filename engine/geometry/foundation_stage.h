// The foundation stage of link 1 (the listing's link 2): its steps (the
// abutment constants they hand to the geometry tape are link 1's common
// data, link1_common.h).
#pragma once

#include "geometry/link1_common.h"

namespace korva::link1 {

void DC0200(Work& w, SharedWords& shared);  // foundation step driver
void DC0201(Work& w);                       // option card 1-2, dam-name card 2-2, abutment properties
void DC0203(Work& w);                       // foundation cards
void DC0212(Work& w, SharedWords& shared);  // abutment constants by elevation, the slope tangents in shared
void DC0004(Work& w);                       // geometrical statistics
void DC0005();                              // the notice that stands for them on a three-centred dam
// Abutment table of one side (0 left, 1 right), as DC0201 and DC0203 print it.
void listAbutmentPoints(const AbutmentPoints& abut, int side);

}  // namespace korva::link1
