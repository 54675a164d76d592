// Link 3's common data and its reset.
#include "cantilever/link3_common.h"

namespace korva::link3 {

ProblemWords prob;
ProblemConstants cst;
Cantilever cant;
LoopState loop;
LoadTables tabs;
Conditions cond;
MinimumTables mins;
FArray<KeptUnitLoads, kMaxCantileverNumber> keptLoads;
CrackedSections crack;

void reset() {
  prob = ProblemWords{};
  cst = ProblemConstants{};
  cant = Cantilever{};
  loop = LoopState{};
  tabs = LoadTables{};
  cond = Conditions{};
  mins = MinimumTables{};
  keptLoads = FArray<KeptUnitLoads, kMaxCantileverNumber>{};
  crack = CrackedSections{};
}

}  // namespace korva::link3
