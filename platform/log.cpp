#include "platform/log.h"

#include <cstdarg>
#include <cstdio>

namespace qvt::eng {

namespace {
LogSink& sink() {
  static LogSink s;
  return s;
}
}  // namespace

void log(const char* fmt, ...) {
  char buf[2048];
  va_list ap;
  va_start(ap, fmt);
  vsnprintf(buf, sizeof buf, fmt, ap);
  va_end(ap);
  if (sink()) {
    sink()(buf);
    return;
  }
  std::fprintf(stderr, "qelvar: %s\n", buf);
}

LogSink setLogSink(LogSink s) {
  LogSink old = std::move(sink());
  sink() = std::move(s);
  return old;
}

}  // namespace qvt::eng
