// The cantilever part of the unit-load tape (unit 4): what the cantilever
// link appends after the arch part and the data-organization link reads.
// Every record kind has one writer and one reader here.
//
// Order: the control record (ten 535s at byte offset 542); per accepted
// cantilever its lead record, then, for an adjusted one, its geometry,
// radial, tangential-and-twist (complete analysis), initial-load and
// earthquake (earthquake flag) records, and for every accepted cantilever
// its abutment and base-thrust (complete analysis) records; the closing
// lead record (cantilever 99). Each solved additional loading condition
// then appends a control record, per accepted cantilever its lead,
// initial-load, earthquake and abutment records, and a closing lead
// record.
//
// Counts: n load points (at most 13) and c = n, or 1 when n is below 1,
// as item 5 of the lead record carries it; MREAL real elevations (at most
// 17), item 4 of the lead record plus one. Tables of n x n values hold the
// value at the c-th load point counted from the top of the grouted part
// due to unit load i at entry (i - 1) n + c.
//
// Writers refuse a record whose counts are beyond these limits: they write
// nothing and return false. Readers report a record that is missing, short,
// whose counts are beyond the limits, or (control record) whose
// identification words are not ten 535s; they never read past a record.
#pragma once

#include <cstdint>

#include "common/farray.h"
#include "common/tape.h"
#include "tapes/record_items.h"
#include "tapes/unit_load_tape.h"

namespace korva::ultape {

inline constexpr int32_t kCantileverIdWord = 535;
inline constexpr int kControlBytes = 758;
inline constexpr int kControlIdOffset = 542;  // byte offset of the ten 535s
inline constexpr int32_t kClosingLead = 99;   // cantilever number of the closing lead record
inline constexpr int kMaxRealElevations = 17;
inline constexpr int kMaxLoadPoints = 13;
inline constexpr int kMaxLoadTable = kMaxLoadPoints * kMaxLoadPoints;

using ElevationValues = FArray<float, kMaxRealElevations>;
using LoadPointValues = FArray<float, kMaxLoadPoints>;
using LoadTable = FArray<float, kMaxLoadTable>;

// Control record, 29 items, 758 bytes.
struct CantileverControl {
  float EC = 0.0f;            // 1  concrete modulus, lb/ft2
  FArray<float, 60> CABUTL;   // 2  entries 1..5; 13 entries 6..60
  int32_t ianal = 0;          // 3
  int32_t isym = 0;           // 4
  float zmuc = 0.0f;          // 5
  FText<4> study;             // 6
  int32_t caseNumber = 0;     // 7
  int32_t problem = 0;        // 8
  int32_t earthquake = 0;     // 9  earthquake flag (link 5's ITANG)
  FText<30> damnam;           // 10
  FText<12> runDate;          // 11
  FArray<float, 2> reserved;  // 12 always 0.0
  FArray<float, 55> CABUTR;   // 14
  FArray<int32_t, 10> IDCHK;  // 15 each 535
  float wsel = 0.0f;          // 16
  int32_t mltlds = 0;         // 17 additional loading conditions
  float rockModulus = 0.0f;   // 18
  float rockPoisson = 0.0f;   // 19
  FText<12> versionDate;      // 20
  int32_t istage = 0;         // 21 previous-stage water option
  float ucost = 0.0f;         // 22
  FArray<int32_t, 15> icomm;  // 23
  FArray<float, 15> comm;     // 24 COMM(1..14), then the version number
  int32_t itemp2 = 0;         // 25
  int32_t itemp3 = 0;         // 26
  int32_t itemp5 = 0;         // 27
  float tofcon = 0.0f;        // 28
  float grtel = 0.0f;         // 29
  int32_t idSum() const;
};

// Lead record, 5 integers; cantilever number 99 closes a part.
struct CantileverLead {
  int32_t number = 0;    // 20 crown, 21.. left, 19.. right
  int32_t based = 0;     // 1 based on an arch
  int32_t adjusted = 0;  // 1 takes part in the adjustment
  int32_t NREAL = 0;     // real elevations less one
  int32_t c = 0;         // load points, at least 1
  int32_t MREAL() const { return NREAL + 1; }
};

// Geometry record, 12 lists of MREAL values, top real elevation first.
struct CantileverGeometry {
  ElevationValues ZI1, A, ZLG1, T, BETA, UTAN, DTANG, ELEV, ZLG2, ZI2, T2, T3;
};

// Radial unit-load record, 3 n x n values.
struct RadialUnitLoads {
  LoadTable TDR, TM, TV;
};

// Tangential and twist unit-load record, 4 n x n values.
struct TangentialUnitLoads {
  LoadTable TDTAN, TDTST, TTECC, TH;
};

// Initial-load record, n + 4 MREAL values.
struct InitialLoads {
  LoadPointValues DR;       // radial deflections at the load points
  ElevationValues TW, ZMC;  // weight and moment for stresses, by real elevation
  ElevationValues P, PD;    // upstream and downstream pressures
};

// Earthquake record, 2 n values.
struct EarthquakeLoads {
  LoadPointValues TDR;   // thrusts at the load points
  LoadPointValues DTAN;  // tangential deflections
};

// Abutment record, 15 + 2c values.
struct AbutmentRecord {
  float ZI = 0.0f, A = 0.0f, ZLG = 0.0f, T = 0.0f, BETA = 0.0f;  // 1-5 at the base
  float F = 0.0f;                                                // 6  TANSI RAXIS/RA of the abutment point
  float SI = 0.0f;                                               // 7  arc tangent of TANSI, radians
  float UTAN = 0.0f, DTANG = 0.0f, TW = 0.0f, ZMC = 0.0f;        // 8-11 at the base
  LoadPointValues BASEM, BASEV;                                  // c each, multiplied by F
  float ELEV = 0.0f;                                             // base elevation
  float S0 = 0.0f;                                               // F times the base shear of the initial loads
  float ZI2 = 0.0f, ZLG2 = 0.0f;                                 // second set at the base
};

// Base-thrust record, c values.
struct BaseThrusts {
  LoadPointValues BASEH;
};

// ---- Writers (false: counts beyond the limits, nothing written) ----
void writeCantileverControl(Tape& t, const CantileverControl& r);
bool writeCantileverLead(Tape& t, const CantileverLead& r);
bool writeCantileverGeometry(Tape& t, const CantileverGeometry& r, int32_t MREAL);
bool writeRadialUnitLoads(Tape& t, const RadialUnitLoads& r, int32_t n);
bool writeTangentialUnitLoads(Tape& t, const TangentialUnitLoads& r, int32_t n);
bool writeInitialLoads(Tape& t, const InitialLoads& r, int32_t n, int32_t MREAL);
bool writeEarthquakeLoads(Tape& t, const EarthquakeLoads& r, int32_t n);
bool writeAbutmentRecord(Tape& t, const AbutmentRecord& r, int32_t c);
bool writeBaseThrusts(Tape& t, const BaseThrusts& r, int32_t c);

// ---- Readers ----
// Foreign (the record read whole) when the ten words are not 535s.
TapeStatus readCantileverControl(Tape& t, CantileverControl& r);
// OverLimit when a cantilever's lead record carries counts no other
// record of the part can hold (NREAL outside 0..16, c outside 1..13); the
// closing lead record (99) carries whatever the last cantilever left and
// is not checked.
TapeStatus readCantileverLead(Tape& t, CantileverLead& r);
TapeStatus readCantileverGeometry(Tape& t, CantileverGeometry& r, int32_t MREAL);
TapeStatus readRadialUnitLoads(Tape& t, RadialUnitLoads& r, int32_t n);
TapeStatus readTangentialUnitLoads(Tape& t, TangentialUnitLoads& r, int32_t n);
TapeStatus readInitialLoads(Tape& t, InitialLoads& r, int32_t n, int32_t MREAL);
TapeStatus readEarthquakeLoads(Tape& t, EarthquakeLoads& r, int32_t n);
TapeStatus readAbutmentRecord(Tape& t, AbutmentRecord& r, int32_t c);
TapeStatus readBaseThrusts(Tape& t, BaseThrusts& r, int32_t c);

// Reading rule of the whole tape, from its start: the arch part is a run of
// jobs, each beginning with a record whose first word is 545; a solved job
// ends with the end-of-job trailer (99999) and the totals trailer; a job
// whose header carries problem 9999 or 9898 is that header alone. The
// cantilever part begins at the first record after a job that does not
// begin with 545 (at the start of the tape when link 4 did not run). On
// return with Ok the tape stands at the cantilever part's control record;
// Missing when the tape ends before it, Short when a job header is short.
TapeStatus findCantileverPart(Tape& t);

// ---- The control record and the run control block ----

// The control record as the block holds it, the words in the layout of
// links 3 to 8; CABUTL, CABUTR and the earthquake flag are the caller's.
CantileverControl controlRecordOf();
// What link 5 takes into the block: EC, IANAL, ISYM, ZMUC, DAMNAM, the
// study, the case, the problem, the run date, WSEL, MLTLDS, the rock
// modulus and Poisson's ratio, the version date, ISTAGE and UCOST, and the
// earthquake flag as ITANG. It leaves ICOMM, COMM, the ITEMPs, TOFCON and
// GRTEL as the block holds them.
void takeControlRecord(const CantileverControl& r);

}  // namespace korva::ultape
