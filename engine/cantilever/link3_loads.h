// The initial-load routines of link 3, which its dispatcher DC0334 calls
// for the current cantilever, and the dead-load stresses. Each works on
// the driver's work value (link3_common.h), or the part of it that it
// takes; P, PD, TW, ZMC are indexed from the top, V, ZM, H from the base,
// DR and DTAN from the top of the grouted part.
#pragma once

#include <cstdint>

#include "cantilever/link3_common.h"
#include "common/crack_sections.h"

namespace korva::link3 {

// Horizontal reservoir water with its earthquake pressure: added (add not
// 0) or the hydrostatic part taken off (0; the earthquake part is added
// either way).
void DC0322(Work& w, int32_t add);
// Earthquake pressure of the reservoir at elevation Y (lb/ft2).
float DC0328(const ProblemConstants& cst, float Y);

// Concrete weight, vertical water and concrete inertia; the weight tables
// DELTAW, DELTAM, ZMC, TW, and in the cracking mode the weight moments in
// crackSections. Status word 1, or 2 (reason 15 or 16) when the top of
// concrete cannot be placed among the cantilever's elevations.
void DC0320(Work& w, CrackSectionTables& crackSections, const Points& UPW, const Points& UPM, const Points& XLG);

// Tail water on the downstream face.
void DC0330(Work& w, const Points& UPW, const Points& UPM, const Points& XLG, const Points& CTW);
// Ice.
void DC0331(Work& w);
// Silt on both faces. Status word 0, or 1 (message) when a silt top lies
// above the cantilever's top.
void DC0332(Work& w);

// Previous-stage water taken off (card 15 once per problem). Status word
// 0, or 1 after a wrong card or a surface beyond the cantilever.
void DC0337(Work& w, const Points& UPW, const Points& UPM, const Points& XLG);
// Changes of moment, shear and weight given on cards. Status word 0, or 1
// after a bad card.
void DC0335(Work& w);

// Linear temperature loads and their radial deflections, added to DR.
// Status word 1 when worked, 0 after a card or table problem (message).
void DC0321(Work& w);
// Y on the straight line through (XTAB(I), YTAB(I)) and (XTAB(J), YTAB(J)).
void YINTER(float X, const float* XTAB, const float* YTAB, int32_t I, int32_t J, float& Y);

// Loads given on format-8 cards at the load points: DC0338 reads them
// (status 0, or 1 after a bad card), DC0339 adds the forces of one load
// distribution through a unit-load table to a load table (order 0: the
// table numbered from the top of the grouted part, else from the base);
// DC0340 the radial and tangential card loads, DC0304 those of column
// IDYNEQ. Status word 0, or 1 after a bad card or forces that are not
// finite numbers.
void DC0338(Work& w, PerLoad& ZLOAD1, PerLoad& ZLOAD2);
void DC0339(const Cantilever& cant, const PerLoad& load, const Table& unit, Elevations& force, int32_t type,
            int32_t order);
void DC0340(Work& w);
void DC0304(Work& w);

// The initial-load record (ZMC completed, the tables compacted to the load
// points) and the earthquake record, with their prints.
void DC0323(Work& w);
void DC0324(Work& w);

// Dead-load stresses of the cantilever for stage-wise placement: the
// smallest stress on each face over all stages, its elevation and the
// placement elevation of its stage (psi, compression positive).
void DC0305(const Work& w, float& DMINS, float& DELS, float& DELC, float& UMINS, float& UELS, float& UELC);

}  // namespace korva::link3
