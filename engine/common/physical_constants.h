// The physical constants and unit factors of the analysis, each under one
// name, in single precision as the listings' digits need them. A site keeps
// its operation: x / kDegreesPerRadian is not x * kRadiansPerDegree, nor
// x / kPsfPerPsi x * kPsiPerPsf (they round differently).
//
// Units: feet, pounds, seconds; stresses in lb/ft² unless named psi.
#pragma once

namespace korva {

// Water: unit weight, lb/ft³; the acceleration of gravity, ft/s²; the mass
// of a cubic foot of water (62.5 / 32.2, worked in single precision).
inline constexpr float kUnitWeightOfWater = 62.5f;
inline constexpr float kGravity = 32.2f;
inline constexpr float kMassOfWater = kUnitWeightOfWater / kGravity;
// The silt loads subtract water at 62.4 lb/ft³ from the silt card's
// horizontal pressures, not at the 62.5 of the water loads.
inline constexpr float kUnitWeightOfWaterForSilt = 62.4f;

// Angles: 180 / π rounded to single precision, and π / 180.
inline constexpr float kDegreesPerRadian = 57.29578f;
inline constexpr float kRadiansPerDegree = 0.017453292f;
// 180 / π divided in single precision (180.0f / 3.1415927f), one unit in
// the last place below kDegreesPerRadian: the abutment row of the arch
// listing converts with it.
inline constexpr float kDegreesPerRadianSingle = 57.295776f;
// π / 180 to five figures: the arch section of link 8's face stresses
// converts the face angle with it.
inline constexpr float kRadiansPerDegreeFiveFigures = 0.017453f;

// Stresses: square inches in a square foot; lb/ft² to psi; the same to
// seven figures, one unit in the last place below kPsiPerPsf (link 8's
// stress tables and principal stresses in psi, and link 10's summaries of
// them); lb/ft² to tonnes per square metre.
inline constexpr float kPsfPerPsi = 144.0f;
inline constexpr float kPsiPerPsf = 1.0f / kPsfPerPsi;
inline constexpr float kPsiPerPsfSevenFigures = 0.006944444f;
inline constexpr float kTonnesPerSquareMetrePerPsf = 0.00488243f;
// A million psi in lb/ft² (moduli are given in million psi).
inline constexpr float kMillionPsi = 1.44e8f;

static_assert(kMassOfWater == 1.9409938f && kPsiPerPsf == 0.0069444445f && kMillionPsi == kPsfPerPsi * 1.0e6f);
static_assert(kDegreesPerRadianSingle == 180.0f / 3.1415927f && kDegreesPerRadianSingle < kDegreesPerRadian);
static_assert(kPsiPerPsfSevenFigures < kPsiPerPsf && kRadiansPerDegreeFiveFigures < kRadiansPerDegree);

}  // namespace korva
