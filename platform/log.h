#pragma once
// The game's log: short free-text lines of two kinds. A developer's line (log) goes to the log
// file of the run and reaches the console only when the log is verbose (--verbose or
// QELVAR_LOG=debug); a player's line (warn), a warning or an error in the player's words, reaches
// the console always. Tests can catch every line with a sink.
#include <functional>
#include <string>

namespace qvt::eng {

void log(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
void warn(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

// Replaces where log lines go, both kinds (null restores the console and the file). Returns the
// previous sink.
using LogSink = std::function<void(const std::string&)>;
LogSink setLogSink(LogSink sink);

// Developer lines on the console too; starts on when QELVAR_LOG is "debug".
void setVerboseLog(bool on);
bool verboseLog();

// Writes this run's lines to FOLDER/log/qelvar.log, keeping the last runs before it as
// qelvar.1.log (the one before) to qelvar.3.log. False when the file cannot be made.
bool openLogFile(const std::string& folder);
void closeLogFile();

// While alive, what libraries print straight to standard error (sound drivers probing for a
// device) goes to the log file instead, unless the log is verbose.
class LibraryNoiseToLog {
 public:
  LibraryNoiseToLog();
  ~LibraryNoiseToLog();
  LibraryNoiseToLog(const LibraryNoiseToLog&) = delete;
  LibraryNoiseToLog& operator=(const LibraryNoiseToLog&) = delete;

 private:
  int saved_ = -1;
};

}  // namespace qvt::eng
