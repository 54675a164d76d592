// Reading a run's results back: the radial deflections and the cantilever
// principal stresses of the plot file, and the plane-of-centres, cantilever
// property and abutment-force tables of the listing, into the result tables
// in the engine's units (copy 0) and in metric units (copy 1).
#pragma once

#include <string>
#include <vector>

#include "study.h"

namespace korva::front {

// Conversion factors of the results (engine units to metric).
constexpr double kLoadToPascal = 47880.26;  // kips per square foot to N/m2
constexpr double kPsiPerMPa = 145.038;      // psi to MPa: divide
constexpr double kPoundForceToNewton = 4.448222;

struct ResultsRead {
  // Sections: A deflections, B principal stresses, C plane of centres, D the
  // right-side plane, E cantilever properties, F abutment forces.
  bool read[6] = {};
  std::vector<std::string> messages;  // one line per failure, in reading order
  bool deflectionGroup() const { return read[0]; }
  bool stressGroup() const { return read[1]; }
  bool geometryGroup() const { return read[4]; }
  bool forceGroup() const { return read[5]; }
};

// plot and listing are the files' texts, or null when a file is missing.
// The messages of the plot-file sections name the listing (listingName, as
// KORVA0.OUT) and its folder.
ResultsRead readResults(const std::string* plot, const std::string* listing, Study& s, const std::string& folder,
                        const std::string& listingName);

// The export of the result tables in the unit system `unit`: the lines of
// the semicolon-separated file.
std::vector<std::string> exportResults(const Study& s, int unit);

}  // namespace korva::front
