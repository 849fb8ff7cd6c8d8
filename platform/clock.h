#pragma once
// Monotonic millisecond timer and short sleeps. Tests and the headless runner install a virtual
// clock so frame pacing is deterministic.
#include <algorithm>
#include <cstdint>

namespace qvt::eng {

class Clock {
 public:
  virtual ~Clock() = default;
  virtual int64_t nowMs() = 0;
  virtual void sleepUs(int us) = 0;
  // Wall-clock nanoseconds since the epoch, for seeding; virtual clocks give a repeatable value.
  virtual int64_t wallNs() = 0;
  // Wall-clock milliseconds since 1970-01-01 UTC, the time base of the player's economy.
  virtual int64_t utcMs() = 0;
};

// A clock that only moves when told to; sleeping does not move it. Its wall clock runs with it
// from a fixed instant and can be set or jumped on its own (a player away for hours).
class VirtualClock : public Clock {
 public:
  static constexpr int64_t DEFAULT_UTC_MS = 1767225600000;  // 2026-01-01 00:00 UTC
  // The latest wall clock it shows, the end of the year 9999: far enough from the end of int64
  // that every sum of times the game makes still holds.
  static constexpr int64_t MAX_UTC_MS = 253402300799999;

  int64_t nowMs() override { return ms_; }
  void sleepUs(int) override {}
  int64_t wallNs() override { return ms_ * 1000000; }
  int64_t utcMs() override { return utcBase_ + ms_; }
  void advance(int64_t ms) { ms_ += ms; }
  void set(int64_t ms) { ms_ = ms; }
  // utc and ms from 0 to MAX_UTC_MS; jumps stop at MAX_UTC_MS.
  void setUtc(int64_t utc) { utcBase_ = utc - ms_; }
  void jumpUtc(int64_t ms) { utcBase_ = std::min(utcBase_ + std::min(ms, MAX_UTC_MS), MAX_UTC_MS - ms_); }

 private:
  int64_t ms_ = 0;
  int64_t utcBase_ = DEFAULT_UTC_MS;
};

// The clock in use: the system's monotonic clock unless one was installed.
Clock& clock();
// Installs c (not owned) as the clock; null restores the system clock.
void setClock(Clock* c);

}  // namespace qvt::eng
