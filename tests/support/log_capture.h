#pragma once
// Collects the game's log lines while alive (needs only the platform layer).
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

}  // namespace qvt::test
