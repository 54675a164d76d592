// Driver of link 5, the data organization: the option card of links 5 to
// 8, the cantilever and arch steps, the terminal record and the time
// table.
#include <memory>
#include <string>

#include "common/card.h"
#include "common/clocks.h"
#include "common/fortran_format.h"
#include "common/node_tables.h"
#include "common/page_control.h"
#include "common/run_control.h"
#include "common/units.h"
#include "organize/arch_data.h"
#include "organize/cantilever_data.h"
#include "organize/link5_common.h"
#include "organize/link5_driver.h"
#include "organize/mass_branch.h"
#include "tapes/terminal_record.h"

namespace korva::link5 {

namespace {

constexpr int32_t kOptionCard = 10005;
constexpr int32_t kDeckCopy = 95;
constexpr int32_t kListing = 96;

// Reads the option card of links 5 to 8 into MIO; false (message printed)
// when the card is not one.
bool readOptionCard() {
  CardUnit& deck = units::cards((int32_t)runwords::IN);
  Card card = deck.read();
  const bool ended = endOfProblemCards(card);
  // The end of the problem's cards stays for the run driver.
  if (ended && !card.endOfCopy) deck.backspace();
  const int32_t id = ended ? 0 : readIntOr(card, 1, 5, 0);
  const bool right = id == kOptionCard;
  for (int k = 1; k <= 70; ++k)
    rcb.mio(k) = right ? readInt(card, 10 + k, 1) : std::max<int32_t>(0, readIntOr(card, 10 + k, 1, 0));
  if (right) return true;
  printLine(" STOP NO 1 LINK 5 MAIN PROGRAM. IOC CARD HAS WRONG FORMAT.  FORMAT=" + fmt::I(id, 5));
  return false;
}

void printTimeTable(const Work& w, float total) {
  DPAGE(60);
  printLine(fmt::X(48) + "TIME IN SECONDS FOR LINK 5");
  printLine("");
  printLine(fmt::X(40) + "1.  COMPUTE VALUES FOR THE MASS MATRIX = " + fmt::F(w.massTime, 6, 3));
  printLine("");
  printLine(fmt::X(40) + "2.  READ AND STORE CANTILEVER DATA = " + fmt::F(w.cantileverTime, 6, 3));
  printLine("");
  printLine(fmt::X(40) + "3.  READ AND STORE ARCH DATA" + fmt::X(7) + "= " + fmt::F(w.archTime, 6, 3));
  printLine("");
  printLine(fmt::X(40) + "TOTAL TIME" + fmt::X(25) + "= " + fmt::F(total, 6, 3));
  printLine("");
  printLine("");
  printLine("");
  printLine(fmt::X(53) + "TOTAL COST=$" + fmt::F(total * rcb.ucost, 5, 2));
}

// The steps after the option card; false when the problem is abandoned.
bool steps(Work& w, NodeTables& nodes) {
  float lap = 0.0f;
  units::tape(rcb.l1).rewind();
  units::tape(rcb.l2).rewind();
  units::tape(rcb.l3).rewind();
  if (w.IOC(3) != 0) {
    DC1500(w);
    DC0908(1, lap);
    w.massTime = lap;
    if (rcb.status != 0) return false;
  }
  rcb.prognm.set("*     DATA ORGANIZATION      *");
  DC0504(w, nodes);
  DC0908(1, lap);
  w.cantileverTime = lap;
  if (rcb.status != 0) return false;
  DC0502(w, nodes);
  DC0908(1, lap);
  w.archTime = lap;
  if (rcb.status != 0) return false;
  terminal::writeTerminalRecord(units::tape(rcb.l2), terminal::imageOfRunControl(nodes, w.archTime));
  return true;
}

}  // namespace

void runLink5(ProblemTables& tables) {
  float total = 0.0f;
  DC0908(0, total);
  // The work value of this run: everything zero, the option digits too
  // until a right option card sets them.
  const auto work = std::make_unique<Work>();
  Work& w = *work;
  rcb.link = 5;
  const bool alternate = rdb.crackingMode != 0 || rdb.io(14) != 0;
  rcb.l1 = 4;
  rcb.l2 = alternate ? 1 : 3;
  rcb.l3 = 15;
  runwords::IN = (rdb.io(14) == 1 || rdb.crackingMode == 1) ? rdb.recycleUnit : kDeckCopy;
  runwords::IOUT = kListing;
  runwords::LD = kCrownIndex;
  tables.nodes = NodeTables{};

  bool ok = readOptionCard();
  if (ok) {
    if (rdb.io(13) != 0) {
      rcb.mio(3) = 1;
      rcb.mio(17) = 1;
    }
    for (int k = 1; k <= 5; ++k) w.IOC(k) = rcb.mio(k);
    ok = steps(w, tables.nodes);
  }
  if (!ok) rcb.problem = 9898;

  units::tape(rcb.l1).rewind();
  units::tape(rcb.l2).rewind();
  DC0908(2, total);
  tables.TLINK(1) = total;
  if (w.IOC(1) != 0) printTimeTable(w, total);
}

void DC0500(ProblemTables& tables) { runLink5(tables); }

}  // namespace korva::link5
