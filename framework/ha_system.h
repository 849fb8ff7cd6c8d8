#pragma once

namespace qvt {

// Ends the process with exit code 0 (a debug scene's way out).
[[noreturn]] void ut_finishSystem_onlyForDBG();

}  // namespace qvt
