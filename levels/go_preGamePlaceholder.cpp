/*
 * Shows a level's chapter name above a play button at the screen centre, and takes both down
 * through springFinish() or, when the object is deleted without it, through release().
 */
#include "levels/go_preGamePlaceholder.h"

#include "framework/goGui_button.h"
#include "framework/la_controller.h"
#include "levels/sc_level.h"
#include "render/dr_controller.h"

namespace qvt {

namespace {
constexpr float BUTTON_Y_FROM_CENTRE = 40, CAPTION_Y_FROM_CENTRE = -60;
}  // namespace

go_preGamePlaceholder::go_preGamePlaceholder(e_levelId level) {
  const vecf2 c = sc_level::SC_screenCentre();
  const int number = ga_levels::SC_getLevelMapDisplayNumber(level);
  caption = goGui_button::SC_guiStringList_bold->addString(
      sc_level::SC_chapterName(level), c + vecf2(0, CAPTION_Y_FROM_CENTRE), {1.2f, 1.2f}, 1, 2);
  caption->startSpringFx(SPRFX_STR_ZOOMIN, 200, 40);
  playButton = sc_level::SC_newButton(EV_PLAY, c + vecf2(0, BUTTON_Y_FROM_CENTRE),
                                      G_langC->getGT(gt_BTN_PREGAMEGUI_PLAY, "__NUMBER__", number), 3, 4, 300);
}

go_preGamePlaceholder::~go_preGamePlaceholder() { release(); }

void go_preGamePlaceholder::preDelete() { release(); }

void go_preGamePlaceholder::springFinish() {
  // The hide spring ends in the button's own deletion, so its pointer is dropped at once; the
  // caption stays until release().
  if (playButton) playButton->startSpringFx(SPRFX_BTN_HIDE_DELETE, 0);
  playButton = nullptr;
  deleteAtFrameEnd();
}

void go_preGamePlaceholder::release() {
  // The button deletes itself (after its spring or with the scene's end).
  playButton = nullptr;
  // preDelete() and the destructor both come here, so the caption is nulled afterwards and a
  // second call finds nothing to delete.
  if (caption && goGui_button::SC_guiStringList_bold) goGui_button::SC_guiStringList_bold->deleteString(caption);
  caption = nullptr;
}

}  // namespace qvt
