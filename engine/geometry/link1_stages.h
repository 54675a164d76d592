// Link 1's stages and card readers, which its driver calls.
#pragma once

#include "common/problem_tables.h"
#include "geometry/link1_common.h"

namespace korva::link1 {

// The problems of the deck through link 1 on the work value w, which the
// driver DCGEO3 (geometry/link1_driver.h) creates at its entry: the loop of
// the driver over the problems, their stages, time usage, abort boxes and
// final page.
void runGeometry(Work& w, ProblemTables& tables);

// Link 1's stages and card readers. Each reports through the status word of
// the run control block.
void GEOS1(Work& w, SharedWords& shared);  // card stage (the switch, stage flag and description text in shared)
void GEOS2(Work& w);                       // standard geometry
void GEOS3(Work& w);                       // three-centred geometry
void GEOS4(Work& w, SharedWords& shared);  // foundation stage (the slope tangents in shared), geometry tape, statistics
void DC0001();                             // title cards 1-0, 2-0: status 1 read, 2 end of problems, 3 wrong card
void DC0002(SharedWords& shared);          // design criteria 3-0, 4-0: status 0, or 99 wrong card
void DC0101();                             // option card 1-1, dam-name card 2-1: status 0 or 1
void DC0102(HeadingCards& heading);        // heading cards 3-1, 4-1: status 0 or 1

}  // namespace korva::link1
