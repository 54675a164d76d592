// Plane-of-centres checks: the description of the faces and lines of
// centres against card 6-1 at the top, the heading cards at the base, and
// its own joints, with the reporting and fatal tolerances of each check.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "common/card.h"
#include "common/card_unit.h"
#include "common/run_control.h"
#include "common/units.h"
#include "geometry/link1_common.h"
#include "geometry/plane_of_centres_checks.h"
#include "geometry_fixtures.h"

namespace korva::link1 {
namespace {

using fixtures::countLines;
using fixtures::find;
using fixtures::kSentinel;
using fixtures::lineAt;
using fixtures::type5;

std::string card61(const double v[6]) {
  char buf[96];
  std::snprintf(buf, sizeof buf, "6   1     %11.5f%11.5f%11.5f%11.5f%11.5f%11.5f", v[0], v[1], v[2], v[3], v[4], v[5]);
  return buf;
}

// An elevation card with the angles only.
std::string type7(double elev, const char* digits = "00000") {
  char buf[96];
  std::snprintf(buf, sizeof buf, "7   1%5s%11.5f%7.3f%7.3f", digits, elev, 40.0, 44.0);
  return buf;
}

const std::string kFatal = " THIS IS A FATAL DIAGNOSTIC";
const std::string kNonFatal = " THIS IS A NON-FATAL DIAGNOSTIC";
const std::string kTitle = std::string(50, ' ') + "PLANE OF CENTERS DATA";
const std::string kAbort =
    " FATAL DIAGNOSTICS HAVE BEEN DETECTED BY THE PLANE OF CENTERS DATA CHECKING ROUTINE, FOR THIS REASON THIS RUN "
    "IS BEING ABORTED.";

class PlaneOfCentresChecks : public fixtures::Link1Test {
 protected:
  void SetUp() override { fixtures::setUpTwoCentredHeadings(w); }

  // Straight lines but for the left upstream line of centres, which turns
  // at 1000 into an arc that starts `joint` feet downstream of the straight
  // element below it (stored value 20 + joint at 1000, 14.98744 + joint at
  // the top). With shortArc the left downstream line of centres turns at
  // 1000 (value 0) into an arc that reaches down to 1050 only (50 at the
  // top).
  std::vector<std::string> description(double joint, bool shortArc) {
    std::vector<std::string> c = {type5(1, 1, 1100, 0.05), type5(2, 1, 1000, -0.2), type5(2, 2, 1100, -0.1)};
    if (shortArc) {
      c.push_back(type5(3, 1, 1000, 0.1));
      c.push_back(type5(3, 2, 1100, 0, 500, 1100, 50));
    } else {
      c.push_back(type5(3, 1, 1100, 0));
    }
    c.push_back(type5(4, 1, 1000, 0.1));
    c.push_back(type5(4, 2, 1100, 0, 1480 - joint, 1000, 1000));
    if (linesOfCentresCode != 0) {
      c.push_back(type5(5, 1, 1100, 0));
      c.push_back(type5(6, 1, 1100, -0.05));
    }
    return c;
  }

  // Card 6-1 values that agree with the description at the top.
  void agreeingTop(double joint, bool shortArc, double v[6]) {
    const double top[6] = {10, 30, shortArc ? 50.0 : 10.0, 14.987437 + joint, 5, 35};
    for (int i = 0; i < 6; ++i) v[i] = top[i];
  }

  // Reads the description and leaves card 6-1 (or `checkCard`), three
  // elevation cards and a sentinel.
  void deck(const double top[6], double joint = 0, bool shortArc = false, const std::string* checkCard = nullptr) {
    std::vector<std::string> cards = description(joint, shortArc);
    cards.push_back(checkCard ? *checkCard : card61(top));
    cards.push_back(type7(900, "10000"));
    cards.push_back(type7(1000));
    cards.push_back(type7(1100));
    cards.push_back(kSentinel);
    fixtures::readDescription(w, cards);
  }

  // The whole of the next card.
  std::string nextCard() { return units::cards(units::kWorkingCopy).read().line(); }
};

struct ToleranceCase {
  const char* name;
  int code;     // lines-of-centres code
  int topLine;  // card 6-1 value off by topOff (computed - stated)
  double topOff;
  int baseLine;  // heading-card value off by baseOff (computed - stated)
  float baseOff;
  double joint;  // arc of line 4 off the element below it
  int nonFatal, fatal;
  const char* message;  // one diagnostic line as printed
};

const ToleranceCase kCases[] = {
    {"agrees everywhere", 1, 0, 0, 0, 0, 0, 0, 0, nullptr},
    {"top 0.3 non-fatal", 1, 1, 0.3, 0, 0, 0, 1, 0,
     " THE  *    UPSTREAM FACE    * DOES NOT AGREE WITH CHECKING DATA AT THE TOP OF THE DAM BY  0.3000E+00 FEET "
     "(COMP-STATED)"},
    {"top 0.6 fatal", 1, 3, 0.6, 0, 0, 0, 0, 1,
     " THE LEFT DS LINE OF CENTERS  DOES NOT AGREE WITH CHECKING DATA AT THE TOP OF THE DAM BY  0.6000E+00 FEET "
     "(COMP-STATED)"},
    {"top 0.04 not reported", 1, 2, 0.04, 0, 0, 0, 0, 0, nullptr},
    {"top -0.6 on the right side fatal", 1, 6, -0.6, 0, 0, 0, 0, 1,
     " THE RIGHT US LINE OF CENTERS DOES NOT AGREE WITH CHECKING DATA AT THE TOP OF THE DAM BY -0.6000E+00 FEET "
     "(COMP-STATED)"},
    {"one centre: right values of card 6-1 not tested", 0, 5, 50, 0, 0, 0, 0, 0, nullptr},
    {"base line of centres 5 ft non-fatal", 1, 0, 0, 3, 5, 0, 1, 0,
     " THE LEFT DS LINE OF CENTERS  DOES NOT AGREE WITH CHECKING DATA AT THE BOTTOM OF THE DAM BY  0.5000E+01 FEET "
     "(COMP-STATED)"},
    {"base line of centres 0.3 not reported", 1, 0, 0, 4, 0.3f, 0, 0, 0, nullptr},
    {"base right line of centres 12 fatal", 1, 0, 0, 5, 12, 0, 0, 1, nullptr},
    {"base face 0.03 not reported", 1, 0, 0, 1, 0.03f, 0, 0, 0, nullptr},
    {"base face 0.3 non-fatal", 1, 0, 0, 2, 0.3f, 0, 1, 0, nullptr},
    {"base face 0.6 fatal", 1, 0, 0, 1, -0.6f, 0, 0, 1, nullptr},
    {"joint 0.03 non-fatal", 1, 0, 0, 0, 0, 0.03125, 1, 0,
     " THERE IS A DISCONTINUITY ON THE LEFT US LINE OF CENTERS  OF -0.3125E-01 FEET, OCCURRING BETWEEN ELEMENTS  1 "
     "AND  2"},
    {"joint 0.004 not reported", 1, 0, 0, 0, 0, 0.00390625, 0, 0, nullptr},
    {"joint 0.6 fatal", 1, 0, 0, 0, 0, 0.625, 0, 1, nullptr},
    {"two fatal and one non-fatal", 1, 1, 0.6, 6, -11, 0.03125, 1, 2, nullptr},
};

TEST_F(PlaneOfCentresChecks, ReportsAndGradesByTolerance) {
  for (const ToleranceCase& c : kCases) {
    SCOPED_TRACE(c.name);
    SetUp();
    linesOfCentresCode = c.code;
    double top[6];
    agreeingTop(c.joint, false, top);
    if (c.topLine) top[c.topLine - 1] -= c.topOff;
    deck(top, c.joint);
    float* base[6] = {&w.heading.USPAB, &w.heading.DSPAB, &w.heading.B2ABL,
                      &w.heading.B1ABL, &w.heading.B2ABR, &w.heading.B1ABR};
    if (c.baseLine) *base[c.baseLine - 1] -= c.baseOff;

    DC0126(w);
    EXPECT_EQ(countLines(kNonFatal), c.nonFatal);
    EXPECT_EQ(countLines(kFatal), c.fatal);
    if (c.message) {
      const int k = find(c.message);
      ASSERT_GE(k, 2);
      EXPECT_EQ(lineAt(k), c.message);
      EXPECT_EQ(lineAt(k - 1), "");
    }
    if (c.fatal == 0) {
      EXPECT_EQ(rcb.status, 0);
      EXPECT_EQ(find(kAbort), -1);
      EXPECT_EQ(nextCard(), type7(900, "10000") + std::string(80 - type7(900).size(), ' '));
    } else {
      EXPECT_EQ(rcb.status, 1);
      EXPECT_EQ(rcb.reason, 7);
      EXPECT_EQ(countLines(std::string("    ") + std::to_string(c.fatal) + kAbort), 1);
      // The elevation cards are read for the diagnostic print.
      EXPECT_EQ(rcb.mio(2), 1);
      EXPECT_EQ(rcb.mio(13), 1);
      EXPECT_EQ(w.arches.NELEV, 3);
      EXPECT_LT(find(kAbort), find(kTitle));
      EXPECT_GE(find("CONTROLS, PHI ANGLES AND TEMPERATURE LOADS"), 0);
      EXPECT_EQ(nextCard().substr(0, kSentinel.size()), kSentinel);
    }
  }
}

TEST_F(PlaneOfCentresChecks, DiscontinuityNamesElementsAndElevation) {
  double top[6];
  agreeingTop(0.03125, false, top);
  deck(top, 0.03125);
  DC0126(w);
  const int k = find(" THERE IS A DISCONTINUITY ON THE LEFT US LINE OF CENTERS");
  ASSERT_GE(k, 0);
  EXPECT_EQ(lineAt(k + 1), " AT ELEVATION 1000.00 (LOWER-UPPER)");
  EXPECT_EQ(lineAt(k + 2), kNonFatal);
  EXPECT_EQ(rcb.status, 0);
}

TEST_F(PlaneOfCentresChecks, LineThatCannotBeEvaluatedAtAJointAbandonsTheProblem) {
  double top[6];
  agreeingTop(0, true, top);
  deck(top, 0, true);
  DC0126(w);
  EXPECT_EQ(rcb.status, 1);
  EXPECT_EQ(rcb.reason, 7);
  EXPECT_EQ(countLines(kFatal) + countLines(kNonFatal), 0);
  EXPECT_GE(find(" AN ATTEMPT WAS MADE TO COMPUTE THE SQUARE ROOT OF A NEGATIVE NUMBER IN SR1-27"), 0);
  const int k = find("    0" + kAbort);
  ASSERT_GE(k, 0);
  EXPECT_EQ(lineAt(k + 3),
            " AND  1 PROBLEMS OCCURRED IN SR1-27 WHILE CHECKING THE PLANE OF CENTERS DATA, FOR THIS REASON THIS RUN IS "
            "BEING ABORTED.");
  EXPECT_EQ(w.arches.NELEV, 3);
  EXPECT_GT(find(kTitle), k);
}

TEST_F(PlaneOfCentresChecks, MissingCheckingCardIsConsumedWithoutMessage) {
  const std::string wrong = type7(850, "10000");
  double top[6];
  agreeingTop(0, false, top);
  deck(top, 0, false, &wrong);
  DC0126(w);
  EXPECT_EQ(rcb.status, 1);
  EXPECT_EQ(rcb.reason, 6);
  EXPECT_TRUE(units::listing().lines().empty());
  EXPECT_EQ(nextCard().substr(0, 21), type7(900, "10000").substr(0, 21));
}

}  // namespace
}  // namespace korva::link1
