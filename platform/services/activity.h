#pragma once
// Stand-ins for the static methods of the application's activity that the game calls.
#include <string>

namespace qvt::eng {

// Whether the network is reachable (the QELVAR_NETWORK setting).
bool qvt__isConnected();
// Full path of the screenshot to share, in "vennoral_shots/" of the writable folder.
std::string qvt__getImageSahreFullFileName();
// Shares the screenshot: it is taken now when the game has not saved one, and its path is logged.
void qvt__shareIntent();

}  // namespace qvt::eng
