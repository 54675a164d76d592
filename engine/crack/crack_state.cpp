// Link 10's common data and its reset.
#include "crack/crack_state.h"

namespace korva::link10 {

Link10Options options;
RunWords thisRun;
CrackState crack;

void reset() {
  options = Link10Options{};
  thisRun = RunWords{};
  crack = CrackState{};
}

}  // namespace korva::link10
