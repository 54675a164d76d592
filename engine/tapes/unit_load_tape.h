// The arch part of the unit-load tape (unit 4): what link 4 leaves for the
// cantilever link (which appends its own part after it) and the
// data-organization link. Every record kind has one layout here that serves
// its writer and its reader; nothing else writes or reads these records by
// hand.
//
// Order, per job: the job header record (ten 545s); per arch worked its
// arch record, then per load a load header record and a load data record;
// the end-of-job trailer (99999); the totals trailer. The next job's
// header follows at once; the cantilever part (its control record carries
// ten 535s at byte offset 542) begins after the last totals trailer.
//
// A symmetric dam (ISYM non-zero) carries the left half only. A half has
// NPL (NPR) points, 1 at the abutment, the last at the crown, at most 19.
//
// Writers refuse a record whose point count is outside 1..19: they write
// nothing and return false. Readers report a record that is missing, short,
// whose counts are beyond the limits, or (job header, end-of-job trailer)
// whose mark words are not the record's; they never read past a record.
#pragma once

#include <cstdint>

#include "common/farray.h"
#include "common/tape.h"
#include "tapes/record_items.h"

namespace korva::ultape {

inline constexpr int32_t kJobIdWord = 545;  // ten of them head each job
inline constexpr int32_t kJobIdSum = 5450;
inline constexpr int32_t kCantileverIdSum = 5350;
inline constexpr int32_t kEndOfJob = 99999;  // first word of the end-of-job trailer
inline constexpr int kMaxPoints = 19;        // points of a half arch
inline constexpr int kTotalsSlots = 16;      // temperature slots of the totals trailer
inline constexpr int kJobHeaderBytes = 266;

using PointValues = FArray<float, kMaxPoints>;

// Job header record, 19 items, 266 bytes.
struct JobHeader {
  FArray<int32_t, 10> ICK414;  // 1  each 545
  int32_t problem = 0;         // 2
  FText<30> damnam;            // 3
  FText<4> study;              // 4
  int32_t caseNumber = 0;      // 5
  FText<12> runDate;           // 6
  int32_t noat = 0;            // 7  arches of the job, omitted ones counted
  float grtel = 0.0f;          // 8  grout elevation
  int32_t ianal = 0;           // 9
  int32_t isym = 0;            // 10
  FText<12> versionDate;       // 11
  float wsel = 0.0f;           // 12
  float tofcon = 0.0f;         // 13
  int32_t istage = 0;          // 14
  int32_t mltlds = 0;          // 15
  float ucost = 0.0f;          // 16
  int32_t trouble = 0;         // 17 trouble indicator
  FArray<int32_t, 15> icomm;   // 18
  FArray<float, 15> comm;      // 19 COMM(1..14), then the version number
  int32_t idSum() const;
};

// Arch record: 12 items for a symmetric dam, 21 for a nonsymmetric one.
struct ArchRecord {
  int32_t arch = 0;  // arch number on the geometry tape, at most 16
  float elevation = 0.0f;
  int32_t NLOAD = 0;  // load record pairs that follow
  int32_t IVERTL = 0;
  int32_t NPL = 0;
  PointValues STATNL, ZLROL, SECTL;
  int32_t IVERTR = 0;  // nonsymmetric only
  int32_t NPR = 0;
  PointValues STATNR, ZLROR, SECT;
  int32_t KWEDL = 0;
  float ALFAL = 0.0f;
  float ANGWL = 0.0f;  // ALFA + DELTA, 0 without a wedge
  float ARLSTL = 0.0f;
  int32_t KWEDR = 0;  // nonsymmetric only
  float ALFAR = 0.0f;
  float ANGWR = 0.0f;
  float ARLSTR = 0.0f;
};

// Load header record, 4 items.
struct LoadHeader {
  int32_t LC = 0;      // 1 triangular (or concentrated), 2 abutment, 3 temperature, 4 uniform radial
  int32_t LN = 0;      // loaded point numbered around the crown point 20; 0 an abutment
  int32_t LT = 0;      // 0 uniform radial, 1 radial, 2 tangential, 3 twist, 4 rotation
  float LSTAT = 0.0f;  // station of the loaded point
};

// Load data record: moments, thrusts, shears, radial, tangential and
// angular deflections at the points of the left half, then (nonsymmetric)
// of the right half.
struct LoadData {
  PointValues ZML, ZHL, ZVL, D2L, D3L, D1L;
  PointValues ZMR, ZHR, ZVR, D2R, D3R, D1R;
};

// End-of-job trailer, 4 items.
struct EndOfJob {
  int32_t marker = kEndOfJob;
  int32_t ianal = 0;
  int32_t iside = 0;
  float wsel = 0.0f;
};

// Totals trailer, 10 items, 40 words.
struct Totals {
  int32_t loads = 0;                  // 1 arch loads of the job
  float executeTime = 0.0f;           // 2 seconds since the job started
  int32_t itemp2 = 0;                 // 3
  int32_t itemp3 = 0;                 // 4
  int32_t itemp5 = 0;                 // 5
  int32_t trouble = 0;                // 6
  FArray<float, kTotalsSlots> STL02;  // 7 uniform temperature load by arch position
  FArray<float, kTotalsSlots> STL03;  // 8 linear temperature load by arch position
  int32_t commCount = 0;              // 9 ICOMM(3) + 1
  float clockWord = 0.0f;             // 10
};

// ---- Writers ----
void writeJobHeader(Tape& t, const JobHeader& h);
// symmetric selects the 12-item layout; false (nothing written) when NPL,
// or NPR of a nonsymmetric dam, is outside 1..19.
bool writeArchRecord(Tape& t, const ArchRecord& a, bool symmetric);
void writeLoadHeader(Tape& t, const LoadHeader& h);
// NPL values of each left array, then NPR of each right array unless
// symmetric; refused like writeArchRecord.
bool writeLoadData(Tape& t, const LoadData& d, int32_t NPL, int32_t NPR, bool symmetric);
void writeEndOfJob(Tape& t, const EndOfJob& e);
void writeTotals(Tape& t, const Totals& s);

// ---- Readers ----
// Foreign (the record read whole) when the ten words are not 545s.
TapeStatus readJobHeader(Tape& t, JobHeader& h);
// OverLimit when a point count is outside 1..19.
TapeStatus readArchRecord(Tape& t, ArchRecord& a, bool symmetric);
TapeStatus readLoadHeader(Tape& t, LoadHeader& h);
TapeStatus readLoadData(Tape& t, LoadData& d, int32_t NPL, int32_t NPR, bool symmetric);
// Foreign when the first word is not 99999.
TapeStatus readEndOfJob(Tape& t, EndOfJob& e);
TapeStatus readTotals(Tape& t, Totals& s);

// First word of the next record as an integer (the rest is passed over),
// as the cantilever and data-organization links look for the trailer.
TapeStatus readFirstWord(Tape& t, int32_t& word);
// Passes over the records up to the first end-of-job trailer and the
// totals trailer after it, which is read into s: the tape then stands
// where the cantilever part begins.
TapeStatus skipToCantileverPart(Tape& t, Totals& s);

// ---- The job header and the run control block ----

// The job header as the block holds it, the words in the layout of links
// 3 to 8 (common/run_control.h); the trouble indicator is the caller's.
JobHeader jobHeaderOf();
// What an additional loading condition takes from its job header into the
// block: the problem, DAMNAM, the study, the case, GRTEL, WSEL and TOFCON.
void takeJobHeader(const JobHeader& h);

}  // namespace korva::ultape
