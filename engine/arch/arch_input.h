// Per-arch input of the arch link: the half arch now being prepared, as read
// from the geometry tape or from the arch cards, with its abutment constants,
// temperature loads and concrete moduli by section.
//
// DS0409 fills these words for one half arch (IARCH, ISIDE of the driver);
// they describe the half most recently read until the next call. The arch
// constants, the station tables and the crown equations read them.
#pragma once

#include <cstdint>

#include "common/farray.h"

namespace korva::arch {

// Room of the tables of one half arch.
inline constexpr int kMaxHalfSections = 25;  // ICONT
inline constexpr int kMaxHalfStations = 33;  // STATON, ARE, DELPHI, TABEC
inline constexpr int kMaxThickPoints = 289;  // THCK
inline constexpr int kMaxReprimes = 10;      // REPRM (8 fit on a card)
inline constexpr int kMaxTempSections = 18;  // TL52, TL53

// Reason code of a count beyond the tables above (or a geometry tape record
// missing or short), besides the codes 1 to 7 of the card and tape checks.
inline constexpr int32_t kReasonBeyondTables = 8;

struct ArchInput {
  float ELEV = 0.0f;                  // arch elevation, ft
  int32_t NSECT = 0;                  // sections of the half
  int32_t NVOUS = 0;                  // voussoirs per section
  int32_t NTHCK = 0;                  // thickness points, NSECT*NVOUS + 1
  int32_t NADJ = 0;                   // adjusted points (printed only)
  int32_t IVERT = 0;                  // non-zero: vertical abutment
  int32_t KWEDGE = 0;                 // wedge code, 0 = no wedge
  float ALFA = 0.0f;                  // wedge angle, radians
  float DELTA = 0.0f;                 // wedge angle, radians
  float TW = 0.0f;                    // wedge thickness, ft
  float BETAD = 0.0f;                 // spare value of the half-arch header
  int32_t NREPRM = 0;                 // RE-primes
  FArray<float, kMaxReprimes> REPRM;  // increments of the upstream radius

  FArray<float, kMaxHalfStations> STATON;   // station of each section end, abutment first
  FArray<float, kMaxHalfStations> ARE;      // upstream-face radius of each section
  FArray<float, kMaxHalfStations> DELPHI;   // angle of each section, radians
  FArray<int32_t, kMaxHalfSections> ICONT;  // 1 = the section ends at a station
  FArray<float, kMaxThickPoints> THCK;      // thickness at every voussoir point
  FArray<float, kMaxHalfStations> TABEC;    // concrete modulus of each section, lb/ft2

  float TUNIF = 0.0f;                    // uniform temperature load of the half, deg F
  float TLIN = 0.0f;                     // linear (face-to-face) temperature load, deg F
  FArray<float, kMaxTempSections> TL52;  // uniform load by section (ITEMP5 on)
  FArray<float, kMaxTempSections> TL53;  // linear load by section

  // Abutment constants ALFA, ALFA 2, GAMMA, BETA of the left and right half.
  float ABALFL = 0.0f, ABAL2L = 0.0f, ABGAML = 0.0f, ABBETL = 0.0f;
  float ABALFR = 0.0f, ABAL2R = 0.0f, ABGAMR = 0.0f, ABBETR = 0.0f;

  float ALFAL = 0.0f, ALFAR = 0.0f;    // ALFA of the left / right half
  float ARLSTL = 0.0f, ARLSTR = 0.0f;  // BETAD of the left / right half

  float HEFF = 0.0f;  // effective arch height of the current arch
};

extern ArchInput input;

// One half arch for the arch constants. Status word: 1 ready, 2 input wrong
// (message on the listing, reason word set for codes 1 to 8), 3 no more
// arches. Arches above the grout elevation are skipped inside the call
// (IARCH and ISIDE then move on).
void DS0409();

// The EC cards (format 11) of the current half: modify TABEC.
void DC0417();

// Looks for x among TABLE(1..n) within 0.5: status 1 and the first such
// index, else status 3 and index unchanged (also for n <= 0).
template <class Table>
void DC0418(const Table& TABLE, int32_t n, float x, int32_t& index, int32_t& status) {
  if (n > Table::size()) n = Table::size();
  for (int32_t i = 1; i <= n; ++i) {
    float d = TABLE(i) - x;
    if (d < 0.0f) d = -d;
    if (d < 0.5f) {
      status = 1;
      index = i;
      return;
    }
  }
  status = 3;
}

}  // namespace korva::arch
