#pragma once
// The game's listeners of the mobile-services package: the two rewarded-video networks, whose
// reward posts the pending event to the current scene, and the game services, whose connection
// state is kept in the options. The ad flow itself is co_control::plenix_checkAvalableAd_log_cache
// and co_control::plenix_tryPlayAd.
#include <functional>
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

  // The options screen asked for the sign-in whose answer comes next (cleared by the answer), and
  // hears whether it failed; the screen sets both.
  static inline bool SC_plenix_scOpcions_requestedPlenixPlaySign_InOut = false;
  static inline std::function<void(bool failed)> SC_gameData_plenix_finished;
};

// Rewarded-ad events of the level scene: a charm or energy paid by an ad.
constexpr int SC_EVENT_AD_CHARM = 21;
constexpr int SC_EVENT_AD_ENERGY = 26;
// No reward is pending.
constexpr int SC_EVENT_AD_NONE = 1;

}  // namespace qvt
