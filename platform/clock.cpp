#include "platform/clock.h"

#include <chrono>
#include <thread>

namespace qvt::eng {

namespace {
class SystemClock : public Clock {
 public:
  int64_t nowMs() override {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
  }
  void sleepUs(int us) override { std::this_thread::sleep_for(std::chrono::microseconds(us)); }
};

SystemClock g_system;
Clock* g_clock = &g_system;
}  // namespace

Clock& clock() { return *g_clock; }
void setClock(Clock* c) { g_clock = c ? c : &g_system; }

}  // namespace qvt::eng
