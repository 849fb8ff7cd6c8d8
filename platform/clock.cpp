/*
 * Holds the one clock the program reads through clock(), a steady system clock until setClock()
 * replaces it.
 */
#include "platform/clock.h"

#include <chrono>
#include <thread>

namespace qvt::eng {

namespace {
// Milliseconds since the process started, so 32-bit game clocks stay far from overflowing.
class SystemClock : public Clock {
 public:
  int64_t nowMs() override {
    using namespace std::chrono;
    // Uses the steady clock, so changes to the system's date do not move game time; wallNs() does
    // follow them.
    return duration_cast<milliseconds>(steady_clock::now() - start_).count();
  }
  void sleepUs(int us) override { std::this_thread::sleep_for(std::chrono::microseconds(us)); }
  int64_t wallNs() override {
    using namespace std::chrono;
    return duration_cast<nanoseconds>(system_clock::now().time_since_epoch()).count();
  }
  int64_t utcMs() override { return wallNs() / 1000000; }

 private:
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

SystemClock g_system;
Clock* g_clock = &g_system;
}  // namespace

Clock& clock() { return *g_clock; }
// A plain pointer swap without locking, so install a clock before other threads read it.
void setClock(Clock* c) { g_clock = c ? c : &g_system; }

}  // namespace qvt::eng
