// Fixtures of the three-centred geometry tests: the fixture decks read as
// card lists, cards changed or added by their leading columns, and the
// card stage with the path's stages run on them in process.
//
// B (three_centred_parallel.dat) is a parallel-faced compound curve: every
// line of centres of a plane passes through the centre of that plane's
// reference arc, so every arc is concentric with the reference arc it lies
// on. Reference line: central radius 400, flank radius 600, constant PCC
// angle u = 20 degrees on both sides. Faces: upstream projection 10
// everywhere, downstream projection 40 at the base 1000 falling 0.1 per
// foot to 10 at the top 1300. Arches 1000 (crown base), 1100, 1200, 1300
// with abutment angles 0, 15, 30, 45 on both sides; crown station 1000.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "common/run_control.h"
#include "geometry/link1_common.h"
#include "geometry/link1_stages.h"
#include "geometry/three_centred_stages.h"
#include "geometry/three_centred_tables.h"
#include "geometry_fixtures.h"
#include "test_support.h"

namespace korva::link1::fixtures {

// ---- B in closed form ----
inline constexpr double kInner = 400.0, kOuter = 600.0, kU = 20.0;
inline double usp(double) { return 10.0; }
inline double dsp(double z) { return 40.0 - 0.1 * (z - 1000.0); }
inline double thickness(double z) { return usp(z) + dsp(z); }
// Station of the point of B's reference line at angle A (degrees, a
// magnitude) on side `side`, crown station s0, PCC angle u.
inline double stationB(double A, int side, double s0 = 1000.0, double u = kU) {
  const double a = A <= u ? kInner * A / kRad : (kInner * u + kOuter * (A - u)) / kRad;
  const double signedLength = s0 >= 0 ? (side == 1 ? -a : a) : (side == 0 ? -a : a);
  return std::fabs(s0) + signedLength;
}

// The section of unit length along an axis of radius RAXIS between the face
// radii RE and RE - T, by quadrature over the thin sector (width r / RAXIS
// at radius r): its area, the distance of its centroid from the upstream
// face, its moment of inertia about the centroid.
struct ThinSector {
  double area = 0, LG = 0, inertia = 0;
};
inline ThinSector thinSector(double RE, double T, double RAXIS, int n = 2000) {
  ThinSector q;
  const double RI = RE - T;
  double moment = 0;
  for (int i = 0; i < n; ++i) {
    const double r = RI + (i + 0.5) * T / n, w = r / RAXIS * T / n;
    q.area += w;
    moment += w * (RE - r);
  }
  q.LG = moment / q.area;
  for (int i = 0; i < n; ++i) {
    const double r = RI + (i + 0.5) * T / n;
    q.inertia += r / RAXIS * T / n * (RE - r - q.LG) * (RE - r - q.LG);
  }
  return q;
}

// ---- Decks as cards ----

// The cards of tests/decks/NAME.dat after its master card, without the
// *ENDFILE card.
inline std::vector<std::string> deckCards(const std::string& name) {
  const auto all = test::splitLines(test::readFile(std::string(KORVA_DECKS_DIR) + "/" + name + ".dat"));
  std::vector<std::string> cards;
  for (size_t k = 1; k < all.size(); ++k)
    if (all[k].rfind("*ENDFILE", 0) != 0) cards.push_back(all[k]);
  return cards;
}

// The cards of the deck's first problem (up to its end-of-problems card).
inline std::vector<std::string> problemCards(const std::string& name) {
  std::vector<std::string> cards;
  for (const auto& c : deckCards(name)) {
    if (c.size() >= 80 && c.substr(76, 4) == "9898") break;
    cards.push_back(c);
  }
  return cards;
}

// The index of the n-th card (from 1) that begins with `lead`; -1 if none.
inline int cardIndex(const std::vector<std::string>& cards, const std::string& lead, int n = 1) {
  for (size_t k = 0; k < cards.size(); ++k)
    if (cards[k].rfind(lead, 0) == 0 && --n == 0) return (int)k;
  return -1;
}

// Columns first.. of a card replaced by text (the card blank-filled).
inline void setColumns(std::string& card, int first, const std::string& text) {
  if (card.size() < (size_t)first - 1 + text.size()) card.resize((size_t)first - 1 + text.size(), ' ');
  card.replace((size_t)first - 1, text.size(), text);
}

// B's four type-7 cards.
inline std::string& archCard(std::vector<std::string>& cards, int k) {
  return cards.at((size_t)cardIndex(cards, "7   1", k));
}

// A 9-1 card: elevation and the four PCC angles.
inline std::string pccCard(double elev, double le, double re, double li, double ri) {
  char buf[96];
  std::snprintf(buf, sizeof buf, "9   1     %10.4f%10.5f%10.5f%10.5f%10.5f", elev, le, re, li, ri);
  return buf;
}

// B with card 8-1 replaced and these 9-1 cards after it.
inline std::vector<std::string> withCrownCards(std::vector<std::string> cards, const std::string& card81,
                                               const std::vector<std::string>& pcc = {}) {
  const int at = cardIndex(cards, "8   1");
  cards[(size_t)at] = card81;
  cards.insert(cards.begin() + at + 1, pcc.begin(), pcc.end());
  return cards;
}

// A test of the three-centred stages on link 1's work value w.
class ThreeCentredTest : public Link1Test {
 protected:
  // Runs link 1's card stage on the cards, on a fresh engine and work
  // value, then the deck check and the path's stages up to `stages` (0
  // none, 1 the crown properties, 2 the cantilever layout). The status word
  // after the last stage run; -1 when the card stage failed, 99 when the
  // deck check refused the deck.
  int runStages(const std::vector<std::string>& cards, int stages = 2) {
    start();
    rcb.version = 4.3f;
    std::vector<std::string> all = cards;
    all.push_back(kSentinel);
    loadCards(all);
    GEOS1(w, tables().shared);
    if (rcb.status != 0) return -1;
    rcb.mio(21) = MAINIO(1);
    if (!threeCentredDeckAccepted(w.arches)) return rcb.status;
    if (stages < 1) return rcb.status;
    DC0151(w);
    if (rcb.status != 0 || stages < 2) return rcb.status;
    DC0152(w);
    return rcb.status;
  }
};

}  // namespace korva::link1::fixtures
