// Link 5's work data: its option digits and step times, the packed
// cantilever tables of the cantilever step, the arch tables of the arch
// step, as they go to the reorganized-data tape, and the tables of the mass
// branch. The driver creates it at entry and hands it to its steps; it
// lives for one run of the link, so every place the problem does not fill
// is zero, and nothing of it is carried to a later link or problem.
#pragma once

#include <cstdint>
#include <string>

#include "common/farray.h"
#include "common/tape.h"
#include "tapes/mass_tape.h"
#include "tapes/numbered_records.h"
#include "tapes/record_items.h"
#include "tapes/reorganized_data_tape.h"

namespace korva::link5 {

inline constexpr int32_t kCrownIndex = 13;  // LD
inline constexpr int kLeftConstants = 65;   // CABUTL
inline constexpr int kRightConstants = 60;  // CABUTR
// Arch unit data positions per component and side, and the space
// estimate's table IFN(j + 1).
inline constexpr int kArchUnitData = tapes::kArchUnitData;

// The mass branch of the dynamic mode: the dam on a grid of cantilever
// numbers (1..35) and levels (1 at a cantilever's top, down to NELEV at
// its base), the block masses and face areas computed on it, and the
// dam's totals, cleared when the branch starts. The abutment columns
// (just outside the outermost cantilevers) carry level 1 only: the top
// arch's abutment on that side.
struct MassBranch {
  masstape::Grid T, PHI, RE, ELEV;  // thickness, angle (degrees), upstream radius, elevation
  masstape::Grid ZMASSW, ZMASSC;    // added-water and concrete mass of each block
  masstape::Grid FACEU, FACED;      // upstream and downstream face area of each block
  FArray<int32_t, masstape::kColumns> NELEV;
  float unitWeight = 0.0f;  // of the concrete, lb/ft^3
  int32_t lowest = 0;       // lowest cantilever number (the last read below 20)
  int32_t highest = 0;      // highest cantilever number (the last read above 20)
  int32_t groutArches = 0;  // the geometry tape's grouted arch count, for the mass tape
  float baseElevation = 0.0f;
  float waterDepth = 0.0f;  // H of the cantilever whose blocks are computed
  float totalVolume = 0.0f, totalUpstream = 0.0f, totalDownstream = 0.0f;
  // The top arch's abutments as the geometry tape's arch sides give them,
  // [0] the left side and [1] the right: the highest arch number read on
  // the side (0: none), its elevation, the abutment's angle at the upstream
  // centre (degrees, the sum of the sections' widths) and its thickness.
  struct Abutment {
    int32_t arch = 0;
    float elevation = 0.0f, angle = 0.0f, thickness = 0.0f;
  };
  Abutment topAbutment[2];
  // The grid points the block loop reads and no cantilever gives: the
  // cantilever of the block being formed, the first such point with its
  // block's cantilever (0 = none), and whether the loop only looks for
  // them (nothing stored or printed).
  bool probing = false;
  int32_t blockColumn = 0;
  int32_t undefinedBlock = 0, undefinedColumn = 0, undefinedLevel = 0;
};

// The work value of one run of link 5; value-initialised it is the start
// of the run: everything zero.
struct Work {
  // IOC(1..5) = MIO(1..5).
  FArray<int32_t, 5> IOC;
  float massTime = 0.0f;
  float cantileverTime = 0.0f;
  float archTime = 0.0f;

  // The cantilever step's tables (records 2 to 11).
  reorg::CantileverTables cantilever;
  tapes::SquareTable RDFTCN, RBM, TDFTCN, WDFTCN;
  reorg::InitialData initial;
  reorg::BaseReactions base;
  reorg::TwistTables twist;
  tapes::PointTable TMRRSI;
  reorg::EarthquakeData quake;
  FArray<float, kLeftConstants> CABUTL;
  FArray<float, kRightConstants> CABUTR;

  // The arch step's tables (records 12 onward).
  FArray3<float, kArchUnitData, 6, 2> ZDEFT;
  reorg::ArchTemperature TDATA;
  tapes::HalfArchTable ZLT;
  reorg::Stations stations;  // STATN and TOPSTA
  int32_t estimate = 0;      // the space estimate E

  // The mass branch's tables (the dynamic mode).
  MassBranch mass;
};

// The line of a unit-load tape record that could not be read: the tape
// ends where it should stand, or it is short, or its counts are beyond the
// tables. Status word 1.
void refuseRecord(const std::string& record, TapeStatus s);
// A line of its own for a refusal, and status 1.
void refuse(const std::string& line);

}  // namespace korva::link5
