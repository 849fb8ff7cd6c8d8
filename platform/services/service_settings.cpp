/*
 * Builds the service settings from environment variables, on top of the defaults in the struct.
 * Word settings become an index into their list, where 0 is both the first word and the fallback.
 */
#include "platform/services/service_settings.h"

#include <cstdlib>
#include <cstring>

#include "platform/engine/application.h"
#include "platform/log.h"

namespace qvt::eng {

namespace {
// The index of the variable's value in words (0, the default, when unset or unknown).
int choice(const char* var, std::initializer_list<const char*> words) {
  const char* v = std::getenv(var);
  if (!v || !*v) return 0;
  int i = 0;
  for (const char* w : words) {
    if (std::strcmp(v, w) == 0) return i;
    ++i;
  }
  log("%s: unknown value, using %s", var, *words.begin());
  return 0;
}
}  // namespace

ServiceSettings ServiceSettings::fromEnvironment() {
  ServiceSettings s;
  const int ads = choice("QELVAR_ADS", {"available", "unavailable", "closed"});
  // Index 2, "closed", leaves both networks ready and only makes the video end early.
  s.chartboostReady = s.adColonyReady = ads != 1;
  s.adWatchedToEnd = ads != 2;
  s.gameServicesAvailable = choice("QELVAR_GAMESERVICES", {"available", "unavailable"}) == 0;
  s.online = choice("QELVAR_NETWORK", {"online", "offline"}) == 0;
  if (const char* site = std::getenv("QELVAR_SITE"); site && *site) {
    std::string a = site;
    // The slash is added before the check, so host/path is judged and stored as host/path/; a
    // refused address leaves siteAddress at its default.
    if (a.back() != '/') a += '/';
    if (Application::isAcceptableURL(a)) s.siteAddress = a;
    else log("QELVAR_SITE: not a plain https address, the game has no site");
  }
  return s;
}

}  // namespace qvt::eng
