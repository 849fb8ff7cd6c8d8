#pragma once
// The application object the engine creates at launch and tells about background and foreground.
#include <string>

namespace qvt::eng {

enum class LanguageType { ENGLISH, SPANISH, OTHER };

class Application {
 public:
  Application();
  virtual ~Application();
  static Application* getInstance();

  virtual void initGLContextAttrs() {}
  virtual bool applicationDidFinishLaunching() = 0;
  virtual void applicationDidEnterBackground() = 0;
  virtual void applicationWillEnterForeground() = 0;

  // The platform's language, from the environment (LC_ALL, LC_MESSAGES, LANG).
  LanguageType getCurrentLanguage() const;
  // Opens a web page: in the system browser when one was asked for (the desktop game), else only
  // logged (headless runs and tests). Only https addresses without spaces or control bytes are
  // taken; the browser gets the address as one argument, never through a shell. False when the
  // address was refused or the browser could not be started.
  bool openURL(const std::string& url);
  static void setSystemBrowser(bool on) { systemBrowser_ = on; }
  static bool isAcceptableURL(const std::string& url);
  // The program that opens pages on the desktop.
  static constexpr const char* BROWSER_PROGRAM = "xdg-open";

 private:
  static inline bool systemBrowser_ = false;
};

}  // namespace qvt::eng
