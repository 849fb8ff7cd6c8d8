/*
 * Stages the bookshop scene, where the hero and she walk along drawn routes, books float, and each
 * walker is in turn blown towards a floating book picture. Two step counters, heroStep and
 * sheStep, drive it: prePaint moves the actors, then runs a counter's current case once its walker
 * stands still, and a negative counter is idle. Chapter events set the counters again for later
 * walks. The Continue button is switched off before a walk and comes back when the walk, or the
 * pair of walks, is over.
 */
#include "story/sc_st01_bookshop.h"

#include <cstdlib>

#include "framework/ga_controller.h"
#include "framework/ma_math.h"
#include "framework/music_controller.h"
#include "framework/ps_container.h"
#include "framework/ps_controller.h"
#include "framework/sfx_simple.h"
#include "framework/ut_fnTable.h"
#include "levels/sc_level.h"
#include "platform/log.h"
#include "render/dr_bitmap.h"
#include "render/dr_controller.h"
#include "render/dr_ut_bmpColored_material.h"
#include "story/go_blowBmp.h"
#include "story/go_cast.h"
#include "story/go_storyChapter.h"

namespace qvt {

namespace {
constexpr int FIRST_CHAPTER = 1, LAST_CHAPTER = 26;
constexpr float DEFAULT_BASE_Y = 460;
// The boxes' first text this far below the view's top; the heads of the shopkeeper and of the
// walkers this far above the base row.
constexpr float BOXES_BELOW_VIEW_TOP = 40, HEADS_ABOVE_BASE = 195;
// Where the glowing book lies on the reading desk.
constexpr vecf2 BOOK_ON_DESK{450, 400};
constexpr ut_color DARK_BOOK{95, 90, 110, 255};
int rnd(int n) { return n > 0 ? int(lrand48() % n) : 0; }
int now() { return G_gaC->gameMs; }

void blowSounds() {
  if (sfx_simple* s = sc_level::SC_sfx_spendDianmond) {
    s->playDelayed_pitch(0, 0.5f);
    s->playDelayed_pitch(300, 2);
    s->playDelayed_pitch(600, 0.5f);
    s->playDelayed_pitch(800, 0.5f);
  }
}
}  // namespace

// The actors and the dialogs' gui started here are ended by the destructor in reverse order; a
// further start call needs its counterpart there.
sc_st01_bookshop::sc_st01_bookshop() {
  chapterId = SC_takeChapterId(FIRST_CHAPTER);
  baseY = SC_takeBaseY(DEFAULT_BASE_Y);
  ut_story_actor::SC_startBookShop(actors);
  go_storyChapter::SC_createHeroDialogsGui();
}

sc_st01_bookshop::~sc_st01_bookshop() {
  delete magicRing;
  go_storyChapter::SC_deleteHeroDialogsGui();
  ut_story_actor::SC_finishBookShop(actors);
  if (G_drC) G_drC->resetColClear();
}

void sc_st01_bookshop::makeBackground() {
  // No blended copy over the walkers: the bundle's picture is opaque everywhere, and its copy
  // (drawn above the walkers' level) would hide them.
  G_drC->createBackBitmap(dr_backBmp::BMP_FILLSCREEN, "img/story/bookshop_back.png", false);
  G_drC->setColClear(ut_color::fromPacked(0xff003300));
  if (chapterId == LAST_CHAPTER) {
    // Back home the book lies on its desk, its glow gone out.
    actors[4].pos.setPos(BOOK_ON_DESK);
    if (actors[4].bmp) actors[4].bmp->color = DARK_BOOK;
    actors[4].show();
  }
  // The book is only placed here; hero step 20 shows it. The same step lifts actor 3 from level 14
  // to 83 and ties it to the hero.
  if (chapterId == FIRST_CHAPTER) {
    actors[4].pos.setPos(BOOK_ON_DESK);
    actors[3].pos.setPos({605, 65});
    actors[3].changeDrawLevel(14);
    actors[3].show();
  }
}

void sc_st01_bookshop::sceneStart() {
  srand48(long(now()));
  svg.load(PATH_FILE);
  createSkipButton();
  // The last chapter uses the steps from 100 up, so one switch serves both openings without mixing
  // them.
  heroStep = chapterId == LAST_CHAPTER ? 100 : 0;
  chapter = new go_storyChapter(la_controller::e_chapterType_story, chapterId, baseY);
  // Everyone stands on the shop's floor: the boxes speak from above their heads.
  chapter->setDialogRowAtTop(BOXES_BELOW_VIEW_TOP, baseY - HEADS_ABOVE_BASE);
  heroPath = svg.route(0, HERO_SEGMENTS);
  chapter->disableContinueButton();
  if (G_musicC) G_musicC->playSong(music_controller::SONG_STORY_II);
  // Route 1 is only tested here and not kept: shePath is filled at hero step 28 or by event 196.
  if (!heroPath || !svg.route(1, SHE_SEGMENTS)) walkersSkip();
}

// Without routes the walkers stand at the desk and the chapter begins at once.
void sc_st01_bookshop::walkersSkip() {
  eng::log("bookshop: the walk paths are missing, the walkers skip their walk");
  // Minus one idles both counters, so the step that would open the chapter never comes and this
  // method has to open it.
  heroStep = sheStep = -1;
  actors[0].pos.setPos({560, 470});
  actors[1].pos.setPos({500, 474});
  actors[0].show();
  actors[1].show();
  chapter->showStart();
  chapter->enableContinueButton();
}

// The two walkers are the hero and she; the other sprites are what they carry and read.
void sc_st01_bookshop::layoutScene(gui_layoutParts& parts) const {
  sc_st_base::layoutScene(parts);
  for (int i = 0; i < ut_story_actor::NUM_ACTORS; ++i)
    parts.newOwner(i == 0 ? SC_figureName(go_cast::HERO) : i == 1 ? SC_figureName(go_cast::SHE) : "prop").add(actors[i].bmp);
  if (magicRing) parts.newOwner("prop").add(magicRing->bmp);
}

void sc_st01_bookshop::preSceneEnd() {
  G_drC->deleteBackBitmap();
  svg.shapes.clear();
  // Both pointers came from svg, whose shapes have just been cleared.
  heroPath = shePath = nullptr;
  bookClock = -1;
  delete magicRing;
  magicRing = nullptr;
}

// Events that doStoryEvent does not take only set a counter or the book's clock; the acting starts
// from prePaint. 149 and 150 resume a route where its walker stopped, 196 takes her route from its
// start, and 197 begins the ring.
void sc_st01_bookshop::doEvent(e_scEvent event, int value, void* sender) {
  if (doStoryEvent(event)) return;
  switch (event) {
    case 148: bookClock = 0; break;
    case 149:
      sheStep = 8;
      if (chapter) chapter->disableContinueButton();
      break;
    case 150:
      heroStep = 29;
      if (chapter) chapter->disableContinueButton();
      break;
    case 196:
      shePath = svg.route(1, SHE_SEGMENTS);
      sheStep = 100;
      if (chapter) chapter->disableContinueButton();
      break;
    case 197: heroStep = 104; break;
    default: eng::log("st01_bookshop: no act for scene event %d", event); break;
  }
  // A walk without its route is skipped: the button comes back at once.
  if ((event == 149 || event == 196) && !shePath && !svg.route(1, SHE_SEGMENTS)) {
    sheStep = -1;
    if (chapter) chapter->enableContinueButton();
  }
  if (event == 150 && !heroPath) {
    heroStep = -1;
    if (chapter) chapter->enableContinueButton();
  }
}

void sc_st01_bookshop::prePaint() {
  if (!chapter || G_gaC->state != ga_controller::ST_RUNNING) return;
  if (endEmptyChapter()) return;
  // Actors move before the counters are looked at, so a walk that ends in this frame is followed
  // up at once. heroSteps runs before sheSteps, so she sets off in the same frame in which hero
  // step 28 puts sheStep at 0.
  for (ut_story_actor& a : actors) a.step(G_gaC->frameMs);
  heroSteps();
  sheSteps();
  pfx_magicBookStep();
}

// Returns the first float of segment k, or null if n segments from there overrun the path. A
// segment adds three points of two floats and shares its start with the end of the one before,
// hence the 6: segment 9 starts at float 54 and ends at floats 60 and 61.
const float* sc_st01_bookshop::route(const ut_svgPath* p, int k, int n) {
  if (!p || k < 0 || k + n > p->numSegments()) {
    eng::log("bookshop: a walk from segment %d over %d segments is beyond the route", k, n);
    return nullptr;
  }
  return p->points.data() + 6 * k;
}

void sc_st01_bookshop::chain(ut_story_actor& a, const ut_svgPath* p, int k, int n, float speed, float freq,
                             float damp) {
  // Without a route the walker gets no move and still stands, so its counter goes on to the next
  // step instead of waiting for ever.
  if (const float* pts = route(p, k, n)) a.setMultiSplineSpringMove(n, pts, freq, damp, 1, speed, 0.005f, 0.05f);
}

// Starts the sway at the prop's own place with an area of zero, which floatUpDone then widens. The
// one propMover serves both walkers, so their floating steps must not overlap.
void sc_st01_bookshop::floatUp(ut_story_actor& a) {
  propMover.setBasePos(a.pos.getPos());
  propMover.setPatrolSpeed(14);
  propMover.forceUpdateKineSpeeds();
  propMover.setPatrolArea_forceStep({0, 0});
}

// Call once a frame until it gives true. The area grows by growth per millisecond and is capped at
// exactly 10, so the last test is sure to hold; with 0.006 that takes about 1670 ms.
bool sc_st01_bookshop::floatUpDone(float growth) {
  propMover.step(G_gaC->frameMs);
  const float area = std::min(propMover.getPatrolAreaX() + growth * G_gaC->frameMs, 10.0f);
  propMover.setPatrolArea({area, area});
  return area >= 10.0f;
}

// The blow receives the address of actor 6's position, so callers place actor 6 first and go on
// moving it in the step that follows.
void sc_st01_bookshop::blowWalker(ut_story_actor& walker, const char* picture) {
  auto* blow = new go_blowBmp;
  blow->startBlow(picture, 0.775f, 4000, walker.pos.getPos(), walker.bmp, &actors[6].pos);
  blowSounds();
}

// Segment numbers are the route file's own: each walk starts where the one before ended.
void sc_st01_bookshop::heroSteps() {
  ut_story_actor& w = actors[0];
  // A step sets off a move and names the case to run when it ends: step 0 starts five segments and
  // sets 3, and case 3 waits until the hero stands. Timed steps such as 38 do not move him, so
  // they run every frame.
  if (heroStep < 0 || w.isMoving()) return;
  switch (heroStep) {
    case 0:
      G_gaC->setHiSpeedMode();
      w.show();
      w.flipHorizontal();
      chain(w, heroPath, 0, 5, 0.000375f);
      actors[2].show();
      actors[2].flipHorizontal();
      actors[2].linkToDy(&w.pos, {-30, 22});
      heroStep = 3;
      break;
    case 3:
      chain(w, heroPath, 5, 4, 0.00075f);
      heroStep = 9;
      break;
    case 9:
      w.flipHorizontal();
      chain(w, heroPath, 9, 4, 0.00075f);
      actors[2].unlinkFromDy();
      actors[2].hide();
      heroStep = 14;
      break;
    case 14:
      w.flipHorizontal();
      chain(w, heroPath, 13, 2, 0.0009f);
      heroStep = 16;
      break;
    case 16:
      w.flipHorizontal();
      chain(w, heroPath, 15, 6, 0.00075f);
      pfx_magicBookStart(actors[4].pos.getPos(), 450, 0.02f);
      heroStep = 20;
      break;
    case 20:
      actors[3].changeDrawLevel(83);
      actors[3].linkToDy(&w.pos, {30, 22});
      chain(w, heroPath, 21, 4, 0.00075f);
      actors[4].show();
      heroStep = 24;
      break;
    case 24:
      chain(w, heroPath, 25, 4, 0.000825f);
      heroStep = 28;
      break;
    case 28:
      w.flipHorizontal();
      actors[3].flipHorizontal();
      // Both pictures have flipped, so the offset is mirrored from 30 to -30 before the link is
      // dropped.
      actors[3].setLinkedDyDisp({-30, 22});
      actors[3].unlinkFromDy();
      shePath = svg.route(1, SHE_SEGMENTS);
      sheStep = 0;
      // Ends the mode set in step 0. The other two stretches that set it, from hero step 29 and
      // she step 9, also unset it in their last step.
      G_gaC->unsetHiSpeedMode();
      heroStep = -1;
      break;
    // Resumes at segment 29, where step 24 left the hero (25 + 4). With step 32 the route has to
    // hold at least 38 segments (34 + 4).
    case 29:
      chain(w, heroPath, 29, 5, 0.000375f);
      G_gaC->setHiSpeedMode();
      heroStep = 32;
      break;
    case 32:
      actors[4].linkToDy(&w.pos, {-30, 22});
      chain(w, heroPath, 34, 4, 0.000375f);
      heroStep = 36;
      break;
    case 36:
      actors[4].unlinkFromDy();
      floatUp(actors[4]);
      bookClock = 0;
      heroStep = 37;
      break;
    case 37:
      if (floatUpDone(0.006f)) {
        propMover.springMoveToPos({500, 150}, 1.8f, 0.95f, 0.0004f);
        timer = 0;
        heroStep = 38;
      }
      actors[4].pos.setPos(propMover.getPos());
      break;
    case 38:
    case 39: {
      // Step 38 widens the sway from 10 to 60 in about 1670 ms, well before its 2500 ms are up.
      // Step 39 then shrinks it by a share per frame, 0.16% for 16 ms, so about 42 is left after
      // 3600 ms.
      timer += G_gaC->frameMs;
      propMover.step(G_gaC->frameMs);
      const float area = heroStep == 38 ? std::min(propMover.getPatrolAreaX() + 0.03f * G_gaC->frameMs, 60.0f)
                                        : propMover.getPatrolAreaX() * (1 - 0.0001f * G_gaC->frameMs);
      propMover.setPatrolArea({area, area});
      actors[6].pos.setPos(propMover.getPos());
      actors[4].pos.setPos(propMover.getPos());
      if (heroStep == 38 && timer > 2500) {
        actors[4].hide();
        actors[6].pos.setPos(actors[4].pos.getPos() - vecf2{5, 0});
        actors[6].flipHorizontal();
        actors[6].show();
        blowWalker(w, "hero_flipped.png");
        timer = 0;
        heroStep = 39;
      } else if (heroStep == 39 && timer > 3600) {
        actors[6].hide();
        actors[4].pos.setPos(actors[6].pos.getPos());
        actors[4].show();
        // Each control point repeats an end point, so the book flies back to the desk in a
        // straight line.
        actors[4].setSplineSpringMove(actors[4].pos.getPos(), actors[4].pos.getPos(), BOOK_ON_DESK, BOOK_ON_DESK, 2,
                                      0.7f, 1, 0.003f, 0.005f, 0.05f);
        G_gaC->unsetHiSpeedMode();
        chapter->enableContinueButton();
        bookClock = -1;
        heroStep = -1;
      }
      break;
    }
    case 100:
      w.show();
      w.flipHorizontal();
      chain(w, heroPath, 0, 2, 0.000375f, 0.6f);
      heroStep = 102;
      break;
    case 102: {
      const vecf2 p = w.pos.getPos();
      w.setSplineSpringMove(p, p, p + vecf2{-40, -50}, p + vecf2{-40, -50}, 0.5f, 0.9f, 1, 0.03f, 0.05f, 0.005f);
      chapter->showStart();
      chapter->enableContinueButton();
      heroStep = -1;
      break;
    }
    // The enemy may be absent; then no ring is made, but the timed steps still run and give the
    // button back. Deleting first keeps a repeated event 197 from leaking the earlier ring.
    case 104: {
      chapter->disableContinueButton();
      go_cast* en = chapter->getPersonage(go_cast::ENEMY);
      go_cast* sh = chapter->getPersonage(go_cast::SHE);
      if (en) {
        if (sh) en->forcePos_bigMove(sh->getBodyPos());
        en->mover.setPatrolArea_forceStep({0, 0});
        delete magicRing;
        magicRing = new dr_ut_bmpColored_material_dyDisplaced(&en->dyDisplay, {50, -180});
        magicRing->makeFromFile(go_cast::SC_getFullItemFileName("magicring.png"), 82, 0.5f, false);
        magicRing->bmp->color.a = 0;
        magicRing->bmp->show();
      }
      timer = 0;
      heroStep = 105;
      break;
    }
    case 105:
      timer += G_gaC->frameMs;
      // Fades the ring in over 2550 ms: a timer of 1280 gives alpha 128. The cap matters, since
      // 256 would wrap to 0 in a byte and the ring would vanish just as it is complete.
      if (magicRing) magicRing->bmp->color.a = uint8_t(std::min(255, timer / 10));
      if (timer / 10 >= 255) {
        if (go_cast* en = chapter->getPersonage(go_cast::ENEMY)) {
          const vecf2 p = en->getBodyPos();
          en->splineSpringMove(p, p, p + vecf2{640, 0}, p + vecf2{640, 0}, 1, 0.95f, 1, 0.0001f);
        }
        chapter->forceNextLineShow();
        timer = 0;
        heroStep = 106;
      }
      break;
    case 106:
      timer += G_gaC->frameMs;
      if (timer > 2000) {
        chapter->enableContinueButton();
        heroStep = -1;
      }
      break;
    default: heroStep = -1; break;
  }
}

// Works like heroSteps, for actor 1. Both share timer as well as propMover, so a timed step here
// must not run beside one of the hero's.
void sc_st01_bookshop::sheSteps() {
  ut_story_actor& w = actors[1];
  if (sheStep < 0 || w.isMoving()) return;
  switch (sheStep) {
    case 0:
      w.show();
      chain(w, shePath, 0, 7, 0.0003375f, 1.5f, 1.05f);
      pfx_magicBookStart(w.pos.getPos() + vecf2{100, 0}, 450, 0.05f);
      sheStep = 7;
      break;
    case 7:
      // This opens the chapter after the first walk in. Step 107 only returns the button, because
      // hero step 102 is what opens the last chapter.
      chapter->enableContinueButton();
      chapter->showStart();
      sheStep = -1;
      break;
    case 8:
      chain(w, shePath, 7, 2, 0.000975f);
      sheStep = 9;
      break;
    case 9:
      G_gaC->setHiSpeedMode();
      if (const float* p = route(shePath, 9, 1)) {
        w.setSplineSpringMove(p, 1, 0.85f, 1, 0.0025f, 0.005f, 0.05f);
        // The end of segment 9 plus the offset with which step 10 links the book to her: it
        // arrives where the link will hold it, so there is no jump.
        const vecf2 end{p[6] + 20, p[7] + 17};
        actors[4].setSplineSpringMove(actors[4].pos.getPos(), actors[4].pos.getPos(), end, end, 2.5f, 0.8f, 1, 0.003f,
                                      0.005f, 0.05f);
      }
      sheStep = 10;
      break;
    case 10:
      chain(w, shePath, 10, 2, 0.000525f);
      actors[4].linkToDy(&w.pos, {20, 17});
      sheStep = 12;
      break;
    case 12:
      actors[4].unlinkFromDy();
      actors[4].hide();
      actors[6].pos.setPos(w.pos.getPos() + vecf2{0, 22});
      actors[6].show();
      floatUp(actors[6]);
      sheStep = 13;
      break;
    case 13:
      if (floatUpDone(0.006f)) {
        propMover.springMoveToPos({500, 172}, 1.1f, 0.95f, 0.0005f);
        const vecf2 p = actors[3].pos.getPos();
        actors[3].setSplineSpringMove(p, p, p + vecf2{0, 120}, p + vecf2{0, 120}, 1.5f, 0.95f, 1, 0.002f, 0.005f, 0.05f);
        timer = 0;
        sheStep = 14;
      }
      actors[6].pos.setPos(propMover.getPos());
      // Actor 4 is hidden but must keep following, because pfx_magicBookStep takes its position
      // for the sparks.
      actors[4].pos.setPos(propMover.getPos());
      break;
    case 14:
    case 15: {
      timer += G_gaC->frameMs;
      propMover.step(G_gaC->frameMs);
      const float area = sheStep == 14 ? std::min(propMover.getPatrolAreaX() + 0.03f * G_gaC->frameMs, 60.0f)
                                       : propMover.getPatrolAreaX() * (1 - 0.0001f * G_gaC->frameMs);
      propMover.setPatrolArea({area, area});
      actors[6].pos.setPos(propMover.getPos());
      actors[4].pos.setPos(propMover.getPos());
      if (sheStep == 14 && timer > 2500) {
        blowWalker(w, "she.png");
        timer = 0;
        sheStep = 15;
      } else if (sheStep == 15 && timer > 3600) {
        // Back to the level from makeBackground, undoing hero step 20.
        actors[3].changeDrawLevel(14);
        actors[6].hide();
        // The book that took her falls back onto its desk, where the others find it warm.
        actors[4].pos.setPos(actors[6].pos.getPos());
        actors[4].show();
        actors[4].setSplineSpringMove(actors[4].pos.getPos(), actors[4].pos.getPos(), BOOK_ON_DESK, BOOK_ON_DESK, 2,
                                      0.7f, 1, 0.003f, 0.005f, 0.05f);
        G_gaC->unsetHiSpeedMode();
        chapter->enableContinueButton();
        bookClock = -1;
        sheStep = -1;
      }
      break;
    }
    case 100:
      w.show();
      chain(w, shePath, 0, 7, 0.0003f, 1.5f, 1.05f);
      sheStep = 107;
      break;
    case 107:
      chapter->enableContinueButton();
      sheStep = -1;
      break;
    default: sheStep = -1; break;
  }
}

// Throws out 3 * n particles at once, 1350 for the 450 used here. Each is described through static
// fields that must be set before addParticle. Lives last 5000 to 7499 ms, and the zoom reaches
// zero just at the end, so particles shrink away instead of popping out.
void sc_st01_bookshop::pfx_magicBookStart(const vecf2& pos, int n, float speed) {
  if (sfx_simple* s = sc_level::SC_sfx_spendDianmond) s->play_pitch(0.5f);
  if (sfx_simple* s = sc_level::SC_sfx_noEnergy) s->playDelayed_pitch(300, 0.5f);
  if (!G_psC) return;
  for (int i = 0; i < 3 * n; ++i) {
    ps_particle::SC_nP_optSet = PS_OPT_COLORRAMP | PS_OPT_SPEED | PS_OPT_ZOOM;
    ps_opt_base::SC_nP_uvType = 16;
    ps_opt_base::SC_nP_halfSize = 1;
    ps_opt_base::SC_nP_dy = nullptr;
    ps_opt_base::SC_nP_callBack = nullptr;
    ps_opt_base::SC_nP_position = pos + ut_fnTable::SC_getRandomRadial_step() * 30.0f;
    ps_opt_speed::SC_nP_speed = ut_fnTable::SC_getRandomRadialArea_step() * speed;
    const int d = now() + 5000 + rnd(2500);
    ps_opt_base::SC_nP_delete_or_callBack_atMs = d;
    ut_color c = ut_color::fromPacked(0xff9955ff);
    c.addTurbulence(0.4f);
    ut_color from = c;
    from.a = 0;
    // Colour ramps begin at zero alpha up to 2 s apart, so the cloud lights up gradually.
    const int start = now() + rnd(2000);
    ps_particle::SC_setColorRamp(from, ut_color::fromPacked(0xff9955ff), start, start + rnd(800));
    ps_particle::SC_setZoomRamp({6, 6}, {0, 0}, now() + rnd(600), d);
    G_psC->topAdd->addParticle();
  }
}

// Gives off at most one spark a frame while bookClock is not negative. The chance rises over 7000
// ms and is then halved by the rnd(2) test: at 1400 ms b is 0.2, so about one frame in ten sparks;
// past 7000 ms it is every second frame on average.
void sc_st01_bookshop::pfx_magicBookStep() {
  if (bookClock < 0 || !G_psC) return;
  bookClock += G_gaC->frameMs;
  const float b = bookClock / 7000.0f, b1 = std::min(b, 1.0f);
  if (b <= 1 && float(drand48()) >= b) return;
  if (rnd(2) != 0) return;
  ps_particle::SC_nP_optSet = PS_OPT_COLORRAMP | PS_OPT_SPEED | PS_OPT_NOISE | PS_OPT_ZOOM;
  ps_opt_base::SC_nP_uvType = 14;
  ps_opt_base::SC_nP_halfSize = 1;
  ps_opt_base::SC_nP_dy = nullptr;
  ps_opt_base::SC_nP_callBack = nullptr;
  const int d = now() + 4500 + rnd(400);
  ps_opt_base::SC_nP_delete_or_callBack_atMs = d;
  // The starting zoom lies between 1 and 2.5 at first, and between 1 and 4.5 once b1 has reached
  // 1.
  const float z = 1 + float(drand48()) * (2 * b1 + 1.5f);
  ps_particle::SC_setZoomRamp({z, z}, {0, 0}, d - 1500, d);
  ps_opt_speed::SC_nP_speed = {0, ma_randomFloat(-0.05f * b1, 0)};
  ut_color c{255, 255, 255, 255};
  c.addTurbulence(0.9f);
  ut_color to = c;
  to.a = 0;
  ps_particle::SC_setColorRamp(c, to, d - 1350, d);
  ps_opt_noise::SC_nP_functionTable = ut_fnTables + ut_fnTable::SIN * UT_FNTABLE_SIZE;
  ps_opt_noise::SC_nP_functionIncr = {12000, 12000};
  ps_opt_noise::SC_nP_functionPos = {uint32_t(lrand48()), uint32_t(lrand48())};
  ps_opt_noise::SC_nP_scale = vecf2{1, 1} * (10 + 20 * b1);
  // The noise adds its own offset to the particle, so its starting value is subtracted here to let
  // the spark appear around the book. That is why the position is set after the noise fields.
  ps_opt_base::SC_nP_position =
      actors[4].pos.getPos() + ut_fnTable::SC_getRandomRadialArea_step() * 25.0f - *ps_opt_noise::SC_getNP_noiseCoords();
  G_psC->topAdd->addParticle();
}

}  // namespace qvt
