// Reading a run's results back, and the export of the results.
#include "principale.h"

namespace korva::app {

void TPrincipaleFiche::LectureResultats() { Init_resultat(); }

void TPrincipaleFiche::ExportResultsMenuClick() { notAvailable(); }

}  // namespace korva::app
