#include "framework/sc_controller.h"

#include <functional>
#include <utility>
#include <vector>

#include "editor/sc_dev_back.h"
#include "editor/sc_dev_balls.h"
#include "editor/sc_dev_draw.h"
#include "editor/sc_dev_gui.h"
#include "editor/sc_dev_level.h"
#include "editor/sc_dev_loading.h"
#include "editor/sc_dev_mask.h"
#include "editor/sc_dev_play.h"
#include "editor/sc_dev_rails.h"
#include "framework/sc_placeholder.h"
#include "framework/sc_test1.h"
#include "levels/sc_level.h"
#include "platform/log.h"
#include "screens/sc_initMenu.h"

namespace qvt {

sc_controller* G_scC = nullptr;

namespace {

using Maker = std::function<sc_base*()>;

template <typename T>
Maker make() {
  return [] { return new T(); };
}

// Scenes not written yet show a placeholder screen under their own name.
Maker placeholder(const char* name, int type) {
  return [name, type] { return new sc_placeholder(name, type); };
}

// The factory, compared in this order for exact equality.
const std::pair<const char*, Maker>* table(size_t& n) {
  static const std::pair<const char*, Maker> t[] = {
      {"test1", make<sc_test1>()},
      {"edit", placeholder("edit", 2)},
      {"level", make<sc_level>()},
      {"st01_bookshop", placeholder("st01_bookshop", 1)},
      {"st_generic", placeholder("st_generic", 1)},
      {"st_book", placeholder("st_book", 1)},
      {"st_tutorial", placeholder("st_tutorial", 1)},
      {"st_tutorial_ii", placeholder("st_tutorial_ii", 1)},
      {"st_tutorial_iii", placeholder("st_tutorial_iii", 1)},
      {"st_tutorial_sw3", placeholder("st_tutorial_sw3", 1)},
      {"st_tut_ballBonus", placeholder("st_tut_ballBonus", 1)},
      {"st_tut_goodBomb", placeholder("st_tut_goodBomb", 1)},
      {"map", placeholder("map", 1)},
      {"pachinko", placeholder("pachinko", 1)},
      {"options", placeholder("options", 1)},
      {"archiv", placeholder("archiv", 1)},
      {"initMenu", make<sc_initMenu>()},
      {"hiScores", placeholder("hiScores", 1)},
      {"credits", placeholder("credits", 1)},
      {"film", placeholder("film", 1)},
      {"dev_draw", make<sc_dev_draw>()},
      {"dev_loading", make<sc_dev_loading>()},
      {"dev_play", make<sc_dev_play>()},
      {"dev_level", make<sc_dev_level>()},
      {"dev_rails", make<sc_dev_rails>()},
      {"dev_back", make<sc_dev_back>()},
      {"dev_gui", make<sc_dev_gui>()},
      {"dev_balls", make<sc_dev_balls>()},
      {"dev_mask", make<sc_dev_mask>()},
  };
  n = sizeof t / sizeof t[0];
  return t;
}

std::vector<std::pair<std::string, Maker>>& extras() {
  static std::vector<std::pair<std::string, Maker>> e;
  return e;
}

}  // namespace

void sc_controller::SC_addScene(const std::string& name, std::function<sc_base*()> make) {
  for (auto& e : extras())
    if (e.first == name) {
      e.second = std::move(make);
      return;
    }
  extras().emplace_back(name, std::move(make));
}

sc_controller::sc_controller() { G_scC = this; }

bool sc_controller::SC_isKnownScene(const std::string& name) {
  size_t n;
  const auto* t = table(n);
  for (size_t i = 0; i < n; ++i)
    if (name == t[i].first) return true;
  for (const auto& e : extras())
    if (name == e.first) return true;
  return false;
}

void sc_controller::createScene(const std::string& name) {
  currentName = name;
  sc_base* s = getNewScene();
  scenesCreated += 1;
  currentScene = s;
  eng::log("%s %s", "- - - - - Start scene:", name.c_str());
}

sc_base* sc_controller::getNewScene() {
  size_t n;
  const auto* t = table(n);
  for (size_t i = 0; i < n; ++i)
    if (currentName == t[i].first) return t[i].second();
  for (const auto& e : extras())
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
