// The options scene driven through real frames and touches: its widgets, the settings they write,
// the language switch, the game-services sign-in with its late answers and the web-page buttons.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "framework/co_plenix.h"
#include "framework/gen_mouse_controller.h"
#include "framework/goGui_dialog.h"
#include "levels/go_gameDialog.h"
#include "framework/la_controller.h"
#include "framework/ut_optionsData.h"
#include "options_fixture.h"
#include "platform/engine/application.h"
#include "platform/engine/node.h"
#include "platform/services/services.h"
#include "render/dr_bitmap.h"
#include "screens/goBtn_opt.h"
#include "screens/goGui_check.h"
#include "screens/goGui_slider.h"
#include "screens/sc_credits.h"
#include "screens/go_menuChapter.h"
#include "screens/sc_options.h"
#include "story/go_storyChapter.h"
#include "support/log_capture.h"

namespace qvt::test {

class OptionsScene : public MenuSceneFixture {
 protected:
  void SetUp() override {
    MenuSceneFixture::SetUp();
    startOn("options");
    ASSERT_NE(scene(), nullptr);
  }
  sc_options* scene() const { return current<sc_options>(); }
  // What the menu character's box says now, the text it is changing to included.
  std::string message() {
    goGui_dialog* m = scene()->chapter ? scene()->chapter->getSpeakerDialogBox() : nullptr;
    if (!m) return "";
    return m->pendingMessage.empty() ? m->text->text : m->pendingMessage;
  }
  ut_optionsData& record() const { return *G_gaC->optionsData; }
  // The options as the file holds them now.
  ut_optionsData stored() const { return ut_optionsData(); }
  // Drags the knob of a slider to game x, in a few moves as a finger would.
  void drag(goGui_slider* s, float toX) {
    const vecf2 from{s->getKnobX(), s->centre.y};
    down(from);
    frames(1);
    for (int i = 1; i <= 4; ++i) {
      move({from.x + (toX - from.x) * float(i) / 4, from.y});
      frames(1);
    }
    up({toX, from.y});
    frames(2);
  }
  void openMenuAndChoose(goGui_button* opener, int buttonIndex) {
    tap(opener);
    frames(SPRING_IN_FRAMES);
    ASSERT_NE(scene()->menuBtns[buttonIndex], nullptr);
    tap(scene()->menuBtns[buttonIndex]);
    frames(2);
  }
};

TEST_F(OptionsScene, SliderDragStopsAtItsEndsAndWritesTheVolume) {
  goGui_slider* music = scene()->musicCheck->slider;
  ASSERT_NE(music, nullptr);
  struct Case {
    float toX;  // relative to the track: 0 its left end, 1 its right end
    float value;
  };
  const float w = music->getMaxX() - music->getMinX();
  for (const Case& c : {Case{-2.0f, 0.0f}, Case{3.0f, 1.0f}, Case{0.25f, 0.25f}, Case{-0.5f, 0.0f}, Case{1.5f, 1.0f}}) {
    SCOPED_TRACE(c.toX);
    drag(music, music->getMinX() + w * c.toX);
    EXPECT_NEAR(music->getValue(), c.value, 0.01f);
    // The percent is the value's, truncated: "0" and "100" at the ends.
    EXPECT_EQ(music->getPercentCad(), std::to_string(int(music->getValue() * 100)));
    EXPECT_GE(music->getKnobX(), music->getMinX());
    EXPECT_LE(music->getKnobX(), music->getMaxX());
    EXPECT_NEAR(record().musicVolume, c.value, 0.01f);
    // The finger was lifted beyond the knob: the drag ended all the same.
    EXPECT_FALSE(music->isDragging());
    EXPECT_EQ(music->track->look, goGui_slider::LOOK_TRACK);
  }
  EXPECT_EQ(music->getPercentCad(), "100");
  drag(music, music->getMinX() - 50);
  EXPECT_EQ(music->getPercentCad(), "0");
  // A touch that did not start on the knob moves nothing.
  const float before = music->getValue();
  down({music->getMaxX() + 100, music->centre.y});
  frames(1);
  move({music->getKnobX(), music->centre.y});  // over the knob
  frames(1);
  move({music->getMaxX(), music->centre.y});
  frames(1);
  up({music->getMaxX(), music->centre.y});
  frames(2);
  EXPECT_FLOAT_EQ(music->getValue(), before);
}

TEST_F(OptionsScene, TheMenuCharacterSaysItsLineThenCommentsWhatThePlayerDoes) {
  ASSERT_NE(G_storyChapter, nullptr);
  EXPECT_EQ(static_cast<go_menuChapter*>(G_storyChapter), scene()->chapter);
  EXPECT_EQ(G_storyChapter->chapterType, go_menuChapter::CHAPTER_TYPE_MENU);
  EXPECT_EQ(G_storyChapter->chapterId, 70);
  ASSERT_FALSE(G_storyChapter->isEmpty()) << "the menu character's chapter is in the language file";
  EXPECT_EQ(message(), G_storyChapter->lines[0].text);
  EXPECT_NE(G_storyChapter->getPersonage(G_storyChapter->lines[0].speaker), nullptr);
  // Each action's comment goes to the same box; the chapter never offers to go on.
  goGui_dialog* box = scene()->chapter->getSpeakerDialogBox();
  tap(scene()->colourBlindCheck->pos.getPos());
  EXPECT_EQ(message(), G_langC->getGT(gt_OPT_MSG_COLOURBLIND_ON));
  tap(scene()->colourBlindCheck->pos.getPos());
  frames(60);
  EXPECT_EQ(message(), G_langC->getGT(gt_OPT_MSG_COLOURBLIND_OFF));
  EXPECT_EQ(scene()->chapter->getSpeakerDialogBox(), box);
  EXPECT_FALSE(G_storyChapter->isButtonShown());
}

TEST_F(OptionsScene, CheckBoxesToggleAndTheSoundSliderFollowsItsBox) {
  goGui_check* cb = scene()->colourBlindCheck;
  ASSERT_FALSE(cb->getIsChecked());
  for (bool expected : {true, false, true}) {
    tap(cb->pos.getPos());
    EXPECT_EQ(cb->getIsChecked(), expected);
    EXPECT_EQ(record().colourBlind, expected);
  }
  // The label is part of the box's touch area.
  tap(cb->pos.getPos() + vecf2(-goGui_check::LABEL_GAP - 10, 0));
  EXPECT_FALSE(record().colourBlind);

  goGui_checkWithSlider* sfx = scene()->sfxCheck;
  ASSERT_TRUE(sfx->getIsChecked());
  drag(sfx->slider, sfx->slider->getMinX() + (sfx->slider->getMaxX() - sfx->slider->getMinX()) * 0.4f);
  const float volume = record().sfxVolume;
  tap(sfx->pos.getPos());
  EXPECT_FALSE(record().sfxOn);
  EXPECT_TRUE(sfx->slider->isDisabled());
  EXPECT_EQ(sfx->slider->knob->state, DR_STATE_HIDDEN);
  EXPECT_FLOAT_EQ(record().sfxVolume, volume);  // kept while off
  // A disabled slider does not move.
  drag(sfx->slider, sfx->slider->getMaxX());
  EXPECT_FLOAT_EQ(record().sfxVolume, volume);
  tap(sfx->pos.getPos());
  EXPECT_TRUE(record().sfxOn);
  EXPECT_FALSE(sfx->slider->isDisabled());
  EXPECT_EQ(sfx->slider->knob->state, DR_STATE_SHOWN);
}

TEST_F(OptionsScene, FlagButtonsChooseOneLanguageAndTheSceneComesBackInIt) {
  ASSERT_EQ(G_langC->getLanguage(), la_controller::e_language_en);
  const std::string englishCaption = scene()->langBtn->caption->text;
  tap(scene()->langBtn);
  frames(SPRING_IN_FRAMES);
  ASSERT_EQ(scene()->selState, sc_options::SEL_LANGUAGE);
  ASSERT_NE(scene()->langBtns[0], nullptr);
  ASSERT_NE(scene()->langBtns[1], nullptr);

  // The current language only closes the menu.
  sc_options* before = scene();
  tap(scene()->langBtns[0]);
  frames(10);
  EXPECT_EQ(scene(), before);
  EXPECT_EQ(scene()->selState, sc_options::SEL_NONE);
  EXPECT_EQ(message(), G_langC->getGT(gt_OPT_MSG_LANGUAGE_CURRENT));

  tap(scene()->langBtn);
  frames(SPRING_IN_FRAMES);
  tap(scene()->langBtns[1]);
  frames(1);
  EXPECT_EQ(record().language, la_controller::e_language_es);
  EXPECT_EQ(G_langC->getLanguage(), la_controller::e_language_es);
  waitForScene("options");
  EXPECT_NE(scene()->langBtn->caption->text, englishCaption);
  EXPECT_EQ(scene()->langBtn->caption->text, G_langC->getGT(gt_OPT_BTN_LANGUAGE));
  EXPECT_EQ(stored().language, la_controller::e_language_es);  // written when the scene ended
}

TEST_F(OptionsScene, AReleaseOutsideAnOpenMenuCancelsItUnlessItsTouchBeganEarlier) {
  // A press made before the menu opened, released outside it: the menu stays.
  const vecf2 outside{900, 100};
  down(outside);
  frames(1);
  tap(scene()->squareBtns[2]);  // the credits menu
  frames(SPRING_IN_FRAMES);
  ASSERT_EQ(scene()->selState, sc_options::SEL_CREDITS);
  up(outside);
  frames(2);
  EXPECT_EQ(scene()->selState, sc_options::SEL_CREDITS);
  // A new touch released outside closes it as cancelled; the pane's widgets answer again.
  tap(outside);
  EXPECT_EQ(scene()->selState, sc_options::SEL_NONE);
  frames(SPRING_IN_FRAMES);
  tap(scene()->colourBlindCheck->pos.getPos());
  EXPECT_TRUE(record().colourBlind);
}

TEST_F(OptionsScene, OutOfRangeVolumesAreClampedOnTheSlidersAndInTheFile) {
  struct Case {
    float stored, shown;
  };
  for (const Case& c : {Case{5.0f, 1.0f}, Case{-3.0f, 0.0f}, Case{std::numeric_limits<float>::quiet_NaN(), 0.0f},
                        Case{std::numeric_limits<float>::infinity(), 1.0f}}) {
    SCOPED_TRACE(c.stored);
    record().musicVolume = c.stored;
    record().sfxVolume = c.stored;
    G_gaC->loadScene("options");
    waitForScene("options");
    goGui_slider* s = scene()->musicCheck->slider;
    EXPECT_FLOAT_EQ(s->getValue(), c.shown);
    EXPECT_GE(s->getKnobX(), s->getMinX());
    EXPECT_LE(s->getKnobX(), s->getMaxX());
    G_gaC->loadScene("initMenu");
    waitForScene("initMenu");
    EXPECT_FLOAT_EQ(stored().musicVolume, c.shown);
    EXPECT_FLOAT_EQ(stored().sfxVolume, c.shown);
    G_gaC->loadScene("options");
    waitForScene("options");
  }
}

// --- game services -----------------------------------------------------------------------------

class OptionsSignIn : public OptionsScene {
 protected:
  eng::GameServices& services() { return eng::Services::instance().gameServices; }
  std::string captionOf(goGui_button* b) { return b->pendingCaption.empty() ? b->caption->text : b->pendingCaption; }
  // Taps the game-services menu's first button and runs only the frame that handles the tap.
  void tapConnect() {
    const vecf2 p = scene()->menuBtns[0]->holder.getPos();
    down(p);
    frames(2);
    up(p);
    frames(1);
  }
};

TEST_F(OptionsSignIn, DisconnectThenConnectWithTheAnswerArrivingLater) {
  ASSERT_TRUE(record().boxPlayEnabled);
  ASSERT_TRUE(services().isSignedIn());  // signed in at start
  openMenuAndChoose(scene()->gameServicesBtn, 0);  // disconnect
  EXPECT_FALSE(record().boxPlayEnabled);
  frames(3);
  EXPECT_FALSE(services().isSignedIn());
  EXPECT_EQ(captionOf(scene()->gameServicesBtn), G_langC->getGT(gt_OPT_BTN_GAMEDATA_ANDROID_ISDISABLED));
  frames(SPRING_IN_FRAMES);

  // Connect: the button says it is connecting until the services answer.
  tap(scene()->gameServicesBtn);
  frames(SPRING_IN_FRAMES);
  tapConnect();
  EXPECT_TRUE(co_plenixListener::SC_plenix_scOpcions_requestedPlenixPlaySign_InOut);
  EXPECT_FALSE(record().boxPlayEnabled);
  EXPECT_EQ(captionOf(scene()->gameServicesBtn), G_langC->getGT(gt_BTN_CONNECTING));
  frames(5);
  EXPECT_TRUE(services().isSignedIn());
  EXPECT_TRUE(record().boxPlayEnabled);
  EXPECT_FALSE(co_plenixListener::SC_plenix_scOpcions_requestedPlenixPlaySign_InOut);
  EXPECT_EQ(captionOf(scene()->gameServicesBtn), G_langC->getGT(gt_OPT_BTN_GAMEDATA_ANDROID_ISENABLED));
  EXPECT_EQ(message(), G_langC->getGT(gt_OPT_MSG_GAMEDATA_ANDROID_SETENABLED));
  EXPECT_TRUE(stored().boxPlayEnabled);
}

TEST_F(OptionsSignIn, AFailedSignInLeavesTheServicesOffAndSaysSo) {
  openMenuAndChoose(scene()->gameServicesBtn, 0);  // disconnect
  frames(SPRING_IN_FRAMES);
  eng::Services::instance().settings.gameServicesAvailable = false;
  tap(scene()->gameServicesBtn);
  frames(SPRING_IN_FRAMES);
  tapConnect();
  // The sign-in was asked for; nothing is decided in the frame of the tap.
  EXPECT_FALSE(record().boxPlayEnabled);
  EXPECT_EQ(captionOf(scene()->gameServicesBtn), G_langC->getGT(gt_BTN_CONNECTING));
  frames(5);
  EXPECT_FALSE(services().isSignedIn());
  EXPECT_FALSE(record().boxPlayEnabled);
  EXPECT_FALSE(co_plenixListener::SC_plenix_scOpcions_requestedPlenixPlaySign_InOut);
  EXPECT_EQ(captionOf(scene()->gameServicesBtn), G_langC->getGT(gt_OPT_BTN_GAMEDATA_ANDROID_ISDISABLED));
  EXPECT_EQ(message(), G_langC->getGT(gt_OPT_MSG_GAMEDATA_ANDROID_CONNERROR));
}

// --- web pages and the credits -----------------------------------------------------------------

TEST_F(OptionsScene, WebPagesOpenOnlyWithASiteSet) {
  struct Case {
    int squareBtn, menuBtn;
    const char* page;
  };
  eng::Services::instance().settings.siteAddress = "https://pages.example.org/";
  for (const Case& c : {Case{0, 0, "pages/privacy.html"}, Case{0, 1, "pages/license.html"},
                        Case{0, 2, "pages/support.html"}, Case{3, 0, ""}}) {
    SCOPED_TRACE(c.page);
    LogCapture log;
    openMenuAndChoose(scene()->squareBtns[c.squareBtn], c.menuBtn);
    EXPECT_TRUE(log.contains(std::string("open web address: https://pages.example.org/") + c.page + "?f=pobrantu"));
    EXPECT_EQ(scene()->noSiteDlg, nullptr);
    EXPECT_EQ(scene()->selState, sc_options::SEL_NONE);
    frames(SPRING_IN_FRAMES);
  }
  // Without a site the game's dialog says so, and its button closes it.
  eng::Services::instance().settings.siteAddress.clear();
  LogCapture log;
  openMenuAndChoose(scene()->squareBtns[3], 0);
  EXPECT_FALSE(log.contains("open web address: http"));
  ASSERT_NE(scene()->noSiteDlg, nullptr);
  frames(SPRING_IN_FRAMES);
  tap(scene()->noSiteDlg->buttons[0]);
  EXPECT_EQ(scene()->noSiteDlg, nullptr);
}

TEST_F(OptionsScene, LeavingWithAMenuOpenCancelsItAndOpensNoPage) {
  eng::Services::instance().settings.siteAddress = "https://pages.example.org/";
  LogCapture log;
  tap(scene()->squareBtns[0]);
  frames(SPRING_IN_FRAMES);
  ASSERT_EQ(scene()->selState, sc_options::SEL_HELP);
  game->key(eng::KEY_BACK, true);
  game->key(eng::KEY_BACK, false);
  waitForScene("initMenu");
  EXPECT_FALSE(log.contains("open web address"));
  // The touch areas parked by the menu came back: the first screen answers.
  EXPECT_NE(G_mouseC->active.size(), 0u);
}

TEST_F(OptionsScene, CreditsFromTheOptionsReturnThereOnceThenToTheTitle) {
  openMenuAndChoose(scene()->squareBtns[2], 0);
  waitForScene("credits");
  auto* credits = current<sc_credits>();
  ASSERT_NE(credits, nullptr);
  tap({500, 400});  // shows the buttons
  frames(SPRING_IN_FRAMES);
  ASSERT_NE(credits->backBtn, nullptr);
  tap(credits->backBtn);
  waitForScene("options");
  EXPECT_EQ(sc_credits::SC_NL_calledFrom, sc_credits::FROM_TITLE);
  G_gaC->loadScene("credits");
  waitForScene("credits");
  game->key(eng::KEY_BACK, true);
  game->key(eng::KEY_BACK, false);
  waitForScene("initMenu");
}


// Each flag is drawn in its picture's proportions, which are the country's own, and stands inside
// its button: at the start and after the window takes other shapes with the menu open.
TEST_F(OptionsScene, LanguageFlagsKeepTheirProportionsInsideTheirButtons) {
  tap(scene()->langBtn);
  frames(SPRING_IN_FRAMES);
  ASSERT_EQ(scene()->selState, sc_options::SEL_LANGUAGE);
  const float national[2] = {2.0f, 1.5f};  // English, Spanish: width over height
  const veci2 shapes[] = {{1020, 680}, {800, 800}, {2560, 1080}, {640, 400}};
  for (const veci2& shape : shapes) {
    game->resize(shape.x, shape.y);
    frames(SPRING_IN_FRAMES);
    ASSERT_EQ(scene()->selState, sc_options::SEL_LANGUAGE);
    for (int l = 0; l < 2; ++l) {
      SCOPED_TRACE(std::to_string(shape.x) + "x" + std::to_string(shape.y) + " flag " + std::to_string(l));
      goBtn_optLang* b = scene()->langBtns[l];
      ASSERT_NE(b, nullptr);
      ASSERT_NE(b->icon, nullptr);
      const auto* flag = static_cast<const dr_bitmap*>(b->icon);
      const vecf2 uvSize = flag->uv[2] - flag->uv[0];
      const float picture = uvSize.x * float(sc_options::SC_BMP_LANGS_SZ.x) / (uvSize.y * float(sc_options::SC_BMP_LANGS_SZ.y));
      EXPECT_NEAR(picture, national[l], 0.03f);
      dr_vertexPos c[4];
      b->icon->fillScreenCoordsArray(c);
      const float x0 = std::min(c[0].x, c[2].x), x1 = std::max(c[0].x, c[2].x);
      const float y0 = std::min(c[0].y, c[2].y), y1 = std::max(c[0].y, c[2].y);
      EXPECT_NEAR((x1 - x0) / (y1 - y0), picture, 0.03f);
      const vecf2 centre = b->quad->centre, half = b->quad->halfSize;
      EXPECT_GE(x0, centre.x - half.x);
      EXPECT_LE(x1, centre.x + half.x);
      EXPECT_GE(y0, centre.y - half.y);
      EXPECT_LE(y1, centre.y + half.y);
    }
  }
}

}  // namespace qvt::test
