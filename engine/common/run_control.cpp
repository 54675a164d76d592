#include "common/run_control.h"

namespace korva {

RunControlBlock rcb;
RunDriverBlock rdb;
SharedWords shared;

}  // namespace korva
