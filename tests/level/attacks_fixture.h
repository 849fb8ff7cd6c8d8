#pragma once
// A catalogue level played headless with one of the mask's attacks started as soon as play
// starts (the level's own mask does not attack meanwhile), and what the tests look at: the live
// objects of a kind, the marked particles that stay with their owner, and ending play midway.
#include <algorithm>
#include <vector>

#include "framework/go_controller.h"
#include "framework/ps_container.h"
#include "framework/ps_controller.h"
#include "level_fixture.h"
#include "levels/sc_level.h"
#include "play/go_flask.h"

namespace qvt::test {

class AttackFixture : public LevelFixture {
 protected:
  static constexpr e_levelId LATE_LEVEL = 200;

  void TearDown() override;
  // Plays the catalogue level with the attack; null when the level does not reach play.
  sc_level* playWithAttack(int kind, int level, e_levelId id = LATE_LEVEL);

  template <typename T>
  static std::vector<T*> live() {
    std::vector<T*> found;
    for (go_base* o : G_goC->objects)
      if (auto* t = dynamic_cast<T*>(o); t && !o->deleted) found.push_back(t);
    return found;
  }
  template <typename T>
  static T* first() {
    std::vector<T*> all = live<T>();
    return all.empty() ? nullptr : all.front();
  }
  // Particles of every standing container whose deadline is the marker.
  static int markedParticles(int32_t marker);
  // The hero's flask empties: play ends as lost.
  static void loseNow(sc_level* s);
};

}  // namespace qvt::test
