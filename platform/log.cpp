/*
 * Formats each line once and, under one mutex, gives it to the sink or else to the run's log file
 * and the console. The state shared by these functions lives in one LogState. Opening a log first
 * closes the current one and shifts the older runs along by name.
 */
#include "platform/log.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <vector>

#include "platform/regular_file.h"

namespace qvt::eng {

namespace {
constexpr int KEPT_RUNS = 3;

struct LogState {
  std::mutex mutex;
  LogSink sink;
  FILE* file = nullptr;
  bool verbose = [] {
    const char* v = std::getenv("QELVAR_LOG");
    return v && std::strcmp(v, "debug") == 0;
  }();
};

// Built on first use, so logging works even during static initialization elsewhere.
LogState& state() {
  static LogState s;
  return s;
}

void write(bool forPlayer, const char* fmt, va_list ap) {
  char buf[2048];
  // A line longer than 2047 characters is cut here.
  vsnprintf(buf, sizeof buf, fmt, ap);
  LogState& s = state();
  std::lock_guard<std::mutex> lock(s.mutex);
  // The sink runs with the mutex held, so it must not log or call the other functions here that
  // take the lock.
  if (s.sink) {
    s.sink(buf);
    return;
  }
  if (s.file) {
    std::fprintf(s.file, "%s%s\n", forPlayer ? "warning: " : "", buf);
    // Flushing each line keeps it in the file if the process dies right after.
    std::fflush(s.file);
  }
  if (forPlayer || s.verbose) std::fprintf(stderr, "qelvar: %s\n", buf);
}
}  // namespace

void log(const char* fmt, ...) {
  va_list ap;
  va_start(ap, fmt);
  write(false, fmt, ap);
  va_end(ap);
}

void warn(const char* fmt, ...) {
  va_list ap;
  va_start(ap, fmt);
  write(true, fmt, ap);
  va_end(ap);
}

LogSink setLogSink(LogSink sink) {
  LogState& s = state();
  std::lock_guard<std::mutex> lock(s.mutex);
  LogSink old = std::move(s.sink);
  s.sink = std::move(sink);
  return old;
}

void setVerboseLog(bool on) {
  std::lock_guard<std::mutex> lock(state().mutex);
  state().verbose = on;
}

bool verboseLog() {
  std::lock_guard<std::mutex> lock(state().mutex);
  return state().verbose;
}

bool openLogFile(const std::string& folder) {
  namespace fs = std::filesystem;
  closeLogFile();
  const fs::path dir = fs::path(folder) / "log";
  std::error_code ec;
  fs::create_directories(dir, ec);
  const auto run = [&](int i) { return dir / (i == 0 ? "qelvar.log" : "qelvar." + std::to_string(i) + ".log"); };
  // The runs are moved along by name, never opened: a link among them is set aside first, so
  // that neither the move nor the new file reaches what it points at.
  std::vector<std::string> links;
  for (int i = 0; i <= KEPT_RUNS; ++i)
    if (fs::is_symlink(fs::symlink_status(run(i), ec)) && setAside(run(i))) links.push_back(run(i));
  // The oldest moves first: 2 replaces 3, then 1 becomes 2 and 0 becomes 1. The other way round,
  // each rename would overwrite a run not yet moved.
  for (int i = KEPT_RUNS - 1; i >= 0; --i)
    if (fs::exists(fs::symlink_status(run(i), ec))) fs::rename(run(i), run(i + 1), ec);
  const int fd = openOwnFile(run(0), O_WRONLY | O_CREAT | O_TRUNC);
  FILE* f = fd < 0 ? nullptr : fdopen(fd, "w");
  if (!f) {
    if (fd >= 0) close(fd);
    return false;
  }
  {
    // The lock ends with this block because log() below takes it again.
    std::lock_guard<std::mutex> lock(state().mutex);
    state().file = f;
  }
  // Told only now, so that the lines land in the new file.
  for (const std::string& p : links) log("%s is a link, not a file: kept with %s", p.c_str(), BAD_SUFFIX);
  return true;
}

void closeLogFile() {
  LogState& s = state();
  std::lock_guard<std::mutex> lock(s.mutex);
  if (s.file) std::fclose(s.file);
  s.file = nullptr;
}

LibraryNoiseToLog::LibraryNoiseToLog() {
  LogState& s = state();
  std::lock_guard<std::mutex> lock(s.mutex);
  // saved_ stays -1 here, which tells the destructor to restore nothing.
  if (s.verbose) return;
  const int target = s.file ? fileno(s.file) : open("/dev/null", O_WRONLY | O_CLOEXEC);
  if (target < 0) return;
  std::fflush(stderr);
  saved_ = dup(2);
  if (saved_ >= 0) dup2(target, 2);
  // Descriptor 2 is now its own copy, so the /dev/null one can go; the log file's descriptor still
  // belongs to s.file.
  if (!s.file) close(target);
}

LibraryNoiseToLog::~LibraryNoiseToLog() {
  if (saved_ < 0) return;
  std::fflush(stderr);
  dup2(saved_, 2);
  close(saved_);
}

}  // namespace qvt::eng
