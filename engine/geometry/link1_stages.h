// Link 1's stages and card readers, which its driver calls.
#pragma once

namespace korva::link1 {

// Link 1's stages and card readers (the link driver DCGEO3 is declared in
// geometry/link1_driver.h). Each reports through the status word of the
// run control block.
void GEOS1();   // card stage
void GEOS2();   // standard geometry
void GEOS3();   // three-centred geometry
void GEOS4();   // foundation stage, geometry tape and statistics
void DC0001();  // title cards 1-0, 2-0: status 1 read, 2 end of problems, 3 wrong card
void DC0002();  // design criteria 3-0, 4-0: status 0, or 99 wrong card
void DC0101();  // option card 1-1, dam-name card 2-1: status 0 or 1
void DC0102();  // heading cards 3-1, 4-1: status 0 or 1

}  // namespace korva::link1
