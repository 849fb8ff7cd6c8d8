/*
 * Keeps the current application instance, reads the language from the environment and opens web
 * pages through a separate program after checking the address.
 */
#include "platform/engine/application.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

#include "platform/log.h"

namespace qvt::eng {

namespace {
Application* g_app = nullptr;
}

Application::Application() { g_app = this; }
Application::~Application() {
  // A newer Application may have taken the place, and must then stay registered.
  if (g_app == this) g_app = nullptr;
}
Application* Application::getInstance() { return g_app; }

LanguageType Application::getCurrentLanguage() const {
  for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* v = std::getenv(var);
    if (!v || !*v) continue;
    if (std::strncmp(v, "es", 2) == 0) return LanguageType::SPANISH;
    if (std::strncmp(v, "en", 2) == 0) return LanguageType::ENGLISH;
    // The first variable that is set decides: LC_ALL=fr_FR gives OTHER even if LANG is es_ES. With
    // none set the answer is English.
    return LanguageType::OTHER;
  }
  return LanguageType::ENGLISH;
}

bool Application::isAcceptableURL(const std::string& url) {
  constexpr const char* SCHEME = "https://";
  const size_t n = std::strlen(SCHEME);
  // The scheme must be in lower case and followed by at least one character.
  if (url.size() <= n || url.compare(0, n, SCHEME) != 0) return false;
  for (unsigned char c : url)
    if (c <= 0x20 || c >= 0x7f) return false;
  return true;
}

bool Application::openURL(const std::string& url) {
  if (!isAcceptableURL(url)) {
    log("open web address: refused, not a plain https address");
    return false;
  }
  if (!systemBrowser_) {
    log("open web address: %s", url.c_str());
    return true;
  }
  // Copies, because argv needs writable strings.
  std::string program = BROWSER_PROGRAM, address = url;
  char* argv[] = {program.data(), address.data(), nullptr};
  pid_t pid = 0;
  if (posix_spawnp(&pid, BROWSER_PROGRAM, nullptr, nullptr, argv, ::environ) != 0) {
    log("open web address: %s could not be started", BROWSER_PROGRAM);
    return false;
  }
  // The opener hands the page to the browser and ends; reap it so that no zombie stays behind.
  int status = 0;
  // Blocks the caller until the opener exits, and its exit code then decides the result.
  waitpid(pid, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace qvt::eng
