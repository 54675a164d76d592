/*
 * Gives dialogs a fixed client size and an 11-pixel font, and runs their opening and dismissal
 * hooks under the guard.
 */
#include "form.h"

#include <QFont>
#include <QFontDatabase>

namespace korva::ui {

void applyFormFont(QWidget* w) {
  QFont f = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
  f.setStyleHint(QFont::SansSerif);
  f.setPixelSize(11);
  w->setFont(f);
}

Form::Form(QWidget* parent, const QString& caption, int clientWidth, int clientHeight) : QDialog(parent) {
  setWindowTitle(caption);
  setFixedSize(clientWidth, clientHeight);
  applyFormFont(this);
}

int Form::ShowModal() {
  // If FormActivate throws, the error is shown and the dialog still opens.
  Guarded("FormActivate", [this] { FormActivate(); });
  return exec();
}

void Form::Close() { done(QDialog::Accepted); }

// Escape lands here too; unless CloseButtonClick calls Close, the dialog stays open.
void Form::reject() {
  Guarded("CloseButtonClick", [this] { CloseButtonClick(); });
}

}  // namespace korva::ui
