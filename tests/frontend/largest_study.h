// The largest study the forms allow, built directly in the model: 11
// arches, two centres, 10 elements in every line, both angles on every arch
// above the base, temperatures and variable moduli.
#pragma once

#include <memory>

#include "core/number_formats.h"
#include "core/study.h"

// Builds the study on the heap and hands it to the caller, who owns it. The reset comes first
// because it empties the tables and sets the counts, and the fields, line tables and arch rows are
// then written over it. Line nodes and arches share the elevations 1000 to 1300 in steps of 30,
// which match the base and top elevations.
inline std::unique_ptr<korva::front::Study> largestStudy() {
  namespace front = korva::front;
  auto s = std::make_unique<front::Study>();
  front::InitialisationModel(*s);
  s->NbCenters = 2;
  s->TopElevation[0] = 1300;
  s->BaseElevation[0] = 1000;
  s->Radius[0] = 520;
  s->RadiusR[0] = 500;
  s->Ec[0] = 4.2;
  s->Nuc[0] = 0.19;
  s->Thec[0] = 5.5;
  s->Wc[0] = 148;
  s->ER[0] = 2.5;
  s->Nur[0] = 0.22;
  s->Rwe[0] = 1295;
  s->Twe[0] = 1040;
  s->GroutIndex = 1;
  s->UniformTemperature = s->LinearTemperature = s->VariableModuli = s->WeightDistribution = true;
  const double base[6] = {0, 62, 150, 160, 140, 152};
  const double slope[6] = {-0.01, -0.15, 0.55, 0.5, 0.6, 0.55};
  for (int t = 0; t < 6; ++t) {
    auto& tab = s->FaceTables[t];
    s->FaceRowCounts[t] = 10;
    double x = base[t];
    tab.at(0, 0, 0) = "1000";
    tab.at(0, 1, 0) = front::general(x);
    for (int j = 1; j <= 10; ++j) {
      // x runs on from node to node: in table 2 the first slope is 0.552, which takes x from 150
      // to 166.56. Rounding touches the text alone, so it does not build up in x.
      const double sl = slope[t] + 0.002 * j;
      x += 30 * sl;
      tab.at(0, 0, j) = front::general(1000 + 30 * j);
      tab.at(0, 1, j) = front::fixed(x, 3);
      tab.at(0, 2, j) = front::fixed(sl, 3);
    }
  }
  s->NbArches = 11;
  for (int r = 0; r < 11; ++r) {
    s->ArchTable.at(0, 0, r) = front::general(1000 + 30 * r);
    s->ArchTable.at(0, 1, r) = r == 0 ? "1" : "0";
    // Row 0 is the base and keeps blank angles; the last row gets 43 and 44.
    if (r > 0) {
      s->ArchTable.at(0, 2, r) = front::general(8 + 3.5 * r);
      s->ArchTable.at(0, 3, r) = front::general(9 + 3.5 * r);
    }
    s->TemperatureTable.at(0, 1, r) = front::fixed(2 + 0.5 * r, 2);
    s->TemperatureTable.at(0, 2, r) = front::fixed(-1 - 0.25 * r, 2);
    s->RockModuliTable.at(0, 1, r) = front::fixed(2 + 0.1 * r, 2);
    s->RockModuliTable.at(0, 2, r) = front::fixed(2.5 + 0.1 * r, 2);
  }
  s->DamNames[0] = "LARGEST STUDY";
  return s;
}
