/*
 * Leaves through std::exit: static objects are destroyed, locals on the stack are not.
 */
#include "framework/ha_system.h"

#include <cstdlib>

namespace qvt {

void ut_finishSystem_onlyForDBG() { std::exit(0); }

}  // namespace qvt
