/*
 * Holds the shared rail source; while unset, SC_current() returns no rails.
 */
#include "render/dr_sg_rails.h"

namespace qvt {

std::function<dr_sg_rails()> dr_sg_rails::SC_source;

}  // namespace qvt
