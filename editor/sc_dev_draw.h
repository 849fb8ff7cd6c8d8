#pragma once
// Debug scene of the drawing core: coloured quads at the corners of the game area, animated and
// rotating sprites, tinted and cross-fading sprites, a filling picture, a diamond popping up on a
// spring curve, a fountain of sparks and a drift of smoke, curves drawn as a thick line, a rail's
// double line and a wobbling switch-rail strip, a pulsing segment, a line in each of the four fonts
// with and without outline at two sizes, and the fade overlay running in a slow cycle. F stops or
// restarts the fade cycle; back or space returns to the first menu.
#include <memory>
#include <vector>

#include "framework/dy_base.h"
#include "framework/sc_base.h"
#include "render/dr_sprite.h"

namespace qvt {

class dr_base;
class dr_offsetPoly;
class go_base;
class sh_splinePoly;
class dr_bitmap_vFill;
class dr_material;
class dr_sprite;
class dr_spriteInterp_t0anim_t1fixed;
class gui_stringList;

class sc_dev_draw : public sc_base {
 public:
  sc_dev_draw();
  ~sc_dev_draw() override;
  int getSceneType() override { return 2; }
  void sceneStart() override;
  void sceneEnd() override;
  void prePaint() override;
  void keyReleased(int keyCode) override;

 private:
  void build();
  void buildLines();
  void buildTexts();
  void popDiamond(int now);
  void release();

  ut_dr_spriteCoords gameSheet_{64, DR_SPRITE_BY_ROW, 8};   // system_game.png, 128 px cells
  ut_dr_spriteCoords particleSheet_{256, DR_SPRITE_BY_ROW, 16};  // ps_basic.png, 16 x 16 cells
  std::vector<std::unique_ptr<dy_base>> holders_;
  std::vector<dr_base*> drawables_;
  std::vector<dr_sprite*> spinning_;
  std::vector<dr_spriteInterp_t0anim_t1fixed*> blending_;
  dr_bitmap_vFill* flask_ = nullptr;
  dr_material* blendMaterial_ = nullptr;
  std::vector<std::unique_ptr<sh_splinePoly>> curves_;
  dr_offsetPoly* strip_ = nullptr;
  int stripSlot_ = -1;
  go_base* fxOwner_ = nullptr;  // holds the pulse and the diamond's zooms
  dr_bitmap_base* diamond_ = nullptr;
  int nextPopMs_ = 0;
  std::vector<gui_stringList*> texts_;
  bool fadeCycle_ = true;
  int lastFrameStepMs_ = 0;
};

}  // namespace qvt
