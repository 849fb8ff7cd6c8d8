// Buttons on real touches: what counts as a click, looks while pressed, silent buttons, radio
// groups, a lost release; and the caption bounce that resizes a button.
#include <gtest/gtest.h>

#include <string>

#include "framework/goGui_button.h"
#include "framework/gen_mouse_controller.h"
#include "framework/ut_springFx.h"
#include "gui_fixture.h"

namespace qvt::test {

namespace {

constexpr vecf2 CENTRE{400, 300}, HALF{80, 30};
constexpr vecf2 INSIDE{420, 310}, OUTSIDE{700, 500};
constexpr int LOOK_NORMAL = 3, LOOK_PRESSED = 4, LOOK_SELECTED = 11;

}  // namespace

class GuiButtons : public HeadlessGui {
 protected:
  goGui_button* make(e_scEvent ev, const vecf2& centre = CENTRE) {
    auto* b = new goGui_button(ev, centre, HALF, 20, "Press", {1, 1}, goGui_button::SC_guiButtonList,
                               goGui_button::SC_guiStringList_bold);
    b->setCosmeticStates(LOOK_NORMAL, LOOK_PRESSED, LOOK_SELECTED);
    b->showNoSpring();
    frames(1);  // presses count only after the button was shown
    return b;
  }
  void tap(const vecf2& at) {
    down(at);
    frames(1);
    up(at);
    frames(1);
  }
};

TEST_F(GuiButtons, ClickOnlyForPressAndReleaseInside) {
  struct Step {
    enum Kind { Down, Move, Up } kind;
    vecf2 at;
    int lookAfter;
  };
  struct Case {
    const char* name;
    std::vector<Step> steps;
    int clicks;
  };
  const Case cases[] = {
      {"press in, release in", {{Step::Down, INSIDE, LOOK_PRESSED}, {Step::Up, INSIDE, LOOK_NORMAL}}, 1},
      {"press in, release out",
       {{Step::Down, INSIDE, LOOK_PRESSED}, {Step::Move, OUTSIDE, LOOK_NORMAL}, {Step::Up, OUTSIDE, LOOK_NORMAL}},
       0},
      {"press out, release in",
       {{Step::Down, OUTSIDE, LOOK_NORMAL}, {Step::Move, INSIDE, LOOK_NORMAL}, {Step::Up, INSIDE, LOOK_NORMAL}},
       0},
      {"drag out and back",
       {{Step::Down, INSIDE, LOOK_PRESSED},
        {Step::Move, OUTSIDE, LOOK_NORMAL},
        {Step::Move, INSIDE, LOOK_PRESSED},
        {Step::Up, INSIDE, LOOK_NORMAL}},
       1},
  };
  goGui_button* b = make(7);
  b->value = 12;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    scene()->events.clear();
    for (const Step& s : c.steps) {
      if (s.kind == Step::Down) down(s.at);
      else if (s.kind == Step::Move) move(s.at);
      else up(s.at);
      frames(1);
      EXPECT_EQ(b->quad->look, s.lookAfter);
    }
    frames(6);  // no late click from the lost-release path either
    ASSERT_EQ(int(scene()->events.size()), c.clicks);
    if (c.clicks) {
      EXPECT_EQ(scene()->events[0], std::make_pair(7, 12));
    }
  }
}

TEST_F(GuiButtons, SilentButtonsAndButtonsNotShownPostNothing) {
  goGui_button* silent = make(0);
  tap(INSIDE);
  EXPECT_TRUE(scene()->events.empty());
  EXPECT_EQ(silent->quad->look, LOOK_NORMAL);
  silent->startSpringFx(SPRFX_BTN_DISABLE, 0);
  goGui_button* disabled = make(8, {400, 500});
  disabled->startSpringFx(SPRFX_BTN_DISABLE, 0);
  tap({400, 500});
  EXPECT_TRUE(scene()->events.empty());
  // An appearing button becomes clickable once its effect has started.
  disabled->setBtnSpringFx(ut_springFx::SC_spr_freq15_damp05, ut_springFx::SC_spr_freq15_damp05,
                           ut_springFx::SC_spr_freq22_damp09, ut_springFx::SC_spr_freq22_damp09);
  disabled->startSpringFx(SPRFX_BTN_APPEAR, 0);
  frames(2);
  EXPECT_TRUE(disabled->clickable);
  tap({400, 500});
  EXPECT_EQ(scene()->events.size(), 1u);
}

TEST_F(GuiButtons, RadioGroupSelectsTheClickedMember) {
  ut_btnGroup group;
  goGui_button* a = make(0, {200, 300});
  goGui_button* b = make(5, {400, 300});
  goGui_button* c = make(6, {600, 300});
  for (goGui_button* m : {a, b, c}) m->setBtnGroup(&group);
  tap({400, 300});
  EXPECT_EQ(group.selected, b);
  EXPECT_EQ(a->quad->look, LOOK_NORMAL);
  EXPECT_EQ(b->quad->look, LOOK_SELECTED);
  EXPECT_EQ(c->quad->look, LOOK_NORMAL);
  // A silent member is selected like any other.
  tap({200, 300});
  EXPECT_EQ(group.getState(a), ut_btnGroup::GROUP_SELECTED);
  EXPECT_EQ(a->quad->look, LOOK_SELECTED);
  EXPECT_EQ(b->quad->look, LOOK_NORMAL);
  EXPECT_EQ(scene()->events.size(), 1u);
  // A deleted member leaves its group.
  a->deleteAtFrameEnd();
  frames(1);
  EXPECT_EQ(group.buttons.size(), 2u);
  EXPECT_EQ(group.selected, nullptr);
}

TEST_F(GuiButtons, APressWhoseReleaseNeverCameClicksOnTheFourthUpFrame) {
  goGui_button* b = make(9);
  down(INSIDE);
  frames(1);
  // The release goes nowhere while a modal layer has parked the areas.
  G_mouseC->checkPoint_deactivateAll();
  up(INSIDE);
  frames(4);
  EXPECT_TRUE(scene()->events.empty());
  frames(1);
  EXPECT_EQ(scene()->events.size(), 1u);
  EXPECT_EQ(b->lostReleaseCounter, -1);
  G_mouseC->checkPoint_restore();
}

TEST_F(GuiButtons, CaptionBounceResizesAroundTheNewCaption) {
  goGui_button* b = make(3);
  b->setBtnSpringFx(ut_springFx::SC_spr_freq15_damp05, ut_springFx::SC_spr_freq15_damp05,
                    ut_springFx::SC_spr_freq22_damp09, ut_springFx::SC_spr_freq22_damp09);
  b->setStrSpringFx(ut_springFx::SC_spr_freq20_damp03, ut_springFx::SC_spr_freq22_damp09);
  const float margin = b->getWidth() - b->getTextPaintWidth();
  b->setNewCaptionAtBounce("A much longer caption", true);
  b->startSpringFx(SPRFX_BTN_CAPTION_BOUNCE, 0);
  EXPECT_FALSE(b->clickable);
  for (int i = 0; i < 600 && b->effect != SPRFX_NONE; ++i) frames(1);
  EXPECT_EQ(b->effect, SPRFX_NONE);
  EXPECT_EQ(b->caption->text, "A much longer caption");
  EXPECT_FLOAT_EQ(b->getWidth(), b->getTextPaintWidth() + margin);
  EXPECT_FLOAT_EQ(b->maxOffset.x, b->getWidth() / 2);  // the hit box follows
  EXPECT_TRUE(b->clickable);
  EXPECT_EQ(b->quad->zoom, vecf2(1, 1));
  EXPECT_TRUE(b->pendingCaption.empty());
}

}  // namespace qvt::test
