// The engine's data back to program start, for the run and for each problem.
#pragma once

namespace korva {

// The blocks and the page count back to program start: the engine calls it
// once at its start, tests between cases. Units and files are not touched
// (units::reset); the problem's tables are the problem loop's value.
void resetEngineData();

// What a problem finds when it starts, whatever problems ran before it in
// the deck: the run control block and the run driver block at program
// start but for the words the entry sets once for the run (run date,
// version date, version, cost rate; the listing unit, the restart word and
// the clocks), the page line count and page number at 0. Units and files are
// not touched: tapes and card units live for the run.
void resetProblemData();

}  // namespace korva
