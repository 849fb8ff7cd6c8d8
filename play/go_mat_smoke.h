#pragma once
// The smoke attack: the mask blows banks of mist that drift slowly across the board from right to
// left and hide the rails, for longer at higher attack levels.
#include <cstdint>

#include "framework/dy_base.h"
#include "play/go_mat_base.h"

namespace qvt {

class dr_bitmapColored;
class dr_material;
class sfx_sharedLoop;
class sfx_simple;

class go_mat_smoke : public go_mat_base {
 public:
  enum e_mode { MODE_START = 0, MODE_RISE, MODE_BLOW, MODE_SETTLE, MODE_DRIFT_OUT, MODE_DONE };
  static constexpr int MAX_SHEETS = 10;
  static constexpr vecf2 SHEET_SIZE{2000, 1200};
  static constexpr int SHEET_EVERY_MS = 1900;
  static constexpr uint8_t SHEET_ALPHA = 104;

  static inline dr_material* SC_material = nullptr;
  static inline sfx_simple* sfx_maskBlow = nullptr;
  static inline sfx_sharedLoop* sfx_wind = nullptr;
  static void SC_init();
  static void SC_finish();

  go_mat_smoke(go_mask* mask, int level);
  ~go_mat_smoke() override;

  void prePaint() override;
  void preDelete() override;

  int numSheets() const;

  int mode = MODE_START;
  int32_t modeMs;
  int level;
  int32_t nextSheetMs = 0;
  int blowMs;
  int windId = -1;
  struct sheet {
    dy_base place;
    dr_bitmapColored* bmp = nullptr;
    uint32_t phase[2] = {};
    vecf2 wobble;
    float speed = 0;
  } sheets[MAX_SHEETS];

 private:
  void setMode(int m);
  void makeMist(uint8_t alpha);
  void stepMist();
  void pfx_maskBlow();
  void sheetsEvery(uint8_t alpha);
};

}  // namespace qvt
