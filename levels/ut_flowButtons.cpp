/*
 * Creates up to five corner buttons from fixed layout records and later moves, measures or removes
 * them. The constructor passes one running delay through make(), which staggers the appearance.
 * The buttons belong to the game object controller and can vanish on their own, so the later
 * methods go through alive() before touching one.
 */
#include "levels/ut_flowButtons.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "framework/goGui_button.h"
#include "framework/go_controller.h"
#include "framework/la_controller.h"
#include "levels/go_gameDialog.h"

namespace qvt {

namespace {

struct spec {
  vecf2 offset;
  float half;
  e_gt caption;
  float captionScale;
  int normal, pressed;
};
constexpr spec SHARE{{145, 55}, 50, gt_SHARE, 1.4f, 70, 71};
constexpr spec BACK{{45, 45}, 37, gt_CANCEL, 1.1f, 1, 2};
constexpr spec OPTIONS{{50, 175}, 40, gt_OPTIONS, 1.4f, 1, 2};
constexpr spec ARCHIV{{50, 260}, 40, gt_ARCHIEVEMENTS, 1.4f, 1, 2};
constexpr spec HISCORES{{50, 345}, 40, gt_HIGHSCORES, 1.4f, 1, 2};

// An event of 0 returns before the delay grows, so an absent button leaves no pause. With a start
// delay of 100 and no share button, back starts at 100 and options at 250.
goGui_button* make(const spec& s, e_scEvent event, ut_flowButtons::corner c, int& delayMs) {
  if (event == 0) return nullptr;
  const std::string caption = G_langC ? G_langC->getGT(s.caption) : std::string();
  auto* b = new goGui_button(event, {}, {s.half, s.half}, s.half, caption, {s.captionScale, s.captionScale},
                             goGui_button::SC_guiButtonList, goGui_button::SC_guiStringList_bold);
  b->placeFromCorner(s.offset, c);
  b->setCosmeticStates(s.normal, s.pressed, s.pressed);
  go_gameDialog::SC_setAndStartBtnSpring(b, delayMs);
  delayMs += ut_flowButtons::APPEAR_STEP_MS;
  return b;
}

// The existence test must come before the read of deleted, since b may point to an object already
// gone.
bool alive(goGui_button* b) { return b && G_goC && G_goC->doesObjectStillExists(b) && !b->deleted; }

}  // namespace

ut_flowButtons::ut_flowButtons(int delayMs, e_scEvent backEvent, corner backCorner, e_scEvent shareEvent,
                               corner shareCorner, e_scEvent optionsEvent, corner optionsCorner, e_scEvent archivEvent,
                               corner archivCorner, e_scEvent hiScoresEvent) {
  int d = delayMs;
  share = make(SHARE, shareEvent, shareCorner, d);
  back = make(BACK, backEvent, backCorner, d);
  options = make(OPTIONS, optionsEvent, optionsCorner, d);
  archiv = make(ARCHIV, archivEvent, archivCorner, d);
  // Sharing the corner works because the offsets differ by 85 in y while the two half sizes add up
  // to 80, leaving a gap of 5.
  hiScores = make(HISCORES, hiScoresEvent, archivCorner, d);
}

void ut_flowButtons::moveButton(e_scEvent event, const vecf2& offset) {
  for (goGui_button* b : {back, share, options, archiv})
    if (alive(b) && b->event == event) b->setPos(b->holder.getPos() + offset);
}

float ut_flowButtons::freeHalfWidth(float x) const {
  float free = std::numeric_limits<float>::max();
  // Only x counts, whatever the button's height on the screen. For x = 400, a centre at 50 and a
  // half size of 40 leave 310. The result is negative when x lies within a button's width, and the
  // largest float when there is no button.
  for (goGui_button* b : {back, share, options, archiv, hiScores})
    if (alive(b) && b->quad) free = std::min(free, std::abs(b->quad->centre.x - x) - b->quad->halfSize.x);
  return free;
}

void ut_flowButtons::screenResized() {
  for (goGui_button* b : {back, share, options, archiv, hiScores})
    if (alive(b)) b->screenResized();
}

void ut_flowButtons::springFinish() {
  // Pointers to the members are used so that each member is nulled, which makes a second call do
  // nothing.
  for (goGui_button** b : {&back, &share, &options, &archiv, &hiScores}) {
    if (alive(*b)) (*b)->startSpringFx(SPRFX_BTN_HIDE_DELETE, 0);
    *b = nullptr;
  }
}

}  // namespace qvt
