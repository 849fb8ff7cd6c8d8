#pragma once
// Monotonic millisecond timer and short sleeps. Tests and the headless runner install a virtual
// clock so frame pacing is deterministic.
#include <cstdint>

namespace qvt::eng {

class Clock {
 public:
  virtual ~Clock() = default;
  virtual int64_t nowMs() = 0;
  virtual void sleepUs(int us) = 0;
  // Wall-clock nanoseconds since the epoch, for seeding; virtual clocks give a repeatable value.
  virtual int64_t wallNs() = 0;
};

// A clock that only moves when told to; sleeping does not move it.
class VirtualClock : public Clock {
 public:
  int64_t nowMs() override { return ms_; }
  void sleepUs(int) override {}
  int64_t wallNs() override { return ms_ * 1000000; }
  void advance(int64_t ms) { ms_ += ms; }
  void set(int64_t ms) { ms_ = ms; }

 private:
  int64_t ms_ = 0;
};

// The clock in use: the system's monotonic clock unless one was installed.
Clock& clock();
// Installs c (not owned) as the clock; null restores the system clock.
void setClock(Clock* c);

}  // namespace qvt::eng
