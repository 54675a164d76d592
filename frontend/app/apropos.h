// The about form.
#pragma once

#include "../ui/controls.h"
#include "../ui/form.h"

namespace korva::app {

class TAProposFiche : public ui::Form {
 public:
  explicit TAProposFiche(QWidget* parent);
  void OKButtonClick();
  ui::Button OKButton;
};

}  // namespace korva::app
