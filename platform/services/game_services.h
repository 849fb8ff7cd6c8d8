#pragma once
// Stand-in for the game services of the mobile-services package: sign-in, leaderboards and
// achievements, kept for one local player in a small text file of the writable folder. Answers
// reach the listener on a later frame, as the real service's would.
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "platform/services/answer_queue.h"
#include "platform/services/service_settings.h"

namespace qvt::eng {

// The package's game-services listener; every callback does nothing unless overridden.
class GameServicesListener {
 public:
  virtual ~GameServicesListener() = default;
  virtual void onConnectionStatusChanged(int status) {}
  virtual void onScoreSubmitted(const std::string& leaderboard, int64_t score, bool ok) {}
  virtual void onAchievementsLoaded() {}
  virtual void onIncrementalAchievementUnlocked(const std::string& id) {}
  virtual void onIncrementalAchievementStep(const std::string& id, int steps) {}
  virtual void onAchievementUnlocked(const std::string& id) {}
  virtual void onIncrementalAchievementStepError(const std::string& id) {}
  virtual void onAchievementUnlockError(const std::string& id) {}
};

class GameServices {
 public:
  // Connection states told to the listener.
  static constexpr int STATUS_CONNECTED = 1000;
  static constexpr int STATUS_DISCONNECTED = 1001;
  static constexpr int STATUS_CONNECTION_FAILED = 1002;
  // The local store, in the writable folder.
  static constexpr const char* STORE_FILE = "services/game_services.txt";

  struct Achievement {
    bool unlocked = false;
    int steps = 0;
  };

  GameServices(const ServiceSettings& settings, AnswerQueue& answers) : settings_(settings), answers_(answers) {}

  void setListener(std::unique_ptr<GameServicesListener> l) { listener_ = std::move(l); }
  // Starts the module: reads the local store (a damaged one is dropped with a log line).
  void init();
  void reset();

  bool isSignedIn() const { return signedIn_; }
  // The new connection state reaches the listener on a later frame.
  void signIn();
  void signOut();
  // Scores, unlocks and steps need a signed-in player; a leaderboard keeps its best score.
  void submitScore(const std::string& leaderboard, int64_t score);
  void unlockAchievement(const std::string& id);
  void setAchievementSteps(const std::string& id, int steps);
  void showAchievements();
  void showLeaderboard(const std::string& leaderboard);

  // What the local store holds: the best score of a leaderboard (-1 when none) and the achievements.
  int64_t bestScore(const std::string& leaderboard) const;
  const std::map<std::string, Achievement>& achievements() const { return achievements_; }

 private:
  bool load();
  void connectionChanged(int status);
  void save() const;
  bool acceptable(const char* what, const std::string& id) const;

  const ServiceSettings& settings_;
  AnswerQueue& answers_;
  std::unique_ptr<GameServicesListener> listener_;
  bool started_ = false;
  bool signedIn_ = false;
  std::map<std::string, int64_t> scores_;
  std::map<std::string, Achievement> achievements_;
};

}  // namespace qvt::eng
