// Link 4's control words: the option digits of the link-4 control card
// (IOC, over MIO of the run control block, followed by NLOAD, option word
// 62 and NCARD), the job words the job input sets (tape units, arch counter,
// half indicator, trouble indicator, abutment constants of every arch,
// temperature loads per arch), the job words kept in the run control block,
// and the routines the link-4 driver DC0400 calls besides the arch
// preparation DS0402 (arch_constants.h).
//
// Common data: everything here starts at zero and is never cleared by
// link 4 between jobs or problems, except where a routine says so.
#pragma once

#include <cstdint>

#include "common/farray.h"
#include "common/run_control.h"

namespace korva {

inline constexpr int kMaxArches = 16;      // arches per job
inline constexpr int kAbutmentWords = 64;  // four abutment constants per arch
inline constexpr int kControlDigits = 60;  // digits of the control card
inline constexpr int kShapeCards = 4;      // shape and load description cards

struct ArchControlWords {
  // Option words 61 to 63, addressed as IOC(61), IOC(62), IOC(63).
  int32_t NLOAD = 0;  // number of loads of the current arch
  int32_t IOC62 = 0;  // columns 73-76 of the control card, or ICOMM(1)
  int32_t NCARD = 0;  // card number of the last arch card that carries one

  // Unit words of link 4's tape I/O, set at every control card.
  int32_t inputTape = 3;   // the geometry tape
  int32_t outputTape = 4;  // the unit-load tape

  int32_t IARCH = 0;    // arch counter: arch number on the geometry tape
  int32_t ISIDE = 0;    // half being prepared: 0 left (or symmetric), 1 right
  int32_t trouble = 0;  // trouble indicator: data errors counted in the job

  // Side words "LEFT " and "RIGHT" of the headings.
  FArray<FText<5>, 2> WORD;

  // Abutment constants ALFA, ALFA 2, GAMMA, BETA of each half, arch n at
  // entries 4(n-1)+1 to 4(n-1)+4.
  FArray<float, kAbutmentWords> AABUTL;
  FArray<float, kAbutmentWords> AABUTR;

  // Uniform and linear temperature load of each arch of the job (by arch
  // position in the job for the driver, by arch number for a further job's
  // input); kept for the whole run.
  FArray<float, kMaxArches> STL02;
  FArray<float, kMaxArches> STL03;

  // The driver's tables by arch position in the job: number of loads and
  // seconds spent; kept for the whole run.
  FArray<int32_t, kMaxArches> NOLD;
  FArray<float, kMaxArches> TIM1;

  // Text of the shape and load description cards (columns 11-76).
  FArray<FText<66>, kShapeCards> LOASHA;
};

extern ArchControlWords archctl;

// Link 4's option digit k: 1 to 60 are MIO(1..60) of the run control block,
// 61 NLOAD, 62 option word 62, 63 NCARD. Outside 1..63 the run is stopped.
inline int32_t& IOC(int k) {
  if (k >= 1 && k <= kControlDigits) return rcb.mio(k);
  if (k == 61) return archctl.NLOAD;
  if (k == 62) return archctl.IOC62;
  if (k == 63) return archctl.NCARD;
  tableOverrun("IOC", k, 63);
}

// A word of the run control block's link words (27..53) read as a real or
// an integer, under the names links 4 to 8 give it.
struct RunRealWord {
  int member;
  operator float() const { return rcb.word(member).r(); }
  const RunRealWord& operator=(float v) const {
    rcb.word(member).setR(v);
    return *this;
  }
};
struct RunIntWord {
  int member;
  operator int32_t() const { return rcb.word(member).i(); }
  const RunIntWord& operator=(int32_t v) const {
    rcb.word(member).setI(v);
    return *this;
  }
};

// Job words of the run control block, as the job input sets them.
inline constexpr RunIntWord MLTLDS{28};   // additional loading conditions
inline constexpr RunIntWord ISTAGE{29};   // stage-construction digit
inline constexpr RunRealWord GRTEL{30};   // grout elevation, feet
inline constexpr RunRealWord TOFCON{31};  // top of concrete, feet
inline constexpr RunRealWord WSEL{32};    // reservoir water surface, feet
inline constexpr RunIntWord NOAT{42};     // number of arches of the job

// The other job words are plain members of the run control block: IANAL
// rcb.ianal, ISYM rcb.isym, EC rcb.ec (lb/ft2), ZMUC rcb.zmuc, ER
// rcb.rockModulus (lb/ft2), rock Poisson's ratio rcb.rockPoisson, C rcb.c
// (per degree F), ITEMP2/3/5 rcb.itemp2/3/5, UCOST rcb.ucost; IERVAR is
// shared.variableRockModulus; the master card's switches are rdb.io.

// ---- The routines the driver calls ----

// First job input of a control card: geometry tape identification and
// header, job cards 2-4 and 4-4, shape and load description cards,
// abutment constants, the job header record. Status word: 1 ready, 0 input
// failed, 2 geometry tape rejected (problem number 9898).
void DS0407();
// Input of a further temperature-only job that reuses the control card.
// Status word: 1 ready, 0 the next job card carried problem 9898.
void DS0408();

// Load loops, one call per arch after its halves are prepared; they leave
// NLOAD and the status word (1 done, 0 failure).
void DS0410();  // symmetric dam
void DS0411();  // nonsymmetric dam
void DC0421();  // nonsymmetric dam under concentrated unit loading

// Checking totals of the job, read back from the unit-load tape; leaves the
// tape after the job's last load data record.
void DC0422(int32_t& tapeUnit);

}  // namespace korva
