#pragma once
// Stand-in for the two rewarded-video networks of the mobile-services package. A video is a
// short full-screen placeholder: the screen turns dark while a countdown runs in the log, and
// when it ends the network's listener hears how it went (paid or closed early).
#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/math.h"
#include "platform/services/answer_queue.h"
#include "platform/services/service_settings.h"

namespace qvt::eng {

// The package's Chartboost listener; every callback does nothing unless overridden.
class ChartboostListener {
 public:
  virtual ~ChartboostListener() = default;
  virtual void onChartboostCached(const std::string& location) {}
  virtual bool onChartboostShouldDisplay(const std::string& location) { return true; }
  virtual void onChartboostDisplay(const std::string& location) {}
  virtual void onChartboostDismiss(const std::string& location) {}
  virtual void onChartboostClose(const std::string& location) {}
  virtual void onChartboostClick(const std::string& location) {}
  virtual void onChartboostFailedToLoad(const std::string& location, int error) {}
  virtual void onChartboostFailToRecordClick(const std::string& location, int error) {}
  virtual void onChartboostConfirmation() {}
  virtual void onChartboostCompleteStore() {}
  virtual void onChartboostReward(const std::string& location, int reward) {}
};

// The package's AdColony listener; every callback does nothing unless overridden.
class AdColonyListener {
 public:
  virtual ~AdColonyListener() = default;
  virtual void onAdColonyChange(const std::string& zone, bool available) {}
  virtual void onAdColonyStarted(const std::string& zone) {}
  virtual void onAdColonyFinished(const std::string& zone) {}
  virtual void onAdColonyReward(const std::string& info, const std::string& currencyName, int amount,
                                bool success) {}
};

class RewardedAds {
 public:
  // AdColony's status of a zone: ready to show, or nothing to show (not started or no fill).
  static constexpr int ADCOLONY_STATUS_OFF = 0;
  static constexpr int ADCOLONY_STATUS_READY = 3;
  static constexpr int REWARD_AMOUNT = 1;

  RewardedAds(const ServiceSettings& settings, AnswerQueue& answers) : settings_(settings), answers_(answers) {}

  void setChartboostListener(std::unique_ptr<ChartboostListener> l) { chartboost_ = std::move(l); }
  void setAdColonyListener(std::unique_ptr<AdColonyListener> l) { adColony_ = std::move(l); }
  // The account ids are accepted as the real networks take them; the stand-in needs none.
  void initChartboost(const std::string& appId, const std::string& appSignature);
  void initAdColony(const std::string& appId, const std::string& zone);

  bool chartboostHasRewardedVideo(const std::string& location) const;
  void chartboostCacheRewardedVideo(const std::string& location);
  void chartboostShowRewardedVideo(const std::string& location);
  int adColonyStatusForZone(const std::string& zone) const;
  void adColonyShowV4VC(const std::string& zone);

  bool isShowing() const { return showing_ != Network::None; }
  // The viewer closes the running video before its end (no reward).
  void closeShowing();
  // Runs the countdown of a showing video; called once per frame.
  void step();
  // Ends a running video without answers and forgets the listeners.
  void reset();

 private:
  enum class Network { None, Chartboost, AdColony };
  void show(Network n, const std::string& placement);
  void finish(bool watched);

  const ServiceSettings& settings_;
  AnswerQueue& answers_;
  std::unique_ptr<ChartboostListener> chartboost_;
  std::unique_ptr<AdColonyListener> adColony_;
  bool chartboostStarted_ = false, adColonyStarted_ = false;
  Network showing_ = Network::None;
  std::string placement_;
  int64_t startMs_ = 0;
  int secondsShown_ = -1;
  Color4F savedClear_{0, 0, 0, 1};
};

}  // namespace qvt::eng
