// The stages of the three-centred geometry that its driver GEOS3 (declared
// in link1_stages.h) runs, and the check of the deck made before them.
// Each stage reports through the status word: 0, or 1 after its message.
#pragma once

#include <cstdint>

#include "geometry/link1_common.h"

namespace korva::link1 {

// The deck shapes the path lays out: refused with one message naming the
// arch and the rule (status 99) before any of its tables is filled. True
// when the deck is accepted.
bool threeCentredDeckAccepted(ArchTables& arches);

// Crown properties ("SR1-51"): cards 8-1 and 9-1, the centres, radii and
// PCC angles at the computed elevations, the cantilever description, the
// reference-line constants and the base coordinates.
void DC0151(Work& w);

// Cantilever layout: the point table STORE, NOENTR and the stations S of
// every cantilever; the run is cancelled after the errors are counted.
void DC0152(Work& w);

// Arch and cantilever properties: the arch control tables, the cantilever
// properties, the arch sides, the work-tape records and the abutment data
// with the approximate areas and volume.
void DC0153(Work& w);

// Exact areas of the arches and the volume of the dam ("AREA OF ARCHES"
// with MIO(3), the trace of every section with MIO(40)).
void DI0157(Work& w);
// Area of side KI of arch J (computed elevation K = 2J - 1).
void DI0155(Work& w, int32_t J, int32_t K, float& AREA);
// The integral of E + sqrt(A + B x + C x^2) from X2 to X1 for C < 0, D the
// coefficient 4C / (4AC - B^2) of its arc-sine term.
float DI0156(float A, float B, float C, float D, float E, float X1, float X2);

}  // namespace korva::link1
