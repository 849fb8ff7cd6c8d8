#pragma once
// The raster work of a background generation, spread over a small pool of worker threads. A loop
// over rows is cut into bands; a band writes only its own rows and reads nothing another band
// writes, so the picture is the same byte for byte whatever the number of threads. The calling
// thread takes bands too and alone takes the loop's progress steps of the loading screen (which
// may repaint with GL), spread over the loop as its bands finish.
#include <functional>

namespace qvt::dr_rasterPool {

// Threads that run bands, the calling one included; 1 runs every band on the caller. The default
// is the cores the game may run on, at most MAX_THREADS.
constexpr int MAX_THREADS = 32;
void SC_setThreads(int n);
int SC_getThreads();
int SC_defaultThreads();

// Runs band(r0, r1) over the rows [0, rows) and takes `steps` progress steps labelled `label`
// meanwhile (all of them by the end, the first before any band). A call made from inside a band
// runs its bands at once on that thread.
void forRows(int rows, const std::function<void(int r0, int r1)>& band, int steps = 0, const char* label = "");

}  // namespace qvt::dr_rasterPool
