// The example dam of examples/dam.dat typed into the geometry, material and
// loads forms through their controls, each form closed with OK.
#pragma once

namespace korva::app {
class TPrincipaleFiche;
}

// In the unit system the main window shows. Metric values are the imperial
// ones converted and rounded to 2 decimals, as a user would type them.
void typeExampleGeometry(korva::app::TPrincipaleFiche& w, bool metric = false);
void typeExampleMaterial(korva::app::TPrincipaleFiche& w, bool metric = false);
void typeExampleLoads(korva::app::TPrincipaleFiche& w, bool metric = false);
// All three, and the dam name of the current slot.
void typeExampleStudy(korva::app::TPrincipaleFiche& w, bool metric = false);

// The nine arch elevations of the example, lowest first.
extern const double kExampleArches[9];
