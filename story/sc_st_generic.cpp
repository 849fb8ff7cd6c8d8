/*
 * Plays a chapter over a coloured backdrop and turns the scene events its lines post into acts. An
 * event mostly just sets the step number; prePaint then runs the step machine and the lasting
 * effects once per frame while the game runs. Props hang on bodies of the characters, so they are
 * deleted at pre-end together with the ray, when the chapter goes too.
 */
#include "story/sc_st_generic.h"

#include "framework/ga_controller.h"
#include "framework/go_controller.h"
#include "framework/music_controller.h"
#include "framework/ps_container.h"
#include "framework/ps_controller.h"
#include "levels/ga_levels.h"
#include "levels/sc_level.h"
#include "platform/log.h"
#include "play/go_mask.h"
#include "play/ut_dr_ray.h"
#include "render/dr_bitmap.h"
#include "render/dr_controller.h"
#include "render/dr_sg_layer_background.h"
#include "render/dr_ut_bmpColored_material.h"
#include "story/go_blowBmp.h"
#include "story/go_cast.h"
#include "story/go_storyChapter.h"

namespace qvt {

namespace {
// Used when the scene is started without a hand-over.
constexpr int FIRST_CHAPTER = 4;
constexpr float DEFAULT_BASE_Y = 400;
// The middle of the hero's and her head from the middle of their pictures (the figures stand right
// of their pictures' middles, the heads fill the top quarter): where the headgear goes.
constexpr vecf2 HERO_HEAD{15, -45};
constexpr vecf2 SHE_HEAD{17, -40};
// A rocket's rider sits in its nose, face in view: the rocket hangs this far below the rider.
constexpr vecf2 ROCKET_UNDER_RIDER{0, 90};
}  // namespace

sc_st_generic::sc_st_generic() {
  SC_current = this;
  // Read here because makeBackground and sceneStart both depend on the chapter id.
  chapterId = SC_takeChapterId(FIRST_CHAPTER);
  baseY = SC_takeBaseY(DEFAULT_BASE_Y);
  go_storyChapter::SC_createHeroDialogsGui();
}

sc_st_generic::~sc_st_generic() {
  deleteProps();
  delete ray;
  go_storyChapter::SC_deleteHeroDialogsGui();
  if (G_drC) G_drC->resetColClear();
  // Cleared only while it still points here, so a successor that has already registered itself
  // keeps its place.
  if (SC_current == this) SC_current = nullptr;
}

// Chapters that share a case share a backdrop. Zoom is 1 except for chapters 5 and 6, where it is
// 1.3; it is written in every case, also when the result is -1. Mask 0 of chapter 40 is a real
// backdrop, so callers must test for a negative value.
int sc_st_generic::SC_backdropMask(int chapter, float& zoom) {
  zoom = 1.0f;
  switch (chapter) {
    case 4: return 1;
    case 5:
    case 6: zoom = 1.3f; return 2;
    case 7:
    case 8: return 3;
    case 9: return 4;
    case 10:
    case 11: return 5;
    case 12:
    case 13: return 6;
    case 14:
    case 15: return 7;
    case 16: return 8;
    case 17: return 9;
    case 18:
    case 19: return 10;
    case 20: return 11;
    case 21:
    case 22: return 12;
    case 23: return 13;
    case 24:
    case 25: return 14;
    case 40: return 0;
    default: return -1;
  }
}

// The range has to match the cases of doEvent, including 190, which the master's blow posts.
bool sc_st_generic::SC_knowsAct(int event) { return event >= 151 && event <= 195; }

void sc_st_generic::makeBackground() {
  float zoom = 1;
  const int mask = SC_backdropMask(chapterId, zoom);
  if (mask < 0) {
    G_drC->setColClear({0, 0, 0, 255});
    return;
  }
  // These statics are what the background layer is built from, so they are set before
  // createBackBitmap.
  sc_level::SC_NL_backItxFile = go_mask::SC_getItxFileName(mask);
  dr_sg_layer_background::SC_BACKLAYER_ROTATE90 = false;
  dr_sg_layer_background::SC_BACKLAYER_DISP = {0, 0};
  dr_sg_layer_background::SC_BACKLAYER_ZOOM = {zoom, zoom};
  G_drC->createBackBitmap(dr_backBmp::BACK_LEVEL, ga_levels::SC_getGameLevelFileName(ga_levels::FIRST_GAME_LEVEL),
                          sc_level::SC_NL_backItxFile.c_str(), true);
  hasBackdrop = true;
}

void sc_st_generic::sceneStart() {
  createSkipButton();
  chapter = new go_storyChapter(la_controller::e_chapterType_story, chapterId, baseY);
  chapter->showStart();
  if (G_musicC) G_musicC->playSong(music_controller::SONG_STORY_II);
}

void sc_st_generic::prePaint() {
  // While the game is not running the step clock stands still too, so an act pauses and goes on
  // where it stopped.
  if (G_gaC->state != ga_controller::ST_RUNNING) return;
  // An empty chapter ends the story before any act or effect is run.
  if (endEmptyChapter()) return;
  doActs();
  if (starsOn) {
    fx_STARS();
    // In flight the exhaust comes from here; the lift-off and landing steps call it themselves.
    if (rocket) fx_ROCKETEXHAUST();
  }
  if (magicRing) fx_MAGICRING();
  if (maskDialogFire) fx_MASKGUIFIRE();
  if (rainClock >= 0) fx_MALONRAIN();
}

void sc_st_generic::preSceneEnd() {
  if (hasBackdrop) G_drC->deleteBackBitmap();
  hasBackdrop = false;
  if (G_psC) {
    G_psC->topAdd->finishAllParticles();
    G_psC->bottomAdd->finishAllParticles();
  }
  // Each prop holds a pointer to a character's body, so it has to go while the chapter is being
  // taken down. The pointers become null, which makes the second call in the destructor harmless.
  deleteProps();
  delete ray;
  ray = nullptr;
  // The kept blows are just forgotten here, not deleted.
  blowKept = nullptr;
  blowKeptIII = nullptr;
}

void sc_st_generic::doEvent(e_scEvent event, int value, void* sender) {
  // Continue and skip are taken first and never reach the act table.
  if (doStoryEvent(event)) return;
  switch (event) {
    // Step numbers set here are the entry steps of doActs. The step clock is not reset, which
    // works because no entry step reads it before its own go().
    case 151: step = 1; break;
    case 152: step = 5; break;
    case 153: step = 7; break;
    case 154: step = 11; break;
    case 155: step = 15; break;
    case 156: maskDialogFire = true; break;
    case 157: fx_UNITYSPLITTER(); break;
    // Any value from 0 up switches the rain on in prePaint; -1 means off.
    case 158: rainClock = 0; break;
    case 159: step = 18; break;
    case 160: step = 23; break;
    case 161: step = 27; break;
    case 162: step = 31; break;
    // Events 163 and 167 play the same payment, and this flag decides whether the hero gets a
    // helmet at its end.
    case 163: helmetAfterPayment = true; step = 37; break;
    case 164: step = 42; break;
    case 165: step = 50; break;
    case 166: createMaskForShe(); break;
    case 167: helmetAfterPayment = false; step = 37; break;
    case 168: step = 60; break;
    case 169: step = 62; break;
    case 170: step = 65; break;
    case 171: step = 67; break;
    case 172: step = 70; break;
    case 173:
      // A repeated event must not restart the ray while its two steps are still running.
      if (step != 72 && step != 73) step = 72;
      break;
    case 174:
      // Step 73 would have deleted the ray at its end; jumping out of it early means doing so
      // here.
      if (step == 73) {
        delete ray;
        ray = nullptr;
      }
      step = 76;
      break;
    case 175: step = 82; break;
    case 176: step = 84; break;
    case 177: step = 87; break;
    case 178: step = 90; break;
    case 179: createSpaceHelmetHero(); break;
    case 180: createSpaceHelmetShe(); break;
    case 181: step = 95; break;
    case 182: step = 97; break;
    case 183: step = 101; break;
    case 184: step = 106; break;
    case 185: step = 110; break;
    case 186: step = 112; break;
    case 187: step = 114; break;
    case 188: step = 116; break;
    case 189: step = 121; break;
    case EV_MASTERBLOW_ARRIVED: step = 123; break;
    case 191: step = 126; break;
    case 192: step = 128; break;
    case 193: step = 132; break;
    case 194: step = 134; break;
    case 195: step = 137; break;
    default: eng::log("st_generic: no act for scene event %d", event); break;
  }
}

// --- props ---------------------------------------------------------------------------------

dr_ut_bmpColored_material_dyDisplaced* sc_st_generic::makeProp(const char* file, dy_base* on, const vecf2& offset,
                                                               e_dr_level level, float zoom) {
  // With no character there is no prop, and null is returned. The callers that touch the bitmap
  // afterwards check for this.
  if (!on) return nullptr;
  auto* p = new dr_ut_bmpColored_material_dyDisplaced(on, offset);
  p->makeFromFile(go_cast::SC_getFullItemFileName(file), level, zoom, false);
  p->bmp->show();
  return p;
}

// Takes the pointer by reference so that it is null afterwards, which prePaint and the acts read
// as "no such prop".
void sc_st_generic::dropProp(dr_ut_bmpColored_material_dyDisplaced*& prop) {
  delete prop;
  prop = nullptr;
}

void sc_st_generic::layoutScene(gui_layoutParts& parts) const {
  // Adds the finger pointer if there is one.
  sc_st_base::layoutScene(parts);
  for (const auto* p : {magicWand, lawHelmet, sheForTransform, magicRing, rocket, spaceHelmetHero, spaceHelmetShe,
                        magueForTransform, masterForTransform})
    if (p) parts.newOwner("prop").add(p->bmp);
  // The mask she is made to wear is her face while she wears it.
  if (lawMaskOnShe) parts.newOwner("prop-face").add(lawMaskOnShe->bmp);
}

void sc_st_generic::deleteProps() {
  for (auto* p : {&magicWand, &lawHelmet, &lawMaskOnShe, &sheForTransform, &magicRing, &rocket, &spaceHelmetHero,
                  &spaceHelmetShe, &magueForTransform, &masterForTransform})
    dropProp(*p);
}

namespace {
// Passes a missing character on as a null body, which makeProp answers with no prop.
dy_base* display(go_cast* c) { return c ? &c->dyDisplay : nullptr; }
// A space helmet is glass: the face inside shows through it.
constexpr uint8_t HELMET_GLASS_ALPHA = 110;
void seeThrough(dr_ut_bmpColored_material_dyDisplaced* helmet) {
  if (helmet && helmet->bmp) helmet->bmp->color.a = HELMET_GLASS_ALPHA;
}
}  // namespace

void sc_st_generic::createMagicWand() {
  dropProp(magicWand);
  go_cast* c = cast(go_cast::SHE);
  // The wand hangs on her body, while the other props follow a character's display.
  magicWand = makeProp("cc_magicwand.png", c ? &c->dyBody : nullptr, {35, -50}, 83, 0.55f);
}

void sc_st_generic::createHelmet() {
  dropProp(lawHelmet);
  // Comes to an offset of {15, -90}, 45 above the middle of his head.
  lawHelmet = makeProp("lawhelmet.png", display(cast(go_cast::HERO)), HERO_HEAD + vecf2{0, -45}, 82, 0.55f);
}

void sc_st_generic::createMaskForShe() {
  dropProp(lawMaskOnShe);
  lawMaskOnShe = makeProp("te06_law.png", display(cast(go_cast::SHE)), SHE_HEAD, 83, 0.6f);
}

void sc_st_generic::createSheForMaskTransform() {
  dropProp(sheForTransform);
  // The three transform pictures are made fully visible; the act that uses one sets its alpha to 0
  // at once and lets the blow fade it in.
  sheForTransform = makeProp("cast_she_normal.png", display(cast(go_cast::ENEMY)), {0, 22}, 81, 0.55f);
}

void sc_st_generic::createMagueForTransform() {
  dropProp(magueForTransform);
  magueForTransform = makeProp("cast_cn_normal.png", display(cast(go_cast::ENEMY)), {0, 26}, 81, 0.55f);
}

void sc_st_generic::createMasterForTransform() {
  dropProp(masterForTransform);
  masterForTransform = makeProp("cast_en14_master_flipped.png", display(cast(go_cast::MASTER)), {0, -25}, 81, 0.6f);
}

void sc_st_generic::createMagicRing() {
  dropProp(magicRing);
  magicRing = makeProp("magicring.png", display(cast(go_cast::ENEMY)), {-50, -110}, 82, 0.5f);
}

void sc_st_generic::createRocket(int personage, e_dr_level level) {
  // There is one rocket at a time: making it for another rider or level replaces the former one.
  dropProp(rocket);
  rocket = makeProp("rocket.png", display(cast(personage)), ROCKET_UNDER_RIDER, level, 0.55f * 0.92f);
}

void sc_st_generic::createSpaceHelmetHero() {
  dropProp(spaceHelmetHero);
  spaceHelmetHero = makeProp("spacehelmet.png", display(cast(go_cast::HERO)), HERO_HEAD, 82, 0.55f * 0.85f);
  seeThrough(spaceHelmetHero);
}

void sc_st_generic::createSpaceHelmetShe() {
  dropProp(spaceHelmetShe);
  spaceHelmetShe = makeProp("spacehelmet.png", display(cast(go_cast::SHE)), SHE_HEAD, 83, 0.55f * 0.85f);
  seeThrough(spaceHelmetShe);
}

}  // namespace qvt
