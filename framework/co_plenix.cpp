/*
 * Carries a rewarded ad from request to payment and keeps the options in step with the game
 * services' sign-in. plenix_tryPlayAd stores the event to pay in SC_ad_finishedOkEvent and shows a
 * video; the network's listener later reaches payOut, which takes that event and posts it to the
 * current scene. One event is pending at a time, so a new request replaces the last. Connection
 * changes are saved in the options and reported to the options screen if it asked.
 */
#include "framework/co_plenix.h"

#include "framework/box_flurry.h"
#include "framework/co_control.h"
#include "framework/co_plenix_settings.h"
#include "framework/ga_controller.h"
#include "framework/ut_optionsData.h"
#include "framework/ut_archievementsData.h"
#include "framework/sc_controller.h"
#include "platform/log.h"
#include "platform/services/activity.h"
#include "platform/services/services.h"

namespace qvt {

namespace {

struct adsReady {
  bool chartboost = false;
  bool adColony = false;
};

// Asks both networks; Chartboost is asked to cache a video when it has none.
adsReady askNetworks() {
  eng::RewardedAds& ads = eng::Services::instance().ads;
  adsReady r;
  r.chartboost = ads.chartboostHasRewardedVideo(co_plenix_settings::CHARTBOOST_PLACEMENT);
  r.adColony = ads.adColonyStatusForZone(co_plenix_settings::ADCOLONY_PLACEMENT) == eng::RewardedAds::ADCOLONY_STATUS_READY;
  // The answer for this call stays false; a video cached now can only show up in a later one.
  if (!r.chartboost) ads.chartboostCacheRewardedVideo(co_plenix_settings::CHARTBOOST_PLACEMENT);
  return r;
}

// The analytics origin of a reward event; -1 for events the analytics do not follow.
int adFrom(int event) {
  if (event == SC_EVENT_AD_CHARM) return box_flurry::ADFROM_CHOOSE_CHARM;
  if (event == SC_EVENT_AD_ENERGY) return box_flurry::ADFROM_NO_ENERGY;
  return -1;
}

// A reward callback: posts the pending event once to the current scene when the video paid.
void payOut(bool paid, int provider, void* listener) {
  const int event = co_control::SC_ad_finishedOkEvent;
  if (event == SC_EVENT_AD_NONE) return;
  // Cleared first, so that a scene that plays another ad from its event keeps that one pending.
  co_control::SC_ad_finishedOkEvent = SC_EVENT_AD_NONE;
  // An unpaid video uses up the event as well, so a second callback pays nothing.
  if (!paid) return;
  sc_base* scene = G_scC ? G_scC->currentScene : nullptr;
  if (!scene) {
    eng::log("Ad: a reward arrived with no scene to take it");
    return;
  }
  scene->doEvent(event, 0, listener);
  // Works from the local copy, because doEvent may have led to a new pending event by now.
  const int from = adFrom(event);
  if (from >= 0 && G_boxFlurry) G_boxFlurry->flurry_adFinished(from, provider);
}

}  // namespace

bool co_control::plenix_checkAvalableAd_log_cache() {
  if (!eng::qvt__isConnected()) return false;
  const adsReady r = askNetworks();
  if (G_boxFlurry) G_boxFlurry->update_adRequest(false, r.chartboost, r.adColony);
  return r.chartboost || r.adColony;
}

void co_control::plenix_tryPlayAd(e_scEvent event) {
  // Stored before any video is shown, since payOut drops a reward that finds no pending event.
  SC_ad_finishedOkEvent = event;
  const adsReady r = askNetworks();
  int provider = -1;
  // The preference alternates the networks: with both ready, 0 picks Chartboost and sets 2, then
  // AdColony plays and sets 0. If the preferred one has no video, the other is used.
  if (adPreference == 0 || adPreference == 1) {
    provider = r.chartboost ? box_flurry::ADPROVIDER_CHARTBOOST : r.adColony ? box_flurry::ADPROVIDER_ADCOLONY : -1;
  } else if (adPreference == 2) {
    provider = r.adColony ? box_flurry::ADPROVIDER_ADCOLONY : r.chartboost ? box_flurry::ADPROVIDER_CHARTBOOST : -1;
  }
  if (provider < 0) return;

  eng::RewardedAds& ads = eng::Services::instance().ads;
  if (provider == box_flurry::ADPROVIDER_CHARTBOOST) {
    ads.chartboostShowRewardedVideo(co_plenix_settings::CHARTBOOST_PLACEMENT);
    adPreference = 2;
  } else {
    ads.adColonyShowV4VC(co_plenix_settings::ADCOLONY_PLACEMENT);
    adPreference = 0;
  }
  // Extends the time in which going to the background keeps the analytics session: set at gameMs
  // 20000, it lasts through 25000.
  if (G_gaC) SC_plenix_disableFlyrryEndSessionTillMs = G_gaC->gameMs + SC_plenix_disableFlyrryEndSessionTillMs_normalMs;
  const int from = adFrom(event);
  if (from >= 0 && G_boxFlurry) G_boxFlurry->flurry_tryPlayAd(from, provider);
}

void co_plenix_chartboost_listener::onChartboostReward(const std::string&, int reward) {
  payOut(reward > 0, box_flurry::ADPROVIDER_CHARTBOOST, this);
}

void co_plenix_adcolony_listener::onAdColonyReward(const std::string&, const std::string&, int, bool success) {
  payOut(success, box_flurry::ADPROVIDER_ADCOLONY, this);
}

void co_plenixListener::onConnectionStatusChanged(int status) {
  bool& asked = SC_plenix_scOpcions_requestedPlenixPlaySign_InOut;
  if (ut_optionsData* o = G_gaC ? G_gaC->optionsData : nullptr) {
    switch (status) {
      case eng::GameServices::STATUS_CONNECTED:
        o->boxPlayEnabled = true;
        o->boxPlayRetry = false;
        o->boxPlayNever = false;
        break;
      case eng::GameServices::STATUS_DISCONNECTED:
        // An unasked disconnect is forgiven once: the first sets boxPlayRetry and leaves sign-in
        // enabled, a second with the flag still set turns it off. A connect or a failed attempt
        // clears the flag.
        if (o->boxPlayEnabled) {
          if (asked || o->boxPlayNever || o->boxPlayRetry) o->boxPlayEnabled = false;
          else o->boxPlayRetry = true;
        }
        break;
      case eng::GameServices::STATUS_CONNECTION_FAILED:
        o->boxPlayRetry = false;
        break;
      default:
        break;
    }
    o->writeToFile();
  }
  if (asked && SC_gameData_plenix_finished)
    SC_gameData_plenix_finished(status == eng::GameServices::STATUS_CONNECTION_FAILED);
  // Cleared on every status, so a later change the screen did not ask for is not reported to it.
  asked = false;
  if (status == eng::GameServices::STATUS_CONNECTED) updateArchivs();
}

void co_plenixListener::updateArchivs() {
  if (G_archData) G_archData->plenix_updateAllArchivs();
}

}  // namespace qvt
