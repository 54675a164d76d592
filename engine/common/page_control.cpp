// Listing page control: the page header and the line count.
#include <string>

#include "common/fortran_format.h"
#include "common/page_control.h"
#include "common/run_control.h"
#include "common/units.h"

namespace korva {

namespace {
constexpr int32_t kPageLines = 52;
int32_t g_lines = 0;

// The header's own lines are not counted; the count starts at what the caller reserves.
void newPage(int32_t count) {
  rcb.page += 1;
  g_lines = count;
  TextOut& out = units::listing();
  out.line("1");
  out.line(" OUTPUT OF KORVA STRESS ANALYSIS PROGRAMS" + fmt::X(6) + "LINK" + fmt::I(rcb.link, 3) + "- " +
           fmt::A(text(rcb.prognm), 30) + fmt::X(12) + "PROBLEM NUMBER" + fmt::I(rcb.problem, 5));
  out.line(" IBM/PC VERSION" + fmt::F(rcb.version, 7, 2) + " COLLECTED" + fmt::X(76) +
           "DATE: " + fmt::A(text(rcb.runDate), 12));
  std::string vdate = fmt::A(text(rcb.versionDate).substr(0, 8), 8);
  if (rcb.caseNumber != 0) {
    out.line(" ON  " + vdate + fmt::X(19) + "STUDY A-" + fmt::A(text(rcb.study), 4) + " CASE " +
             fmt::I(rcb.caseNumber, 2) + " OF," + fmt::A(text(rcb.damnam), 30) + fmt::X(15) + "PAGE" +
             fmt::I(rcb.page, 5));
  } else {
    out.line(" ON  " + vdate + fmt::X(29) + "STUDY A-" + fmt::A(text(rcb.study), 4) + " OF " +
             fmt::A(text(rcb.damnam), 30) + fmt::X(13) + "PAGE" + fmt::I(rcb.page, 5));
  }
  out.line("");
}
}  // namespace

void DPAGE(int32_t n) {
  if (n > 0) {
    // With 50 lines counted, a request for 2 still fits; a request for 3 makes 53, so a new page
    // opens with its count at 3.
    g_lines += n;
    if (g_lines <= kPageLines) return;
    newPage(n);
  } else if (n == 0) {
    // Zeroed first because newPage adds one, which makes the next page number 1.
    rcb.page = 0;
    newPage(0);
  } else {
    int32_t v = n == -1 ? 0 : -n;
    // A zero count means nothing is reserved yet, so only the count is set and no header is
    // printed. This also holds before the first page.
    if (g_lines == 0) {
      g_lines = v;
      return;
    }
    newPage(v);
  }
}

int32_t dpageLineCount() { return g_lines; }
// The page number in the run control block is left as it was.
void dpageReset() { g_lines = 0; }

}  // namespace korva
