#pragma once
// An energy flask: the hero's loses a hit for every bad-hit ray, the mask's for every fly ball.
// It counts the hits left, animates its liquid bar towards their energy, blinks from three hits
// left, shows the number of hits left near the end, bubbles and sparks, and tells the current
// scene when a hit is on its way (events 4 and 5) and when it is empty (2 hero, 3 mask).
#include "framework/dy_base.h"
#include "framework/go_base.h"
#include "framework/ut_types.h"

namespace qvt {

class dr_bitmap;
class ut_guiString;
struct ps_particle_base;

class go_flask : public go_base {
 public:
  // 0 and 3: the level's flasks, placed from the screen corner; the others stand at fixed places
  // (tutorials).
  enum e_flask {
    FLASK_HERO = 0, FLASK_HERO_FIXED_A = 1, FLASK_HERO_FIXED_B = 2,
    FLASK_MASK = 3, FLASK_MASK_FIXED_A = 4, FLASK_MASK_FIXED_B = 5,
  };
  enum e_barState { BAR_INITIAL_FILL = 0, BAR_SETTLED = 1, BAR_MOVING = 2 };
  // Scene events.
  enum e_event { EV_HERO_EMPTY = 2, EV_MASK_EMPTY = 3, EV_HERO_HIT_COMING = 4, EV_MASK_HIT_COMING = 5 };

  static constexpr float SC_EBAR_MOVE_SPEED_MS_HIT = 0.00065f;           // x energy per hit, per ms
  static constexpr float SC_EBAR_MOVE_SPEED_MS_INITIAL_FILL = 0.00035f;  // per ms
  static constexpr int INITIAL_FILL_WAIT_MS = 1200;
  // Pictures of 96 x 372 pixels drawn at 0.56 units a pixel.
  static constexpr float PX_TO_UNITS = 0.56f;
  static constexpr float PICTURE_W = 96, PICTURE_H = 372;
  static constexpr float BAR_TOP_FULL = 30, BAR_TOP_EMPTY = 316;  // first bar row shown

  static go_flask* SC_currHeroFlask;
  static go_flask* SC_currMaskFlask;

  go_flask(int kind, int hits);
  ~go_flask() override;

  void preDelete() override;
  void prePaint() override;
  void screenResized() override;

  // A hit was launched: counts it and tells the scene.
  void preHit();
  // The hit arrived: the bar runs down by one hit's energy.
  void hit();
  void setRemainingHits(int n);
  void setRemainingHits_showRefill(int n);
  void springZoomIn();
  vecf2 getRayTargetPos() { return dyFlask.getPos() + getRayTargetPos_dyRel(); }
  static vecf2 getRayTargetPos_dyRel() { return {0, (316 - 44) * PX_TO_UNITS * 0.5f}; }
  // The tutorials point at a flask by making it blink.
  void pfxx_blinkStart();
  void forceBlinkStop();
  // Sends the empty event, once until the hits are set again.
  void flaskEmpty();

  bool isHero() const { return kind <= FLASK_HERO_FIXED_B; }

  // The bar for shown energy e: its centre below the flask's, its height in units and the first
  // picture row it shows (the last is always row 372).
  struct barRect {
    float offsetY, height, firstRow;
  };
  static barRect SC_getBarRect(float e);

  int kind;
  int barState = BAR_INITIAL_FILL;
  bool empty = false;
  // The liquid's holder: below the glass's centre by the bar's offset, scaled by the glass
  // picture's zoom when it is read, so that liquid and glass spring in about the glass's centre
  // whatever the order in which the zoom and the bar are updated in a frame.
  class barHolder : public dy_base {
   public:
    explicit barHolder(const go_flask& f) : flask(f) {}
    float getX() const override;
    float getY() const override;
    vecf2& getPos() override;
    float offsetY = 0;  // at zoom 1

   private:
    const go_flask& flask;
    vecf2 worldPos;
  };

  dy_base dyFlask;
  // Where the bubbles and sparks are anchored: on the flask, so that they go along when it moves.
  dy_base dyParticles;
  dr_bitmap* bmpFlask = nullptr;
  barHolder dyBar{*this};
  dr_bitmap* bmpBar = nullptr;
  float energyPerHit;
  float targetEnergy = 1;
  float shownEnergy = 0;
  int createdAtMs;
  float barSpeedHit = SC_EBAR_MOVE_SPEED_MS_HIT;
  int remainingHits;
  ut_color colorRamp[100];  // entry i: shown energy i / 99
  // Hits left, in the shared score texts.
  ut_guiString* hitsText = nullptr;
  int hitsTextFrom;
  bool noText;
  bool blinkLit = false;

  // The blink particle's deadline callback: turns it on and off, quicker as hits run out.
  static bool SC_blinkCallback(ps_particle_base* p);

 private:
  void place();
  void setDrEBarCoords();
  void updateHitsText();
  void deleteHitsText();
  vecf2 hitsTextPos() { return dyFlask.getPos() + vecf2(-2.5f, 45 - PICTURE_H * PX_TO_UNITS / 2); }
  void pfx_bubble();
  void pfx_refillShow();
  void pfx_hit();
};

}  // namespace qvt
