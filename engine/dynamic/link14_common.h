// Link 14's work data: its unit words and settings, the matrices of the
// flexibility step, the mass grid and mass matrix, the mode record, the
// table of modes, the grid tables of the listings and the tables of the
// response spectrum. The driver creates it at entry and hands it to its
// steps; it lives for one run of the link (one problem), and nothing of it
// is carried to a later problem. All storage is fixed in size.
#pragma once

#include <cstdint>

#include "common/farray.h"
#include "common/units.h"
#include "tapes/mode_tape.h"

namespace korva::link14 {

inline constexpr int kNodes = 64;         // NEQUS at most
inline constexpr int kOrder = 128;        // M = 2 x NEQUS at most
inline constexpr int kCoefWords = 16384;  // COEF, one matrix of order 128
inline constexpr int kBlockWords = 4096;  // one block record, 64 x 64
inline constexpr int kColumns = 35;       // cantilever numbers of the grid
inline constexpr int kLevels = 13;        // arches (levels) of the grid
inline constexpr int kCurvePoints = 25;   // points of the spectral curve
inline constexpr int kTablePage = 20;     // rows of a page of the table of modes
inline constexpr float PI = 3.1415927f;

// The unit words, as the driver sets them on entry.
struct UnitWords {
  int32_t cards = units::kWorkingCopy;  // 95, the deck working copy
  int32_t listing = units::kListing;    // 96
  int32_t coefficient = 10;             // link 6's dynamic blocks
  int32_t mass = 15;                    // link 5's records and the flexibility rows
  int32_t mode = modetape::kUnit;       // the mode tape
  int32_t matrix = 13;                  // scratch of the flexibility step
};

// The settings of the heading data card, after the defaults.
struct Settings {
  int32_t NMODES = 0;
  float ACCLIM = 0.0f;
  int32_t MAXIT = 0;
  int32_t NPTS = 0;
  float PEMLIM = 0.0f;
};

// The current mode, written by the eigen analysis and read by the table of
// modes, the grid listing and the response spectrum.
struct ModeRecord {
  int32_t KMODE = 0;
  float CPS = 0.0f;
  float PEROD = 0.0f;
  float PF = 0.0f;     // participation factor along the stream
  float PEM = 0.0f;    // effective mass along the stream, per cent of the stream's mass
  float ACMAS = 0.0f;  // PEM of the modes so far, added up
  int32_t NO1 = 0;
  int32_t NO2 = 0;
  float ET = 0.0f;
  float RMS1 = 0.0f;
  float RMS2 = 0.0f;
};

// The table of modes, twenty rows a page.
struct ModeTable {
  FArray<int32_t, kTablePage> KMOD;
  FArray<float, kTablePage> TCPS, TPEROD, TPF, TPEM, TACMAS;
  FArray<int32_t, kTablePage> KNO1, KNO2;
  FArray<float, kTablePage> TRMS1, TRMS2, TET;
};

using Matrix = FArray2<float, kOrder, kOrder>;   // column by column
using Grid = FArray2<float, kColumns, kLevels>;  // by cantilever number and arch
using Vector = FArray<float, kOrder>;

// The work value of one run of link 14; value-initialised it is the start
// of the run: the unit words set, everything else zero.
struct Work {
  UnitWords units;
  Settings settings;
  int32_t NEQUS = 0;
  int32_t tapeArches = 0;  // the number of arches of the mass tape's first record

  // The flexibility step: one matrix of order M row after row, the record
  // buffer and the product row.
  FArray<float, kCoefWords> COEF;
  FArray<float, kBlockWords> TEMP;
  Vector TEMP2;

  // The mass grid from the mass tape and the matrices of the second part.
  int32_t topFirst = 0;  // first cantilever number of the top arch
  int32_t topLast = 0;   // last cantilever number of the top arch
  int32_t arches = 0;    // arches of the node grid, found by the mass matrix's walk
  FArray<int32_t, kColumns> NELEV;
  Grid ELEV;
  FArray<float, kColumns> TOPSTA;
  Vector ZM;    // mass of each component, kip s^2/ft
  Vector ANOD;  // area of each component, ft^2
  Matrix F;     // flexibility matrix, then the dynamic matrix U, deflated mode by mode

  // The eigen analysis.
  Vector DEF;      // the mode shape
  Vector ZLDIN;    // load intensities for a unit spectral acceleration, kip/ft^2
  Vector SKENRGY;  // energies, kip-ft
  // The plan angle of each node's radial line from the stream direction,
  // degrees, positive toward the right abutment (set with the masses).
  FArray<float, kNodes> PHA;
  ModeRecord mode;
  ModeTable table;

  // The grid tables of the listings and the load cards.
  Grid RAD;
  Grid TAN;

  // The response spectrum.
  FArray<float, kCurvePoints> X;  // frequencies, cycles per second
  FArray<float, kCurvePoints> Y;  // spectral accelerations, g
  FArray<float, 300> TMP;
  Vector SUM2;
  FArray2<float, 300, 2> CHG;
  FArray2<float, 300, 4> ACC;
  FArray<float, 3> RMS;
  Vector ALDINT;
  Vector ASUM2;
};

// The option digit MIO(k) of the operational control card.
int32_t MIO(int k);

}  // namespace korva::link14
