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
  // Opening web pages is not something the game does on its own here: the address is logged.
  bool openURL(const std::string& url);
};

}  // namespace qvt::eng
