/*
 * Keeps a table of scene makers by name and owns the one scene built from it. createScene
 * overwrites currentScene without deleting it, so deleteScene has to come first when a scene is
 * still held.
 */
#include "framework/sc_controller.h"

#include <functional>
#include <utility>
#include <vector>

#include "platform/log.h"

namespace qvt {

sc_controller* G_scC = nullptr;

namespace {

using Maker = std::function<sc_base*()>;

// The factory, filled by the rooms above, compared for exact equality.
std::vector<std::pair<std::string, Maker>>& scenes() {
  // Built on first use, so a registration that runs during static initialisation finds it ready.
  static std::vector<std::pair<std::string, Maker>> t;
  return t;
}

}  // namespace

void sc_controller::SC_addScene(const std::string& name, std::function<sc_base*()> make) {
  for (auto& e : scenes())
    if (e.first == name) {
      e.second = std::move(make);
      return;
    }
  scenes().emplace_back(name, std::move(make));
}

sc_controller::sc_controller() { G_scC = this; }

bool sc_controller::SC_isKnownScene(const std::string& name) {
  for (const auto& e : scenes())
    if (name == e.first) return true;
  return false;
}

void sc_controller::createScene(const std::string& name) {
  currentName = name;
  // An unknown name yields null, yet still counts in scenesCreated. While the maker runs,
  // currentScene is not yet the new scene.
  sc_base* s = getNewScene();
  scenesCreated += 1;
  currentScene = s;
  eng::log("%s %s", "- - - - - Start scene:", name.c_str());
}

sc_base* sc_controller::getNewScene() {
  for (const auto& e : scenes())
    if (currentName == e.first) return e.second();
  return nullptr;
}

void sc_controller::deleteScene() {
  eng::log("%s %s", "- - - - - Finish scene:", currentName.c_str());
  delete currentScene;
  currentScene = nullptr;
  currentName = "*void*";
}

}  // namespace qvt
