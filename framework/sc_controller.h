#pragma once
// Holds the one current scene, builds a new one from its name and deletes the old one.
#include <functional>
#include <string>

#include "framework/sc_base.h"

namespace qvt {

class sc_controller {
 public:
  sc_controller();
  ~sc_controller() = default;  // the game controller finishes the scene before

  void createScene(const std::string& name);
  // The scene named by the current name, or null for an unknown name.
  sc_base* getNewScene();
  void deleteScene();
  std::string& getBackToSceneName() { return backToName; }
  // True when the factory knows the name (exact, case-sensitive comparison).
  static bool SC_isKnownScene(const std::string& name);
  // Adds a scene to the factory under its name, or replaces the maker of a known name. Every room
  // above registers its scenes here before the game starts.
  static void SC_addScene(const std::string& name, std::function<sc_base*()> make);

  sc_base* currentScene = nullptr;
  std::string currentName;
  std::string backToName = "initMenu";
  int scenesCreated = 0;
};

extern sc_controller* G_scC;

}  // namespace qvt
