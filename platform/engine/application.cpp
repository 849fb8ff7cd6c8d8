#include "platform/engine/application.h"

#include <cstdlib>
#include <cstring>

#include "platform/log.h"

namespace qvt::eng {

namespace {
Application* g_app = nullptr;
}

Application::Application() { g_app = this; }
Application::~Application() {
  if (g_app == this) g_app = nullptr;
}
Application* Application::getInstance() { return g_app; }

LanguageType Application::getCurrentLanguage() const {
  for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* v = std::getenv(var);
    if (!v || !*v) continue;
    if (std::strncmp(v, "es", 2) == 0) return LanguageType::SPANISH;
    if (std::strncmp(v, "en", 2) == 0) return LanguageType::ENGLISH;
    return LanguageType::OTHER;
  }
  return LanguageType::ENGLISH;
}

bool Application::openURL(const std::string& url) {
  log("open web address: %s", url.c_str());
  return true;
}

}  // namespace qvt::eng
