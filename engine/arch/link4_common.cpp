// Link 4's common data and its reset.
#include "arch/link4_common.h"

namespace korva::link4 {

ArchControlWords archctl;
ArchInput input;
ArchConstantWords arcon;
StationTables stations;
HalfArchTotals totalsL;
HalfArchTotals totalsR;
HalfCrownSummary summaryL;
HalfCrownSummary summaryR;
CrownEquations crown;
CurrentLoadWords currentLoad;

void reset() {
  archctl = ArchControlWords{};
  input = ArchInput{};
  arcon = ArchConstantWords{};
  stations = StationTables{};
  totalsL = HalfArchTotals{};
  totalsR = HalfArchTotals{};
  summaryL = HalfCrownSummary{};
  summaryR = HalfCrownSummary{};
  crown = CrownEquations{};
  currentLoad = CurrentLoadWords{};
}

}  // namespace korva::link4
