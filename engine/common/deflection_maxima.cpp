// The deflection maxima block.
#include "common/deflection_maxima.h"

namespace korva {

DeflectionMaxima deflectionMaxima;

void resetDeflectionMaxima() { deflectionMaxima = DeflectionMaxima{}; }

}  // namespace korva
