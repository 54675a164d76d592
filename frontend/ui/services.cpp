/*
 * Shows the desktop's dialogs for the forms and runs handlers so that their exceptions end here.
 * Guarded turns an exception into one message and sends it to the object given to
 * setGuardServices; until one is set, the error is dropped without a word.
 */
#include "services.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QStringList>
#include <QUrl>
#include <exception>

namespace korva::ui {

void QtServices::ErrorMessage(const QString& text) { QMessageBox::critical(owner_, "Korva", text); }
void QtServices::WarningMessage(const QString& text) { QMessageBox::warning(owner_, "Korva", text); }
void QtServices::PlainMessage(const QString& text) {
  QMessageBox box(QMessageBox::NoIcon, "Korva", text, QMessageBox::Ok, owner_);
  box.exec();
}

Answer QtServices::YesNoCancel(const QString& text) {
  const auto r = QMessageBox::question(owner_, "Korva", text, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
  // Closing the box with Escape counts as Cancel.
  return r == QMessageBox::Yes ? Answer::Yes : r == QMessageBox::No ? Answer::No : Answer::Cancel;
}

QString QtServices::InputBox(const QString& title, const QString& prompt, const QString& defaultText) {
  // Tells an accepted empty text, which is returned as it is, from a cancelled box.
  bool ok = false;
  const QString t = QInputDialog::getText(owner_, title, prompt, QLineEdit::Normal, defaultText, &ok);
  return ok ? t : defaultText;
}

// "Text|*.txt|All|*.*" becomes "Text (*.txt);;All (*.*)"; a last name without a pattern is
// dropped.
QString qtFilter(const QString& filter) {
  const QStringList parts = filter.split('|');
  QStringList out;
  for (int i = 0; i + 1 < parts.size(); i += 2) out << parts[i] + " (" + parts[i + 1] + ")";
  return out.join(";;");
}

QString QtServices::OpenDialog(const QString& filter) {
  return QFileDialog::getOpenFileName(owner_, "Open", QString(), qtFilter(filter));
}

static QString saveLike(QWidget* owner, const QString& title, const QString& filter, const QString& suffix) {
  QFileDialog dialog(owner, title, QString(), qtFilter(filter));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  // Added when the typed name has no suffix: "run" with "txt" gives "run.txt".
  dialog.setDefaultSuffix(suffix);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().first();
}

QString QtServices::SaveDialog(const QString& filter, const QString& defaultSuffix) {
  return saveLike(owner_, "Save as", filter, defaultSuffix);
}

QString QtServices::ExportDialog(const QString& filter, const QString& defaultSuffix) {
  return saveLike(owner_, "Export results", filter, defaultSuffix);
}

bool QtServices::OpenDocument(const QString& pathOrUrl) {
  // A path such as "C:/a.pdf" has no "://" and is taken as a local file.
  const QUrl url = pathOrUrl.contains("://") ? QUrl(pathOrUrl) : QUrl::fromLocalFile(pathOrUrl);
  return QDesktopServices::openUrl(url);
}

// Not owned: whoever sets it must keep it alive or set null before destroying it.
static Services* guardServices = nullptr;

void setGuardServices(Services* services) { guardServices = services; }

void Guarded(const char* handler, const std::function<void()>& fn) {
  QString what;
  try {
    fn();
    return;
  } catch (const std::exception& e) {
    what = QString::fromUtf8(e.what());
  } catch (...) {
    what = "unknown error";
  }
  const QString text = QString("%1: %2").arg(QString::fromUtf8(handler), what);
  if (guardServices) {
    // The message box may itself throw; that second exception is swallowed, since nothing is left
    // to report it with.
    try {
      guardServices->ErrorMessage(text);
    } catch (...) {
    }
  }
}

}  // namespace korva::ui
