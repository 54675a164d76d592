// Analysis > Run: the slot's deck is written, its old results removed, and
// KORVA_DOS started on it in the work folder. The window stays responsive:
// the rest of the command runs when the process ends.
#include <QCloseEvent>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTimer>

#include "../core/run_failure.h"
#include "../core/text_files.h"
#include "principale.h"

namespace korva::app {

using ui::qs;
using ui::ss;

QString TPrincipaleFiche::EngineProgram() const { return programFolder_ + "KORVA_DOS"; }

void TPrincipaleFiche::LancerCalculMenuClick() {
  if (refuseDuringRun()) return;
  ensureTab();
  const int n = TabControl.TabIndex();
  const std::string error = EnregistrerDonnees(WorkFile(n, ".DAT"));
  if (!error.empty()) {
    services.ErrorMessage("Data can not be saved\n    (" + qs(error) + ")");
    return;
  }
  QFile::remove(WorkFile(n, ".OUT"));
  QFile::remove(WorkFile(n, ".PLT"));
  ConsoleLines.clear();
  staleRun_ = false;
  auto* p = new QProcess(this);
  engine_ = p;
  runSlot_ = n;
  p->setProgram(EngineProgram());
  p->setArguments({QString("KORVA%1").arg(n)});
  p->setWorkingDirectory(qs(S.WorkFolder));
  // With its input closed, an engine that finds no deck ends at once.
  p->setStandardInputFile(QProcess::nullDevice());
  p->setProcessChannelMode(QProcess::MergedChannels);
  QObject::connect(p, &QProcess::readyRead, this, [this, p] {
    while (p->canReadLine()) {
      ConsoleLines << QString::fromLocal8Bit(p->readLine()).trimmed();
      while (ConsoleLines.size() > 200) ConsoleLines.removeFirst();
    }
  });
  QObject::connect(p, &QProcess::finished, this, [this, p](int code, QProcess::ExitStatus status) {
    if (engine_ != p) return;
    const QByteArray rest = p->readAll();
    for (const QString& l : QString::fromLocal8Bit(rest).split('\n', Qt::SkipEmptyParts)) ConsoleLines << l.trimmed();
    while (ConsoleLines.size() > 200) ConsoleLines.removeFirst();
    ui::Guarded("LancerCalculMenuClick", [&] { engineFinished(code, status == QProcess::CrashExit); });
  });
  QObject::connect(p, &QProcess::errorOccurred, this, [this, p](QProcess::ProcessError e) {
    if (engine_ != p || e != QProcess::FailedToStart) return;
    engine_ = nullptr;
    p->deleteLater();
    LancerCalculMenu->SetEnabled(true);
    StopRunMenu->SetEnabled(false);
    // The study and its deck stay; there are no results to read.
    services.PlainMessage("Error starting Calc!\n" + EngineProgram() + "\n" + p->errorString());
  });
  LancerCalculMenu->SetEnabled(false);
  StopRunMenu->SetEnabled(true);
  p->start();
}

void TPrincipaleFiche::engineFinished(int exitCode, bool crashed) {
  QProcess* p = engine_;
  engine_ = nullptr;
  if (p) p->deleteLater();
  LancerCalculMenu->SetEnabled(true);
  StopRunMenu->SetEnabled(false);
  const int n = runSlot_;
  const QString listing = WorkFile(n, ".OUT");
  if (staleRun_) {
    // The data changed while the engine ran on the deck written before: its
    // results would be drawn on a study they do not belong to.
    staleRun_ = false;
    QFile::remove(listing);
    QFile::remove(WorkFile(n, ".PLT"));
    Init_resultat();
    disableResultButtons();
    services.ErrorMessage("The data were changed during the run: its results are not shown. Run again.");
    GeometrieButtonClick();
    return;
  }
  bool failed = false;
  std::string bytes;
  const bool hasListing = front::readFileBytes(ss(listing), bytes);
  if (crashed || exitCode != 0) {
    QString last = ConsoleLines.isEmpty() ? QString() : ConsoleLines.last();
    if (hasListing) {
      const auto lines = front::splitLines(bytes);
      for (auto it = lines.rbegin(); it != lines.rend(); ++it)
        if (!front::fromLatin1(*it).empty() && it->find_first_not_of(' ') != std::string::npos) {
          last = qs(front::fromLatin1(*it)).trimmed();
          break;
        }
    }
    services.ErrorMessage(QString("The engine stopped before the end (status %1)\n%2\n\nThe listing: %3")
                              .arg(crashed ? -1 : exitCode)
                              .arg(last, hasListing ? listing : QString("none")));
    failed = true;
  } else if (!hasListing) {
    services.ErrorMessage("The engine wrote no listing:\n" +
                          ConsoleLines.mid(std::max<qsizetype>(0, ConsoleLines.size() - 5)).join("\n"));
    failed = true;
  } else if (const auto failure = front::findRunFailure(bytes); failure.kind != front::RunFailure::None) {
    // The engine ends with status 0 also when it abandons a problem: the
    // listing says why.
    QStringList lines;
    for (const auto& l : failure.lines) lines << qs(l);
    QString after;
    if (failure.more > 0)
      after += QString("\n\nThe listing holds %1 more such message%2.")
                   .arg(failure.more)
                   .arg(failure.more == 1 ? "" : "s");
    if (!failure.outcome.empty()) after += "\n\n" + qs(failure.outcome);
    services.ErrorMessage(QString("The run failed: %1\n\n%2%3\n\nThe listing: %4")
                              .arg(failure.kind == front::RunFailure::Abandoned
                                       ? "the engine abandoned the problem"
                                       : "the engine assumes that the solution was not properly computed",
                                   lines.join("\n"), after, listing));
    failed = true;
  }
  LectureResultats(failed);
  // The 3-D view needs the run's plane-of-centres and cantilever tables: a
  // run that stopped before them shows the dam as it was described.
  if (GeometrieButton3d.Enabled()) {
    GeometrieButton3dClick();
  } else {
    GeometrieButtonClick();
  }
  S.ShowValues = 0;
}

void TPrincipaleFiche::stopEngine(bool wait) {
  QProcess* p = engine_;
  if (!p) return;
  p->terminate();
  if (wait) {
    engine_ = nullptr;  // nothing could show the results
    if (!p->waitForFinished(2000)) {
      p->kill();
      p->waitForFinished(2000);
    }
    delete p;
    return;
  }
  QTimer::singleShot(2000, p, [p] {
    if (p->state() != QProcess::NotRunning) p->kill();
  });
}

void TPrincipaleFiche::StopRunMenuClick() { stopEngine(false); }

void TPrincipaleFiche::closeEvent(QCloseEvent* e) {
  // The window's own close asks the questions of Exit, unless Exit did.
  if (!exiting_ && !SaveQuestions()) {
    e->ignore();
    return;
  }
  exiting_ = true;
  stopEngine(true);
  QMainWindow::closeEvent(e);
}

}  // namespace korva::app
