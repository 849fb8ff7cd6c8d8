#include "rails/gu_railRiders.h"

namespace qvt {

gu_railRiders* G_railRiders = nullptr;

}  // namespace qvt
