// The stages of the three-centred geometry that its driver GEOS3 (declared
// in link1_stages.h) runs, and the check of the deck made before them.
// Each stage reports through the status word: 0, or 1 after its message.
#pragma once

namespace korva::link1 {

// The deck shapes the path lays out: refused with one message naming the
// arch and the rule (status 99) before any of its tables is filled. True
// when the deck is accepted.
bool threeCentredDeckAccepted();

// Crown properties ("SR1-51"): cards 8-1 and 9-1, the centres, radii and
// PCC angles at the computed elevations, the cantilever description, the
// reference-line constants and the base coordinates.
void DC0151();

// Cantilever layout: the point table STORE, NOENTR and the stations S of
// every cantilever; the run is cancelled after the errors are counted.
void DC0152();

}  // namespace korva::link1
