#pragma once
// A ball of the pachinko board: the real ball the player drops (a dynamic circle that falls by a
// steady push, the board having no gravity of its own) or the waiting ball, the same picture
// without a collision shape, shown at the top while a ball may be dropped.
#include "framework/dy_dynamic.h"
#include "framework/go_base.h"
#include "framework/ut_types.h"

namespace qvt {

class dr_bitmap;
class dr_material;
class go_pachinkoBoard;

class go_pachinkoBall : public go_base_dynamic {
 public:
  enum e_mode { MODE_REAL = 0, MODE_WAITING = 1 };

  static constexpr float RADIUS = 12;
  static constexpr float MASS_KG = 5;
  static constexpr float INERTIA = 2;
  static constexpr float FALL_FORCE_N = 35;
  static constexpr int DRAW_LEVEL = 70;

  go_pachinkoBall(int mode, go_pachinkoBoard* board, dr_material* material, const vecf2& pos);

  void preDelete() override;
  void preSceneEnd() override;
  void preDynamics() override;

  void createDynamicBody(const vecf2& pos);
  // From now on it falls.
  void releaseBall();
  // To (x, its current y), upright.
  void setXPos(float x);
  void show();
  void hide();
  vecf2 getPos() { return body.getPos(); }

  int mode;
  go_pachinkoBoard* board;
  dy_dynamic body;
  dr_bitmap* picture = nullptr;
};

}  // namespace qvt
