// Dialogs over time: growing in, changing the message, closing with and without a background.
#include <gtest/gtest.h>

#include <string>

#include "framework/goGui_button.h"
#include "framework/goGui_dialog.h"
#include "framework/go_controller.h"
#include "framework/ut_springFx.h"
#include "gui_fixture.h"

namespace qvt::test {

// Builds dialogs at one fixed position and text width, starts an effect and steps 16 ms frames
// while reading the dialog's effect, text and background. The effect field is the state the tests
// follow: a message change moves on to following the new height, and a disappearance moves on to
// closing the background. The helper sets the spring presets of the dialog and of its text before
// a test starts an effect. A closing dialog ends by being deleted, so those loops ask the object
// controller whether it still exists before reading it.
class GuiDialog : public GuiFixture {
 protected:
  goGui_dialog* make(int look, int align = gui_stringList::ALIGN_LEFT, e_scEvent close = 0) {
    auto* d = new goGui_dialog(close, {200, 100}, 400, "A message that is long enough to wrap onto two lines", 0,
                               {0.8f, 0.8f}, goGui_button::SC_guiButtonList, goGui_button::SC_guiStringList_normal,
                               look, 20, goGui_dialog::SC_defaultMargin, goGui_dialog::SC_defaultMargin, align);
    d->setSpringFx(ut_springFx::SC_spr_freq15_damp05, ut_springFx::SC_spr_freq15_damp05,
                   ut_springFx::SC_spr_freq22_damp09, ut_springFx::SC_spr_freq22_damp09);
    d->text->setSpringFx(ut_springFx::SC_spr_freq20_damp03, ut_springFx::SC_spr_freq22_damp09);
    return d;
  }
  bool alive(go_base* o) const { return G_goC->doesObjectStillExists(o); }
  // Frames until the effect is over (at most 10 s).
  void runOut(goGui_dialog* d) {
    // The alive check stands before the effect check because the frame just run may have deleted
    // the dialog.
    for (int i = 0; i < 600 && alive(d) && d->effect != SPRFX_NONE; ++i) frame(16);
  }
};

TEST_F(GuiDialog, BoxAroundTheTextWithItsMargins) {
  goGui_dialog* d = make(7);
  const float th = d->text->totalHeight;
  ASSERT_GT(d->text->getNumLines(), 1);
  // Left-aligned text starts at x = 200 and is 400 wide, so the box centre lies at x = 400;
  // vertically it lies half the text height below 100.
  EXPECT_EQ(d->boxRef, vecf2(200 + 200, 100 + th / 2));
  // The margins add 30 on each side and 20 above and below, which gives the width of 460 and the
  // top edge at 80 checked further down.
  EXPECT_EQ(d->boxSize, vecf2(400 + 60, th + 40));
  ASSERT_NE(d->background, nullptr);
  EXPECT_EQ(d->background->halfSize, d->boxSize / 2);
  EXPECT_FLOAT_EQ(d->getTopPos(), 100 - 20);
  EXPECT_FLOAT_EQ(d->getLeftPos(), 200 - 30);
  EXPECT_FLOAT_EQ(d->getWidth(), 460);

  // A right-aligned text spans the same box; a centred one is centred on the position.
  goGui_dialog* right = make(7, gui_stringList::ALIGN_RIGHT);
  EXPECT_EQ(right->boxRef, d->boxRef);
  goGui_dialog* centre = make(goGui_dialog::LOOK_NONE, gui_stringList::ALIGN_CENTER);
  EXPECT_EQ(centre->boxRef, vecf2(200, 100));
  EXPECT_EQ(centre->background, nullptr);
  EXPECT_FLOAT_EQ(centre->getTopPos(), 100 - centre->boxSize.y / 2);  // the text box without background
}

TEST_F(GuiDialog, AppearGrowsTheBackgroundToFullSize) {
  goGui_dialog* d = make(7);
  d->startSpringFx(SPRFX_DLG_APPEAR, 100);
  frame(16);
  EXPECT_EQ(d->background->zoom, vecf2(0, 0));  // still waiting for its delay
  // With the frame before, 13 frames of 16 ms make 208 ms, well past the delay of 100.
  frames(12);
  EXPECT_GT(d->background->zoom.x, 0.f);
  runOut(d);
  EXPECT_EQ(d->effect, SPRFX_NONE);
  EXPECT_EQ(d->background->zoom, vecf2(1, 1));
}

TEST_F(GuiDialog, ChangingTheMessageTwiceShowsOnlyTheLatest) {
  goGui_dialog* d = make(7);
  d->setMessage("First", 1);
  frame(16);
  ASSERT_EQ(d->effect, SPRFX_DLG_CHANGE_MESSAGE);
  // The first change is still running here, so the second call has to replace the waiting text
  // without ending the effect.
  d->setMessage("Second, a longer message that needs more than one line to be shown", 2);
  EXPECT_EQ(d->effect, SPRFX_DLG_CHANGE_MESSAGE);
  int sawFollow = 0;
  for (int i = 0; i < 600 && d->effect != SPRFX_NONE; ++i) {
    frame(16);
    if (d->effect == SPRFX_DLG_FOLLOW_MESSAGE) ++sawFollow;
    // Checked after every frame, since the outdated text could otherwise appear briefly and be
    // gone again by the end.
    EXPECT_NE(d->text->text, "First");
  }
  EXPECT_GT(sawFollow, 0);
  EXPECT_EQ(d->text->text, "Second, a longer message that needs more than one line to be shown");
  EXPECT_EQ(d->value, 2);
  // The background has followed the new height.
  const float h = d->text->totalHeight;
  EXPECT_FLOAT_EQ(d->background->halfSize.y, (h + 40) / 2);
  // The centre moves with the height so that the text keeps its top at y = 100 and the box grows
  // or shrinks downwards.
  EXPECT_FLOAT_EQ(d->background->centre.y, 100 + h / 2);
  EXPECT_EQ(d->text->zoom.y, 1);
}

TEST_F(GuiDialog, DisappearShrinksAndDeletesTheDialogAndItsCloseButton) {
  goGui_dialog* d = make(7, gui_stringList::ALIGN_LEFT, 42);
  goGui_button* close = d->closeButton;
  ASSERT_NE(close, nullptr);
  // This is the bottom right corner of the box: x = 400 + 230 = 630, and y = 120 plus the text
  // height.
  EXPECT_EQ(close->holder.getPos(), d->boxRef + d->boxSize / 2);
  // Shown at once, so that the hide effect and the lost clickability below come from the dialog's
  // disappearance and not from a button that never appeared.
  close->showNoSpring();
  d->startSpringFx(SPRFX_DLG_DISAPPEAR, 0);
  EXPECT_EQ(close->effect, SPRFX_BTN_HIDE);
  EXPECT_FALSE(close->clickable);
  bool closing = false;
  for (int i = 0; i < 600 && alive(d); ++i) {
    frame(16);
    // The frame may have deleted the dialog, so it is checked again before its effect and
    // background are read.
    if (alive(d) && d->effect == SPRFX_DLG_CLOSE_BACKGROUND) {
      closing = true;
      // The close button rides on the background's bottom edge.
      EXPECT_FLOAT_EQ(close->holder.getY(), d->background->centre.y + d->background->halfSize.y);
    }
  }
  EXPECT_TRUE(closing);
  EXPECT_FALSE(alive(d));
  EXPECT_FALSE(alive(close));
}

TEST_F(GuiDialog, WithoutBackgroundItGoesOnTheFirstFrameOfClosing) {
  goGui_dialog* d = make(goGui_dialog::LOOK_NONE);
  d->startSpringFx(SPRFX_DLG_DISAPPEAR, 0);
  int frames18 = 0;
  for (int i = 0; i < 600 && alive(d); ++i) {
    // Sampled before the frame is stepped, while the loop condition still vouches for the dialog;
    // a count of 1 means the next frame after entering this state removed it.
    if (d->effect == SPRFX_DLG_CLOSE_BACKGROUND) ++frames18;
    frame(16);
  }
  EXPECT_FALSE(alive(d));
  EXPECT_EQ(frames18, 1);
}

TEST_F(GuiDialog, WorksWhileTheGameIsPaused) {
  goGui_dialog* d = make(7);
  d->startSpringFx(SPRFX_DLG_APPEAR, 0);
  gc->pauseRequest = 1;  // as a pause menu would
  frames(2);
  // Makes sure the pause has really taken hold while the effect is under way; without it the rest
  // would only repeat the unpaused case.
  ASSERT_EQ(gc->pauseState, 1);
  runOut(d);
  EXPECT_EQ(d->effect, SPRFX_NONE);
  EXPECT_EQ(d->background->zoom, vecf2(1, 1));
}

}  // namespace qvt::test
