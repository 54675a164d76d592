// Helpers of link 6's tests: a work value of the test's own, as the driver
// creates it (the row buffer's capacity set, everything else zero).
#pragma once

#include "coefficients/link6_common.h"
#include "work_fixture.h"

namespace korva::link6::test {

using Link6Test = korva::test::WorkTest<Work>;

}  // namespace korva::link6::test
