// The automatic cracking mode of a problem. Its set-up and cycles are not
// part of this build: the problem is not analysed and the run goes on.
#include "common/units.h"
#include "run/link_chain.h"

namespace korva {

void DCMN01() {
  printLine("");
  printLine(" THE AUTOMATIC CRACKING MODE IS NOT AVAILABLE IN THIS BUILD. THIS PROBLEM IS NOT ANALYSED.");
}

}  // namespace korva
