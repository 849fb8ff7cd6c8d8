/*
 * Carries a chapter from the scene that starts it into the scene that plays it, and back out
 * again. The starter writes the chapter id and base height into static fields, the playing scene
 * reads them, and the destructor clears them. Continue and skip events both end in storyFinished,
 * which reports the result and loads the scene to return to.
 */
#include "story/sc_st_base.h"

#include <box2d/box2d.h>

#include "framework/box_flurry.h"
#include "framework/ga_controller.h"
#include "framework/goGui_button.h"
#include "framework/la_controller.h"
#include "framework/la_gt.h"
#include "framework/sc_controller.h"
#include "framework/ut_springFx.h"
#include "platform/log.h"
#include "render/dr_bitmap.h"
#include "render/dr_controller.h"
#include "render/dr_ut_bmpColored_material.h"
#include "story/go_cast.h"
#include "story/go_storyChapter.h"

namespace qvt {

sc_st_base::sc_st_base() = default;

sc_st_base::~sc_st_base() {
  delete fingerPointer;
  // Back to -1, so a scene started later without a hand-over gets its fallback values and not
  // those of this chapter.
  NEXTCHAPTER_CHAPTERID = -1;
  NEXTCHAPTER_BASEYPOS = -1.0f;
}

const char* sc_st_base::SC_figureName(int personage) {
  static constexpr const char* NAMES[go_cast::NUM_PERSONAGES] = {"cast-hero", "cast-salesman", "cast-master",
                                                                 "cast-she",  "cast-mague",    "cast-riot",
                                                                 "cast-mask", "cast-mask2"};
  return personage >= 0 && personage < go_cast::NUM_PERSONAGES ? NAMES[personage] : "cast-other";
}

void sc_st_base::layoutParts(gui_layoutParts& parts) const {
  // The chapter deletes itself at pre-end, so the pointer is compared with the global before it is
  // followed. Without a live chapter just the scene's own props are listed.
  if (chapter && chapter == G_storyChapter && !chapter->deleted)
    for (int p = 0; p < go_cast::NUM_PERSONAGES; ++p) {
      const go_cast* c = chapter->getPersonage(p);
      if (!c || c->getExpression() == go_cast::EXPR_NONE) continue;
      gui_layoutParts figure = parts.newOwner(SC_figureName(p));
      if (const dr_ut_bmpColored_material* b = c->getExprBmp(c->getExpression())) figure.add(b->bmp);
      if (const dr_ut_bmpColored_material* o = c->getExprOverlay(c->getExpression())) figure.add(o->bmp);
    }
  layoutScene(parts);
}

void sc_st_base::layoutScene(gui_layoutParts& parts) const {
  if (fingerPointer) parts.newOwner("prop").add(fingerPointer->bmp);
}

int sc_st_base::SC_takeChapterId(int fallback) {
  // The id is read but not cleared, so it stays readable until the destructor runs.
  if (NEXTCHAPTER_CHAPTERID >= 0) return NEXTCHAPTER_CHAPTERID;
  eng::log("story: started without a chapter, playing chapter %d", fallback);
  return fallback;
}

// Ids 1 and 26 share the bookshop scene. Id 3 is swapped for 40 before the generic scene is named,
// so chapterId is 40 there and storyFinished reports a tutorial.
const char* sc_st_base::SC_handOverChapter(int id) {
  NEXTCHAPTER_CHAPTERID = id;
  if (id == 2) {
    NEXTCHAPTER_BASEYPOS = 460;
    return "st_tutorial_ii";
  }
  if (id == 1 || id == 26) {
    NEXTCHAPTER_BASEYPOS = 460;
    return "st01_bookshop";
  }
  if (id == 3) NEXTCHAPTER_CHAPTERID = TUTORIAL_STORY_CHAPTER;
  NEXTCHAPTER_BASEYPOS = 400;
  return "st_generic";
}

float sc_st_base::SC_takeBaseY(float fallback) { return NEXTCHAPTER_BASEYPOS > 0 ? NEXTCHAPTER_BASEYPOS : fallback; }

void sc_st_base::createSkipButton() {
  const std::string caption = G_langC ? G_langC->getGT(gt_BTN_SKIP) : std::string("Skip");
  vecf2 at = G_drC->getPosFromCorner({45, 45}, dr_controller::CORNER_MAXX_MAXY);
  auto* b = new goGui_button(EV_SKIP, at, {60, 25}, 25, caption, {0.8f, 0.8f}, goGui_button::SC_guiButtonList,
                             goGui_button::SC_guiStringList_bold);
  // The width is known once the button exists, so the size is corrected afterwards. Moving the
  // centre left by w/2 keeps the right edge fixed: with w = 100 the half width is 75, the centre
  // moves by -50, and the edge stays 25 right of the first centre.
  const float w = b->getTextPaintWidth();
  b->setHalfSz({(w + 50) / 2, 25});
  at.x -= w / 2;
  b->setPos(at);
  b->keepByCorner(dr_controller::CORNER_MAXX_MAXY);
  ut_springFx* s = ut_springFx::SC_spr_freq10_damp09;
  b->setBtnSpringFx(s, s, s, s);
  b->setStrSpringFx(s, s);
  b->setTextSpringDelay(320);
  b->setTextSpringCharToCharDelay(180);
  b->startSpringFx(SPRFX_BTN_APPEAR, 1200);
  skipButton = b;
}

void sc_st_base::createFingerPointer(go_cast* c) {
  if (!c) return;
  delete fingerPointer;
  fingerPointer = new dr_ut_bmpColored_material_dyDisplaced(&c->dyBody, {0, 0});
  fingerPointer->makeFromFile(go_cast::SC_getFullItemFileName("touchfinger.png"), 83, 0.35f, false);
  fingerPointer->bmp->show();
  c->setDistanceJointFreq(0.6f);
  c->mover.setPatrolArea_forceStep({0, 0});
  if (c->dyBody.body) c->dyBody.body->SetLinearDamping(6.0f);
}

void sc_st_base::fx_fingerTouchMove(go_cast* c) {
  if (!c || !c->dyBody.body || c->dyBody.body->GetType() != b2_dynamicBody) return;
  c->dyBody.body->SetAwake(true);
  c->dyBody.body->ApplyLinearImpulse({-6, -12}, c->dyBody.body->GetWorldCenter(), true);
}

void sc_st_base::storyFinished(bool skipped) {
  // A scene change is only taken while the game runs; a press during a fade is dropped.
  if (finished || G_gaC->state != ga_controller::ST_RUNNING) return;
  // Set before the scene change, so a second press neither reports nor loads again.
  finished = true;
  if (G_boxFlurry) {
    if (chapterId == TUTORIAL_STORY_CHAPTER) G_boxFlurry->flurry_tutorial(chapterId, !skipped, NEXTCHAPTER_WASCLOSED);
    else G_boxFlurry->flurry_storyChapter(chapterId, !skipped, NEXTCHAPTER_WASCLOSED);
  }
  G_gaC->loadScene(G_scC->getBackToSceneName().c_str());
}

bool sc_st_base::doStoryEvent(e_scEvent event) {
  if (event == EV_CONTINUE) {
    if (!chapter) return true;
    // On the last line the story ends first, and the chapter still gets the press.
    if (chapter->getIsLastLine()) storyFinished(false);
    chapter->event_userContinueButton();
    return true;
  }
  if (event == EV_SKIP) {
    storyFinished(true);
    return true;
  }
  return false;
}

bool sc_st_base::endEmptyChapter() {
  if (!chapter || !chapter->isEmpty()) return false;
  storyFinished(true);
  return true;
}

}  // namespace qvt
