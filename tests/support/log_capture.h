#pragma once
// Collects the game's log lines while alive, or what reaches the console (needs only the
// platform layer).
#include <string>
#include <vector>

#include "platform/log.h"

namespace qvt::test {

class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  const std::vector<std::string>& lines() const { return lines_; }
  bool contains(const std::string& part) const;

 private:
  std::vector<std::string> lines_;
  eng::LogSink previous_;
};

// Standard error goes to a file while alive; text() ends the capture and returns what came.
class ConsoleCapture {
 public:
  explicit ConsoleCapture(std::string path);
  ~ConsoleCapture();
  ConsoleCapture(const ConsoleCapture&) = delete;
  ConsoleCapture& operator=(const ConsoleCapture&) = delete;
  std::string text();

 private:
  void restore();
  std::string path_;
  int saved_ = -1;
};

}  // namespace qvt::test
