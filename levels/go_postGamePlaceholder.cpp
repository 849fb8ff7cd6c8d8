/*
 * Shows a plain result screen as lines of text with two buttons, and holds the star rule as two
 * static functions. The constructor adds the strings to the shared bold list and keeps their
 * pointers, and release() gives them back. springFinish lets the buttons animate out and delete
 * themselves, while the texts go with this object.
 */
#include "levels/go_postGamePlaceholder.h"

#include <string>

#include "framework/goGui_button.h"
#include "framework/la_controller.h"
#include "levels/sc_level.h"

namespace qvt {

namespace {
constexpr float LINE_STEP = 44, FIRST_LINE_Y = -150, BUTTONS_Y = 150, BUTTONS_DX = 150;
}  // namespace

int go_postGamePlaceholder::SC_geFinalNumStars(int threeStarsScore, int total) {
  // Integer thirds: with 1000 the third is 333, so a total of 332 gives 0 stars, 333 gives 1, 666
  // and 999 give 2, and 1000 gives 3.
  const int s = threeStarsScore / 3;
  if (total < s) return 0;
  if (total < 2 * s) return 1;
  if (total < threeStarsScore) return 2;
  return 3;
}

int go_postGamePlaceholder::SC_getStarScore(int threeStarsScore, int n) {
  // Three stars are a case of their own because three thirds can fall short: 3 * 333 is 999, not
  // 1000.
  return n >= 3 ? threeStarsScore : n * (threeStarsScore / 3);
}

go_postGamePlaceholder::go_postGamePlaceholder(const result& r) : shown(r) {
  const vecf2 c = sc_level::SC_screenCentre();
  const int number = ga_levels::SC_getLevelMapDisplayNumber(r.level);
  const e_gt captionId = r.won ? gt_POSTGAMEGUI_CAPTION_STARS : gt_POSTGAMEGUI_CAPTION_LOST;
  std::vector<std::string> texts = {G_langC->getGT(captionId, "__NUMBER__", number)};
  // r.stars must be 0 to 3: above that 3 - r.stars is negative and the cast makes it a huge
  // length. Two stars give "**.".
  if (r.won) texts.push_back(std::string(size_t(r.stars), '*') + std::string(size_t(3 - r.stars), '.'));
  texts.push_back(G_langC->getGT(gt_POSTGAMEGUI_SCORELABEL_INGAME) + "  " + std::to_string(r.score));
  texts.push_back(G_langC->getGT(gt_POSTGAMEGUI_SCORELABEL_ENERGY) + "  " + std::to_string(r.bonus));
  texts.push_back(G_langC->getGT(gt_POSTGAMEGUI_SCORELABEL_TOTAL) + "  " + std::to_string(r.score + r.bonus));
  for (size_t i = 0; i < texts.size(); ++i) {
    const float scale = i == 0 ? 1.3f : 1.0f;
    ut_guiString* s = goGui_button::SC_guiStringList_bold->addString(
        texts[i], c + vecf2(0, FIRST_LINE_Y + LINE_STEP * float(i)), {scale, scale}, 1, 2);
    s->startSpringFx(SPRFX_STR_ZOOMIN, 200 + 150 * int(i), 20);
    lines.push_back(s);
  }
  replayButton = sc_level::SC_newButton(EV_REPLAY, c + vecf2(BUTTONS_DX, BUTTONS_Y),
                                        G_langC->getGT(gt_BTN_POSTGAMEGUI_REPEAT), 3, 4, 400);
  backButton = sc_level::SC_newButton(EV_BACK, c + vecf2(-BUTTONS_DX, BUTTONS_Y),
                                      G_langC->getGT(gt_BTN_PREGAMEGUI_BACKTOMAP), 1, 2, 500);
}

go_postGamePlaceholder::~go_postGamePlaceholder() { release(); }

void go_postGamePlaceholder::preDelete() { release(); }

void go_postGamePlaceholder::springFinish() {
  for (goGui_button* b : {replayButton, backButton})
    if (b) b->startSpringFx(SPRFX_BTN_HIDE_DELETE, 0);
  replayButton = backButton = nullptr;
  deleteAtFrameEnd();
}

// Runs from preDelete and from the destructor; clearing the list keeps a string from being deleted
// twice.
void go_postGamePlaceholder::release() {
  replayButton = backButton = nullptr;  // the buttons delete themselves
  if (goGui_button::SC_guiStringList_bold)
    for (ut_guiString* s : lines) goGui_button::SC_guiStringList_bold->deleteString(s);
  lines.clear();
}

}  // namespace qvt
