// The engine's data back to program start.
#pragma once

namespace korva {

// Every shared table of common/ and every link's common data back to
// program start (all zero): the engine calls it once at its start, tests
// between cases. Units and files are not touched (units::reset).
void resetEngineData();

}  // namespace korva
