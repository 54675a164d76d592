// Reading a run's results back into the result tables, and their export.
#include <QFileInfo>

#include "../core/results_reader.h"
#include "../core/text_files.h"
#include "principale.h"

namespace korva::app {

using ui::qs;
using ui::ss;

void TPrincipaleFiche::LectureResultats(bool quiet) {
  const int n = std::max(0, TabControl.TabIndex());
  std::string plot, listing;
  const bool hasPlot = front::readFileBytes(ss(WorkFile(n, ".PLT")), plot);
  const bool hasListing = front::readFileBytes(ss(WorkFile(n, ".OUT")), listing);
  const auto res = front::readResults(hasPlot ? &plot : nullptr, hasListing ? &listing : nullptr, S, S.WorkFolder,
                                      ss(QFileInfo(WorkFile(n, ".OUT")).fileName()));
  DeformeeButton.SetEnabled(res.deflectionGroup());
  LoadButton.SetEnabled(res.deflectionGroup());
  SiButton.SetEnabled(res.stressGroup());
  // The 3-D view draws the cantilevers from their property tables and the
  // arches from the plane of centres: it needs both.
  GeometrieButton3d.SetEnabled(res.geometryGroup() && res.read[2]);
  FappuiButton.SetEnabled(res.forceGroup());
  // The scale buttons serve every result view: enabled when any was found.
  const bool scales = res.deflectionGroup() || res.stressGroup() || res.forceGroup();
  for (ui::Control* c : std::initializer_list<ui::Control*>{&PlusButton, &MoinsButton, &ValeurButton, &ScaleLabel})
    c->SetEnabled(scales);
  if (!res.messages.empty() && !quiet) {
    QStringList lines;
    for (const auto& m : res.messages) lines << qs(m);
    services.ErrorMessage(lines.join("\n"));
  }
}

bool TPrincipaleFiche::ExporterResults(const QString& path) {
  std::string error;
  if (!front::writeFileAtomically(ss(path), front::textFileBytes(front::exportResults(S, S.UnitSystem)), error)) {
    services.ErrorMessage("The results could not be exported\n    (" + path + ": " + qs(error) + ")");
    return false;
  }
  return true;
}

void TPrincipaleFiche::ExportResultsMenuClick() {
  const QString path = services.ExportDialog(kExportFilter, kExportSuffix);
  if (path.isEmpty()) return;
  if (InWorkFolder(path)) {
    services.ErrorMessage(workFolderRefusal(path));
    return;
  }
  ExporterResults(path);
}

}  // namespace korva::app
