// The read status in the words of the readers' messages.
#include "tapes/record_items.h"

namespace korva {

const char* statusText(TapeStatus s) {
  switch (s) {
    case TapeStatus::Ok: return "READ";
    case TapeStatus::Missing: return "MISSING";
    case TapeStatus::Short: return "SHORT";
    case TapeStatus::OverLimit: return "BEYOND THE LIMITS OF THE TAPE";
    case TapeStatus::Foreign: return "OF ANOTHER KIND";
  }
  return "";
}

}  // namespace korva
