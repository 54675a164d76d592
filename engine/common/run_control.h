// The run control block and the run driver block: the values that every
// link reads and updates, the channel from one link to the next. Within a
// problem a member keeps the last value any link gave it. Each problem
// starts with both at program start (all zero) but for the words the engine
// entry sets once for the run: the run date, version date, version and cost
// rate, the listing unit, the restart word and the clocks
// (resetProblemData, engine/run/engine_reset.h).
#pragma once

#include <cstdint>
#include <string>
#include <type_traits>

#include "common/farray.h"

namespace korva {

// Members in their fixed order (the terminal record of link 5 carries them).
struct RunControlBlock {
  int32_t problem = 0;        // 1  problem number; 9898 = problem abandoned
  FText<30> damnam;           // 2  DAMNAM, 5 x 6 characters
  FText<12> runDate;          // 3  e.g. "19-DEC-26   "
  FText<30> prognm;           // 4  PROGNM, title of the running link
  FText<4> study;             // 5  printed after "STUDY A-"
  int32_t caseNumber = 0;     // 6  0 = no case in the page header
  int32_t link = 0;           // 7  number of the running link
  int32_t ianal = 0;          // 8  IANAL
  int32_t isym = 0;           // 9  ISYM
  int32_t status = 0;         // 10 status word
  int32_t reason = 0;         // 11 reason code
  FText<12> versionDate;      // 12 "02/20/76    "
  float ucost = 0.0f;         // 13 UCOST
  int32_t page = 0;           // 14 page number (page control only)
  int32_t itemp2 = 0;         // 15
  int32_t itemp3 = 0;         // 16
  int32_t itemp5 = 0;         // 17
  float c = 0.0f;             // 18 thermal expansion coefficient
  float ec = 0.0f;            // 19 EC, pounds per square foot
  float zmuc = 0.0f;          // 20 ZMUC
  float rockModulus = 0.0f;   // 21
  float rockPoisson = 0.0f;   // 22
  FArray<int32_t, 70> mio;    // 23 MIO(1..70)
  FArray<int32_t, 15> icomm;  // 24 ICOMM
  FArray<float, 14> comm;     // 25 COMM
  float version = 0.0f;       // 26 4.3

  // Members 27 to 53: words that links read as integer or real. word(k)
  // gives member k; links reach them through RunWord names (below), each
  // link under its own layout.
  Word32 words[27];
  Word32& word(int member) {
    if (member < 27 || member > 53) tableOverrun("RUN CONTROL WORD", member, 53);
    return words[member - 27];
  }
  const Word32& word(int member) const {
    if (member < 27 || member > 53) tableOverrun("RUN CONTROL WORD", member, 53);
    return words[member - 27];
  }

  int32_t l1 = 0;  // 54 L1
  int32_t l2 = 0;  // 55 L2
  int32_t l3 = 0;  // 56 L3
};

// Cracking controls of the automatic cracking mode.
struct CrackingControls {
  int32_t lastCycle = 0;
  int32_t cycle = 0;
  float crackThreshold = 0.0f;
  float stressTolerance = 0.0f;
  int32_t failedRms = 0;
  float relaxation = 0.0f;
  int32_t stop = 0;  // non-zero: link 10 stopped the cycles (too many without solution, oscillation)
  int32_t failedCycles = 0;
  int32_t oscillations = 0;
  int32_t continuation = 0;
  int32_t convergence = 0;  // link 10's crack points changed in its cycle, 0 converged; kNotConverged
};
// The convergence word of a cycle without a solution, or one that decided
// no crack (it stopped, or the cycle before left no record).
inline constexpr int32_t kNotConverged = -1;

// What only the run driver and a few links use.
struct RunDriverBlock {
  int32_t crackingMode = 0;  // 1 while an automatic cracking run is under way
  CrackingControls cracking;
  FArray<int32_t, 2> historyUnits;  // 8 and 9
  int32_t crackCardUnit = 0;        // 12
  int32_t recycleUnit = 0;          // 11
  int32_t cardUnit = 0;             // 95 or the recycle deck
  int32_t listingUnit = 0;          // 96
  FArray<int32_t, 20> io;           // IO(1..20), the master control card's switches
  int32_t restart = 0;              // restart word
  float clockStart = 0.0f;          // run clock start, seconds of the day
  float clockLap = 0.0f;            // run clock lap
  float cycleLap = 0.0f;            // cycle clock lap reference
  // Adjustments of the problem's normal chain whose deflection comparison
  // failed its limit test: link 7's count of each of its runs, added up.
  int32_t failedAdjustments = 0;
};

// Link 1's shape and load description text before any description card
// gives a line of it: blank.
constexpr FArray2<FText<4>, 4, 9> blankShapeText() {
  FArray2<FText<4>, 4, 9> t;
  for (FText<4>& word : t.v)
    for (char& ch : word.c) ch = ' ';
  return t;
}

// Values outside the run control block that link 1 leaves for later links
// of the same problem: the IVARER switch and the stage flag from its design
// criteria, the abutment slope tangents from its foundation stage, read by
// links 3, 4 and 8; the shape and load description text, which the
// cracking mode's history tape keeps. Clean when a problem starts.
struct SharedWords {
  int32_t variableRockModulus = 0;  // 1 when IVARER of card 3-0 is exactly 1
  int32_t stageConstruction = 0;    // stage-construction flag copy
  float leftAbutmentSlopeTangent = 0.0f;
  float rightAbutmentSlopeTangent = 0.0f;
  // The shape and load description text of link 1's description cards: 4
  // lines of 9 words of 4 characters, LOASHA(line, word). The history tape
  // of the cracking mode keeps it with the cracking state.
  FArray2<FText<4>, 4, 9> LOASHA = blankShapeText();
};

extern RunControlBlock rcb;
extern RunDriverBlock rdb;

// A word of the run control block's link words (members 27 to 53) under
// the name and type (float or int32_t) that a link's own layout of the
// block gives it: links declare theirs in their common-data header, e.g.
//   inline constexpr RunReal GRTEL{30};
//   float g = GRTEL;  GRTEL = 1000.0f;
// The same member may be a different word in another link's layout.
template <class T>
struct RunWord {
  int member;
  operator T() const {
    if constexpr (std::is_same_v<T, float>) return rcb.word(member).r();
    else return rcb.word(member).i();
  }
  const RunWord& operator=(T v) const {
    if constexpr (std::is_same_v<T, float>) rcb.word(member).setR(v);
    else rcb.word(member).setI(v);
    return *this;
  }
  const RunWord& operator+=(T v) const { return *this = static_cast<T>(*this) + v; }
  const RunWord& operator-=(T v) const { return *this = static_cast<T>(*this) - v; }
};
using RunReal = RunWord<float>;
using RunInt = RunWord<int32_t>;

// The link words under the names of links 5 to 8, whose layout the
// terminal record of link 5 carries. Links 1, 3 and 4 keep other values
// in some of them under names of their own (their common-data headers).
namespace runwords {
inline constexpr RunInt ITANG{27};
inline constexpr RunInt MLTLDS{28};
inline constexpr RunInt ISTAGE{29};
inline constexpr RunReal GRTEL{30};
inline constexpr RunReal TOFCON{31};
inline constexpr RunReal WSEL{32};
inline constexpr RunInt recordCounter{37};
inline constexpr RunInt NS{38};
inline constexpr RunInt NU{39};
inline constexpr RunInt IMIN{40};
inline constexpr RunInt IMAX{41};
inline constexpr RunInt NOAT{42};
inline constexpr RunInt LD{43};
inline constexpr RunInt KI{44};
inline constexpr RunInt IN{45};
inline constexpr RunInt IOUT{46};
inline constexpr RunInt IDXM1{47};
inline constexpr RunInt IDXM2{48};
inline constexpr RunInt NEQUS{49};
inline constexpr RunReal TABUTL{50};
inline constexpr RunReal TABUTR{51};
inline constexpr RunInt linkWord{52};
inline constexpr RunInt link5Word{53};
}  // namespace runwords

// Every member of the run control block, the run driver block and the
// shared words back to program start (all zero).
void resetRunControl();

// Run control words that a step saves and overwrites for a while (a loading
// condition's water surface and problem words, the previous stage's
// water), put back on every way out of the scope: a return after a refused
// card or a failed step as well as the normal end. Made with the saved
// words and the routine that puts them back:
//   const RestoredOnExit keep(saved(), restore);
// A status word that reports the step is set after the scope ends, so that
// it is never among the words put back.
template <class Saved>
class RestoredOnExit {
 public:
  RestoredOnExit(Saved saved, void (*restore)(const Saved&)) : saved_(saved), restore_(restore) {}
  ~RestoredOnExit() { restore_(saved_); }
  RestoredOnExit(const RestoredOnExit&) = delete;
  RestoredOnExit& operator=(const RestoredOnExit&) = delete;
  const Saved& saved() const { return saved_; }

 private:
  Saved saved_;
  void (*restore_)(const Saved&);
};

// Blank-padded text of a fixed-width member as a string.
template <int N>
std::string text(const FText<N>& t) {
  return std::string(t.c, N);
}

}  // namespace korva
