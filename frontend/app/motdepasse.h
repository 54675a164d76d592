// The splash form: borderless, 699 x 225, with the notice line. Its timer
// closes it after 2000 ms and shows the main window.
#pragma once

#include <QWidget>
#include <functional>

#include "../ui/controls.h"

namespace korva::app {

class TMotdePasseFiche : public QWidget {
 public:
  TMotdePasseFiche();
  void Timer1Timer();
  ui::Timer Timer1;
  std::function<void()> ShowMainWindow;
};

}  // namespace korva::app
