// The foundation stage of link 1 (the listing's link 2): its steps and the
// packed abutment constants it hands to the geometry tape.
#pragma once

#include "common/farray.h"

namespace korva::link1 {

// The packed abutment constants that the geometry tape carries to links 3
// and 4: arch sets of 4 values (ALFA, ALFA2, GAMA, BETA) in 64 words a
// side, cantilever sets of 5 values (DELTA, GAMA CIRCLE, GAMA, ALFA,
// ALFA2) in 60 words left and 55 right. Entries beyond the last set keep
// what an earlier problem left.
struct AbutmentConstantTables {
  FArray<float, 64> AABUTL, AABUTR;
  FArray<float, 60> CABUTL;
  FArray<float, 55> CABUTR;
};
extern AbutmentConstantTables abutmentConstants;

void DC0200();  // foundation step driver
void DC0201();  // option card 1-2, dam-name card 2-2, abutment properties
void DC0203();  // foundation cards
void DC0212();  // abutment constants by elevation
void DC0004();  // geometrical statistics
void DC0005();  // the notice that stands for them on a three-centred dam
// Abutment table of one side (0 left, 1 right), as DC0201 and DC0203 print it.
void listAbutmentPoints(int side);

}  // namespace korva::link1
