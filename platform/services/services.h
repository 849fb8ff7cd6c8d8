#pragma once
// The mobile-services package as the game sees it, made of local stand-ins that work offline:
// rewarded ads, game services, analytics and the app-review prompt. The game starts it, calls
// step once per frame (where the queued answers reach the listeners) and shuts it down at exit.
#include "platform/services/answer_queue.h"
#include "platform/services/flurry_analytics.h"
#include "platform/services/game_services.h"
#include "platform/services/rewarded_ads.h"
#include "platform/services/service_settings.h"

namespace qvt::eng {

class Services {
 public:
  static Services& instance();

  // Reads the settings from the environment and forgets what an earlier start left.
  void start();
  // Drops the listeners and the answers not yet given; ends a running video.
  void shutdown();
  void step();

  void initReviewPrompt() { reviewStarted_ = true; }
  void showReviewPrompt();

  ServiceSettings settings;
  AnswerQueue answers;
  RewardedAds ads{settings, answers};
  GameServices gameServices{settings, answers};
  FlurryAnalytics flurry;

 private:
  Services() = default;
  bool reviewStarted_ = false;
};

}  // namespace qvt::eng
