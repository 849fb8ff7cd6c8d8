/*
 * Diverts log lines into memory, or file descriptor 2 into a file, and puts the earlier target
 * back at the end.
 */
#include "support/log_capture.h"

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>

namespace qvt::test {

LogCapture::LogCapture() {
  previous_ = eng::setLogSink([this](const std::string& l) { lines_.push_back(l); });
}

// Nested captures must end in reverse order, or a sink that points to a destroyed capture comes
// back.
LogCapture::~LogCapture() { eng::setLogSink(std::move(previous_)); }

bool LogCapture::contains(const std::string& part) const {
  for (const auto& l : lines_)
    if (l.find(part) != std::string::npos) return true;
  return false;
}

ConsoleCapture::ConsoleCapture(std::string path) : path_(std::move(path)) {
  std::fflush(stderr);
  if (FILE* f = std::fopen(path_.c_str(), "w")) {
    saved_ = dup(2);
    dup2(fileno(f), 2);
    std::fclose(f);
  }
}

ConsoleCapture::~ConsoleCapture() { restore(); }

void ConsoleCapture::restore() {
  if (saved_ < 0) return;
  std::fflush(stderr);
  dup2(saved_, 2);
  close(saved_);
  // Marks the capture as ended, so the destructor does nothing after text().
  saved_ = -1;
}

std::string ConsoleCapture::text() {
  restore();
  std::ifstream f(path_);
  std::stringstream ss;
  ss << f.rdbuf();
  return ss.str();
}

}  // namespace qvt::test
