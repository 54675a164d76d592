/*
 * Builds a small box of fixed size that shows the program title, a short description and the
 * notice above a single default OK button, whose click closes the form.
 */
#include "apropos.h"

#include <QLabel>

#include "version.h"

namespace korva::app {

TAProposFiche::TAProposFiche(QWidget* parent) : ui::Form(parent, "About this program", 420, 170), OKButton(this, "OK") {
  auto* text = new QLabel(this);
  text->setText(QString(KORVA_TITLE) +
                "\n\nTrial-load analysis of concrete arch dams:\nforms, engine runs and drawings of the results.\n\n" +
                KORVA_NOTICE);
  text->setGeometry(20, 12, 380, 110);
  OKButton.SetBounds(172, 130, 75, 25);
  OKButton.SetDefault(true);
  OKButton.OnClick = {"OKButtonClick", [this] { OKButtonClick(); }};
}

void TAProposFiche::OKButtonClick() { Close(); }

}  // namespace korva::app
