#pragma once
// The game's listeners of the mobile-services package: the two rewarded-video networks, whose
// reward posts the pending event to the current scene, and the game services, whose connection
// state is kept in the options. The ad flow itself is co_control::plenix_checkAvalableAd_log_cache
// and co_control::plenix_tryPlayAd.
#include <string>

#include "platform/services/game_services.h"
#include "platform/services/rewarded_ads.h"

namespace qvt {

class co_plenix_chartboost_listener : public eng::ChartboostListener {
 public:
  void onChartboostReward(const std::string& location, int reward) override;
};

class co_plenix_adcolony_listener : public eng::AdColonyListener {
 public:
  void onAdColonyReward(const std::string& info, const std::string& currencyName, int amount, bool success) override;
};

class co_plenixListener : public eng::GameServicesListener {
 public:
  void onConnectionStatusChanged(int status) override;
  // Mirrors every achievement to the services once the player is signed in.
  void updateArchivs();
};

// Rewarded-ad events of the level scene: a charm or energy paid by an ad.
constexpr int SC_EVENT_AD_CHARM = 21;
constexpr int SC_EVENT_AD_ENERGY = 26;
// No reward is pending.
constexpr int SC_EVENT_AD_NONE = 1;

}  // namespace qvt
