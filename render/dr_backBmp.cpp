#include "render/dr_backBmp.h"

namespace qvt {

veci2 dr_backBmp::SC_sz;

}  // namespace qvt
