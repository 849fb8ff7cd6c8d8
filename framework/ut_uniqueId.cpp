/*
 * Raises the shared counter to a used id, never lowers it.
 */
#include "framework/ut_uniqueId.h"

#include <algorithm>

namespace qvt {

int ut_uniqueId::lastUid = 1;

void ut_uniqueId::setIdAlreadyUsed(int id) { lastUid = std::max(lastUid, id); }

}  // namespace qvt
