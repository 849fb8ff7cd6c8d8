#pragma once
// The lock on one switch: a glowing charge waits at the mask, travels to the switch and locks it
// for a time, so the player cannot turn it. Made by the lock attack, it outlives it.
#include <cstdint>

#include "framework/ut_types.h"
#include "platform/audio/audio_channel.h"
#include "play/go_mat_base.h"
#include "rails/gu_switchAttacks.h"

namespace qvt {

class go_railSwitch;

class go_switchLocker : public gu_switchLockAttack {
 public:
  static constexpr int32_t CHARGE_MARKER = go_mat_base::MARKER_BASE + go_mat_base::MAT_LOCKSWITCH;
  static constexpr int NUM_CHARGES = 3;
  static constexpr int END_SOON_MS = 200;

  // Locks sw for lockMs after a wait of delayMs at the mask (offset: mask - switch) and a flight.
  go_switchLocker(go_railSwitch* sw, int lockMs, int delayMs, const vecf2& offset, int flightMs);

  void prePaint() override;
  void preDelete() override;
  void preSceneEnd() override { deleteAtFrameEnd(); }
  void gameLevel_playFinished() override;

  // The player tapped the locked switch.
  void lockedSwitchClicked() override;

  int32_t createdMs;
  int delayMs, lockMs, flightMs;
  go_railSwitch* sw;  // not owned
  uint8_t locked = 0;
  int clicksWhileLocked = 0;  // taps the lock refused
  vecf2 startOffset, offset;
  eng::AudioChannel loop;

 private:
  void pfxx_start();
  void pfx_click(int n);
  void pfx_trail();
  // The charges' drawn places and colours (at most NUM_CHARGES); now and then one turns colour.
  int readCharges(vecf2* at, ut_color* col, bool turnColours);
  void placeCharges();
  void stopLoop();
  bool switchAlive() const;
  bool holdsSwitch() const;
};

}  // namespace qvt
