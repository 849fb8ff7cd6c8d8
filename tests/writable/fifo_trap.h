#pragma once
// A FIFO where the game expects a file. A game that opens it as a file waits for ever for its other
// end; after a deadline a watchdog thread plays that other end (it opens both sides and drains what
// is written), so a test reports the fault instead of hanging.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace qvt::test {

class FifoTrap {
 public:
  // Far beyond what the game needs for what the tests do with it, even on a loaded machine.
  static constexpr std::chrono::seconds DEADLINE{150};

  explicit FifoTrap(std::string path) : path_(std::move(path)) {
    made_ = mkfifo(path_.c_str(), 0644) == 0;
    watchdog_ = std::thread([this] { watch(); });
  }
  ~FifoTrap() {
    {
      std::lock_guard<std::mutex> l(m_);
      done_ = true;
    }
    cv_.notify_all();
    watchdog_.join();
  }
  FifoTrap(const FifoTrap&) = delete;
  FifoTrap& operator=(const FifoTrap&) = delete;

  bool made() const { return made_; }
  // The watchdog had to let the game go: it was still running at the deadline.
  bool sprung() const { return sprung_; }

 private:
  void watch() {
    std::unique_lock<std::mutex> l(m_);
    if (cv_.wait_for(l, DEADLINE, [this] { return done_; })) return;
    sprung_ = true;
    // A reader held open keeps a writing game from a broken pipe; a writer opened and closed at
    // once wakes a reading game with an end of file.
    const int reader = ::open(path_.c_str(), O_RDONLY | O_NONBLOCK);
    char buf[4096];
    while (!cv_.wait_for(l, std::chrono::milliseconds(20), [this] { return done_; })) {
      const int writer = ::open(path_.c_str(), O_WRONLY | O_NONBLOCK);
      if (writer >= 0) ::close(writer);
      if (reader >= 0)
        while (::read(reader, buf, sizeof buf) > 0) {
        }
    }
    if (reader >= 0) ::close(reader);
  }

  std::string path_;
  bool made_ = false;
  std::atomic<bool> sprung_{false};
  std::mutex m_;
  std::condition_variable cv_;
  bool done_ = false;
  std::thread watchdog_;
};

}  // namespace qvt::test
