/*
 * Plays one placeholder video at a time for either of two networks. Showing one records its
 * network, placement and start time; step then compares the clock with the configured length, and
 * finish clears that state and posts the outcome for the listener of the same network. The
 * director's clear colour is borrowed meanwhile, so each way of ending a video puts it back.
 */
#include "platform/services/rewarded_ads.h"

#include "platform/clock.h"
#include "platform/engine/director.h"
#include "platform/log.h"

namespace qvt::eng {

namespace {
// The placeholder video: a near-black screen.
constexpr Color4F AD_SCREEN{0.03f, 0.03f, 0.05f, 1.f};
// A viewer who closes the video does so half-way through.
constexpr int CLOSE_AT_PERCENT = 50;
}  // namespace

void RewardedAds::initChartboost(const std::string&, const std::string&) { chartboostStarted_ = true; }
void RewardedAds::initAdColony(const std::string&, const std::string&) { adColonyStarted_ = true; }

bool RewardedAds::chartboostHasRewardedVideo(const std::string&) const {
  // A running video of either network makes both report nothing ready, which keeps a second show
  // from overwriting showing_ and savedClear_.
  return chartboostStarted_ && settings_.chartboostReady && !isShowing();
}

void RewardedAds::chartboostCacheRewardedVideo(const std::string& location) {
  if (!chartboostStarted_) return;
  const bool ok = settings_.chartboostReady;
  answers_.post([this, location, ok] {
    if (!chartboost_) return;
    if (ok) chartboost_->onChartboostCached(location);
    else chartboost_->onChartboostFailedToLoad(location, 0);
  });
}

void RewardedAds::chartboostShowRewardedVideo(const std::string& location) {
  if (!chartboostHasRewardedVideo(location)) {
    answers_.post([this, location] {
      if (chartboost_) chartboost_->onChartboostFailedToLoad(location, 0);
    });
    return;
  }
  // Asked directly rather than through the queue, because the reply decides whether the video
  // starts; a refusal ends the request without another callback.
  if (chartboost_ && !chartboost_->onChartboostShouldDisplay(location)) return;
  show(Network::Chartboost, location);
}

int RewardedAds::adColonyStatusForZone(const std::string&) const {
  return adColonyStarted_ && settings_.adColonyReady && !isShowing() ? ADCOLONY_STATUS_READY : ADCOLONY_STATUS_OFF;
}

void RewardedAds::adColonyShowV4VC(const std::string& zone) {
  if (adColonyStatusForZone(zone) != ADCOLONY_STATUS_READY) return;
  show(Network::AdColony, zone);
}

void RewardedAds::show(Network n, const std::string& placement) {
  showing_ = n;
  placement_ = placement;
  startMs_ = clock().nowMs();
  // No countdown value equals -1, so the first step logs the full time.
  secondsShown_ = -1;
  // Must be read before step darkens the screen, or finish would restore the dark colour.
  savedClear_ = Director::getInstance()->getClearColor();
  log("Ad: rewarded video starts");
  answers_.post([this, n, placement] {
    if (n == Network::Chartboost && chartboost_) chartboost_->onChartboostDisplay(placement);
    if (n == Network::AdColony && adColony_) adColony_->onAdColonyStarted(placement);
  });
}

void RewardedAds::step() {
  if (!isShowing()) return;
  const int64_t elapsed = clock().nowMs() - startMs_;
  // At a length of 3000 ms, a video closed early ends at 3000 * 50 / 100 = 1500 ms.
  const int64_t end = settings_.adWatchedToEnd ? settings_.adLengthMs : settings_.adLengthMs * CLOSE_AT_PERCENT / 100;
  if (elapsed >= end) {
    finish(settings_.adWatchedToEnd);
    return;
  }
  // Rounded up to whole seconds: of 3000 ms, 0 elapsed gives 3, 1000 gives 2 and 2001 gives 1.
  const int left = int((settings_.adLengthMs - elapsed + 999) / 1000);
  if (left != secondsShown_) {
    secondsShown_ = left;
    log("Ad: %d s", left);
  }
  Director::getInstance()->setClearColor(AD_SCREEN);
}

void RewardedAds::closeShowing() {
  if (isShowing()) finish(false);
}

void RewardedAds::finish(bool watched) {
  const Network n = showing_;
  const std::string placement = placement_;
  showing_ = Network::None;
  Director::getInstance()->setClearColor(savedClear_);
  log(watched ? "Ad: watched to the end" : "Ad: closed before the end");
  // Chartboost hears of a reward only for a watched video, and before the dismissal; AdColony gets
  // its reward call either way, with amount 0 and false after an early close.
  answers_.post([this, n, placement, watched] {
    if (n == Network::Chartboost && chartboost_) {
      if (watched) chartboost_->onChartboostReward(placement, REWARD_AMOUNT);
      chartboost_->onChartboostDismiss(placement);
      chartboost_->onChartboostClose(placement);
    }
    if (n == Network::AdColony && adColony_) {
      adColony_->onAdColonyFinished(placement);
      adColony_->onAdColonyReward(placement, "reward", watched ? REWARD_AMOUNT : 0, watched);
    }
  });
}

void RewardedAds::reset() {
  // Tested before showing_ is cleared, since isShowing reads it.
  if (isShowing()) Director::getInstance()->setClearColor(savedClear_);
  showing_ = Network::None;
  chartboost_.reset();
  adColony_.reset();
  chartboostStarted_ = adColonyStarted_ = false;
}

}  // namespace qvt::eng
