/*
 * Keeps one player's sign-in state, best scores and achievements in memory and mirrors them to a
 * text store that is rewritten whole after a change. init loads that store and opens the module to
 * requests. Scores, unlocks and steps change memory at once, while a new connection state takes
 * effect only when its queued answer runs. The listener is called from those queued answers, so it
 * hears nothing until the shared queue is delivered.
 */
#include "platform/services/game_services.h"

#include <cstdio>
#include <filesystem>
#include <sstream>

#include "platform/fileutils.h"
#include "platform/log.h"
#include "platform/save_queue.h"

namespace qvt::eng {

namespace {

constexpr const char* STORE_HEADER = "qelvar-gameservices 1";
constexpr size_t MAX_ID_LENGTH = 64;

// Ids are the game's own short tokens; anything else could break the store's line format.
bool validId(const std::string& id) {
  // An empty id would shift the words of a store line: in "score", two spaces and "5", load would
  // take 5 as the id and find no value.
  if (id.empty() || id.size() > MAX_ID_LENGTH) return false;
  for (char c : id) {
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                    c == '-' || c == '.';
    if (!ok) return false;
  }
  return true;
}

std::string storePath() { return FileUtils::instance().getWritablePath() + GameServices::STORE_FILE; }

}  // namespace

void GameServices::init() {
  started_ = true;
  if (!load()) {
    log("Game services: the local store is damaged, starting afresh");
    signedIn_ = false;
    scores_.clear();
    achievements_.clear();
  }
}

// Forgets the state in memory only; the store file stays, so the next init reads the saved
// progress back.
void GameServices::reset() {
  listener_.reset();
  started_ = signedIn_ = false;
  scores_.clear();
  achievements_.clear();
}

bool GameServices::load() {
  // Cleared before reading, so a missing file means a signed-out player with no progress and a
  // repeated init keeps no older entries.
  signedIn_ = false;
  scores_.clear();
  achievements_.clear();
  std::error_code ec;
  if (!std::filesystem::exists(storePath(), ec)) return true;  // first run
  // A whole-file read has a size limit; reading line by line would follow an endless file.
  std::vector<uint8_t> data;
  if (!FileUtils::instance().getDataFromFile(storePath(), data)) return false;
  std::istringstream in(std::string(data.begin(), data.end()));
  std::string line;
  if (!std::getline(in, line) || line != STORE_HEADER) return false;
  while (std::getline(in, line)) {
    std::istringstream s(line);
    std::string kind, id, rest;
    s >> kind;
    if (kind == "signedin") {
      int v = -1;
      if (!(s >> v) || (v != 0 && v != 1)) return false;
      signedIn_ = v == 1;
    } else if (kind == "score") {
      int64_t v = 0;
      if (!(s >> id >> v) || !validId(id)) return false;
      // When an id occurs twice, its last line wins.
      scores_[id] = v;
    } else if (kind == "achievement") {
      int unlocked = -1, steps = -1;
      if (!(s >> id >> unlocked >> steps) || !validId(id) || (unlocked != 0 && unlocked != 1) || steps < 0)
        return false;
      achievements_[id] = {unlocked == 1, steps};
    } else {
      // An empty line ends here too, since kind stays empty; one bad line makes init drop
      // everything read so far.
      return false;
    }
    // Each kind has a fixed number of words: "score level1 50 7" fails the whole load because of
    // the 7.
    if (s >> rest) return false;
  }
  return true;
}

void GameServices::save() const {
  const std::string path = storePath();
  if (!makeDirs(FileUtils::instance().getWritablePath() + "services")) {
    log("Game services: the local store cannot be written");
    return;
  }
  std::ostringstream text;
  text << STORE_HEADER << "\n" << "signedin " << (signedIn_ ? 1 : 0) << "\n";
  for (const auto& [id, v] : scores_) text << "score " << id << " " << v << "\n";
  for (const auto& [id, a] : achievements_) text << "achievement " << id << " " << (a.unlocked ? 1 : 0) << " " << a.steps << "\n";
  const std::string bytes = text.str();
  if (!SaveQueue::instance().write(path, bytes.data(), bytes.size()))
    log("Game services: the local store cannot be written");
}

void GameServices::signIn() {
  if (!started_) return;
  // Decided at the time of the request, so a later change of the settings does not alter the
  // answer already queued.
  const bool ok = settings_.gameServicesAvailable && settings_.online;
  answers_.post([this, ok] { connectionChanged(ok ? STATUS_CONNECTED : STATUS_CONNECTION_FAILED); });
}

void GameServices::signOut() {
  if (!started_) return;
  answers_.post([this] { connectionChanged(STATUS_DISCONNECTED); });
}

// A failed attempt keeps the earlier state: a player whom the store had signed in stays signed in.
// The store is written only when the state flips, and before the listener is told, so a listener
// that asks isSignedIn sees the new state.
void GameServices::connectionChanged(int status) {
  const bool in = status == STATUS_CONNECTED ? true : status == STATUS_DISCONNECTED ? false : signedIn_;
  log(status == STATUS_CONNECTED ? "Game services: signed in"
      : status == STATUS_DISCONNECTED ? "Game services: signed out"
                                      : "Game services: sign-in failed");
  if (in != signedIn_) {
    signedIn_ = in;
    save();
  }
  if (!listener_) return;
  listener_->onConnectionStatusChanged(status);
  if (status == STATUS_CONNECTED) listener_->onAchievementsLoaded();
}

// Common gate of the score, unlock and step calls. A refusal is only logged; the callers return
// without posting an answer.
bool GameServices::acceptable(const char* what, const std::string& id) const {
  if (!started_ || !signedIn_) {
    log("Game services: %s ignored, nobody is signed in", what);
    return false;
  }
  if (!validId(id)) {
    log("Game services: %s ignored, the id is not valid", what);
    return false;
  }
  return true;
}

void GameServices::submitScore(const std::string& leaderboard, int64_t score) {
  if (!acceptable("score", leaderboard)) return;
  auto it = scores_.find(leaderboard);
  // With 120 stored, 90 changes nothing and 150 replaces it; a first score is kept whatever its
  // value. The answer below carries the submitted score, not the best one.
  if (it == scores_.end() || score > it->second) {
    scores_[leaderboard] = score;
    save();
  }
  answers_.post([this, leaderboard, score] {
    if (listener_) listener_->onScoreSubmitted(leaderboard, score, true);
  });
}

void GameServices::unlockAchievement(const std::string& id) {
  if (!acceptable("achievement", id)) return;
  Achievement& a = achievements_[id];
  const bool changed = !a.unlocked;
  a.unlocked = true;
  // Unlocking again saves nothing, but the listener is still answered.
  if (changed) save();
  answers_.post([this, id] {
    if (listener_) listener_->onAchievementUnlocked(id);
  });
}

void GameServices::setAchievementSteps(const std::string& id, int steps) {
  if (!acceptable("achievement steps", id)) return;
  if (steps < 0) steps = 0;
  Achievement& a = achievements_[id];
  // Steps only ever grow, as on the real service.
  if (steps > a.steps) {
    a.steps = steps;
    save();
  }
  // Copied for the answer, so it reports the count as of this call even if steps grow before
  // delivery. With 5 stored, a call with 3 answers 5.
  const int now = a.steps;
  answers_.post([this, id, now] {
    if (listener_) listener_->onIncrementalAchievementStep(id, now);
  });
}

void GameServices::showAchievements() {
  if (signedIn_) log("Game services: achievements page (%zu known)", achievements_.size());
}

void GameServices::showLeaderboard(const std::string& leaderboard) {
  if (!signedIn_ || !validId(leaderboard)) return;
  log("Game services: leaderboard page, best %lld", static_cast<long long>(bestScore(leaderboard)));
}

int64_t GameServices::bestScore(const std::string& leaderboard) const {
  auto it = scores_.find(leaderboard);
  return it == scores_.end() ? -1 : it->second;
}

}  // namespace qvt::eng
