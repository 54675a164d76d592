// Listing page control: the page-break rules and the three-line header.
#include <gtest/gtest.h>

#include "common/page_control.h"
#include "common/run_control.h"
#include "common/units.h"
#include "test_support.h"

using namespace korva;

namespace {
// Counts the listing lines that are exactly "1", the line that opens each page header. A text line
// that merely begins with 1 does not match.
int pagesWritten() {
  int n = 0;
  for (auto& l : units::listing().lines()) n += l == "1";
  return n;
}
}  // namespace

// One call of DPAGE, with the page state before it and the change it must make.
struct PageCase {
  const char* what;
  int32_t countBefore;  // lines counted on the page before the call (-1: none, fresh run)
  int32_t n;
  int newPages;
  int32_t countAfter;
};

TEST(PageControl, PageBreakRules) {
  const PageCase cases[] = {
      {"reserve on a fresh run prints no header", -1, 5, 0, 5},
      {"50 + 2 stays on the page", 50, 2, 0, 52},
      {"50 + 3 starts a page counting 3", 50, 3, 1, 3},
      {"-1 on a used page: new page counting none", 10, -1, 1, 0},
      {"-5 on a used page: new page counting 5", 10, -5, 1, 5},
      {"-1 on an empty page only sets the count", -1, -1, 0, 0},
      {"-5 on an empty page only sets the count", -1, -5, 0, 5},
      {"0 restarts the numbering", 10, 0, 1, 0},
      {"a reservation of 60 leaves the count above a page", 10, 60, 1, 60},
  };
  for (const auto& c : cases) {
    test::resetEngine();
    // A countBefore of -1 skips this call, which leaves the page empty. The page count is taken
    // after it, so that only pages started by the call under test are counted.
    if (c.countBefore > 0) DPAGE(c.countBefore);
    int before = pagesWritten();
    DPAGE(c.n);
    EXPECT_EQ(pagesWritten() - before, c.newPages) << c.what;
    EXPECT_EQ(dpageLineCount(), c.countAfter) << c.what;
  }
  // After 60 lines any reservation starts another page.
  test::resetEngine();
  // The fresh page takes at most 52 lines, so 0 + 60 already starts page one; the count of 60 then
  // makes 60 + 1 start page two.
  DPAGE(60);
  DPAGE(1);
  EXPECT_EQ(pagesWritten(), 2);
}

TEST(PageControl, HeaderColumnsInBothLayouts) {
  test::resetEngine();
  rcb.link = 1;
  rcb.prognm.set("GEOMETRY PROGRAM");
  rcb.problem = 12;
  rcb.version = 4.3f;
  rcb.runDate.set("05-MAR-26");
  rcb.versionDate.set("02/20/76");
  rcb.study.set("AB12");
  rcb.damnam.set("NORTH FORK TEST DAM");
  // Each call writes five lines: the "1", three header lines and a blank. The second page
  // therefore begins at l[5], and its third header line is l[8].
  DPAGE(0);
  DPAGE(0);
  const auto& l = units::listing().lines();
  ASSERT_EQ(l.size(), 10u);
  EXPECT_EQ(l[0], "1");
  EXPECT_EQ(l[1],
            " OUTPUT OF KORVA STRESS ANALYSIS PROGRAMS      LINK  1- GEOMETRY PROGRAM              "
            "            PROBLEM NUMBER   12");
  EXPECT_EQ(l[2], " IBM/PC VERSION   4.30 COLLECTED" + std::string(76, ' ') + "DATE: 05-MAR-26   ");
  EXPECT_EQ(l[3].substr(101, 9), "PAGE    1");
  EXPECT_EQ(l[3], " ON  02/20/76" + std::string(29, ' ') + "STUDY A-AB12 OF NORTH FORK TEST DAM           " +
                      std::string(13, ' ') + "PAGE    1");
  EXPECT_EQ(l[4], "");
  EXPECT_EQ(l[8].substr(101, 9), "PAGE    1");  // 0 twice: both pages are page 1

  // The case field lengthens the study text from 46 to 54 characters; the blanks before it drop
  // from 29 to 19 and those after it grow from 13 to 15, so PAGE stays at offset 101.
  rcb.caseNumber = 3;
  DPAGE(-1);  // nothing counted: no page
  DPAGE(60);
  DPAGE(1);
  const auto& lines = units::listing().lines();
  const std::string& withCase = lines[lines.size() - 2];  // header line 3 of page 3
  EXPECT_EQ(withCase, " ON  02/20/76" + std::string(19, ' ') +
                          "STUDY A-AB12 CASE  3 OF,NORTH FORK TEST DAM           " + std::string(15, ' ') +
                          "PAGE    3");
  // The case number has two columns, at offsets 50 and 51, so 100 prints as asterisks. The page is
  // in use here, so -1 does force a new header.
  rcb.caseNumber = 100;
  DPAGE(-1);
  EXPECT_EQ(units::listing().lines()[units::listing().lines().size() - 2].substr(50, 2), "**");
}
