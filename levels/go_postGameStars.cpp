/*
 * Counts a level's score and bonus up on screen and lets three stars and a bar follow the count.
 * The score object advances by frame time in its prePaint; the stars object reads the shown total
 * in its own prePaint and turns it into a fill share for each star and one for the bar. The score
 * must exist before the stars, which stop updating once it is gone. Stars and bar own their
 * pictures and release them on deletion. Leaving runs through springFinish, which starts the
 * animations and deletes the object after a delay. The sounds are shared by all stars objects
 * through a user count.
 */
#include "levels/go_postGameStars.h"

#include <algorithm>
#include <cmath>

#include "framework/ga_controller.h"
#include "framework/goGui_button.h"
#include "framework/go_controller.h"
#include "framework/gofx_delayedDelete.h"
#include "framework/gofx_springZoom.h"
#include "framework/gui_stringList.h"
#include "framework/ha_bbox.h"
#include "framework/la_controller.h"
#include "framework/sfx_base.h"
#include "framework/sfx_loop.h"
#include "framework/sfx_simple.h"
#include "framework/ut_springFx.h"
#include "framework/go_item_base.h"
#include "levels/dialog_pfx.h"
#include "play/ball_pfx.h"
#include "render/dr_bitmap.h"
#include "render/dr_controller.h"

namespace qvt {

namespace {

constexpr vecf2 ATLAS{1024, 1024};
constexpr vecf2 STAR_FRAME{128, 128}, MARK_FRAME{64, 64};
constexpr vecf2 FULL_AT{0, 512}, EMPTY_AT{128, 512}, MARK_AT{384, 512};
constexpr int LEVEL_FILLING = 105, LEVEL_EMPTY = 106, LEVEL_FULL = 107;
constexpr vecf2 LABEL_SCALE{1.25f, 1.25f}, VALUE_SCALE{1.3f, 1.3f}, TOTAL_SCALE{1.6f, 1.6f};
constexpr float LABEL_X = -360, COLUMN_WIDTH = 400, LABEL_MIN_SHARE = 0.6f;
// The total, in larger digits, stands a little lower than the other rows: clear of the bonus above it.
constexpr float LABEL_Y[3] = {0, 54, 113}, VALUE_Y[3] = {0, 54, 108};
// Has to outlast the leaving zooms, since deletion releases the pictures: the last bar mark starts
// to shrink after 500 ms, which leaves it 1500 ms.
constexpr int STAR_DELETE_MS = 2000;
constexpr int LOOK_BAR_EMPTY = 43, LOOK_BAR_FILLED = 44;

bool alive(go_base* o) { return o && G_goC && G_goC->doesObjectStillExists(o) && !o->deleted; }

dr_bitmap* picture(dy_base& at, int level, const vecf2& frameAt, const vecf2& frame, float scale) {
  if (!dr_controller::SC_systemGame_mat) return nullptr;
  vecf2 uv0, uv1;
  ha_getUvP0UvP1_from_bmpSz_frameSz_frameP0(uv0, uv1, ATLAS, frame, frameAt);
  return new dr_bitmap(at, level, true, frame * scale, dr_controller::SC_systemGame_mat, uv0, uv1);
}

// Accepts null, so the result of picture(), which is null without the material, can be passed
// straight in.
void springZoom(go_base* owner, dr_bitmap_base* b, int delayMs, float from, float to, float hz, float damping) {
  if (!b) return;
  auto* fx = new gofx_bmpSpringNoSpeedLimited_zoom<dr_bitmap_base>(
      owner, b, false, delayMs, from, to, hz, damping, 1, ut_springFx::DEFAULT_MINDIST, ut_springFx::DEFAULT_MINSPEED);
  fx->enableEvenPausedStep();
}

// Takes the pointer by reference and clears it, so release() can run from both preDelete and the
// destructor without deleting a picture twice.
template <typename T>
void deleteBmp(T*& b) {
  if (b && G_drC) G_drC->deleteObject(b);
  b = nullptr;
}

sfx_simple* newSound(const char* name, int volume) {
  auto* s = new sfx_simple(name);
  s->volume = uint8_t(volume);
  return s;
}

}  // namespace

// ---- the score counter ----------------------------------------------------------------------

int go_postGameScore::SC_geFinalNumStars(int threeStarsScore, int total) {
  // The third is rounded down: with 500 it is 166, so 165 gives 0 stars, 166 gives 1, 332 and 499
  // give 2, and 500 gives 3.
  const int s = threeStarsScore / 3;
  if (total < s) return 0;
  if (total < 2 * s) return 1;
  if (total < threeStarsScore) return 2;
  return 3;
}

int go_postGameScore::SC_getStarScore(int threeStarsScore, int n) {
  return n >= 3 ? threeStarsScore : n * (threeStarsScore / 3);
}

go_postGameScore::go_postGameScore(const vecf2& p, int t, float columnOffset, bool best, int score, int bonus,
                                   float labelsLeft)
    : pos(p), valueColumnOffset(columnOffset), threeStarsScore(t), newBest(best), targetScore(std::max(0, score)),
      targetBonus(std::max(0, bonus)) {
  const int final = targetScore + targetBonus;
  // Points per millisecond. Up to FAST_SHARE times the three-star score, the count runs at t
  // points per COUNT_MS; above that the speed follows the total, so even a huge one takes COUNT_MS
  // / FAST_SHARE. The max keeps the speed above zero when t is 0.
  speed = final > FAST_SHARE * float(t) ? float(final) * FAST_SHARE / COUNT_MS : float(std::max(t, 1)) / COUNT_MS;
  const e_gt names[3] = {gt_POSTGAMEGUI_SCORELABEL_INGAME, gt_POSTGAMEGUI_SCORELABEL_ENERGY,
                         gt_POSTGAMEGUI_SCORELABEL_TOTAL};
  gui_stringList* bold = goGui_button::SC_guiStringList_bold;
  gui_stringList* digits = goGui_button::SC_guiStringList_score;
  // Comes before the early return, so the count still runs and finishes when the texts cannot be
  // made; prePaint therefore tests the value strings for null.
  activateCallback(GO_CB_PREPAINT);
  if (!bold || !digits || !G_langC) return;
  // The labels end at the value column's left and share one scale: a label longer than the room
  // left of them (another language) shrinks them all.
  const float labelsRight = pos.x + LABEL_X + COLUMN_WIDTH;
  // In the won dialog pos.x is cx - 75, so the labels end at cx - 35 and, from cx - 370 on, have
  // 335 of room. A label 400 wide brings the shared scale to 1.25 * 335 / 400, about 1.05. The
  // floor applied after the loop is 1.25 * 0.6 = 0.75, and it wins over the fit for very long
  // labels.
  float labelScale = LABEL_SCALE.x;
  for (const e_gt name : names) {
    const float w = bold->computePaintWidth(G_langC->getGT(name), bold->fontScale(LABEL_SCALE).x);
    if (w > labelsRight - labelsLeft) labelScale = std::min(labelScale, LABEL_SCALE.x * (labelsRight - labelsLeft) / w);
  }
  labelScale = std::max(labelScale, LABEL_SCALE.x * LABEL_MIN_SHARE);
  for (int i = 0; i < 3; ++i) {
    labels[i] = bold->addString(G_langC->getGT(names[i]), pos + vecf2(LABEL_X + COLUMN_WIDTH, LABEL_Y[i]),
                                {labelScale, labelScale}, 1, gui_stringList::ALIGN_RIGHT_MIDDLE);
    labels[i]->startSpringFx(SPRFX_STR_ZOOMIN, 100 * i, 15);
    values[i] = digits->addString("0", pos + vecf2(valueColumnOffset, VALUE_Y[i]),
                                  i == 2 ? TOTAL_SCALE : VALUE_SCALE, 1, gui_stringList::ALIGN_RIGHT_MIDDLE);
  }
  if (values[2]) values[2]->startSpringFx(SPRFX_STR_ZOOMIN, 200, 20);
}

go_postGameScore::~go_postGameScore() { releaseTexts(); }

void go_postGameScore::preDelete() { releaseTexts(); }

void go_postGameScore::releaseTexts() {
  for (int i = 0; i < 3; ++i) {
    if (labels[i] && goGui_button::SC_guiStringList_bold) goGui_button::SC_guiStringList_bold->deleteString(labels[i]);
    if (values[i] && goGui_button::SC_guiStringList_score)
      goGui_button::SC_guiStringList_score->deleteString(values[i]);
    labels[i] = values[i] = nullptr;
  }
}

void go_postGameScore::speedFinishShow() {
  // The factor is applied once; without this flag repeated calls would multiply the speed again
  // and again.
  if (spedUp) return;
  spedUp = true;
  speed *= getHiSpeedFactor();
}

void go_postGameScore::prePaint() {
  if (finished || deleted) return;
  const int frameMs = G_gaC->frameMs;
  // Keeps the fraction of a point between frames, or a slow count would stand still: at 0.03
  // points per ms and 16 ms frames, 0.48 is added a frame, giving steps of 0, 0 and 1 with 0.44
  // left over.
  carry += float(frameMs) * speed;
  const int step = int(carry);
  carry -= float(step);
  const int oldScore = shownScore, oldBonus = shownBonus;
  if (elapsedMs > SC_INGAME_STATDELAYMS) shownScore = std::min(targetScore, shownScore + step);
  // The bonus waits for the score and starts in the very frame the score arrives, with the whole
  // step: at 95 of 100 and a step of 10, the score becomes 100 and the bonus 10.
  if (shownScore == targetScore) shownBonus = std::min(targetBonus, shownBonus + step);
  if (oldScore != shownScore && values[0]) values[0]->prepareString(std::to_string(shownScore));
  if (oldBonus != shownBonus && values[1]) values[1]->prepareString(std::to_string(shownBonus));
  if ((oldScore != shownScore || oldBonus != shownBonus) && values[2])
    values[2]->prepareString(std::to_string(getShownTotal()));
  elapsedMs += frameMs;
  if (shownScore == targetScore && shownBonus == targetBonus) finished = true;
}

void go_postGameScore::springFinish() {
  for (int i = 0; i < 3; ++i) {
    if (labels[i]) labels[i]->startSpringFx(SPRFX_STR_ZOOMOUT, 0, 10);
    if (values[i]) values[i]->startSpringFx(SPRFX_STR_ZOOMOUT, 0, 10);
  }
  // Stops the count while the texts zoom out; they are released only when the object is deleted
  // 800 ms later.
  finished = true;
  new gofx_delayedDelete(this, 800);
}

// ---- a star ---------------------------------------------------------------------------------

go_itemPostGameStar::go_itemPostGameStar(int i, const vecf2& pos) : index(i) {
  holder.setPos(pos.x, pos.y);
  empty = picture(holder, LEVEL_EMPTY, EMPTY_AT, STAR_FRAME, SCALE);
  // The empty stars pop up one after the other, at 200, 350 and 500 ms.
  springZoom(this, empty, 200 + 150 * index, 0, 1, 1.5f, 0.4f);
  setFill(0);
}

go_itemPostGameStar::~go_itemPostGameStar() { release(); }

void go_itemPostGameStar::preDelete() { release(); }

void go_itemPostGameStar::release() {
  // The sparkles were given the address of holder, a member of this object, so they are ended
  // before it goes.
  dialog_pfx::finish(&holder);
  deleteBmp(empty);
  deleteBmp(filling);
  deleteBmp(full);
}

// Expects a share that only grows. The return on an unchanged share is what limits the full
// picture, flash and sounds to the one call that first reaches 1; falling back and reaching 1
// again would create a second full picture.
void go_itemPostGameStar::setFill(float f) {
  f = std::clamp(f, 0.0f, 1.0f);
  if (f == fill) return;
  fill = f;
  if (f <= 0) {
    if (filling) filling->hide();
    return;
  }
  if (f < 1) {
    // Made on the first partial share. A star that jumps from 0 to 1 in one frame never gets this
    // picture, so other code tests it for null.
    if (!filling && dr_controller::SC_systemGame_mat) {
      vecf2 uv0, uv1;
      ha_getUvP0UvP1_from_bmpSz_frameSz_frameP0(uv0, uv1, ATLAS, STAR_FRAME, FULL_AT);
      filling = new dr_bitmap_vFill(holder, LEVEL_FILLING, true, STAR_FRAME * SCALE, dr_controller::SC_systemGame_mat,
                                    uv0, uv1, 0);
    }
    if (filling) {
      filling->show();
      filling->setFill(FILL_BOTTOM + (FILL_TOP - FILL_BOTTOM) * f);
    }
    return;
  }
  // The empty star may still be zooming in: hidden, not deleted, under the full one.
  if (empty) empty->hide();
  if (filling) filling->hide();
  full = picture(holder, LEVEL_FULL, FULL_AT, STAR_FRAME, SCALE);
  springZoom(this, full, 0, 0.6f, 1, 3, 0.15f);
  pfx_full();
  // Two sounds together: one at the same pitch for all stars, one rising with the index through 1,
  // 1.25 and 1.5.
  if (go_postGameStars::SC_sfxStar) {
    go_postGameStars::SC_sfxStar->play_pitch(0.8f);
    go_postGameStars::SC_sfxStar->play_pitch(1 + 0.25f * float(index));
  }
}

void go_itemPostGameStar::springFinish(int delayMs) {
  dialog_pfx::finish(&holder);
  // Shrinks from the current zoom, so a star that is still growing does not jump to full size
  // first.
  for (dr_bitmap_base* b : {static_cast<dr_bitmap_base*>(empty), static_cast<dr_bitmap_base*>(filling),
                            static_cast<dr_bitmap_base*>(full)})
    if (b) springZoom(this, b, delayMs, b->zoom, 0, 1.5f, 0.9f);
  new gofx_delayedDelete(this, STAR_DELETE_MS);
}

void go_itemPostGameStar::pfx_full() {
  dialog_pfx::flash({0, 0}, 10, 350, {255, 245, 200, 255}, FULL_FLASH_MS, &holder);
  dialog_pfx::burst({0, 0}, 25, FULL_SPARKLES, 0.45f, 16, {255, 255, 255, 255}, 900, &holder);
}

// ---- the score bar --------------------------------------------------------------------------

go_itemPostGameStarBar::go_itemPostGameStarBar(const vecf2& c, float scale, const int values[3]) : fullScale(scale) {
  holder.setPos(c.x, c.y);
  auto bar = [&](int look) {
    auto* b = new goGui_button(0, c, HALF_SIZE, HALF_SIZE.y, "", {1, 1}, goGui_button::SC_guiButtonList_inGame,
                               goGui_button::SC_guiStringList_bold);
    b->setCosmeticStates(look, look, look);
    b->setBtnSpringFx(1.0f, 0.9f, 1.5f, 0.9f);
    b->startSpringFx(SPRFX_BTN_APPEAR, 200);
    return b;
  };
  emptyBar = bar(LOOK_BAR_EMPTY);
  filled = bar(LOOK_BAR_FILLED);
  for (int i = 0; i < 3; ++i) {
    markValues[i] = values[i];
    // getScoreXPos reads holder and fullScale, so both must be set by now. With a full scale of
    // 1150 and marks at 333, 666 and 1000, they stand at about 29, 58 and 87 percent of the bar's
    // width.
    markHolders[i].setPos(getScoreXPos(float(values[i])), c.y + MARK_BELOW);
    // Half of MARK_SCALE on the 128 frame gives the same size as MARK_SCALE on the 64 frame, so
    // the lit mark replaces this one exactly.
    marks[i] = picture(markHolders[i], LEVEL_FULL, EMPTY_AT, STAR_FRAME, MARK_SCALE * 0.5f);
    springZoom(this, marks[i], 700 + 1000 * i, 0, 1, 1.5f, 0.9f);
    litMarks[i] = picture(markHolders[i], LEVEL_FULL, MARK_AT, MARK_FRAME, MARK_SCALE);
    if (litMarks[i]) litMarks[i]->hide();
  }
  setScoreFill(0);
}

go_itemPostGameStarBar::~go_itemPostGameStarBar() { release(); }

void go_itemPostGameStarBar::preDelete() { release(); }

void go_itemPostGameStarBar::release() {
  dialog_pfx::finish(&holder);
  for (dr_bitmap*& m : marks) deleteBmp(m);
  for (dr_bitmap*& m : litMarks) deleteBmp(m);
}

// Maps 0 to the bar's left end and fullScale to its right end; a scale of 0 puts everything at the
// left end instead of dividing by zero.
float go_itemPostGameStarBar::getScoreXPos(float v) const {
  const float x0 = holder.pos.x - HALF_SIZE.x;
  return x0 + (fullScale > 0 ? v / fullScale : 0) * 2 * HALF_SIZE.x;
}

bool go_itemPostGameStarBar::setScoreFill(float shown) {
  prevFill = fill;
  fill = fullScale > 0 ? std::clamp(shown / fullScale, 0.0f, 1.0f) : 0;
  if (alive(filled)) {
    // The filled part grows from the bar's left end; below its two round ends it is not drawn.
    const float w = std::max(2 * HALF_SIZE.y, fill * 2 * HALF_SIZE.x);
    filled->setWidth(w);
    // The position is the centre, so it moves by half the width to keep the left end in place.
    filled->setPos({holder.pos.x - HALF_SIZE.x + w / 2, holder.pos.y});
    filled->neverInside = true;
    const int look = fill * 2 * HALF_SIZE.x < 2 * HALF_SIZE.y ? LOOK_BAR_EMPTY : LOOK_BAR_FILLED;
    filled->setCosmeticStates(look, look, look);
  }
  for (int i = 0; i < 3; ++i) {
    // lit makes each mark light up once; a big step can light several marks in the same call.
    if (lit[i] || shown < float(markValues[i])) continue;
    lit[i] = true;
    if (marks[i]) marks[i]->hide();
    if (!litMarks[i]) continue;
    litMarks[i]->show();
    springZoom(this, litMarks[i], 0, 0.25f, 1, 3, 0.3f);
  }
  return fill != prevFill;
}

void go_itemPostGameStarBar::springFinish() {
  dialog_pfx::finish(&holder);
  for (goGui_button* b : {filled, emptyBar})
    if (alive(b)) b->startSpringFx(SPRFX_BTN_HIDE_DELETE, 0);
  filled = emptyBar = nullptr;
  for (int i = 0; i < 3; ++i)
    for (dr_bitmap* m : {marks[i], litMarks[i]})
      if (m) springZoom(this, m, 250 * i, m->zoom, 0, 1.5f, 0.9f);
  new gofx_delayedDelete(this, STAR_DELETE_MS);
}

void go_itemPostGameStarBar::pfx_step() {
  // The sparkles are placed relative to holder, so its x is taken off the screen position again.
  const float edge = getScoreXPos(fill * fullScale) - holder.pos.x;
  for (int i = 0; i < STEP_SPARKLES; ++i) {
    const vecf2 at{edge, (ball_pfx::rand01() * 2 - 1) * HALF_SIZE.y * 0.7f};
    // Spraying off the edge, a little ahead of the growing fill.
    const vecf2 speed = ball_pfx::direction() * (0.05f + 0.2f * ball_pfx::rand01()) + vecf2(0.06f, 0);
    dialog_pfx::sparkle(at, speed, 2 + 3 * ball_pfx::rand01(), {255, 236, 170, 255}, 200 + ball_pfx::randMs(300),
                        &holder);
  }
}

// ---- the stars ------------------------------------------------------------------------------

void go_postGameStars::SC_init() {
  if (SC_sfxStar) return;
  SC_sfxStar = newSound("gui/stars_star.ogg", 200);
  SC_sfxBestScore = newSound("gui/stars_bestscore.ogg", 200);
  SC_sfxLoop = new sfx_loop("gui/stars_scoretick.ogg");
  SC_sfxLoop->volume = 70;
}

void go_postGameStars::SC_finish() {
  delete SC_sfxStar;
  delete SC_sfxBestScore;
  delete SC_sfxLoop;
  SC_sfxStar = SC_sfxBestScore = nullptr;
  SC_sfxLoop = nullptr;
}

// Each star covers one span of the score and starts when the one before is full. With s1 = 333, s2
// = 666 and t = 1000, a shown total of 500 gives 1, 167 / 333 or about 0.5, and 0. A span without
// length counts as full, which avoids a division by zero.
void go_postGameStars::SC_starFills(int shown, int s1, int s2, int t, float out[3]) {
  auto part = [](int v, int from, int to) { return to > from ? std::clamp(float(v - from) / float(to - from), 0.f, 1.f) : 1.f; };
  out[0] = part(shown, 0, s1);
  out[1] = shown < s1 ? 0 : part(shown, s1, s2);
  out[2] = shown < s2 ? 0 : part(shown, s2, t);
}

go_postGameStars::go_postGameStars(const vecf2& p, go_postGameScore* s) : score(s), pos(p) {
  // The sounds stay while any stars exist (a restarted level's stars meet the old ones leaving).
  if (SC_users++ == 0) SC_init();
  const vecf2 at[3] = {{p.x - 190, p.y + 8}, {p.x, p.y - 5}, {p.x + 190, p.y + 8}};
  for (int i = 0; i < 3; ++i) stars[i] = new go_itemPostGameStar(i, at[i]);
  const int t = score->threeStarsScore;
  const int marks[3] = {go_postGameScore::SC_getStarScore(t, 1), go_postGameScore::SC_getStarScore(t, 2),
                        go_postGameScore::SC_getStarScore(t, 3)};
  // Leaves room behind the third mark when the total is low: for 1000 the scale is at least 1150,
  // so a total of 600 fills about half the bar, while a total of 1200 becomes the scale itself.
  const float full = float(std::max(score->getFinalTotal(), t + int(float(t) * 0.15f)));
  bar = new go_itemPostGameStarBar({p.x, p.y + 122}, full, marks);
  activateCallback(GO_CB_PREPAINT);
}

go_postGameStars::~go_postGameStars() {
  // Stopped before the user count drops, because the last user deletes the loop sound.
  stopLoop();
  if (--SC_users == 0) SC_finish();
}

void go_postGameStars::stopLoop() {
  if (looping) sfx_base::SC_stop(loop);
  looping = false;
}

void go_postGameStars::prePaint() {
  if (finished || deleted || !alive(score) || G_gaC->state != ga_controller::ST_RUNNING) return;
  const int shown = score->getShownTotal(), final = score->getFinalTotal();
  if (shown < final) {
    if (!looping && score->elapsedMs > go_postGameScore::SC_INGAME_STATDELAYMS && SC_sfxLoop) {
      loop = SC_sfxLoop->start();
      looping = true;
    }
  } else {
    stopLoop();
    // Reached only with the full total shown; the badge pointer keeps the badge and its sound from
    // coming again in later frames.
    if (score->newBest && !badge) {
      badge = new go_itemDiamond(go_itemDiamond::MODE_BEST_SCORE, pos + vecf2(255, 295), "", 450, 1, 106);
      if (SC_sfxBestScore) SC_sfxBestScore->playDelayed(450);
    }
  }
  const int t = score->threeStarsScore;
  float fills[3];
  SC_starFills(shown, go_postGameScore::SC_getStarScore(t, 1), go_postGameScore::SC_getStarScore(t, 2), t, fills);
  for (int i = 0; i < 3; ++i)
    if (stars[i]) stars[i]->setFill(fills[i]);
  // Sparkles come only in frames where the fill has moved.
  if (bar && bar->setScoreFill(float(shown))) bar->pfx_step();
  // Set last, so the final total has already been passed to the stars and the bar when updates
  // stop.
  if (shown >= final && score->finished) finished = true;
}

void go_postGameStars::springFinish() {
  stopLoop();
  finished = true;
  for (int i = 0; i < 3; ++i)
    if (alive(stars[i])) stars[i]->springFinish(100 * i);
  if (alive(bar)) bar->springFinish();
  if (alive(badge)) badge->springFinish(0);
  stars[0] = stars[1] = stars[2] = nullptr;
  bar = nullptr;
  badge = nullptr;
  // Until then this object still counts as a user of the shared sounds, so they are not deleted
  // while its stars are leaving.
  new gofx_delayedDelete(this, STAR_DELETE_MS);
}

}  // namespace qvt
