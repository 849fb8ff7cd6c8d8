// Buttons on real touches: what counts as a click, looks while pressed, silent buttons, radio
// groups, a lost release; the caption bounce that resizes a button; and the item icon a button
// carries, springing out and going with it.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "framework/goGui_button.h"
#include "framework/gen_mouse_controller.h"
#include "framework/go_controller.h"
#include "framework/go_item_base.h"
#include "render/dr_bitmap.h"
#include "render/dr_controller.h"
#include "framework/ut_springFx.h"
#include "gui_fixture.h"
#include "levels/ut_flowButtons.h"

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
  // The screen pixel of a game point.
  std::vector<uint8_t> at(const vecf2& g) {
    const vecf2 p = screen(g);
    return pixel(int(p.x), int(p.y));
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

TEST_F(GuiButtons, ItemIconSitsBesideTheButtonAndGoesWithIt) {
  struct Case {
    const char* name;
    bool custom;        // a picture of its own instead of a diamond
    bool hideAndDelete; // effect 6, else the button is deleted outright
  };
  const Case cases[] = {
      {"diamond, hide and delete", false, true},
      {"custom picture, hide and delete", true, true},
      {"diamond, button deleted", false, false},
  };
  const vecf2 offset{130, -4};  // beside the button, not on it
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    goGui_button* b = make(4);
    const std::vector<uint8_t> before = at(CENTRE + offset);
    if (c.custom)
      b->addItemDiamond({40, 20}, dr_controller::SC_systemGui_mat, {0.5f, 0}, {0.625f, 0.125f}, nullptr, offset, 1.5f,
                        106, 100);
    else
      b->addItemDiamond(go_itemDiamond::MODE_DIAMOND, offset, 1.5f, 106, 100);
    go_itemDiamond* item = b->itemIcon;
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->kind, c.custom ? go_itemDiamond::MODE_CUSTOM : go_itemDiamond::MODE_DIAMOND);
    EXPECT_TRUE(item->getLabel().empty());
    if (c.custom) EXPECT_EQ(item->bmp->halfSize, vecf2(30, 15));
    frames(3);
    EXPECT_EQ(item->bmp->zoom, 0.f);  // still waiting for its delay
    for (int i = 0; i < 300 && item->effectCount > 0; ++i) frames(1);
    EXPECT_FLOAT_EQ(item->bmp->zoom, 1.f);
    EXPECT_NE(at(CENTRE + offset), before);  // the player sees it
    b->setPos(CENTRE + vecf2{0, 100});
    EXPECT_EQ(item->holder.getPos(), CENTRE + offset);  // it stays where it was made

    if (c.hideAndDelete) {
      b->startSpringFx(SPRFX_BTN_HIDE_DELETE, 0);
      EXPECT_EQ(b->itemIcon, nullptr);
      EXPECT_TRUE(item->finishing);
      frames(3);
      EXPECT_LT(item->bmp->zoom, 1.f);  // springing out with the button
    } else {
      b->deleteAtFrameEnd();
    }
    frames(90);
    EXPECT_FALSE(G_goC->doesObjectStillExists(b));
    EXPECT_FALSE(G_goC->doesObjectStillExists(item));
    EXPECT_EQ(at(CENTRE + offset), before);
  }
}

// An item icon deleted by someone else is not touched again by its button.
TEST_F(GuiButtons, ItemIconDeletedElsewhereIsLeftAlone) {
  goGui_button* b = make(4);
  b->addItemDiamond(go_itemDiamond::MODE_ENERGY, {50, 0}, 1, 106, 0);
  b->itemIcon->deleteAtFrameEnd();
  frames(2);
  b->startSpringFx(SPRFX_BTN_HIDE_DELETE, 0);
  frames(90);
  EXPECT_FALSE(G_goC->doesObjectStillExists(b));
  // A second icon replaces the first, which goes at the frame end.
  goGui_button* c = make(4);
  c->addItemDiamond(go_itemDiamond::MODE_DIAMOND, {50, 0}, 1, 106, 0);
  go_itemDiamond* first = c->itemIcon;
  c->addItemDiamond(go_itemDiamond::MODE_ENERGY, {50, 0}, 1, 106, 0);
  frames(1);
  EXPECT_FALSE(G_goC->doesObjectStillExists(first));
  EXPECT_TRUE(G_goC->doesObjectStillExists(c->itemIcon));
}

// The dimmed diamond (an achievement's reward not yet earned) is the diamond's picture in grey.
TEST_F(GuiButtons, TheDimmedDiamondIsTheDiamondInGrey) {
  const vecf2 plainAt = CENTRE + vecf2{-100, 0}, dimmedAt = CENTRE + vecf2{100, 0};
  const std::vector<uint8_t> ground = at(plainAt);
  auto* plain = new go_itemDiamond(go_itemDiamond::MODE_DIAMOND, plainAt, "", 0, 1.5f, 106);
  auto* dimmed = new go_itemDiamond(go_itemDiamond::MODE_DIAMOND_DIMMED, dimmedAt, "", 0, 1.5f, 106);
  for (int i = 0; i < 300 && (plain->effectCount > 0 || dimmed->effectCount > 0); ++i) frames(1);
  const auto spread = [](const std::vector<uint8_t>& p) {
    return std::max({p[0], p[1], p[2]}) - std::min({p[0], p[1], p[2]});
  };
  const std::vector<uint8_t> p = at(plainAt), d = at(dimmedAt);
  SCOPED_TRACE(testing::Message() << "plain " << int(p[0]) << "," << int(p[1]) << "," << int(p[2]) << " dimmed "
                                  << int(d[0]) << "," << int(d[1]) << "," << int(d[2]));
  EXPECT_NE(p, ground);
  EXPECT_NE(d, ground);
  EXPECT_GT(spread(p), 40);  // the diamond has its colour
  EXPECT_LT(spread(d), 8);   // the dimmed one has none
  EXPECT_LT(int(d[0]) + d[1] + d[2], int(p[0]) + p[1] + p[2]);
  plain->deleteAtFrameEnd();
  dimmed->deleteAtFrameEnd();
  frames(1);
}

}  // namespace qvt::test

namespace qvt::test {

// The round corner buttons stand by their corners at every new screen size, with quad, caption
// and touch area, where buttons made at that size stand; one moved after it was made keeps that
// offset from its corner.
TEST_F(GuiButtons, CornerButtonsFollowTheViewsCornersThroughResizes) {
  using C = dr_controller;
  static constexpr e_scEvent BACK = 40, SHARE = 41, OPTIONS = 42, ARCHIV = 43, HISCORES = 44;
  const auto make = [] {
    return std::make_unique<ut_flowButtons>(0, BACK, C::CORNER_MAXX_MINY, SHARE, C::CORNER_MINX_MAXY, OPTIONS,
                                            C::CORNER_MAXX_MAXY, ARCHIV, C::CORNER_MINX_MINY, HISCORES);
  };
  const auto buttons = [](const ut_flowButtons& f) {
    return std::vector<goGui_button*>{f.back, f.share, f.options, f.archiv, f.hiScores};
  };
  auto held = make();
  const vecf2 moved{-90, 0};
  held->moveButton(SHARE, moved);
  frames(60);
  for (const veci2 size : {veci2{1280, 720}, veci2{800, 800}, veci2{2560, 1080}, veci2{640, 400}}) {
    SCOPED_TRACE(std::to_string(size.x) + "x" + std::to_string(size.y));
    game->resize(size.x, size.y);
    frames(2);
    auto fresh = make();
    fresh->moveButton(SHARE, moved);
    for (size_t i = 0; i < 5; ++i) {
      const goGui_button* b = buttons(*held)[i];
      const vecf2 want = buttons(*fresh)[i]->holder.getPos();
      EXPECT_NEAR(b->holder.getX(), want.x, 1e-3f) << i;
      EXPECT_NEAR(b->holder.getY(), want.y, 1e-3f) << i;
      EXPECT_NEAR(b->quad->centre.x, want.x, 1e-3f) << i;
      EXPECT_NEAR(b->caption->pos.y, want.y, 1e-3f) << i;
    }
    for (goGui_button* b : buttons(*fresh)) b->deleteAtFrameEnd();
    frames(2);
    scene()->events.clear();
    tap(held->options->holder.getPos());
    ASSERT_EQ(scene()->events.size(), 1u);
    EXPECT_EQ(scene()->events[0].first, OPTIONS);
  }
}

}  // namespace qvt::test
