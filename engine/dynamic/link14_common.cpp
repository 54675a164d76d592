// Link 14's common data and its reset.
#include "dynamic/link14_common.h"

#include "common/run_control.h"
#include "common/units.h"
#include "tapes/mode_tape.h"

namespace korva::link14 {

Link14Common work;

void setUnitWords() {
  UnitWords& u = work.units;
  u.cards = units::kWorkingCopy;
  u.listing = units::kListing;
  u.coefficient = 10;
  u.mass = 15;
  u.mode = modetape::kUnit;
  u.matrix = 13;
}

int32_t MIO(int k) { return rcb.mio(k); }

void reset() { work = {}; }

}  // namespace korva::link14
