#pragma once
// The pachinko table on the game's physics world: a walled board with seven rows of pins that
// sway sideways, fifteen sticks at the bottom dividing sixteen slots with a charm in each, and
// the drop: the player drags a ball along the top edge and lets it go; it falls through the pins
// into a slot, whose charm tells the scene; it stays there until the next ball may be dropped. A
// press on a slot shows that charm's name instead.
#include <array>
#include <cstdint>

#include "framework/dy_base.h"
#include "framework/dy_dynamic.h"
#include "framework/go_base.h"
#include "framework/ut_types.h"

class b2Body;

namespace qvt {

class dr_bitmap;
class dr_line;
class dr_material;
class goGui_dialog;
class go_charmPachinkoBottom;
class go_charmPachinkoInfo;
class go_menuChapter;
class go_pachinkoBall;

class go_pachinkoBoard : public go_base_dynamic {
 public:
  static constexpr int NUM_ROWS = 7, PINS_PER_ROW = 9, NUM_PINS = NUM_ROWS * PINS_PER_ROW;
  static constexpr int NUM_STICKS = 15, NUM_SLOTS = 16;
  static constexpr int NUM_BUMPERS = 4;
  // The board (game units) and the range a ball may be dropped from.
  static constexpr vecf2 BOARD_MIN{50, 40}, BOARD_MAX{750, 640};
  static constexpr float DROP_MIN_X = 70, DROP_MAX_X = 730;
  static constexpr float DROP_Y = 40;
  // Presses at or below this height inspect a slot.
  static constexpr float SLOT_AREA_Y = 520;
  static constexpr float PIN_X0 = 87, PIN_Y0 = 100, PIN_DX = 652.0f / 9, PIN_DY = 480.0f / 7;
  static constexpr float ODD_ROW_SHIFT = 50;
  static constexpr float PIN_RADIUS = 11;
  static constexpr float SLOT_WIDTH = 700.0f / 16;
  static constexpr float STICK_Y = 610, CHARM_Y = 615;
  // The events the board posts to the scene.
  static constexpr int EV_BALL_RELEASED = 79;

  static vecf2 SC_pinStart(int row, int column);
  static float SC_stickX(int k) { return BOARD_MIN.x + SLOT_WIDTH * float(k + 1); }
  static vecf2 SC_slotCharmPos(int slot) { return {BOARD_MIN.x + SLOT_WIDTH * (float(slot) + 0.5f), CHARM_Y}; }
  static float SC_slotRightEdge(int slot) { return BOARD_MIN.x + SLOT_WIDTH * float(slot + 1); }
  static bool SC_inBoard(const vecf2& p);
  // The pins' sideways speed (m/s) before a step, from the first pin's x (game units); turns
  // movingLeft at the ends of its travel.
  static float SC_pinSpeed(float firstPinX, bool& movingLeft);

  // chapter: the scene's, for the info dialog (may be null).
  go_pachinkoBoard(dr_material* material, go_menuChapter* chapter);

  void init();
  void finish();
  void prePaint() override;
  void preDynamics() override;

  void makeTable();
  void makePins();
  void makeBottomSticks();
  void makeBottomCharms();
  go_charmPachinkoBottom* getBottomCharmAtXPos(float x) const;
  void enableOneBall();
  go_pachinkoBall* addBall(int mode, const vecf2& pos);
  void step_mouse();

  struct picture {
    dy_base place;
    dr_bitmap* bmp = nullptr;
  };
  struct pin {
    dy_dynamic body;
    dr_bitmap* bmp = nullptr;
  };

  dr_material* material;
  go_menuChapter* chapter;
  b2Body* walls = nullptr;
  std::array<picture, 3> framePictures;
  std::array<b2Body*, NUM_BUMPERS> bumpers{};
  std::array<picture, NUM_BUMPERS> bumperPictures;
  std::array<pin, NUM_PINS> pins;
  std::array<dr_line*, NUM_ROWS> railLines{};
  std::array<b2Body*, NUM_STICKS> sticks{};
  std::array<picture, NUM_STICKS> stickPictures;
  std::array<go_charmPachinkoBottom*, NUM_SLOTS> slotCharms{};
  std::array<float, NUM_SLOTS> slotRightEdges{};
  go_pachinkoBall* waitingBall = nullptr;
  go_pachinkoBall* heldBall = nullptr;
  go_pachinkoBall* droppedBall = nullptr;  // released, until the next ball is allowed
  dr_line* guideLine = nullptr;
  goGui_dialog* infoDialog = nullptr;
  go_charmPachinkoInfo* infoCharm = nullptr;
  bool pinsMovingLeft = false;
  bool ballEnabled = false;
  bool holding = false;

 private:
  void showSlotInfo(float x);
  void closeSlotInfo();
  void startHolding(float x);
  void stopHolding();
  void moveGuideLine(float x);
  dr_bitmap* addPicture(dy_base& place, int level, const vecf2& size, const vecf2& corner, const vecf2& frame);
};

}  // namespace qvt
