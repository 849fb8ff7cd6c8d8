#include "framework/ut_archievementsData.h"

namespace qvt {

ut_archievementsData* G_archData = nullptr;

ut_archievementsData::ut_archievementsData() { G_archData = this; }

ut_archievementsData::~ut_archievementsData() {
  if (G_archData == this) G_archData = nullptr;
}

}  // namespace qvt
