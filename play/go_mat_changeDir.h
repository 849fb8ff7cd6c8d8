#pragma once
// The reverse-direction attack: the mask spins once around and, when it hangs upside down,
// reverses every ball on the board through a go_dirSwitcher.
#include <cstdint>

#include "framework/dy_base.h"
#include "play/go_mat_base.h"

namespace qvt {

class sfx_simple;

class go_mat_changeDir : public go_mat_base {
 public:
  enum e_mode { MODE_WAIT = 0, MODE_GLOW, MODE_SPIN_DOWN, MODE_SPIN_UP, MODE_SETTLE, MODE_ZOOM_OUT, MODE_DONE };
  static constexpr int32_t GLOW_MARKER = MARKER_BASE + MAT_CHANGEDIR;
  static constexpr float UPSIDE_DOWN = 2.9415927f;  // a little before half a turn
  static constexpr float FULL_TURN = 6.2831853f;
  static constexpr float SPIN_PER_MS = 0.0007f;

  static inline sfx_simple* SC_sfx_flash = nullptr;
  static inline sfx_simple* SC_sfx_ohm = nullptr;
  static void SC_init();
  static void SC_finish();

  explicit go_mat_changeDir(go_mask* mask);

  void prePaint() override;
  void preDelete() override;
  void gameLevel_playFinished() override { deleteAtFrameEnd(); }

  int mode = MODE_WAIT;
  int32_t modeMs;
  float spin = 0;
  float glowAngle = 0;
  dy_base glowPlaces[2];

 private:
  void setMode(int m);
  void stepGlows();
  void pfx_start();
  void pfxx_eyesStart();
  void pfxx_eyesZoomOut();
};

// Reverses the balls at once and flashes the screen twice, 400 ms apart.
class go_dirSwitcher : public go_base {
 public:
  static constexpr float REVERSE_ACCELERATION = 0.00002f;
  static constexpr int SECOND_FLASH_MS = 400;

  go_dirSwitcher();
  void prePaint() override;
  void gameLevel_playFinished() override { deleteAtFrameEnd(); }
  void preSceneEnd() override { deleteAtFrameEnd(); }

  int step = 0;  // 0 start, 1 waiting for the second flash, 2 done
  int32_t createdMs;
  int32_t secondFlashMs = 0;

 private:
  static void pfx_go();
};

}  // namespace qvt
