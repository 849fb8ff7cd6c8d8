#pragma once
// The link attack: the mask flies across the board from one random switch to another and links
// the two through a go_switchesLinker, so that turning one also turns the other.
#include <cstdint>

#include "platform/audio/audio_channel.h"
#include "play/go_mat_base.h"

namespace qvt {

class go_railSwitch;
class go_switchesLinker;
class sfx_loop;
class sfx_simple;
class ut_springFx_speedLimited;

class go_mat_linkSwitches : public go_mat_base {
 public:
  enum e_mode { MODE_PICK = 0, MODE_CHARGE, MODE_GO_A, MODE_TO_A, MODE_GO_B, MODE_TO_B, MODE_BURST, MODE_DONE };
  static constexpr int LINK_MS = 30000, WAIT_FOR_FLIGHT_MS = 999999;
  static constexpr int CHARGE_MS = 3000;
  static constexpr float ARRIVED = 0.98f, HALF_WAY = 0.5f;

  static inline sfx_simple* SC_sfx_ping = nullptr;
  static inline sfx_loop* SC_sfx_loop = nullptr;
  static void SC_init();
  static void SC_finish();

  explicit go_mat_linkSwitches(go_mask* mask);
  ~go_mat_linkSwitches() override;

  void prePaint() override;
  void preDelete() override;
  void gameLevel_playFinished() override { deleteAtFrameEnd(); }

  int mode = MODE_PICK;
  int32_t modeMs;
  bool passedHalfWay = false;
  eng::AudioChannel loop;
  go_switchesLinker* linker = nullptr;  // not owned
  go_railSwitch* a = nullptr;
  go_railSwitch* b = nullptr;
  ut_springFx_speedLimited* moveCurve = nullptr;
  ut_springFx_speedLimited* areaCurve = nullptr;

 private:
  void setMode(int m);
  void pfx_step(int n, float speed);
  void ping();
  bool linkerAlive() const;
};

}  // namespace qvt
