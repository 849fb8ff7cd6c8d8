#pragma once
// The engine's log: short free-text lines on standard error. Tests can catch the lines with a sink.
#include <functional>
#include <string>

namespace qvt::eng {

void log(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

// Replaces where log lines go (null restores standard error). Returns the previous sink.
using LogSink = std::function<void(const std::string&)>;
LogSink setLogSink(LogSink sink);

}  // namespace qvt::eng
