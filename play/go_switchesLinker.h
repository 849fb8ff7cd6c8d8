#pragma once
// The link between two switches: once linked, a tap on either turns the other one too, for a
// time; a dotted line of particles joins them. Made by the link attack, it outlives it.
#include <cstdint>

#include "framework/ut_types.h"
#include "rails/gu_switchAttacks.h"

namespace qvt {

class go_railSwitch;

class go_switchesLinker : public gu_switchLinkAttack {
 public:
  enum e_step { STEP_WAITING = 0, STEP_LINKED, STEP_ENDING, STEP_DONE };
  static constexpr int RELAY_MIN_MS = 100;
  static constexpr int END_SOON_MS = 200;
  static constexpr int ENDING_MS = 2000;

  go_switchesLinker(go_railSwitch* a, go_railSwitch* b, int linkMs, int initialDelayMs);

  void prePaint() override;
  void preDelete() override;
  void preSceneEnd() override { deleteAtFrameEnd(); }
  void gameLevel_playFinished() override;

  // The material's flight has come half way: the link may start.
  void finishInitialDelay() { initialDelayMs = 0; }
  // An accepted click on one of the two switches.
  void linkedSwitchClicked(go_railSwitch* s) override;

  int step = STEP_WAITING;
  int32_t createdMs;
  int initialDelayMs;
  int linkMs;
  int32_t lastClickMs = 0;
  int32_t endingMs = 0;
  go_railSwitch* a;  // not owned
  go_railSwitch* b;  // not owned
  vecf2 ab;
  float d;
  vecf2 posA;
  float innerFraction;
  float particleEveryMs;
  float nextParticleMs = 0;

 private:
  bool holds(go_railSwitch* s) const;
  void unlinkBoth(bool flash);
  void pfx_step(int n, int life, float spread);
  void pfx_lineEvery(int perInterval, int life, float spread);
};

}  // namespace qvt
