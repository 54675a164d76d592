#include "run/korva.h"
#include "run/run_routines.h"

int main(int argc, char** argv) {
  korva::setCommandLine(argc, argv);
  return korva::MAIN__();
}
