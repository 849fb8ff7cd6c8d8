#pragma once
// Stand-in for the analytics service of the mobile-services package: sessions and events are
// appended, one line each, to a log file in the writable folder instead of being sent away.
#include <map>
#include <string>

namespace qvt::eng {

class FlurryAnalytics {
 public:
  static constexpr const char* LOG_FILE = "services/analytics.log";

  // The account key is accepted as the real service takes it; the stand-in needs none.
  void init(const std::string& apiKey);
  void startSession();
  void endSession();
  // How long a session may stay open while the application is in the background.
  void setSessionContinueSeconds(int seconds);
  void logEvent(const std::string& name, const std::map<std::string, std::string>& params);
  bool inSession() const { return inSession_; }
  void reset();

 private:
  void append(const std::string& line);
  bool started_ = false;
  bool inSession_ = false;
  bool warned_ = false;
};

}  // namespace qvt::eng
