#pragma once
// Small pictures and caught log lines for the raster tests.
#include <string>
#include <vector>

#include "platform/image.h"
#include "platform/log.h"

namespace qvt::test {

// Writes RGBA pixels (rows top to bottom) as a PNG and returns its full path.
inline std::string writePicture(const std::string& dir, const std::string& name, int w, int h,
                                const std::vector<uint8_t>& rgba) {
  std::string path = dir + name;
  eng::writePng(path, rgba.data(), w, h);
  return path;
}

// Catches the log lines written while it lives.
class LogCatcher {
 public:
  LogCatcher() {
    previous_ = eng::setLogSink([this](const std::string& l) { lines.push_back(l); });
  }
  ~LogCatcher() { eng::setLogSink(previous_); }
  std::vector<std::string> lines;

 private:
  eng::LogSink previous_;
};

}  // namespace qvt::test
