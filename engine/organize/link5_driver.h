// The driver of link 5, the data organization: the one routine the link chain calls.
#pragma once

namespace korva::link5 {

// Reorganizes the unit and initial data of the arches and cantilevers for
// the coefficient generation.
void DC0500();

// The same steps, called by the tests until link 5 joins the chain with
// link 6 (the chain's DC0500 does nothing till then).
void runLink5();

}  // namespace korva::link5
