#pragma once
// Debug scene of the balls and the level's gauges: every ball kind rolling in its atlas frames
// (the colour-blind skins below their colours), the hero's and the mask's flasks taking hits, and
// a score counter counting up under a stream of score pop-ups, and every special ball rolling
// round a ring of rails (collisions off, so each shows its own look and timers). Back or space
// returns to the first menu.
#include <vector>

#include "framework/dy_base.h"
#include "framework/sc_base.h"

namespace qvt {

class ball_controller;
class ball_materials;
class gu_railSpline;
class dr_spriteInterp_t0anim_t1fixed;
class go_base;
class go_flask;
class go_score;
struct ball_specs;

class sc_dev_balls : public sc_base {
 public:
  // The name the scene is registered under.

  sc_dev_balls();
  ~sc_dev_balls() override;
  int getSceneType() override { return 2; }
  // The atlases, as a level makes them with its background.
  void makeBackground() override;
  void sceneStart() override;
  void preSceneEnd() override;
  void sceneEnd() override;
  void prePaint() override;
  // An empty flask fills up again.
  void doEvent(e_scEvent event, int value, void* sender) override;
  void keyReleased(int keyCode) override;

  // The two atlases: every kind with the normal skins, and the colours with the colour-blind ones.
  ball_materials* atlas = nullptr;
  ball_materials* atlasColourBlind = nullptr;
  go_flask* heroFlask = nullptr;
  go_flask* maskFlask = nullptr;
  go_score* score = nullptr;

 private:
  struct ballPicture {
    dy_base dy;
    dr_spriteInterp_t0anim_t1fixed* sprite = nullptr;
    int frames = 1, wraps = 1;
  };
  void addRow(ball_materials* m, const std::vector<ball_specs*>& kinds, float y, int firstColumn);
  void addSpecialBalls();
  void release();

  std::vector<ballPicture*> balls_;
  ball_controller* specialBalls_ = nullptr;
  std::vector<gu_railSpline*> ring_;
  int nextHitMs_ = 0;
  int nextPopupMs_ = 0;
  int popups_ = 0;
};

}  // namespace qvt
