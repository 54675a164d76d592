// Per-arch input: half arches from the geometry tape and from arch cards,
// the grout test, abutment constants, temperature loads, EC cards and the
// geometric properties listing.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "arch/arch_control.h"
#include "arch/arch_fixtures.h"
#include "arch/arch_input.h"
#include "common/card_unit.h"
#include "common/fortran_format.h"
#include "common/run_control.h"
#include "common/units.h"
#include "geometry/link1_driver.h"
#include "tapes/geometry_tape.h"
#include "test_support.h"

using namespace korva;
using namespace korva::link4;

namespace {

using fixtures::CardText;

void resetArchInput(Work& w) {
  test::resetEngine();
  w = Work{};
  w.archctl.WORD(1).set("LEFT ");
  w.archctl.WORD(2).set("RIGHT");
  w.archctl.IARCH = 1;
  w.archctl.ISIDE = 0;
  rcb.ec = 4.0f * 1.44e8f;
  rcb.rockModulus = 2.0f * 1.44e8f;
  rcb.isym = 0;
  GRTEL = 2000.0f;
}

void loadCards(const std::vector<std::string>& lines) {
  CardUnit& u = units::cards(units::kWorkingCopy);
  int n = 0;
  for (auto& l : lines) u.write(Card::fromLine(l, ++n));
  u.rewind();
}

const std::vector<std::string>& listing() { return units::listing().lines(); }

bool listed(const std::string& line) {
  for (auto& l : listing())
    if (l == line) return true;
  return false;
}

// Header card (format 80) of a half arch.
CardText header(int arch, int side, int sections, int voussoirs, int reprimes = 0, float elev = 1100.0f) {
  std::ostringstream e;
  e.setf(std::ios::fixed);
  e.precision(3);
  e << elev;
  CardText c;
  c.at(1, 2, 80).at(3, 2, 1).at(5, 2, arch).at(7, 1, side).at(8, 1, reprimes).at(11, 9, e.str());
  c.at(20, 2, voussoirs).at(22, 2, sections).at(24, 2, sections).at(26, 6, "2.50").at(32, 6, "-1.50");
  return c;
}

// Station card (format 90) j of a half arch, thicknesses t1..t3.
CardText station(int arch, int side, int j, const std::string& stat, const std::string& radius,
                 const std::string& angle, std::vector<std::string> thick, int card = 2) {
  CardText c;
  c.at(1, 2, 90).at(3, 2, card).at(5, 2, arch).at(7, 1, side).at(8, 2, j).at(10, 1, 1);
  c.at(11, 11, stat).at(22, 13, radius).at(35, 10, angle);
  for (size_t k = 0; k < thick.size(); ++k) c.at(45 + 11 * (int)k, 10, thick[k]);
  return c;
}

// A two-section half arch of three voussoirs per section on cards.
std::vector<std::string> twoSectionHalf(int arch, int side) {
  return {header(arch, side, 2, 3).s, station(arch, side, 1, "200.0", "300.0", "0.2", {"20.0", "19.0", "18.0"}).s,
          station(arch, side, 2, "100.0", "310.0", "0.3", {"17.0", "16.0", "15.0"}).s,
          station(arch, side, 3, "0.0", "0.0", "0.0", {"14.0"}).s};
}

// A half-arch header and data record on the geometry tape.
void writeTapeHalf(float elev, int arch, int side, int sections = 2, int reprimes = 0) {
  gtape::ArchSideHeader h;
  h.elevation = elev;
  h.arch = arch;
  h.side = side;
  h.voussoirs = 1;
  h.sections = sections;
  h.adjustedPoints = sections;
  h.thicknesses = sections + 1;
  h.uniformTemperature = 3.0f;
  h.linearTemperature = -2.0f;
  h.BETA = 0.25f;
  h.delreCount = reprimes;
  gtape::ArchSideData d;
  for (int k = 1; k <= reprimes; ++k) d.DELRE(k) = 0.5f * k;
  for (int k = 1; k <= sections + 1; ++k) {
    d.STATON(k) = 100.0f * (sections + 1 - k);
    d.THCK(k) = 10.0f + k;
  }
  for (int k = 1; k <= sections; ++k) {
    d.ARE(k) = 300.0f;
    d.DELPHI(k) = 0.25f;
    d.ICONT(k) = 1;
  }
  gtape::writeArchSideHeader(units::tape(3), h);
  ASSERT_TRUE(gtape::writeArchSideData(units::tape(3), h, d));
}

void writeTapeEnd() {
  gtape::ArchSideHeader h;
  h.elevation = 1000.0f;
  h.arch = 99;
  gtape::writeArchSideHeader(units::tape(3), h);
  units::tape(3).rewind();
}

}  // namespace

TEST(StationLookUp, FirstStationWithinHalfAFoot) {
  FArray<float, 5> t;
  t(1) = 10.0f;
  t(2) = 20.0f;
  t(3) = 20.3f;
  struct Case {
    int n;
    float x;
    int32_t status, index;
  } cases[] = {{3, 20.2f, 1, 2}, {3, 20.6f, 1, 3}, {3, 10.5f, 3, -7}, {0, 10.0f, 3, -7}, {9, 0.2f, 1, 4}};
  for (auto& c : cases) {
    int32_t index = -7, status = 0;
    link4::DC0418(t, c.n, c.x, index, status);
    EXPECT_EQ(status, c.status) << c.x;
    EXPECT_EQ(index, c.index) << c.x;
  }
}

class PerArchInput : public fixtures::Link4Test {};

// Every half arch of the example's geometry tape is delivered in order, left
// half before right half, and the arches end with status 3.
TEST_F(PerArchInput, ReadsEveryHalfOfTheExampleTape) {
  ASSERT_TRUE(test::loadExampleProblem());
  link1::DCGEO3(test::problem());
  ASSERT_NE(rcb.problem, 9898);

  w.archctl = ArchControlWords{};
  w.input = link4::ArchInput{};
  for (int k = 1; k <= 60; ++k) IOC(k) = 0;
  IOC(33) = 1;  // the geometric properties of every half are listed
  Tape& geo = units::tape(3);
  geo.rewind();
  gtape::Identification id;
  gtape::ArchGeneral general;
  gtape::ArchAbutments abutments;
  ASSERT_EQ(gtape::readIdentification(geo, gtape::kArchIdWord, id), TapeStatus::Ok);
  ASSERT_EQ(gtape::readArchGeneral(geo, general), TapeStatus::Ok);
  ASSERT_EQ(gtape::readArchAbutments(geo, abutments), TapeStatus::Ok);
  for (int k = 1; k <= 64; ++k) {
    w.archctl.AABUTL(k) = abutments.AABUTL(k);
    w.archctl.AABUTR(k) = abutments.AABUTR(k);
  }
  GRTEL = 5000.0f;
  rcb.isym = 0;
  rcb.icomm(4) = 1;
  rcb.ec = 5.0f * 1.44e8f;

  int halves = 0;
  float lastElev = -1.0f;
  for (w.archctl.IARCH = 1; w.archctl.IARCH <= 16; ++w.archctl.IARCH) {
    w.archctl.ISIDE = 0;
    DS0409(w, tables().shared);
    if (rcb.status == 3) break;
    ASSERT_EQ(rcb.status, 1) << "arch " << w.archctl.IARCH;
    EXPECT_GT(w.input.ELEV, lastElev);
    lastElev = w.input.ELEV;
    EXPECT_EQ(w.input.NTHCK, w.input.NSECT * w.input.NVOUS + 1);
    EXPECT_EQ(w.input.ABALFL, abutments.AABUTL(4 * (w.archctl.IARCH - 1) + 1));
    EXPECT_EQ(w.input.TABEC(w.input.NSECT), rcb.ec);
    w.archctl.ISIDE = 1;
    DS0409(w, tables().shared);
    ASSERT_EQ(rcb.status, 1) << "arch " << w.archctl.IARCH;
    EXPECT_EQ(w.input.ELEV, lastElev);
    EXPECT_EQ(w.input.ABBETR, abutments.AABUTR(4 * (w.archctl.IARCH - 1) + 4));
    halves += 2;
  }
  EXPECT_EQ(rcb.status, 3);
  EXPECT_EQ(halves, 16);
}

// The grout test of a nonsymmetric dam: the ALTHOUGH lines at 0.5 ft above,
// one ARCH NUMBER line for an omitted arch whose right half is skipped, then
// the left half of the next arch; digit 36 omits the nearly-grouted arch.
TEST_F(PerArchInput, GroutTestOmitsArchesAboveTheGroutElevation) {
  struct Case {
    float elev2;
    int ioc36;
    bool omitted;
    bool although;
  } cases[] = {
      {1100.5f, 0, false, true}, {1100.5f, 1, true, false}, {1100.6f, 0, true, false}, {1100.0f, 0, false, false}};
  for (auto& c : cases) {
    resetArchInput(w);
    GRTEL = 1100.0f;
    IOC(36) = c.ioc36;
    writeTapeHalf(1050.0f, 1, 0);
    writeTapeHalf(1050.0f, 1, 1);
    writeTapeHalf(c.elev2, 2, 0);
    writeTapeHalf(c.elev2, 2, 1);
    writeTapeEnd();
    // Arch 1 lies below the grout: read its two halves first.
    w.archctl.IARCH = 1;
    DS0409(w, tables().shared);
    ASSERT_EQ(rcb.status, 1);
    w.archctl.ISIDE = 1;
    DS0409(w, tables().shared);
    ASSERT_EQ(rcb.status, 1);
    units::listing().clearLines();
    w.archctl.IARCH = 2;
    w.archctl.ISIDE = 0;
    DS0409(w, tables().shared);
    if (c.omitted) {
      EXPECT_EQ(rcb.status, 3) << c.elev2;
      EXPECT_EQ(w.archctl.IARCH, 3);
      EXPECT_EQ(w.archctl.ISIDE, 0);
      int lines = 0;
      for (auto& l : listing()) lines += l.rfind(" ARCH NUMBER ", 0) == 0;
      EXPECT_EQ(lines, 1);
      std::string want = " ARCH NUMBER  2 AT ELEVATION " + fmt::F(c.elev2, 8, 2) +
                         " IS OMITTED, SINCE IT IS ABOVE THE GROUT ELEV. OF  1100.00";
      EXPECT_TRUE(listed(want)) << want;
    } else {
      EXPECT_EQ(rcb.status, 1);
      EXPECT_EQ(w.archctl.IARCH, 2);
      EXPECT_FLOAT_EQ(w.input.ELEV, c.elev2);
    }
    EXPECT_EQ(listed("          ALTHOUGH THE ARCH ELEVATION 1100.50 IS ABOVETHE GROUT ELEVATION, 1100.00"), c.although);
  }
}

TEST_F(PerArchInput, TapeMismatchNamesBothHalves) {
  struct Case {
    int arch, side, reason;
  } cases[] = {{1, 1, 1}, {3, 0, 2}};
  for (auto& c : cases) {
    resetArchInput(w);
    writeTapeHalf(1050.0f, c.arch, c.side);
    writeTapeEnd();
    DS0409(w, tables().shared);
    EXPECT_EQ(rcb.status, 2);
    EXPECT_EQ(rcb.reason, c.reason);
    ASSERT_GE(listing().size(), 5u);
    EXPECT_EQ(listing()[0], "1 EXECUTION OF THIS PROGRAM HAS BEEN TERMINATED DUE TO TAPE DATA MISMATCH.");
    EXPECT_EQ(listing()[2], " PROGRAM EXPECTS  LEFT SIDE OF ARCH NO. 1");
    EXPECT_EQ(listing()[4], std::string(" THE TAPE RECORD INDICATES ") + (c.side ? " RIGHT" : " LEFT ") +
                                "SIDE OF ARCH NO." + fmt::I(c.arch, 2));
  }
}

// A half from cards: stations, thicknesses of the continuation cards,
// RE-primes, the card number, the arch's own abutment constants cleared
// first.
TEST_F(PerArchInput, HalfArchFromCardsWithContinuationAndReprimes) {
  resetArchInput(w);
  IOC(20) = 2;
  w.archctl.AABUTL(1) = 7.0f;
  w.archctl.AABUTR(64) = 7.0f;
  CardText h = header(1, 0, 2, 5, 2);
  CardText s1 = station(1, 0, 1, "200.0", "300.0", "0.2", {"20.0", "19.5", "19.0"}, 2);
  CardText c1;
  c1.at(1, 2, 91).at(3, 2, 3).at(5, 2, 1).at(7, 1, 0).at(8, 2, 1).at(11, 7, "18.50").at(18, 7, "18.00");
  CardText s2 = station(1, 0, 2, "100.0", "310.0", "0.3", {"17.5", "17.0", "16.5"}, 4);
  CardText c2;
  c2.at(1, 2, 91).at(3, 2, 5).at(5, 2, 1).at(7, 1, 0).at(8, 2, 2).at(11, 7, "16.00").at(18, 7, "15.50");
  CardText s3 = station(1, 0, 3, "0.0", "0.0", "0.0", {"15.0"}, 6);
  CardText r;
  r.at(1, 1, 3).at(2, 3, 7).at(5, 2, 1).at(7, 1, 0).at(8, 1, 2).at(12, 8, "1.5").at(20, 8, "-2.25");
  IOC(33) = 1;
  loadCards({h.s, s1.s, c1.s, s2.s, c2.s, s3.s, r.s});
  DS0409(w, tables().shared);
  ASSERT_EQ(rcb.status, 1);
  EXPECT_TRUE(
      listed(std::string(15, ' ') +
             "THIS ARCH DEVIATES FROM CIRCULAR UPSTREAM FACE AT,2 SEGMENT POINTS, BEGINNING WITH ABUTMENT POINT."));
  EXPECT_TRUE(listed(std::string(20, ' ') + "THE RE-PRIMES ARE,      1.50000,      -2.25000, "));
  EXPECT_EQ(w.input.NTHCK, 11);
  const float thick[11] = {20.0f, 19.5f, 19.0f, 18.5f, 18.0f, 17.5f, 17.0f, 16.5f, 16.0f, 15.5f, 15.0f};
  for (int k = 1; k <= 11; ++k) EXPECT_FLOAT_EQ(w.input.THCK(k), thick[k - 1]) << k;
  EXPECT_FLOAT_EQ(w.input.STATON(2), 100.0f);
  EXPECT_FLOAT_EQ(w.input.ARE(2), 310.0f);
  EXPECT_FLOAT_EQ(w.input.DELPHI(1), 0.2f);
  EXPECT_EQ(w.input.ICONT(2), 1);
  EXPECT_EQ(w.input.NREPRM, 2);
  EXPECT_FLOAT_EQ(w.input.REPRM(2), -2.25f);
  EXPECT_EQ(w.archctl.NCARD, 7);
  EXPECT_FLOAT_EQ(w.input.TUNIF, 0.0f);  // no temperature option
  EXPECT_EQ(w.archctl.AABUTL(1), 0.0f);
  EXPECT_EQ(w.archctl.AABUTR(64), 7.0f);  // arch 16's, not this arch's
  EXPECT_EQ(w.input.ABALFL, 0.0f);
  EXPECT_TRUE(units::cards(units::kWorkingCopy).atEnd());
}

// Cards out of order: reasons 3 to 7 and the status 3 of a 99 header card
// whatever its format number.
TEST_F(PerArchInput, CardsOutOfOrderGiveTheirReason) {
  struct Case {
    const char* what;
    int reason;
    std::vector<std::string> cards;
  };
  std::vector<std::string> good = twoSectionHalf(1, 0);
  CardText wrongFormat = station(1, 0, 2, "100.0", "310.0", "0.3", {"17.0", "16.0", "15.0"});
  wrongFormat.at(1, 2, 92);
  CardText wrongSide = station(1, 1, 2, "100.0", "310.0", "0.3", {"17.0", "16.0", "15.0"});
  CardText wrongArch = station(2, 0, 2, "100.0", "310.0", "0.3", {"17.0", "16.0", "15.0"});
  CardText farElev;
  farElev.at(1, 1, 5).at(8, 1, 0).at(11, 8, "1100.20");
  CardText nearElev;
  nearElev.at(1, 1, 5).at(8, 1, 0).at(11, 8, "1100.05").at(21, 14, "0.12345678E-5");
  CardText s4 = station(1, 0, 1, "200.0", "300.0", "0.2", {"20.0", "19.5", "19.0"}, 2);
  CardText c4;
  c4.at(1, 2, 91).at(3, 2, 3).at(5, 2, 1).at(7, 1, 0).at(8, 2, 2).at(11, 7, "18.50");
  std::vector<Case> cases = {
      {"format", 3, {good[0], good[1], wrongFormat.s}},
      {"side", 4, {good[0], good[1], wrongSide.s}},
      {"arch", 5, {good[0], good[1], wrongArch.s}},
      {"elevation", 6, {good[0], good[1], good[2], good[3], farElev.s}},
      {"section", 7, {header(1, 0, 2, 4).s, s4.s, c4.s}},
      // The end of the problem's cards where the abutment card belongs.
      {"end card", 3, {good[0], good[1], good[2], good[3], "*END"}},
      {"no error", 0, {good[0], good[1], good[2], good[3], nearElev.s}},
  };
  for (auto& c : cases) {
    resetArchInput(w);
    IOC(20) = 2;
    IOC(4) = 1;
    loadCards(c.cards);
    DS0409(w, tables().shared);
    if (c.reason == 0) {
      EXPECT_EQ(rcb.status, 1) << c.what;
      EXPECT_FLOAT_EQ(w.input.ABALFL, 0.12345678e-5f);
      EXPECT_FLOAT_EQ(w.archctl.AABUTL(1), 0.12345678e-5f);
      continue;
    }
    EXPECT_EQ(rcb.status, 2) << c.what;
    EXPECT_EQ(rcb.reason, c.reason) << c.what;
    ASSERT_EQ(listing().size(), 15u) << c.what;
    EXPECT_EQ(listing()[0],
              "1" + std::string(35, ' ') + "EXECUTION OF THIS PROGRAM HAS BEEN TERMINATED DUE TO CARDS OUT OF ORDER.");
    if (std::string(c.what) == "format") {
      EXPECT_EQ(listing()[8], std::string(46, ' ') + "FORMAT NUMBER     90            92");
    }
    if (std::string(c.what) == "end card") {
      EXPECT_EQ(listing()[8], std::string(46, ' ') + "FORMAT NUMBER      5            -1");
    }
    if (c.reason == 5) {
      EXPECT_EQ(listing()[10], std::string(46, ' ') + "ARCH NUMBER        1             2");
    }
    if (c.reason == 7) {
      EXPECT_EQ(listing()[8], std::string(46, ' ') + "FORMAT NUMBER     91            91");
    }
    EXPECT_EQ(listing()[14], std::string(35, ' ') + "CARD NUMBER WAS   " + (c.reason == 7 ? "3" : "2"));
  }

  resetArchInput(w);
  IOC(20) = 2;
  CardText end;
  end.at(1, 2, 12).at(5, 2, 99);
  loadCards({end.s});
  DS0409(w, tables().shared);
  EXPECT_EQ(rcb.status, 3);
  EXPECT_TRUE(listing().empty());
}

// Abutment constants: a card or the tables, zeros for a rigid foundation
// (card: 1.0e12 or more; tables: more than 1.0e12) or the dynamic mode,
// the given constants whenever the rock modulus varies by elevation.
TEST_F(PerArchInput, AbutmentConstantsOfTheHalf) {
  struct Case {
    int card;
    float er;
    int dynamic, variable;
    bool zero;
  } cases[] = {{1, 2.0e8f, 0, 0, false},  {1, 1.0e12f, 0, 0, true}, {0, 1.0e12f, 0, 0, false},
               {0, 1.0e13f, 0, 0, true},  {0, 2.0e8f, 1, 0, true},  {1, 2.0e8f, 1, 0, true},
               {1, 1.0e13f, 1, 1, false}, {0, 1.0e13f, 0, 1, false}};
  SharedWords shared;
  for (auto& c : cases) {
    resetArchInput(w);
    w.archctl.IARCH = 2;
    w.archctl.ISIDE = 1;
    IOC(4) = c.card;
    rcb.rockModulus = c.er;
    rdb.io(13) = c.dynamic;
    shared.variableRockModulus = c.variable;
    for (int k = 1; k <= 64; ++k) w.archctl.AABUTR(k) = 100.0f + k;
    writeTapeHalf(1050.0f, 2, 1);
    writeTapeEnd();
    CardText card;
    card.at(1, 1, 5).at(8, 1, 1).at(11, 8, "1050.00").at(21, 14, "1.0E-6").at(35, 14, "2.0E-6");
    card.at(49, 14, "3.0E-6").at(63, 14, "4.0E-6");
    loadCards({card.s});
    DS0409(w, shared);
    ASSERT_EQ(rcb.status, 1);
    const float want[4] = {c.zero ? 0.0f : (c.card ? 1.0e-6f : 105.0f), c.zero ? 0.0f : (c.card ? 2.0e-6f : 106.0f),
                           c.zero ? 0.0f : (c.card ? 3.0e-6f : 107.0f), c.zero ? 0.0f : (c.card ? 4.0e-6f : 108.0f)};
    EXPECT_FLOAT_EQ(w.input.ABALFR, want[0]);
    EXPECT_FLOAT_EQ(w.input.ABAL2R, want[1]);
    EXPECT_FLOAT_EQ(w.input.ABGAMR, want[2]);
    EXPECT_FLOAT_EQ(w.input.ABBETR, want[3]);
    for (int k = 0; k < 4; ++k) EXPECT_FLOAT_EQ(w.archctl.AABUTR(5 + k), want[k]);
    EXPECT_FLOAT_EQ(w.archctl.AABUTR(4), 104.0f);  // other arches untouched
    EXPECT_FLOAT_EQ(w.input.ALFAR, 0.0f);
    EXPECT_FLOAT_EQ(w.input.ARLSTR, 0.25f);
  }
}

// Temperature loads: none without a temperature option, by section with
// ITEMP5 (too few cards repeat the last, too many are ignored), and the
// per-arch loads of a further job with digit 8.
TEST_F(PerArchInput, TemperatureLoadsOfTheHalf) {
  auto count = [](int m) {
    CardText c;
    c.at(1, 1, 6).at(2, 3, 9).at(6, 2, 1).at(8, 1, 0).at(9, 2, m);
    return c.s;
  };
  auto section = [](const char* u, const char* l) {
    CardText c;
    c.at(1, 1, 7).at(2, 3, 10).at(6, 2, 1).at(8, 1, 0).at(11, 11, u).at(22, 11, l);
    return c.s;
  };
  // ICOMM(4) 0: no loads, even those of the header.
  resetArchInput(w);
  writeTapeHalf(1050.0f, 1, 0);
  writeTapeEnd();
  DS0409(w, tables().shared);
  ASSERT_EQ(rcb.status, 1);
  EXPECT_EQ(w.input.TUNIF, 0.0f);
  EXPECT_EQ(w.input.TLIN, 0.0f);

  // Header loads kept; digit 8 replaces them by arch.
  for (int ioc8 = 0; ioc8 <= 1; ++ioc8) {
    resetArchInput(w);
    rcb.icomm(4) = 1;
    IOC(8) = ioc8;
    w.archctl.STL02(1) = 6.5f;
    w.archctl.STL03(1) = -4.5f;
    writeTapeHalf(1050.0f, 1, 0);
    writeTapeEnd();
    DS0409(w, tables().shared);
    ASSERT_EQ(rcb.status, 1);
    EXPECT_EQ(w.input.TUNIF, ioc8 ? 6.5f : 3.0f);
    EXPECT_EQ(w.input.TLIN, ioc8 ? -4.5f : -2.0f);
  }

  // By section: one card for three sections, then four cards for three.
  resetArchInput(w);
  rcb.icomm(4) = 1;
  rcb.itemp5 = 1;
  writeTapeHalf(1050.0f, 1, 0, 3);
  writeTapeEnd();
  loadCards({count(1), section("5.5", "-1.25")});
  DS0409(w, tables().shared);
  ASSERT_EQ(rcb.status, 1);
  for (int i = 1; i <= 3; ++i) {
    EXPECT_FLOAT_EQ(w.input.TL52(i), 5.5f);
    EXPECT_FLOAT_EQ(w.input.TL53(i), -1.25f);
  }
  EXPECT_TRUE(
      listed(" 05 TEMPERATURE DATA ON THE  LEFT  HALF OF ARCH  1 AT ELEVATION 1050.00 WAS 2 POINTS "
             "SHORT. THIS IS NOT A FATAL ERROR."));
  EXPECT_EQ(w.archctl.NCARD, 10);

  resetArchInput(w);
  rcb.icomm(4) = 1;
  rcb.itemp5 = 1;
  writeTapeHalf(1050.0f, 1, 0, 3);
  writeTapeEnd();
  loadCards({count(4), section("1.0", "1.5"), section("2.0", "2.5"), section("3.0", "3.5"), section("4.0", "4.5")});
  DS0409(w, tables().shared);
  ASSERT_EQ(rcb.status, 1);
  EXPECT_FLOAT_EQ(w.input.TL52(3), 3.0f);
  EXPECT_FLOAT_EQ(w.input.TL53(4), 4.5f);
  EXPECT_TRUE(
      listed(" 05 TEMPERATURE DATA FOR THE  LEFT  HALF OF ARCH  1 AT ELEVATION 1050.00 WAS 1 POINTS "
             "LONG. THIS IS NOT A FATAL ERROR."));
  EXPECT_TRUE(listed(" THE REMAINDER WILL NOT BEUSED."));

  // More section cards than the tables hold: refused, nothing overrun.
  resetArchInput(w);
  rcb.icomm(4) = 1;
  rcb.itemp5 = 1;
  writeTapeHalf(1050.0f, 1, 0, 3);
  writeTapeEnd();
  loadCards({count(19)});
  DS0409(w, tables().shared);
  EXPECT_EQ(rcb.status, 2);
  EXPECT_EQ(rcb.reason, link4::kReasonBeyondTables);
}

// EC cards: a station found within 0.5 ft, one not found (message, no
// change), station 0 for every section ending the half's EC cards, a
// modulus of 0, and the card that ends them left for the next reader.
TEST_F(PerArchInput, EcCardsModifyTheConcreteModulus) {
  auto ec = [](int arch, int side, const char* stat, const char* e) {
    CardText c;
    c.at(1, 2, 11).at(5, 2, arch).at(7, 1, side).at(11, 11, stat).at(22, 13, e);
    return c.s;
  };
  resetArchInput(w);
  IOC(9) = 1;
  writeTapeHalf(1050.0f, 1, 0, 3);  // stations 300, 200, 100, 0
  writeTapeEnd();
  loadCards({ec(1, 0, "199.7", "3.0"), ec(1, 0, "0.4", "9.0"), ec(1, 0, "300.0", "0.0"), ec(1, 1, "0.0", "1.0")});
  DS0409(w, tables().shared);
  ASSERT_EQ(rcb.status, 1);
  EXPECT_FLOAT_EQ(w.input.TABEC(1), 1.0e-9f * 1.44e8f);
  EXPECT_FLOAT_EQ(w.input.TABEC(2), 3.0f * 1.44e8f);
  EXPECT_FLOAT_EQ(w.input.TABEC(3), rcb.ec);
  EXPECT_TRUE(
      listed(" EC IS TO MODIFIED FOR A SECTION WHOSE ABUTMENT STATION IS GIVEN AS      0.4000 BUT THIS "
             "COULD NOT BE FOUND IN THE LIST OF"));
  EXPECT_TRUE(listed(" STATIONS FOR THIS HALF ARCH"));
  EXPECT_EQ(units::cards(units::kWorkingCopy).position(), 3u);

  // Station 0 sets every section and ends the half's EC cards.
  resetArchInput(w);
  IOC(9) = 1;
  writeTapeHalf(1050.0f, 1, 0, 3);
  writeTapeEnd();
  loadCards({ec(1, 0, "0.0", "2.0"), ec(1, 0, "200.0", "7.0"), "MASTERIO"});
  DS0409(w, tables().shared);
  ASSERT_EQ(rcb.status, 1);
  for (int i = 1; i <= 3; ++i) EXPECT_FLOAT_EQ(w.input.TABEC(i), 2.0f * 1.44e8f);
  EXPECT_EQ(units::cards(units::kWorkingCopy).position(), 1u);

  // A card that is no EC card, and the end of the deck, end them too.
  resetArchInput(w);
  IOC(9) = 1;
  loadCards({ec(1, 0, "200.0", "7.0"), "*END OF DECK"});
  w.input.NSECT = 3;
  w.input.STATON(2) = 200.0f;
  DC0417(w);
  EXPECT_FLOAT_EQ(w.input.TABEC(2), 7.0f * 1.44e8f);
  EXPECT_EQ(units::cards(units::kWorkingCopy).position(), 1u);
  units::cards(units::kWorkingCopy).read();
  DC0417(w);
  EXPECT_TRUE(units::cards(units::kWorkingCopy).read().endOfCopy);

  // A modulus too large to convert fails the half with a message.
  resetArchInput(w);
  IOC(9) = 1;
  writeTapeHalf(1050.0f, 1, 0, 3);
  writeTapeEnd();
  loadCards({ec(1, 0, "200.0", "9.E34")});
  DS0409(w, tables().shared);
  EXPECT_EQ(rcb.status, 2);
  EXPECT_TRUE(
      listed(" THE MODULUS OF ELASTICITY OF THE CONCRETE ON CARD 11 OF ARCH  1, 9.E34 MILLION PSI, IS TOO LARGE TO "
             "BE CONVERTED TO POUNDS PER SQUARE FOOT."));
}

// The effective arch height card, its two errors, and a header card whose
// counts the tables cannot hold.
TEST_F(PerArchInput, EffectiveHeightCardAndOversizedHalves) {
  auto height = [](int fmt, int arch) {
    CardText c;
    c.at(1, 2, fmt).at(5, 2, arch).at(11, 12, "123.4567");
    return c.s;
  };
  struct Case {
    int fmt, arch, status;
    const char* line;
  } cases[] = {
      {81, 1, 1, "          THE EFFECTIVE HEIGHT FOR ARCH NO.  1 IS    123.4567"},
      {82, 1, 2, "          THE FORMAT NO. SHOULD BE 81  82 WAS READ."},
      {81, 3, 2, "          ARCH NO.  1 WAS EXPECTED, ARCH NO.  3 WAS READ."},
  };
  for (auto& c : cases) {
    resetArchInput(w);
    IOC(10) = 1;
    rcb.reason = 55;
    writeTapeHalf(1050.0f, 1, 0);
    writeTapeEnd();
    loadCards({height(c.fmt, c.arch)});
    DS0409(w, tables().shared);
    EXPECT_EQ(rcb.status, c.status);
    EXPECT_EQ(rcb.reason, 55);
    EXPECT_TRUE(listed(c.line)) << c.line;
    if (c.status == 1) {
      EXPECT_FLOAT_EQ(w.input.HEFF, 123.4567f);
    }
  }

  for (int sections : {26, 0}) {
    resetArchInput(w);
    IOC(20) = 2;
    loadCards({header(1, 0, sections, 3).s});
    DS0409(w, tables().shared);
    EXPECT_EQ(rcb.status, 2);
    EXPECT_EQ(rcb.reason, link4::kReasonBeyondTables);
  }
}

// The geometric properties listing of a two-section half from cards.
TEST_F(PerArchInput, GeometricPropertiesListing) {
  resetArchInput(w);
  IOC(20) = 2;
  IOC(33) = 1;
  IOC(34) = 1;
  rcb.icomm(4) = 1;
  std::vector<std::string> cards = twoSectionHalf(1, 0);
  loadCards(cards);
  DS0409(w, tables().shared);
  ASSERT_EQ(rcb.status, 1);
  const std::string b26(26, ' ');
  std::vector<std::string> want = {
      "",
      "",
      std::string(25, ' ') + "GEOMETRIC PROPERTIES OF THE  LEFT SIDE OF ARCH  1 AT ELEVATION  1100.00",
      "",
      std::string(15, ' ') +
          "THIS IS A  2 SECTION ARCH WITH  2 ADJUSTED POINTS. THERE WILL BE  3 VOUSSOIRS PER SECTION.",
      "",
      "",
      std::string(51, ' ') + "ABUTMENT CONSTANTS",
      "",
      std::string(35, ' ') + "ALFA              ALFA 2             GAMMA               BETA",
      std::string(24, ' ') + "     0.00000000E+00     0.00000000E+00     0.00000000E+00     0.00000000E+00",
      "",
      std::string(27, ' ') + "STATION CONTROL    RE         ANGLEPHI     THICKNESS         EC",
      b26 + "  200.00" + std::string(22, ' ') + " 28.64789" + "    " + "  20.00000",
      std::string(76, ' ') + "  19.00000",
      std::string(76, ' ') + "  18.00000",
      b26 + "  100.00    1     300.0000     17.18873      17.00000     0.576E+09",
      std::string(76, ' ') + "  16.00000",
      std::string(76, ' ') + "  15.00000",
      b26 + "    0.00    1     310.0000      0.00000      14.00000     0.576E+09",
      "",
      std::string(14, ' ') + " THE UNIFORM TEMPERATURE LOAD=   2.5 DEGREES",
      std::string(14, ' ') + " THE LINEAR TEMPERATURE LOAD=   -1.5 DEGREES",
  };
  EXPECT_EQ(listing(), want);
}

// An arch of a symmetric dam above the grout: each omitted arch gets its
// line and the next arch follows at once, up to the end of the arches.
TEST_F(PerArchInput, SymmetricDamOmitsArchAfterArch) {
  resetArchInput(w);
  rcb.isym = 1;
  GRTEL = 1000.0f;
  writeTapeHalf(1100.0f, 1, 0);
  writeTapeHalf(1200.0f, 2, 0);
  writeTapeEnd();
  DS0409(w, tables().shared);
  EXPECT_EQ(rcb.status, 3);
  EXPECT_EQ(w.archctl.IARCH, 3);
  EXPECT_EQ(w.archctl.ISIDE, 0);
  EXPECT_TRUE(
      listed(" ARCH NUMBER  1 AT ELEVATION  1100.00 IS OMITTED, SINCE IT IS ABOVE THE GROUT ELEV. OF  1000.00"));
  EXPECT_TRUE(
      listed(" ARCH NUMBER  2 AT ELEVATION  1200.00 IS OMITTED, SINCE IT IS ABOVE THE GROUT ELEV. OF  1000.00"));
}

// Sixteen arches on the tape, arch 13 sent to cards (as the front end's
// control card does with digit 33): arch 13's constants start from zero,
// every other arch keeps the constants of the tape.
TEST_F(PerArchInput, AnArchFromCardsLeavesTheOtherArchesConstants) {
  resetArchInput(w);
  for (int k = 1; k <= 64; ++k) {
    w.archctl.AABUTL(k) = 1.0e-10f * (float)k;
    w.archctl.AABUTR(k) = -1.0e-10f * (float)k;
  }
  IOC(33) = 1;
  for (int arch = 1; arch <= 16; ++arch) {
    writeTapeHalf(1000.0f + 10.0f * (float)arch, arch, 0);
    writeTapeHalf(1000.0f + 10.0f * (float)arch, arch, 1);
  }
  writeTapeEnd();
  std::vector<std::string> cards = twoSectionHalf(13, 0);
  for (const std::string& c : twoSectionHalf(13, 1)) cards.push_back(c);
  loadCards(cards);
  for (w.archctl.IARCH = 1; w.archctl.IARCH <= 16; ++w.archctl.IARCH) {
    for (w.archctl.ISIDE = 0; w.archctl.ISIDE <= 1; ++w.archctl.ISIDE) {
      DS0409(w, tables().shared);
      ASSERT_EQ(rcb.status, 1) << w.archctl.IARCH;
    }
    w.archctl.ISIDE = 0;
  }
  for (int arch = 1; arch <= 16; ++arch) {
    for (int k = 4 * (arch - 1) + 1; k <= 4 * arch; ++k) {
      EXPECT_EQ(w.archctl.AABUTL(k), arch == 13 ? 0.0f : 1.0e-10f * (float)k) << arch;
      EXPECT_EQ(w.archctl.AABUTR(k), arch == 13 ? 0.0f : -1.0e-10f * (float)k) << arch;
    }
  }
}

// A tape arch that its per-arch digit sends to cards: the effective height
// card before and after the header card, the card values replace the tape's.
TEST_F(PerArchInput, TapeArchReadAgainFromCards) {
  resetArchInput(w);
  IOC(10) = 1;
  IOC(21) = 1;
  w.archctl.AABUTL(1) = 9.0f;
  writeTapeHalf(1050.0f, 1, 0, 3);
  writeTapeEnd();
  CardText h1, h2;
  h1.at(1, 2, 81).at(5, 2, 1).at(11, 12, "50.0");
  h2.at(1, 2, 81).at(5, 2, 1).at(11, 12, "60.0");
  std::vector<std::string> cards = twoSectionHalf(1, 0);
  cards.insert(cards.begin() + 1, h2.s);
  cards.insert(cards.begin(), h1.s);
  loadCards(cards);
  DS0409(w, tables().shared);
  ASSERT_EQ(rcb.status, 1);
  EXPECT_FLOAT_EQ(w.input.HEFF, 60.0f);
  EXPECT_EQ(w.input.NSECT, 2);
  EXPECT_EQ(w.input.NVOUS, 3);
  EXPECT_FLOAT_EQ(w.input.ELEV, 1100.0f);
  EXPECT_FLOAT_EQ(w.input.THCK(7), 14.0f);
  EXPECT_EQ(w.archctl.AABUTL(1), 0.0f);
  EXPECT_TRUE(units::cards(units::kWorkingCopy).atEnd());
}

// Seven RE-primes from the tape: five on the first line, the rest on a new
// line from column 1.
TEST_F(PerArchInput, ReprimesListedFiveToALine) {
  resetArchInput(w);
  IOC(33) = 1;
  writeTapeHalf(1050.0f, 1, 0, 2, 7);
  writeTapeEnd();
  DS0409(w, tables().shared);
  ASSERT_EQ(rcb.status, 1);
  EXPECT_FLOAT_EQ(w.input.REPRM(7), 3.5f);
  EXPECT_TRUE(listed(std::string(20, ' ') +
                     "THE RE-PRIMES ARE,      0.50000,       1.00000,       1.50000,       2.00000,       2.50000, "));
  EXPECT_TRUE(listed("      3.00000,       3.50000, "));
}
