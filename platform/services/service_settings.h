#pragma once
// How the local stand-ins of the outside services behave. They work offline and keep everything
// in the writable folder; these settings only choose between their good and their bad answers,
// so that a player can try either and tests can drive both. Read from the environment when the
// services start (an unset or unknown value gives the default, listed first):
//   QELVAR_ADS=available|unavailable|closed
//       available: both ad networks have a rewarded video ready and it is watched to the end;
//       unavailable: no network has one; closed: one is ready but the viewer closes it early.
//   QELVAR_GAMESERVICES=available|unavailable
//       whether signing in to the game services succeeds or fails with a connection error.
//   QELVAR_NETWORK=online|offline
//       what the activity answers when the game asks whether the network is reachable.
//   QELVAR_SITE=https://host/path/
//       the maker's web site, whose pages the options open (empty: no site; only https is taken).
#include <string>

namespace qvt::eng {

struct ServiceSettings {
  bool chartboostReady = true;
  bool adColonyReady = true;
  bool adWatchedToEnd = true;
  bool gameServicesAvailable = true;
  bool online = true;
  int adLengthMs = 3000;  // how long the placeholder video runs
  std::string siteAddress;  // the maker's site, ending in '/'; empty when none is set

  static ServiceSettings fromEnvironment();
};

}  // namespace qvt::eng
