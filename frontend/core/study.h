// The study of the active tab: geometry, material, loads, method choices,
// the slot tables, the result tables and the view state. Every numeric value
// has two copies indexed by unit system: 0 imperial (ft, million psi, pcf,
// degrees F), 1 metric (m, GPa, kg/m3, degrees C).
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace korva::front {

constexpr int kSlots = 21;        // study tabs 0..20
constexpr int kCantilevers = 41;  // cantilever numbers 0..40, 20 the crown
constexpr int kPoints = 11;       // result points per cantilever
constexpr int kTableRows = 11;    // rows of a text table
constexpr int kTableColumns = 8;
constexpr int kPropertyRows = 21;  // cantilever property rows
constexpr int kCrown = 20;

// A grid-shaped study table: [unit system][column][row] of text, rows stored
// bottom up (row 0 the base or lowest arch); an empty cell means no value.
struct Tab3dim {
  std::string cell[2][kTableColumns][kTableRows];
  std::string& at(int unit, int col, int row) { return cell[unit][col][row]; }
  const std::string& at(int unit, int col, int row) const { return cell[unit][col][row]; }
  bool operator==(const Tab3dim&) const = default;
};

// Solution methods. No choice reaches the deck: it always asks for a complete
// adjustment of a nonsymmetric dam.
enum class tAjust : std::uint8_t { Arcs, Cons, AjACH, AjACP };
enum class tMethArcs : std::uint8_t { AFElast, AActif, AFnoten };
enum class tMethCons : std::uint8_t { CFElast, CFnoten, Coulomb };

// Where the abscissa and the slope of a face row came from.
enum FaceOrigin : std::uint8_t {
  kOriginUser = 0,       // both as the user typed them (or a circle row)
  kAbscissaFromSlope,    // the abscissa is the form's, from the slope and the row below, or the circle
  kSlopeFromAbscissa,    // the slope is the form's, from the typed abscissa and the row below
};

using Pair = std::array<double, 2>;
using PointTable = double[2][kCantilevers][kPoints];

struct Study {
  int UnitSystem = 0;

  // Slot tables.
  std::string DamNames[kSlots];
  std::string StudyCaptions[kSlots];
  // The study of each slot was changed since it was last saved or opened.
  bool Modified[kSlots] = {};
  std::string WorkFolder;

  // Geometry. Face tables: 0 upstream face, 1 downstream face, 2 upstream
  // line of centres (left or inner), 3 downstream line of centres (left or
  // inner), 4 and 5 the same of the right side or outer plane. Columns 0
  // elevation, 1 abscissa, 2 slope, 3 circle centre abscissa, 4 circle
  // centre elevation, 5 circle radius.
  int NbCenters = 1;
  Pair Radius{}, RadiusR{}, TopElevation{}, BaseElevation{};
  Tab3dim FaceTables[6];
  int FaceRowCounts[6] = {};
  Tab3dim FormFaceTables[6];
  int FormFaceRowCounts[6] = {};
  // Per face table row (row 0 the base): which of its abscissa and slope the
  // form computed from the other, so that a later change below the row
  // recomputes the form's value and keeps the user's (FaceOrigin).
  std::uint8_t FaceOrigins[6][kTableRows] = {};
  std::uint8_t FormFaceOrigins[6][kTableRows] = {};
  // Arch grid: 0 elevation, 1 procedure control, 2 Phi L, 3 Phi R, 4-7 the
  // angles of the points of compound curvature.
  Tab3dim ArchTable;
  int NbArches = 0;
  double CantileverAngle[kCantilevers] = {};
  double CantileverBase[kCantilevers] = {};
  int FirstCantilever = 0, LastCantilever = 0;

  // Material.
  Pair Ec{}, Nuc{}, Wc{}, Thec{}, Nur{}, ER{};
  Tab3dim RockModuliTable;  // 0 elevation, 1 left modulus, 2 right modulus
  bool VariableModuli = false;

  // Loads.
  Pair Rwe{}, Twe{};
  int GroutIndex = 0;        // item of the grout list, arches from the top
  Tab3dim TemperatureTable;  // 0 elevation, 1 uniform change, 2 linear change
  bool UniformTemperature = false, LinearTemperature = false, WeightDistribution = false;

  // Method choices.
  tAjust AdjustMethod = tAjust::Arcs;
  tMethArcs ArchMethod = tMethArcs::AFElast;
  tMethCons CantileverMethod = tMethCons::CFElast;

  // Result tables: copy 0 in the engine's units, copy 1 converted.
  PointTable DeflElevation = {};  // -1000 means no value
  PointTable DeflLoad = {};       // ksf / N/m2
  PointTable Deflection = {};     // ft / m
  int DeflCount[kCantilevers] = {};
  PointTable StressElevation = {};
  PointTable StressUs1 = {}, StressUs2 = {}, StressUsAngle = {};
  PointTable StressDs1 = {}, StressDs2 = {}, StressDsAngle = {};
  int StressCount[kCantilevers] = {};
  double PlaneOfCenters[5][kCantilevers] = {};
  double PlaneOfCentersRight[5][kCantilevers] = {};
  double CantileverProperties[4][kCantilevers][kPropertyRows] = {};
  int CantileverPropertyCount[kCantilevers] = {};
  PointTable AbutmentForces = {};

  // View state, shared by every tab and never saved.
  int ViewKind = 0;  // 0 2-D, 1 deflection, 2 stresses, 3 forces, 4 3-D, 5 loads
  int ShowValues = 0;
  int DeflectionScale = 0;
  double StressScale = 0.0, ForceScale = 0.0, LoadScale = 0.0;
  // The mapping of the current drawing: pixels per foot, the pixel of the
  // developed abscissa 0 and of elevation 0, the elevation in the picture
  // plane of the 3-D view, the drag of the mouse, the rotation and the pan.
  double ViewScale = 1.0;
  int ViewOriginX = 0, ViewOriginY = 0, DepthOrigin = 0;
  int DragStartX = 0, DragStartY = 0, DragEndX = 0, DragEndY = 0;
  int ViewAzimuth = 0, ViewTilt = 90, ViewRoll = 0, PanX = 0, PanY = 0;

  bool operator==(const Study&) const = default;
};

// The model's part of the reset to an empty study: dam names and the
// geometry tables cleared, two arch rows, one base and one top row per face
// table. Material, loads, method choices, the unit system, the view scales
// and the results stay as they are.
void InitialisationModel(Study& s);

// Resets every result table before results are read.
void Init_resultat(Study& s);

// The two studies describe the same dam under the same loads: the geometry,
// material and loads that the forms accept, in both unit systems. The forms'
// working tables, the slot tables, the results and the view are not compared.
bool SameStudyData(const Study& a, const Study& b);

// The work file of slot n: the work folder joined with "KORVA" n and the
// extension (".DAT", ".OUT" or ".PLT").
std::string WorkFileName(const std::string& workFolder, int slot, const std::string& extension);

}  // namespace korva::front
