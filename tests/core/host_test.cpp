// The host layer in a real headless game: touch and key recording, background and foreground,
// and frames drawn with real GL read back (the analytics session on going to the background is
// tested with the services).
#include <gtest/gtest.h>

#include "framework/co_control.h"
#include "framework/ga_controller.h"
#include "framework/gen_mouse_controller.h"
#include "framework/sc_controller.h"
#include "levels/sc_level.h"
#include "platform/engine/director.h"
#include "render/dr_controller.h"
#include "screens/sc_initMenu.h"
#include "framework/goGui_button.h"
#include "support/game_fixture.h"

using qvt::G_coC;

namespace {

class Host : public qvt::test::HeadlessFixture {
 protected:
  // The title menu's play button on the screen.
  static qvt::vecf2 playButton() {
    auto* title = dynamic_cast<qvt::sc_initMenu*>(qvt::G_scC->currentScene);
    return title ? qvt::G_drC->getGameAreaCoordinatesToScreen(title->buttons[0]->holder.getPos()) : qvt::vecf2{-1, -1};
  }
};

std::vector<qvt::eng::Touch*> touchList(std::vector<qvt::eng::Touch>& ts) {
  std::vector<qvt::eng::Touch*> p;
  for (auto& t : ts) p.push_back(&t);
  return p;
}

TEST_F(Host, RecordsThreeTouchIdsWithYFlipped) {
  start();
  const float H = float(qvt::G_drC->screenH);
  // Four fingers: only the first three entries are looked at, and id 3 is never recorded.
  std::vector<qvt::eng::Touch> ts = {{0, {10, H - 20}}, {3, {1, 1}}, {2, {30, H - 40}}, {1, {50, 60}}};
  G_coC->onTouchesBegan(touchList(ts), nullptr);
  EXPECT_EQ(G_coC->touchState[0], 3);
  EXPECT_EQ(G_coC->touchState[1], 0);
  EXPECT_EQ(G_coC->touchState[2], 3);
  EXPECT_FLOAT_EQ(G_coC->touchPos[0].x, 10);
  EXPECT_FLOAT_EQ(G_coC->touchPos[0].y, 20);
  EXPECT_FLOAT_EQ(G_coC->touchPos[2].y, 40);

  // Moving keeps the state; ending and cancelling both mean released.
  std::vector<qvt::eng::Touch> mv = {{0, {15, H - 25}}};
  G_coC->onTouchesMoved(touchList(mv), nullptr);
  EXPECT_EQ(G_coC->touchState[0], 3);
  EXPECT_FLOAT_EQ(G_coC->touchPos[0].y, 25);
  G_coC->unsetJustMouseState();
  EXPECT_EQ(G_coC->touchState[0], 1);
  std::vector<qvt::eng::Touch> up0 = {{0, {15, H - 25}}}, up2 = {{2, {30, H - 40}}};
  G_coC->onTouchesEnded(touchList(up0), nullptr);
  G_coC->onTouchesCancelled(touchList(up2), nullptr);
  EXPECT_EQ(G_coC->touchState[0], 2);
  EXPECT_EQ(G_coC->touchState[2], 2);
  G_coC->unsetJustMouseState();
  EXPECT_EQ(G_coC->touchState[0], 0);
  EXPECT_EQ(G_coC->touchState[2], 0);
}

// Presses and releases that reach the game within one frame are each seen by a step of their own,
// in order and at their own position; one that comes alone is seen at once.
TEST_F(Host, EveryPressAndReleaseOfAFrameReachesTheSteps) {
  options.scene = "test1";  // a scene that does nothing with taps
  start();
  settle();
  struct Event {
    char what;  // d down, m move, u up
    int x, y;
  };
  struct Seen {
    int state, x, y;
    bool operator==(const Seen&) const = default;
  };
  struct Case {
    const char* name;
    std::vector<Event> held;  // before: a frame after each
    std::vector<Event> frame;  // all within one frame
    std::vector<Seen> steps;   // the touch 0 each following step sees
  } cases[] = {
      {"a click", {}, {{'d', 10, 20}, {'u', 10, 20}}, {{3, 10, 20}, {2, 10, 20}, {0, 10, 20}}},
      {"a click that slides", {}, {{'d', 10, 20}, {'m', 15, 25}, {'u', 30, 40}}, {{3, 15, 25}, {2, 30, 40}, {0, 30, 40}}},
      {"two clicks", {}, {{'d', 10, 20}, {'u', 10, 20}, {'d', 50, 60}, {'u', 50, 60}},
       {{3, 10, 20}, {2, 10, 20}, {3, 50, 60}, {2, 50, 60}, {0, 50, 60}}},
      {"a release and a new press", {{'d', 10, 20}}, {{'u', 10, 20}, {'d', 50, 60}}, {{2, 10, 20}, {3, 50, 60}, {1, 50, 60}}},
      {"a press alone", {}, {{'d', 10, 20}, {'m', 30, 40}}, {{3, 30, 40}, {1, 30, 40}}},
  };
  auto send = [&](const Event& e) {
    if (e.what == 'd') game->touchDown(float(e.x), float(e.y));
    else if (e.what == 'm') game->touchMove(float(e.x), float(e.y));
    else game->touchUp(float(e.x), float(e.y));
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const Event& e : c.held) {
      send(e);
      game->runFrame();
    }
    for (const Event& e : c.frame) send(e);
    std::vector<Seen> seen;
    for (size_t i = 0; i < c.steps.size(); ++i) {
      game->runFrame();
      seen.push_back({qvt::G_mouseC->buttonState, qvt::G_mouseC->pixelX, qvt::G_mouseC->pixelY});
    }
    EXPECT_EQ(seen, c.steps);
    game->touchUp(0, 0);  // leaves touch 0 up for the next case
    game->runFrames(2);
  }
}

TEST_F(Host, ModifierKeysSetTheirFlagsWhateverTheScene) {
  start();  // still fading in: keys do not reach the scene, the flags change all the same
  struct {
    int code;
    bool qvt::co_control::*flag;
  } cases[] = {{12, &qvt::co_control::modShift}, {13, &qvt::co_control::modShift}, {14, &qvt::co_control::modCtrl},
               {15, &qvt::co_control::modCtrl},  {16, &qvt::co_control::modAlt},   {17, &qvt::co_control::modAlt}};
  for (const auto& c : cases) {
    game->key(c.code, true);
    EXPECT_TRUE(G_coC->*c.flag) << c.code;
    game->key(c.code, false);
    EXPECT_FALSE(G_coC->*c.flag) << c.code;
  }
  game->key(qvt::eng::keyForLetter('a'), true);
  EXPECT_FALSE(G_coC->modShift || G_coC->modCtrl || G_coC->modAlt);
}

TEST_F(Host, TapOnTheTitleMenusPlayButtonChangesSceneAndPicture) {
  start();
  settle();
  game->runFrames(60);  // the buttons have sprung in
  ASSERT_EQ(qvt::G_scC->currentName, "initMenu");
  const std::vector<uint8_t> titleCorner = pixel(30, 30);
  const qvt::vecf2 at = playButton();
  game->touchDown(at.x, at.y);
  game->runFrame();
  game->touchUp(at.x, at.y);
  game->runFrame();
  settle();
  EXPECT_EQ(qvt::G_scC->currentName, "map");
  game->runFrames(30);
  EXPECT_NE(pixel(30, 30), titleCorner);
  game->key(qvt::eng::KEY_BACK, true);
  game->key(qvt::eng::KEY_BACK, false);
  game->runFrame();
  settle();
  EXPECT_EQ(qvt::G_scC->currentName, "initMenu");
}

// A quick click: press and release between the same two frames still presses the title menu's
// play button, which takes a press and then a release on it.
TEST_F(Host, AClickWithinOneFramePressesTheMenuButton) {
  start();
  settle();
  game->runFrames(60);  // the button has sprung in
  ASSERT_EQ(qvt::G_scC->currentName, "initMenu");
  const qvt::vecf2 at = playButton();
  game->touchDown(at.x, at.y);
  game->touchUp(at.x, at.y);
  game->runFrames(2);  // the press, then the release
  settle();
  EXPECT_EQ(qvt::G_scC->currentName, "map");
}

TEST_F(Host, FramesFitAnyFrameSize) {
  options.scene = "dev_levels";  // a plain clear colour to the frame's corners
  options.width = 640;
  options.height = 960;
  start();
  settle();
  EXPECT_EQ(qvt::G_drC->screenW, 640);
  EXPECT_EQ(qvt::G_drC->screenH, 960);
  EXPECT_EQ(pixel(20, 20), (std::vector<uint8_t>{24, 58, 94, 255}));
  game->resize(1280, 720);
  game->runFrame();
  EXPECT_EQ(qvt::G_drC->screenW, 1280);
  EXPECT_NEAR(qvt::G_drC->pixelsPerUnit, 1280.f / (680.f * 16.f / 9.f), 1e-4);
  EXPECT_EQ(pixel(1279, 719), (std::vector<uint8_t>{24, 58, 94, 255}));
}

}  // namespace
