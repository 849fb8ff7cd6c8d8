/*
 * Writes analytics as lines of a local log, steered by flags: init allows sessions, and events are
 * kept only while one is open. Lines go through append, which opens and closes the file for each.
 */
#include "platform/services/flurry_analytics.h"

#include <cstdio>

#include "platform/fileutils.h"
#include "platform/log.h"
#include "platform/regular_file.h"

namespace qvt::eng {

void FlurryAnalytics::init(const std::string&) { started_ = true; }

void FlurryAnalytics::startSession() {
  if (!started_ || inSession_) return;
  inSession_ = true;
  append("session start");
}

void FlurryAnalytics::endSession() {
  if (!inSession_) return;
  inSession_ = false;
  append("session end");
}

void FlurryAnalytics::setSessionContinueSeconds(int seconds) {
  if (started_) append("session continues in the background for " + std::to_string(seconds) + " s");
}

void FlurryAnalytics::logEvent(const std::string& name, const std::map<std::string, std::string>& params) {
  if (!inSession_) return;
  std::string line = "event " + name;
  // The map is walked in key order: b=2 and a=1 give " | a=1 | b=2".
  for (const auto& [k, v] : params) line += " | " + k + "=" + v;
  append(line);
}

// Writes no end line for an open session; clearing warned_ lets a new write failure be logged
// again.
void FlurryAnalytics::reset() { started_ = inSession_ = warned_ = false; }

void FlurryAnalytics::append(const std::string& line) {
  const std::string dir = FileUtils::instance().getWritablePath() + "services";
  FILE* f = makeDirs(dir) ? openRegularFile(dir + "/analytics.log", "a") : nullptr;
  if (!f) {
    if (!warned_) log("Analytics: the event log cannot be written");
    warned_ = true;
    return;
  }
  std::fprintf(f, "%s\n", line.c_str());
  std::fclose(f);
}

}  // namespace qvt::eng
