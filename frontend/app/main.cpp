// Korva_QMT: the front end. It starts behind its splash; the splash's timer
// shows the main window. The program folder holds KORVA_DOS and the work files.
#include <QApplication>

#include "motdepasse.h"
#include "principale.h"
#include "version.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("Korva");
  QApplication::setApplicationDisplayName(KORVA_TITLE);
  korva::ui::QtServices services;
  korva::ui::setGuardServices(&services);
  korva::app::TPrincipaleFiche principale(QApplication::applicationDirPath(), services);
  services.setOwner(&principale);
  korva::app::TMotdePasseFiche splash;
  splash.ShowMainWindow = [&principale] { principale.show(); };
  splash.show();
  return QApplication::exec();
}
