// The material and loads forms' checks and storage in both unit systems.
#pragma once

#include <string>
#include <vector>

#include "grid_text.h"
#include "study.h"

namespace korva::front {

// Conversion factors of the material and loads (imperial to metric).
constexpr double kModulusToGPa = 6.895;        // million psi to GPa
constexpr double kUnitWeightToKg = 16.02;      // pcf to kg/m3
constexpr double kTemperatureToC = 5.0 / 9.0;  // a temperature change, F to C

struct MaterialInput {
  std::string Ec, Nuc, Wc, Thec, Nur, ER;
  int defItem = 0;  // 0 uniform rock modulus, 1 variable moduli
  GridText moduli;  // elevation, left modulus, right modulus; top arch first
};

struct LoadsInput {
  std::string Rwe, Twe;
  int groutIndex = -1;
  bool uniform = false, linear = false, weight = false;
  GridText uniformGrid, linearGrid;  // elevation, value; top arch first
};

// Both check every field first and store only when all pass (then the other
// unit system is recomputed); on a failure the study stays as it was and the
// messages name the fields.
std::vector<CheckMessage> readMaterial(Study& s, const MaterialInput& in);
std::vector<CheckMessage> readLoads(Study& s, const LoadsInput& in);

}  // namespace korva::front
