#include "editor/sc_dev_draw.h"

#include <cmath>

#include "framework/ga_controller.h"
#include "framework/go_controller.h"
#include "framework/gofx_glow.h"
#include "framework/gofx_springZoom.h"
#include "framework/gui_stringList.h"
#include "framework/ps_controller.h"
#include "framework/sc_controller.h"
#include "framework/ut_fnTable.h"
#include "platform/engine/node.h"
#include "render/dr_bitmap.h"
#include "render/dr_controller.h"
#include "render/dr_line.h"
#include "render/dr_material.h"
#include "render/dr_offsetPoly.h"
#include "render/dr_quad.h"
#include "render/dr_rails.h"
#include "render/dr_sdfFont.h"
#include "render/dr_spriteInterp.h"

namespace qvt {

namespace {

constexpr int LEVEL_BACK = 10, LEVEL_SPRITES = 40, LEVEL_FRONT = 120;
constexpr int FRAME_STEP_MS = 400;
constexpr int FADE_CYCLE_MS = 1500;
constexpr ps_ma_uvType PS_SPARK = 16, PS_SMOKE = 24;
// The diamond of the system game sheet, popping up again a little after each spring has settled.
constexpr vecf2 DIAMOND_UV0{384 / 1024.f, 0}, DIAMOND_UV1{512 / 1024.f, 128 / 1024.f};
constexpr int DIAMOND_REST_MS = 700;
// Text lines: each font plain (left) and outlined (right), small and then twice as large, to
// show the distance field staying sharp when magnified.
constexpr float TEXT_LEFT = 135, TEXT_OUTLINED_LEFT = 420, TEXT_TOP = 92;
constexpr float TEXT_SMALL = 17, TEXT_LARGE = 2 * TEXT_SMALL;  // line heights in game units
constexpr ut_color TEXT_FILL{250, 240, 220, 255}, TEXT_OUTLINE{20, 24, 44, 255}, NO_OUTLINE{0, 0, 0, 0};

// A fountain of additive sparks over the drawables (falling, turning, shrinking, cooling from yellow
// to red) and a drift of blended smoke under them (slowing, wobbling, growing, fading).
void emitParticles(int now, int frameMs) {
  for (int i = 0; i < 1 + frameMs / 6; ++i) {
    const vecf2 d = ut_fnTable::SC_getRandomRadialArea_step();
    ps_particle::SC_nP_optSet = PS_OPT_COLORRAMP | PS_OPT_SPEED | PS_OPT_FORCE | PS_OPT_ROTATION | PS_OPT_ZOOM;
    ps_opt_base::SC_nP_delete_or_callBack_atMs = now + 1400;
    ps_opt_base::SC_nP_uvType = PS_SPARK;
    ps_opt_base::SC_nP_halfSize = 12;
    ps_opt_base::SC_nP_position = {300, 640};
    ps_particle::SC_setColorRamp({255, 230, 110, 255}, {255, 40, 20, 0}, now + 300, now + 1400);
    ps_opt_speed::SC_nP_speed = {d.x * 0.12f, -0.36f + d.y * 0.06f};
    ps_opt_force::SC_nP_force = {0, 0.005f};
    ps_opt_rotation::SC_nP_currAngle = d.x * 3;
    ps_opt_rotation::SC_nP_angularSpeed = 0.004f;
    ps_opt_rotation::SC_nP_angularDamp = 0;
    ps_particle::SC_setZoomRamp({1, 1}, {0.3f, 0.3f}, now, now + 1400);
    G_psC->topAdd->addParticle();
  }
  const vecf2 d = ut_fnTable::SC_getRandomRadialArea_step();
  ps_particle::SC_nP_optSet = PS_OPT_COLORRAMP | PS_OPT_SPEED | PS_OPT_DAMP | PS_OPT_NOISE | PS_OPT_ZOOM;
  ps_opt_base::SC_nP_delete_or_callBack_atMs = now + 3000;
  ps_opt_base::SC_nP_uvType = PS_SMOKE;
  ps_opt_base::SC_nP_halfSize = 24;
  ps_opt_base::SC_nP_position = {960 + d.x * 10, 520};
  ps_particle::SC_setColorRamp({200, 210, 230, 200}, {120, 130, 160, 0}, now, now + 3000);
  ps_opt_speed::SC_nP_speed = {d.x * 0.02f, -0.12f};
  ps_opt_damp::SC_nP_damp = 0.0005f;
  ps_opt_noise::SC_nP_functionTable = ut_fnTables + ut_fnTable::NOISE * UT_FNTABLE_SIZE;
  ps_opt_noise::SC_nP_functionPos = {uint32_t(now) << 12, uint32_t(now) << 11};
  ps_opt_noise::SC_nP_functionIncr = {20000, 15000};
  ps_opt_noise::SC_nP_scale = {30, 8};
  ps_particle::SC_setZoomRamp({0.6f, 0.6f}, {2.2f, 2.2f}, now, now + 3000);
  G_psC->bottomBlend->addParticle();
}

}  // namespace

sc_dev_draw::sc_dev_draw() = default;

sc_dev_draw::~sc_dev_draw() { release(); }

void sc_dev_draw::sceneStart() {
  G_drC->setColClear({30, 36, 52, 255});
  build();
}

void sc_dev_draw::sceneEnd() {
  release();
  G_drC->resetColClear();
}

void sc_dev_draw::build() {
  auto holder = [this](float x, float y, float angle = 0) {
    holders_.push_back(std::make_unique<dy_base>());
    dy_base* d = holders_.back().get();
    d->setPos(x, y);
    if (angle != 0) d->setOrient(angle);
    return d;
  };
  auto keep = [this](dr_base* d) { drawables_.push_back(d); };

  // The game area and its menu strip, and a marker in each corner: y = 0 is the top.
  keep(new dr_quad(LEVEL_BACK - 1, true, {52, 60, 84, 255}, {0, 0}, {1020, 680}));
  keep(new dr_quad(LEVEL_BACK, true, {84, 70, 40, 255}, {1020, 0}, {1122, 680}));
  keep(new dr_quad(LEVEL_BACK, true, {220, 40, 40, 255}, {0, 0}, {120, 80}));
  keep(new dr_quad(LEVEL_BACK, true, {40, 200, 70, 255}, {900, 600}, {1020, 680}));
  keep(new dr_quad(LEVEL_BACK, true, {50, 110, 230, 255}, {0, 600}, {120, 680}));
  keep(new dr_quad(LEVEL_BACK, true, {240, 220, 60, 255}, {900, 0}, {1020, 80}));
  // A lighter panel under the texts, so that their dark outlines show.
  keep(new dr_quad(LEVEL_BACK, true, {92, 106, 146, 255}, {TEXT_LEFT - 10, TEXT_TOP - 6},
                   {690, TEXT_TOP + 228}));

  // The interface sheet whole, and frames of the game sheet that turn and animate.
  keep(new dr_bitmap(*holder(200, 400), LEVEL_SPRITES, true, {150, 150}, dr_controller::SC_systemGui_mat, {0, 0},
                     {1, 1}));
  for (int i = 0; i < 6; ++i) {
    auto* s = new dr_sprite(*holder(720 + 95.f * (i % 3), 140 + 95.f * (i / 3), 0.3f * i), LEVEL_SPRITES, true,
                            {80, 80}, dr_controller::SC_systemGame_mat, &gameSheet_);
    s->counter.setFrame(gameSheet_, i * 3);
    spinning_.push_back(s);
    keep(s);
  }
  // Tinted particles.
  const ut_color tints[] = {{255, 90, 90, 255}, {90, 255, 120, 255}, {110, 150, 255, 255}, {255, 230, 90, 200}};
  const int cells[] = {14, 16, 56, 57};
  for (int i = 0; i < 4; ++i) {
    auto* s = new dr_sprite_colored(*holder(500 + 110.f * i, 350), LEVEL_SPRITES, true, {90, 90},
                                    dr_controller::SC_mat_particlesBlend, &particleSheet_, tints[i]);
    s->counter.setFrame(particleSheet_, cells[i]);
    keep(s);
  }
  // A flask that fills and empties.
  flask_ = new dr_bitmap_vFill(*holder(80, 420), LEVEL_SPRITES, true, {72, 279}, dr_controller::SC_systemGame_mat,
                               {0, 0}, {96.f / 1024, 372.f / 1024}, 1);
  keep(flask_);
  // Cross-fading frames of the particle sheet.
  blendMaterial_ = new dr_material(dr_controller::SC_mat_particlesBlend->texture, &dr_material::SC_GLPROGRAM__TEXTURE_COLOR);
  for (int i = 0; i < 3; ++i) {
    auto* s = new dr_spriteInterp_t0anim_t1fixed(*holder(520 + 150.f * i, 470), LEVEL_FRONT, true, {130, 130},
                                                 blendMaterial_, &particleSheet_, {0, 0}, {1, 1});
    s->setFrameF(16.f * i + 0.5f);
    blending_.push_back(s);
    keep(s);
  }
  diamond_ = new dr_bitmap(*holder(390, 400), LEVEL_SPRITES, true, {100, 100}, dr_controller::SC_systemGame_mat,
                           DIAMOND_UV0, DIAMOND_UV1);
  keep(diamond_);
  buildLines();
  buildTexts();
  lastFrameStepMs_ = G_gaC->gameMs;
  nextPopMs_ = G_gaC->gameMs;
}

void sc_dev_draw::buildTexts() {
  struct Line {
    CSDFFont* font;
    const char* text;  // ISO 8859-1
  };
  const Line lines[] = {
      {dr_sdfFont::SC_font_monofonto, "monofonto x=42;"},
      {dr_sdfFont::SC_font_guiBold, "Mitr \xa1" "A\xf1o! \xbfQu\xe9?"},
      {dr_sdfFont::SC_font_guiNormal, "Overlock canci\xf3n"},
      {dr_sdfFont::SC_font_score, "SCORE 12450"},
  };
  float y = TEXT_TOP;
  for (const Line& l : lines) {
    if (!l.font || !l.font->loaded || l.font->lineHeight == 0) continue;  // its loader has logged why
    const float perPixel = TEXT_SMALL / float(l.font->lineHeight);
    for (bool outlined : {false, true}) {
      // The outline is the list's: a clear outline colour draws the plain text.
      auto* list = new gui_stringList(gui_Controller::GUI_LEVEL_TOP, l.font, TEXT_FILL,
                                      outlined ? TEXT_OUTLINE : NO_OUTLINE);
      const float x = outlined ? TEXT_OUTLINED_LEFT : TEXT_LEFT;
      for (const float zoom : {1.f, 2.f})
        list->addString(l.text, {x, zoom == 1 ? y : y + TEXT_SMALL}, {zoom * perPixel, zoom * perPixel},
                        gui_stringList::STATE_SHOWN, gui_stringList::ALIGN_LEFT);
      texts_.push_back(list);
    }
    y += TEXT_SMALL + TEXT_LARGE + 3;
  }
}

void sc_dev_draw::popDiamond(int now) {
  // A shared bouncy curve, from a tenth of the size to full size.
  ut_springFx* curve = ut_springFx::SC_spr_freq20_damp03;
  if (!curve || !diamond_ || !fxOwner_) return;
  new gofx_bmpSpringNoSpeedLimited_zoom<dr_bitmap_base>(fxOwner_, diamond_, false, 0, 0.1f, 1.f, curve);
  nextPopMs_ = now + curve->getDuration() + DIAMOND_REST_MS;
}

void sc_dev_draw::buildLines() {
  auto curve = [this](vecf2 from, vecf2 to, float bend) {
    curves_.push_back(std::make_unique<sh_splinePoly>(SH_SPLINE_CUBIC, 20, from, to));
    sh_spline& s = curves_.back()->spline;
    s.cp[1].y -= bend;
    s.cp[2].y += bend;
    curves_.back()->computePoly();
    return curves_.back().get();
  };
  dr_material* blend = dr_line_basic::dr_LINES_MATERIAL_BLEND;
  dr_material* add = dr_line_basic::dr_LINES_MATERIAL_ADD;
  // A curve as a thick line, and the same shape as a rail's double line.
  drawables_.push_back(
      new dr_poly(LEVEL_SPRITES, true, {255, 170, 60, 255}, &curve({150, 545}, {450, 545}, 45)->poly, DR_LWF_11,
                  5.f, 0.75f, blend));
  drawables_.push_back(new dr_offsetPoly(LEVEL_SPRITES, true, {0, 170, 255, 255}, curve({560, 545}, {860, 545}, 45),
                                         4.5f, DR_LWF_6, 2.4f, 0.75f, add));
  // A switch's internal rail: drawn only by the strips, which make it shimmer.
  strip_ = new dr_offsetPoly(14, false, {255, 255, 255, 200}, curve({560, 620}, {860, 620}, 30), 0.5f, DR_LWF_6,
                             2.4f, 0.75f, add);
  drawables_.push_back(strip_);
  G_dr_rails->addRail(strip_, 1, &stripSlot_);
  // A segment whose width and alpha pulse.
  auto* pulsing = new dr_line(LEVEL_SPRITES, true, {120, 255, 140, 255}, {150, 625}, {450, 625}, DR_LWF_8, 2.f, 0.75f,
                              blend);
  drawables_.push_back(pulsing);
  fxOwner_ = new go_base();
  new gofx_lineGlow(fxOwner_, pulsing, 0, 0, 400, 200, 400, 200, 2.f, 8.f, 60, 255);
}

void sc_dev_draw::release() {
  // The pulse goes with its owner, before the line it animates.
  if (fxOwner_ && G_goC) fxOwner_->deleteAtFrameEnd();
  fxOwner_ = nullptr;
  for (gui_stringList* t : texts_) {
    t->deleteAll();
    if (G_guiC) G_guiC->deleteElement(t);
  }
  texts_.clear();
  diamond_ = nullptr;
  if (strip_ && G_dr_rails) G_dr_rails->removeRail(strip_);
  strip_ = nullptr;
  for (dr_base* d : drawables_) G_drC->deleteObject(d);
  drawables_.clear();
  spinning_.clear();
  blending_.clear();
  flask_ = nullptr;
  holders_.clear();
  curves_.clear();
  delete blendMaterial_;
  blendMaterial_ = nullptr;
}

void sc_dev_draw::prePaint() {
  const int now = G_gaC->gameMs;
  const float dt = float(G_gaC->frameMs) / 1000.f;
  for (dr_sprite* s : spinning_) s->dy->setOrient(s->dy->getOrient() + dt * 0.8f);
  if (now - lastFrameStepMs_ >= FRAME_STEP_MS) {
    lastFrameStepMs_ = now;
    for (dr_sprite* s : spinning_) s->counter.advanceFrame(gameSheet_);
  }
  for (auto* s : blending_) s->advanceFrameF(dt * 2.f);
  if (flask_) flask_->setFill(0.5f + 0.5f * std::sin(float(now) / 900.f));
  emitParticles(now, G_gaC->frameMs);
  if (now >= nextPopMs_) popDiamond(now);

  // Keep a fade running while the scene runs: out to black and back in, over and over (or, with
  // the cycle stopped, back in to stay).
  if (G_gaC->state != ga_controller::ST_RUNNING) return;
  const int fade = G_drC->getFadeState();
  if (fade == dr_controller::FADE_NONE && fadeCycle_) G_drC->fadeOutStart(FADE_CYCLE_MS);
  else if (fade == dr_controller::FADE_BLACK) G_drC->fadeInStart(FADE_CYCLE_MS);
}

void sc_dev_draw::keyReleased(int keyCode) {
  if (keyCode == eng::KEY_BACK || keyCode == eng::KEY_SPACE) G_gaC->loadScene("dev_levels");
  else if (keyCode == eng::keyForLetter('f')) fadeCycle_ = !fadeCycle_;
}

}  // namespace qvt
