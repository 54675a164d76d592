// Resolution of the forces and moments on the abutments (DC0850).
#pragma once

namespace korva::link8 {

// DC0850: combines, at every point of the contact line (the two crest ends
// and the base of every cantilever), the forces of the cantilever standing
// there with those of the arch ending there, and prints the resultants on a
// foundation one foot wide, their angles, the eccentricity and the two
// shear-friction factors of safety.
void DC0850();

}  // namespace korva::link8
