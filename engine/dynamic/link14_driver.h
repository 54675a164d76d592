// Link 14, the dynamic analysis. No run mode calls it: the dynamic mode
// stops after link 6; the test driver tests/dynamic/link14_driver.cpp is the
// only way to reach it.
#pragma once

namespace korva::link14 {

void DC1400();

}  // namespace korva::link14
