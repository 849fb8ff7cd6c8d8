// The pachinko screen headless with real physics: balls dropped over a table of places and launch
// strengths end in one slot, whose charm is the prize, shown and never stored; the board's input
// rules; and the guided rounds played by taps, in both languages.
#include <gtest/gtest.h>

#include <box2d/box2d.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "framework/dy_controller.h"
#include "framework/ga_controller.h"
#include "framework/goGui_button.h"
#include "framework/gui_layoutProbe.h"
#include "framework/la_controller.h"
#include "framework/sc_controller.h"
#include "platform/engine/node.h"
#include "play/go_charmPachinko.h"
#include "play/ut_currCharmState.h"
#include "render/dr_base.h"
#include "render/dr_controller.h"
#include "render/dr_line.h"
#include "screens/go_pachinkoBall.h"
#include "screens/go_pachinkoBoard.h"
#include "screens/sc_pachinko.h"
#include "story/go_storyChapter.h"
#include "support/game_fixture.h"

namespace qvt::test {
namespace {

namespace fs = std::filesystem;

std::vector<char> bytesOf(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The pachinko scene, counting every slot report it gets.
class sc_pachinkoProbe : public sc_pachinko {
 public:
  void doEvent(e_scEvent event, int value, void* sender) override {
    if (event == EV_BALL_IN_SLOT) reports.push_back(static_cast<go_charmPachinkoBottom*>(sender));
    sc_pachinko::doEvent(event, value, sender);
  }
  static inline std::vector<go_charmPachinkoBottom*> reports;
};

class Pachinko : public HeadlessFixture {
 protected:
  void SetUp() override {
    HeadlessFixture::SetUp();
    options.stepMs = 32;
  }
  void open(const char* name = "pachinko") {
    if (!game) {
      start();
      settle();
    }
    sc_controller::SC_addScene("pachinko_probe", [] { return new sc_pachinkoProbe(); });
    sc_pachinkoProbe::reports.clear();
    G_gaC->loadScene(name);
    ASSERT_TRUE(runUntil([&] { return G_scC->currentName == name && G_gaC->state == ga_controller::ST_RUNNING; }));
    scene = dynamic_cast<sc_pachinko*>(G_scC->currentScene);
    ASSERT_NE(scene, nullptr);
    board = scene->board;
    ASSERT_NE(board, nullptr);
  }
  bool runUntil(const std::function<bool()>& done, int maxFrames = 2000) {
    for (int i = 0; i < maxFrames; ++i) {
      if (done()) return true;
      game->runFrame();
    }
    return done();
  }
  vecf2 screenOf(const vecf2& g) { return G_drC->getGameAreaCoordinatesToScreen(g); }
  void down(const vecf2& g) {
    const vecf2 s = screenOf(g);
    game->touchDown(s.x, s.y);
    game->runFrame();
  }
  void move(const vecf2& g) {
    const vecf2 s = screenOf(g);
    game->touchMove(s.x, s.y);
    game->runFrame();
  }
  void up(const vecf2& g) {
    const vecf2 s = screenOf(g);
    game->touchUp(s.x, s.y);
    game->runFrame();
  }
  void tap(const vecf2& g) {
    down(g);
    up(g);
  }
  // The ball at rest: slow and low for a second of play.
  bool settledBall(go_pachinkoBall* ball, int maxFrames = 1500) {
    int still = 0;
    for (int i = 0; i < maxFrames && still < 30; ++i) {
      game->runFrame();
      const b2Vec2 v = ball->body.body->GetLinearVelocity();
      still = (v.Length() < 0.05f && ball->getPos().y > go_pachinkoBoard::STICK_Y - 30) ? still + 1 : 0;
    }
    return still >= 30;
  }
  // The slot sensors the ball touches now.
  static std::vector<go_charmPachinkoBottom*> sensorsTouching(go_pachinkoBall* ball) {
    std::vector<go_charmPachinkoBottom*> out;
    for (b2ContactEdge* e = ball->body.body->GetContactList(); e; e = e->next) {
      if (!e->contact->IsTouching()) continue;
      b2Fixture* other = e->contact->GetFixtureA()->GetBody() == ball->body.body ? e->contact->GetFixtureB()
                                                                                    : e->contact->GetFixtureA();
      if (!other->IsSensor()) continue;
      auto* owner = reinterpret_cast<go_base_dynamic*>(other->GetBody()->GetUserData().pointer);
      out.push_back(static_cast<go_charmPachinkoBottom*>(owner));
    }
    return out;
  }
  static int slotOfX(float x) {
    for (int s = 0; s < go_pachinkoBoard::NUM_SLOTS; ++s)
      if (x < go_pachinkoBoard::SC_slotRightEdge(s)) return s;
    return -1;
  }

  sc_pachinko* scene = nullptr;
  go_pachinkoBoard* board = nullptr;
};

// Launch strengths: the ball's downward speed (m/s) at its release.
class PachinkoDrops : public Pachinko, public ::testing::WithParamInterface<float> {};

TEST_P(PachinkoDrops, EveryDropEndsInExactlyOneSlotWhoseCharmIsThePrize) {
  open("pachinko_probe");
  struct launch {
    float x;
    float downSpeed;
  };
  std::vector<launch> table;
  for (float x : {70.f, 131.f, 222.f, 313.f, 400.f, 487.f, 578.f, 669.f, 730.f}) table.push_back({x, GetParam()});
  for (const launch& l : table) {
    SCOPED_TRACE("x " + std::to_string(l.x) + ", speed " + std::to_string(l.downSpeed));
    scene->tutorialFinished();
    go_pachinkoBall* ball = board->addBall(go_pachinkoBall::MODE_REAL, {l.x, go_pachinkoBoard::DROP_Y});
    ball->body.body->SetLinearVelocity({0, l.downSpeed});
    ball->releaseBall();
    scene->doEvent(sc_pachinko::EV_BALL_RELEASED, 0, board);
    sc_pachinkoProbe::reports.clear();
    ASSERT_TRUE(settledBall(ball));

    const vecf2 at = ball->getPos();
    const int slot = slotOfX(at.x);
    ASSERT_GE(slot, 0);
    // Between its slot's sticks, below their tops, on one sensor: its slot's.
    EXPECT_GT(at.x - go_pachinkoBall::RADIUS, go_pachinkoBoard::BOARD_MIN.x + go_pachinkoBoard::SLOT_WIDTH * slot);
    EXPECT_LT(at.x + go_pachinkoBall::RADIUS, go_pachinkoBoard::SC_slotRightEdge(slot));
    EXPECT_GT(at.y, go_pachinkoBoard::STICK_Y);
    const std::vector<go_charmPachinkoBottom*> touching = sensorsTouching(ball);
    ASSERT_EQ(touching.size(), 1u);
    EXPECT_EQ(touching[0], board->slotCharms[size_t(slot)]);
    // It never reported another slot, and the scene's prize is that slot's charm.
    ASSERT_FALSE(sc_pachinkoProbe::reports.empty());
    for (go_charmPachinkoBottom* r : sc_pachinkoProbe::reports) EXPECT_EQ(r, touching[0]);
    EXPECT_EQ(scene->wonCharm, touching[0]);
    EXPECT_EQ(scene->roundState, sc_pachinko::ROUND_PRIZE);
    ASSERT_NE(scene->prize, nullptr);
    EXPECT_EQ(scene->prize->charm, touching[0]->charm);
    // A ball at rest on a sensor reports nothing more.
    sc_pachinkoProbe::reports.clear();
    game->runFrames(60);
    EXPECT_TRUE(sc_pachinkoProbe::reports.empty());
    ball->deleteAtFrameEnd();
    game->runFrame();
  }
}

INSTANTIATE_TEST_SUITE_P(LaunchStrengths, PachinkoDrops, ::testing::Values(0.f, 3.f, 8.f, 16.f),
                         [](const auto& info) { return "speed" + std::to_string(int(info.param)); });

// The character stands by the view's right edge and sways, the "GO!" button by the board: at no
// screen shape and at no moment of her swaying does the button touch her picture.
TEST_F(Pachinko, TheGoButtonKeepsOffTheCharacterAtEveryShape) {
  const veci2 shapes[] = {{1020, 680}, {1366, 768}, {2400, 1080}, {2960, 1440}, {800, 800}, {640, 400}};
  for (const veci2& shape : shapes) {
    SCOPED_TRACE(std::to_string(shape.x) + "x" + std::to_string(shape.y));
    game.reset();
    options.width = shape.x;
    options.height = shape.y;
    open();
    game->runFrames(60);
    int pictures = 0;
    for (int moment = 0; moment < 20; ++moment, game->runFrames(8)) {
      const gui_layoutSnapshot shown = gui_takeLayoutSnapshot();
      gui_layoutRect go;
      for (const gui_layoutItem& i : shown.items)
        if (i.kind == gui_layoutItem::KIND_TEXT && i.text == "GO!") go = shown.ownerPanel(i.owner);
      ASSERT_FALSE(go.empty());
      for (const gui_layoutItem& i : shown.items) {
        if (i.kind != gui_layoutItem::KIND_ICON || i.level != go_storyChapter::DRAW_LEVEL) continue;
        ++pictures;
        ASSERT_TRUE(go.intersect(i.rect).empty()) << "GO! " << go.x0 << " " << go.y0 << " " << go.x1 << " " << go.y1
                                                  << " on her picture " << i.rect.x0 << " " << i.rect.y0 << " "
                                                  << i.rect.x1 << " " << i.rect.y1 << " at moment " << moment;
      }
    }
    EXPECT_GT(pictures, 0);
  }
}

TEST_F(Pachinko, SlotReportsCountOnlyWhileTheDroppedBallFalls) {
  // A ball reaching a slot while the round waits for a drop wins nothing.
  open("pachinko_probe");
  go_pachinkoBall* ball = board->addBall(go_pachinkoBall::MODE_REAL, {400, go_pachinkoBoard::DROP_Y});
  ball->releaseBall();
  ASSERT_TRUE(settledBall(ball));
  EXPECT_FALSE(sc_pachinkoProbe::reports.empty());
  EXPECT_EQ(scene->roundState, sc_pachinko::ROUND_DROP);
  EXPECT_EQ(scene->wonCharm, nullptr);
  EXPECT_EQ(scene->prize, nullptr);
}

TEST_F(Pachinko, SlotsHoldEveryCharmAndThreeTwice) {
  for (int visit = 0; visit < 3; ++visit) {
    open();
    std::vector<int> count(go_charm::CHARM_COUNT, 0);
    for (go_charmPachinkoBottom* c : board->slotCharms) {
      ASSERT_NE(c, nullptr);
      ASSERT_GE(c->charm, 0);
      ASSERT_LT(c->charm, int(go_charm::CHARM_COUNT));
      count[size_t(c->charm)] += 1;
    }
    int twice = 0;
    for (int n : count) {
      EXPECT_GE(n, 1);
      EXPECT_LE(n, 2);
      twice += n == 2;
    }
    EXPECT_EQ(twice, 3);
    // The slot under an x: slot edges belong to the slot on their left, beyond the board the last.
    EXPECT_EQ(board->getBottomCharmAtXPos(0), board->slotCharms[0]);
    EXPECT_EQ(board->getBottomCharmAtXPos(go_pachinkoBoard::SC_slotRightEdge(3)), board->slotCharms[3]);
    EXPECT_EQ(board->getBottomCharmAtXPos(go_pachinkoBoard::SC_slotRightEdge(3) + 0.5f), board->slotCharms[4]);
    EXPECT_EQ(board->getBottomCharmAtXPos(5000), board->slotCharms[15]);
  }
}

TEST_F(Pachinko, PinRowsSwayOppositeWaysWithinTheirTravel) {
  open();
  float minX = 1e9f, maxX = -1e9f;
  int turns = 0;
  bool wasLeft = board->pinsMovingLeft;
  for (int i = 0; i < 400; ++i) {
    game->runFrame();
    const float x = board->pins[0].body.getX();
    minX = std::min(minX, x);
    maxX = std::max(maxX, x);
    turns += board->pinsMovingLeft != wasLeft;
    wasLeft = board->pinsMovingLeft;
    const float v0 = board->pins[0].body.body->GetLinearVelocity().x;
    const float v1 = board->pins[go_pachinkoBoard::PINS_PER_ROW].body.body->GetLinearVelocity().x;
    ASSERT_FLOAT_EQ(v0, -v1);
    ASSERT_GE(std::fabs(v0), 0.2f);
    ASSERT_LE(std::fabs(v0), 0.75f + 1e-4f);
  }
  // 12.8 s of play: the first pin went back and forth between 87 and 137 several times.
  EXPECT_GE(turns, 4);
  EXPECT_GT(minX, 87 - 2);
  EXPECT_LT(maxX, 137 + 2);
  EXPECT_LT(minX, 90);
  EXPECT_GT(maxX, 134);
}

TEST_F(Pachinko, DragRulesOfTheBoard) {
  open();
  const float y = 100;
  // Held near the left wall: the ball stands at the drop range's edge and follows the finger.
  down({55, y});
  ASSERT_TRUE(board->holding);
  ASSERT_NE(board->heldBall, nullptr);
  game->runFrame();
  EXPECT_NEAR(board->heldBall->getPos().x, go_pachinkoBoard::DROP_MIN_X, 0.01f);
  EXPECT_NEAR(board->heldBall->getPos().y, go_pachinkoBoard::DROP_Y, 0.01f);
  move({300, y});
  game->runFrame();
  // Within a pixel of the finger.
  EXPECT_NEAR(board->heldBall->getPos().x, 300, 1.5f);
  EXPECT_NEAR(board->guideLine->p0.x, board->heldBall->getPos().x, 0.01f);
  EXPECT_TRUE(board->guideLine->state == DR_STATE_SHOWN);
  // Off the board the drop is called off and the waiting ball is back.
  move({900, y});
  EXPECT_FALSE(board->holding);
  EXPECT_EQ(board->heldBall, nullptr);
  EXPECT_FALSE(board->guideLine->state == DR_STATE_SHOWN);
  EXPECT_TRUE(board->ballEnabled);
  up({900, y});
  EXPECT_EQ(scene->roundState, sc_pachinko::ROUND_DROP);

  // A press on the slots names the charm there and holds no ball; the next press above only
  // closes the name.
  const vecf2 slotPress{go_pachinkoBoard::SC_slotCharmPos(5).x, 600};
  tap(slotPress);
  EXPECT_FALSE(board->holding);
  ASSERT_NE(board->infoCharm, nullptr);
  EXPECT_EQ(board->infoCharm->charm, board->slotCharms[5]->charm);
  EXPECT_NE(board->infoDialog, nullptr);
  tap({400, y});
  EXPECT_FALSE(board->holding);
  EXPECT_EQ(board->infoDialog, nullptr);
  EXPECT_EQ(board->infoCharm, nullptr);
  game->runFrames(60);
  // A second inspection makes its dialog again.
  tap(slotPress);
  EXPECT_NE(board->infoDialog, nullptr);
  tap({400, y});

  // One ball per round: after the release a press holds nothing until the next round.
  down({400, y});
  ASSERT_TRUE(board->holding);
  up({400, y});
  EXPECT_FALSE(board->holding);
  EXPECT_FALSE(board->ballEnabled);
  EXPECT_EQ(scene->roundState, sc_pachinko::ROUND_FALLING);
  down({200, y});
  EXPECT_FALSE(board->holding);
  up({200, y});
  board->enableOneBall();
  down({200, y});
  EXPECT_TRUE(board->holding);
}

TEST_F(Pachinko, APrizeIsOnlyShownAndTheCharmStateFileStaysAsItWas) {
  // Rounds won by real drops, with no charm-state file and then with one holding an offer: the
  // prize is shown and named, and the file is neither made nor changed. Charms a level can take
  // are played for until one is won, the prizes that once were stored.
  start();
  settle();
  const std::string file = options.dataDir + "/" + ut_currCharmState::FILE_NAME;
  for (const bool withFile : {false, true}) {
    SCOPED_TRACE(withFile ? "with a charm-state file" : "without a charm-state file");
    if (withFile) ut_currCharmState::SC_setState(ut_currCharmState::STATE_FRESH_OFFER, ut_currCharmState::NO_CHARM);
    else ut_currCharmState::SC_clearState();
    const bool existed = fs::exists(file);
    ASSERT_EQ(existed, withFile);
    const std::vector<char> before = existed ? bytesOf(file) : std::vector<char>();
    int wonCharm = -1;
    for (int attempt = 0; attempt < 8 && !go_charm::SC_isInCarmCatcherCharm(wonCharm); ++attempt) {
      open();
      tap({400, 100});
      ASSERT_TRUE(runUntil([&] { return scene->roundState == sc_pachinko::ROUND_PRIZE; }));
      ASSERT_NE(scene->prize, nullptr);
      wonCharm = scene->wonCharm->charm;
      EXPECT_EQ(scene->prize->charm, wonCharm);
      game->runFrames(30);
      ASSERT_EQ(fs::exists(file), existed) << "charm " << wonCharm;
      if (existed) EXPECT_EQ(bytesOf(file), before) << "charm " << wonCharm;
    }
    EXPECT_TRUE(go_charm::SC_isInCarmCatcherCharm(wonCharm));
  }
}

class PachinkoRounds : public Pachinko, public ::testing::WithParamInterface<int> {};

TEST_P(PachinkoRounds, GuidedRoundsPlayedByTaps) {
  start();
  settle();
  G_langC->setLanguage(la_controller::e_language(GetParam()));
  open();
  ASSERT_NE(G_storyChapter, nullptr);
  // Mostly from one place, so balls keep reaching slots that held a ball before.
  const float dropX[] = {400, 400, 400, 400, 400, 400, 120, 690};
  for (float x : dropX) {
    SCOPED_TRACE("drop at " + std::to_string(x));
    ASSERT_EQ(scene->roundState, sc_pachinko::ROUND_DROP);
    ASSERT_TRUE(board->ballEnabled);
    EXPECT_EQ(G_storyChapter->getCurrLineIndex(), 0);
    // She waits on her first line: no continue button while a ball may be dropped.
    game->runFrames(100);
    EXPECT_FALSE(G_storyChapter->isButtonShown());
    down({x - 60, 90});
    move({x, 90});
    up({x, 90});
    EXPECT_EQ(scene->roundState, sc_pachinko::ROUND_FALLING);
    game->runFrames(2);
    EXPECT_EQ(G_storyChapter->getCurrLineIndex(), 1);
    ASSERT_TRUE(runUntil([&] { return scene->roundState == sc_pachinko::ROUND_PRIZE; }));
    // Her last line names the prize, then offers the continue button.
    ASSERT_TRUE(runUntil([&] { return G_storyChapter->isButtonShown(); }, 600));
    EXPECT_TRUE(G_storyChapter->getIsLastLine());
    const int line = G_storyChapter->getCurrLineIndex();
    EXPECT_EQ(G_storyChapter->lines[size_t(line)].text, G_langC->getGT(scene->wonCharm->getCharmGT()));
    EXPECT_NE(scene->prize, nullptr);
    const vecf2 at = G_storyChapter->getContinueButton()->holder.getPos();
    tap(at);
    game->runFrame();
    EXPECT_EQ(scene->prize, nullptr);
  }
  EXPECT_EQ(G_scC->currentName, "pachinko");
  // The back key leaves for the screen that opened the board.
  game->key(eng::KEY_BACK, true);
  game->runFrame();
  game->key(eng::KEY_BACK, false);
  ASSERT_TRUE(runUntil([&] { return G_scC->currentName == "initMenu"; }));
}

INSTANTIATE_TEST_SUITE_P(Languages, PachinkoRounds, ::testing::Values(0, 1), [](const auto& info) {
  return info.param == 0 ? std::string("English") : std::string("Spanish");
});

}  // namespace
}  // namespace qvt::test
