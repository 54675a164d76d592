#include "run/korva.h"
#include "run/services.h"

int main(int argc, char** argv) {
  korva::setCommandLine(argc, argv);
  return korva::MAIN__();
}
