/*
 * Fills up to ten slots with mist sheets that drift left across the view. On each prePaint
 * stepMist runs first, in whatever mode, moving the sheets and freeing the slots of those that
 * have left. The modes decide whether new sheets are made, how opaque they are and whether the
 * mask puffs smoke. MODE_DRIFT_OUT adds no more sheets and waits for the slots to empty before it
 * asks for deletion.
 */
#include "play/go_mat_smoke.h"

#include "framework/ps_container.h"
#include "framework/sfx_sharedLoop.h"
#include "framework/sfx_simple.h"
#include "framework/ut_fnTable.h"
#include "play/go_mask.h"
#include "play/ut_mask_eyes.h"
#include "render/dr_bitmap.h"
#include "render/dr_controller.h"
#include "render/dr_material.h"

namespace qvt {

namespace {
constexpr int DRAW_LEVEL = 110;
constexpr int FIRST_SHEET_MS = 1900, SECOND_BLOW_MS = 5500, WIND_AFTER_MS = 7000, WIND_FADE_IN_MS = 10000;
constexpr int RISE_MS = 7000, BLOW_PER_LEVEL_MS = 5000, SETTLE_MS = 6000;
constexpr int WIND_STOP_DELAY_MS = 2000, WIND_FADE_OUT_MS = 18000;
constexpr float START_RIGHT_OF_VIEW = 1000, GONE_LEFT_OF = -1000;
constexpr float WOBBLE = 100;
constexpr uint32_t WOBBLE_PER_MS = 1400;
constexpr float LOOK_UP_UNITS = 600;

// 16384 phase units make one table step, about 12 ms at 1400 per ms. The bit mask wraps the index,
// which needs a table size that is a power of two.
float noiseAt(uint32_t phase) {
  return ut_fnTable::SC_get(ut_fnTable::NOISE, int((phase >> 14) & (UT_FNTABLE_SIZE - 1)));
}
}  // namespace

void go_mat_smoke::SC_init() {
  SC_finish();
  SC_material = new dr_material("img/mask/mat/mat_smoke.png", &dr_material::SC_GLPROGRAM__TEXTURE_COLOR, false);
  sfx_maskBlow = new sfx_simple("game/mat/smoke/masm_maskblow.ogg");
  sfx_maskBlow->volume = 220;
  sfx_wind = new sfx_sharedLoop("game/mat/smoke/masm_wind.ogg", 0, false);
  sfx_wind->volume = 200;
  sfx_wind->mix = 0.2f;
}

void go_mat_smoke::SC_finish() {
  delete SC_material;
  SC_material = nullptr;
  delete sfx_maskBlow;
  sfx_maskBlow = nullptr;
  delete sfx_wind;
  sfx_wind = nullptr;
}

// The blowing time grows with the level: level 2 blows for 10000 ms between the rise and the
// settling.
go_mat_smoke::go_mat_smoke(go_mask* m, int lv) : go_mat_base(m), modeMs(nowMs()), level(lv), blowMs(lv * BLOW_PER_LEVEL_MS) {
  activateCallback(GO_CB_PREPAINT);
}

go_mat_smoke::~go_mat_smoke() {
  for (sheet& s : sheets)
    if (G_drC) G_drC->deleteObject(s.bmp);
}

void go_mat_smoke::preDelete() {
  deactivateCallback_safeRecall(GO_CB_PREPAINT);
  // windId is still set if the attack is cut short before MODE_SETTLE has run out, and the loop
  // then has to be taken back here.
  if (sfx_wind && windId >= 0) sfx_wind->removeGenerator_safeRecall(windId);
  windId = -1;
  if (ut_mask_eyes* eyes = go_mask::SC_getCurrEyes()) eyes->stopLooking(this);
}

void go_mat_smoke::setMode(int m) {
  mode = m;
  modeMs = nowMs();
}

int go_mat_smoke::numSheets() const {
  int n = 0;
  for (const sheet& s : sheets) n += s.bmp != nullptr;
  return n;
}

// The period is added to the due time and not to the present, so late frames do not add up: a
// sheet due at 10000 and made at 10010 is followed by one due at 11900. The due time moves on even
// if makeMist finds no free slot.
void go_mat_smoke::sheetsEvery(uint8_t alpha) {
  if (nowMs() < nextSheetMs) return;
  makeMist(alpha);
  nextSheetMs += SHEET_EVERY_MS;
}

void go_mat_smoke::prePaint() {
  const int sm = sceneMode();
  // Scene modes 4 and 5 stop new mist at once while the sheets already out drift on. This comes
  // before inMode is computed, so that it counts from the new mode.
  if ((sm == 4 || sm == 5) && mode < MODE_DRIFT_OUT) setMode(MODE_DRIFT_OUT);
  const int32_t inMode = nowMs() - modeMs;
  stepMist();
  switch (mode) {
    case MODE_START: {
      nextSheetMs = nowMs() + FIRST_SHEET_MS;
      const float pan = maskIsAlive() ? panAt(mask->getPos().x, 0.4f) : 0;
      if (sfx_maskBlow) {
        sfx_maskBlow->play_volRel_pitch_pan_from(255, 1, pan, 0);
        sfx_maskBlow->playDelayed_volRel_pitch_pan_from(SECOND_BLOW_MS, 255, 0.8f, 0.075f * pan, 0);
      }
      if (sfx_wind) windId = sfx_wind->try_addGenerator(WIND_AFTER_MS, WIND_FADE_IN_MS, nullptr);
      setMode(MODE_RISE);
      break;
    }
    case MODE_RISE:
      pfx_maskBlow();
      if (inMode >= SECOND_BLOW_MS && maskIsAlive()) {
        if (ut_mask_eyes* eyes = mask->getEyes()) {
          // lookAt is not passed a position; it is handed over in this static, which must be set
          // first.
          ut_mask_eyes::SC_nL_pos = (mask->getPos() - vecf2{0, LOOK_UP_UNITS}) * 0.025f;
          eyes->lookAt(ut_mask_eyes::LOOK_POS_PHYS_35);
        }
      }
      // The alpha is given to a sheet when it is made, so the first ones are thin: those due at
      // 1900, 3800 and 5700 ms get about 28, 56 and 84 of 104.
      sheetsEvery(uint8_t(std::min(1.0f, float(inMode) / RISE_MS) * SHEET_ALPHA));
      if (inMode > RISE_MS) setMode(MODE_BLOW);
      break;
    case MODE_BLOW:
      pfx_maskBlow();
      sheetsEvery(SHEET_ALPHA);
      if (inMode > blowMs) setMode(MODE_SETTLE);
      break;
    case MODE_SETTLE:
      sheetsEvery(SHEET_ALPHA);
      if (inMode > SETTLE_MS) {
        if (sfx_wind && windId >= 0) sfx_wind->removeGenerator(windId, WIND_STOP_DELAY_MS, WIND_FADE_OUT_MS);
        // Forgets the generator, so that preDelete does not recall it during the delayed, 18
        // second fade-out.
        windId = -1;
        setMode(MODE_DRIFT_OUT);
      }
      break;
    case MODE_DRIFT_OUT:
      if (numSheets() == 0) {
        deleteAtFrameEnd();
        setMode(MODE_DONE);
      }
      break;
    default: break;
  }
}

// Takes the first free slot and makes nothing if all ten are in use.
void go_mat_smoke::makeMist(uint8_t alpha) {
  if (!SC_material || !G_drC) return;
  for (sheet& s : sheets) {
    if (s.bmp) continue;
    s.place.setPos({G_drC->viewMaxX + START_RIGHT_OF_VIEW, G_drC->viewMaxY / 2});
    vecf2 uv0, uv1;
    ps_particle_base::SC_get_2x2randUV_normal_hflip_vflip_rot180(uv0, uv1);
    s.bmp = new dr_bitmapColored(s.place, DRAW_LEVEL, true, SHEET_SIZE, SC_material, uv0, uv1, {255, 255, 255, alpha});
    s.phase[0] = uint32_t(lrand48());
    s.phase[1] = uint32_t(lrand48());
    // A reused slot still holds the wobble of its last sheet; stepMist would subtract it and make
    // the new sheet jump.
    s.wobble = {};
    s.speed = -0.11f - r01() * 0.033f;
    return;
  }
}

void go_mat_smoke::stepMist() {
  const float dt = float(frameMs());
  for (sheet& s : sheets) {
    if (!s.bmp) continue;
    if (s.place.getX() < GONE_LEFT_OF) {
      G_drC->deleteObject(s.bmp);
      s.bmp = nullptr;
      continue;
    }
    const vecf2 w{noiseAt(s.phase[0]) * WOBBLE, noiseAt(s.phase[1]) * WOBBLE};
    // The wobble is an offset from the drift line, so the last one is taken off before the new one
    // goes on. A change from 50 to 60 shifts the sheet by 10, while the drift adds 1.76 units to
    // the left for 16 ms at speed -0.11.
    s.place.setPos(s.place.getPos() - s.wobble + w + vecf2{s.speed * dt, 0});
    s.wobble = w;
    for (uint32_t& p : s.phase) p += WOBBLE_PER_MS * uint32_t(frameMs());
  }
}

void go_mat_smoke::pfx_maskBlow() {
  ps_container* c = topBlend();
  if (!c || !maskIsAlive()) return;
  const int32_t now = nowMs();
  const int32_t death = now + 2000 + rnd(1000);
  const ut_color grey{uint8_t(120 + rnd(120)), uint8_t(120 + rnd(120)), uint8_t(120 + rnd(120)), 255};
  ut_color end = grey;
  end.a = 0;
  nextParticle(PS_OPT_SPEED | PS_OPT_COLORRAMP | PS_OPT_ZOOM | PS_OPT_ROTATION, 29 + rnd(4), 1,
               mask->getMouthPos() + ut_fnTable::SC_getRandomRadialArea_step() * 8, death, grey);
  ps_opt_speed::SC_nP_speed = {-0.15f + 0.1f * r01(), -0.025f + 0.05f * r01()};
  // The puff lives for at least 2000 ms and starts to fade no more than 1400 ms before its death,
  // so it is opaque at first.
  ps_particle::SC_setColorRamp(grey, end, death - 700 - rnd(700), death);
  ps_particle::SC_setZoomRamp({5, 5}, {60 + 60 * r01(), 60 + 60 * r01()}, now, death);
  ps_opt_rotation::SC_nP_currAngle = r01() * 6.2831853f;
  ps_opt_rotation::SC_nP_angularSpeed = -0.0003f + 0.0006f * r01();
  ps_opt_rotation::SC_nP_angularDamp = 0;
  c->addParticle();
}

}  // namespace qvt
