// A form: a dialog created once at start and reused. ShowModal first runs the
// form's FormActivate, then the dialog's own loop. The window's own close
// button runs CloseButtonClick (the data forms make it their "Annuler").
#pragma once

#include <QDialog>

#include "services.h"

namespace korva::ui {

class Form : public QDialog {
 public:
  Form(QWidget* parent, const QString& caption, int clientWidth, int clientHeight);
  int ShowModal();
  void Close();
  virtual void FormActivate() {}
  virtual void CloseButtonClick() { Close(); }
  bool Showing() const { return isVisible(); }

 protected:
  void reject() override;
};

// The font of every form and of the image: the system's sans-serif at 11
// pixels.
void applyFormFont(QWidget* w);

}  // namespace korva::ui
