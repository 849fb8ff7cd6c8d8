#pragma once
// The mask's living eyes: two small bodies hang in the eye holes on springs, so the eyes jiggle
// when the mask is hit, and two pupils look where the game asks them to. Any code may ask the
// current mask's eyes to look somewhere: fill the next-look statics, then call lookAt with a
// priority (lower wins; most requests last one frame). The eyes are six particles of a private
// container, worked out in screen pixels and painted in the mask-eyes band with the eye shader.
//
// The eye bodies live in a copy of the mask's neighbourhood scaled by pixels per game unit, so
// their springs and ropes act at the scale they are seen at. They share the world with the balls,
// which knock into them: the copy's scale is the one of PHYSICS_FRAME, whatever the real frame,
// so that the frame size never changes the game. The eyes are drawn in their holes at the real
// scale, with the bodies' jiggle.
#include <cstdint>

#include "framework/dy_dynamic.h"
#include "framework/ut_types.h"

namespace qvt {

class dr_material;
class dy_base;
class go_base;
class go_mask;
class ps_container;
struct ps_particle_base;

class ut_mask_eyes {
 public:
  // Gaze requests by priority; see lookAt.
  enum e_look {
    LOOK_POS_PHYS_ALWAYS = 5,   // SC_nL_pos in metres, whatever else asks; one frame
    LOOK_FOLLOW_PHYS = 10,      // follows SC_nL_dyPhysics until replaced or its owner stops
    LOOK_POS_PHYS_15 = 15,      // metres, one frame
    LOOK_POS_GAME_20 = 20,      // game units, one frame
    LOOK_POS_GAME_30 = 30,      // game units, one frame, small pupils
    LOOK_POS_PHYS_35 = 35,      // metres, one frame
    LOOK_FOLLOW_BASE_40 = 40,   // follows SC_nL_dyBase for SC_nL_ms
    LOOK_POS_GAME_TIMED = 50,   // game units for SC_nL_ms
    LOOK_FOLLOW_BASE_60 = 60,   // as 40
    LOOK_POS_GAME_NOW = 200,    // game units, whatever else asks; one frame eased as 16 ms
    LOOK_IDLE = 300,
  };
  static constexpr int NUM_PARTICLES = 6;
  static constexpr float PUPIL_START = 9;

  // Next-look statics, filled just before lookAt.
  static inline vecf2 SC_nL_pos;
  static inline int32_t SC_nL_ms = 0;
  static inline go_base* SC_nL_dyOwner = nullptr;
  static inline dy_base* SC_nL_dyBase = nullptr;
  static inline dy_dynamic* SC_nL_dyPhysics = nullptr;

  // Eye offsets from the mask's centre in metres.
  ut_mask_eyes(go_mask* mask, const vecf2& eyeL, const vecf2& eyeR);
  ~ut_mask_eyes();
  ut_mask_eyes(const ut_mask_eyes&) = delete;
  ut_mask_eyes& operator=(const ut_mask_eyes&) = delete;

  // Takes the request when its priority wins over the current look.
  void lookAt(int look);
  // The object goes away: when it is the one looked at, the eyes go idle.
  void stopLooking(go_base* owner);
  void setAlpha(uint8_t a);
  // One eye step, then the eyes are drawn (the draw controller's mask-eyes band).
  void paint();
  // The eye step alone: the look, the pupils and the particles' places.
  void step();
  // Where an eye is seen, in game units (its body lives in the pixel-scaled copy).
  vecf2 getEyePos(bool right) const;

  // The frame whose pixels per game unit scale the eye bodies' copy (the recorded wins of
  // tests/wins were made at it).
  static constexpr veci2 PHYSICS_FRAME{96, 64};

  go_mask* mask;
  float s;  // eye scale in pixels
  float physicsScale;  // pixels per game unit of PHYSICS_FRAME
  vecf2 offsetL, offsetR;  // each eye's offset from the mask's centre, metres
  dy_dynamic dyEyeL, dyEyeR;
  ps_container* container = nullptr;
  ps_particle_base* pupilL = nullptr;
  ps_particle_base* pupilR = nullptr;
  int look = LOOK_IDLE;
  vecf2 target;  // metres; (0, 0) is none
  int32_t lookUntilMs = 0;
  go_base* targetOwner = nullptr;
  dy_base* targetBase = nullptr;
  dy_dynamic* targetPhysics = nullptr;
  float pupil = PUPIL_START;
  vecf2 gaze;  // pixels
  dr_material* material = nullptr;
  uint8_t style;  // 0: eye, pupil and highlight pictures; 1: glowing pupils only

 private:
  void createDynamicBody();
  // How far an eye is seen from its body, game units: its offset from the copy's scale to the
  // view's. The particles of the left eye are the even ones (addParticles).
  vecf2 seenShift(bool right) const;
  void addParticles();
  // Applies the current look; returns the easing step in ms.
  int lookAt_do();
  void setPupilWindows(float gx, float gy);
  // The container's quads from the pixel frame of the eyes into game units.
  void pixelsToGameUnits();
};

}  // namespace qvt
