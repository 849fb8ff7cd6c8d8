#include "support/log_capture.h"

namespace qvt::test {

LogCapture::LogCapture() {
  previous_ = eng::setLogSink([this](const std::string& l) { lines_.push_back(l); });
}

LogCapture::~LogCapture() { eng::setLogSink(std::move(previous_)); }

bool LogCapture::contains(const std::string& part) const {
  for (const auto& l : lines_)
    if (l.find(part) != std::string::npos) return true;
  return false;
}

}  // namespace qvt::test
