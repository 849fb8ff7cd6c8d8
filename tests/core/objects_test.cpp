// Game objects: deferred callback lists, broadcasts, effects and deletion at the end of the frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/ga_controller.h"
#include "framework/go_controller.h"
#include "levels/ga_controller_ii.h"
#include "support/game_fixture.h"

using qvt::G_goC;
using qvt::go_base;

namespace {

std::vector<std::string> g_calls;

class Obj : public go_base {
 public:
  explicit Obj(std::string n) : name(std::move(n)) {}
  ~Obj() override { g_calls.push_back(name + " dtor"); }
  void prePaint() override {
    g_calls.push_back(name + " pre");
    if (onPre) onPre(this);
  }
  void postPaint() override { g_calls.push_back(name + " post"); }
  void preDynamics() override { g_calls.push_back(name + " dyn"); }
  void preDelete() override { g_calls.push_back(name + " preDelete"); }
  void goFxBeingDeleted(qvt::gofx_base*) override { g_calls.push_back(name + " fxGone"); }
  std::string name;
  std::function<void(Obj*)> onPre;
};

class Fx : public qvt::gofx_base {
 public:
  Fx(go_base* o, int life) : gofx_base(o), left(life) {}
  ~Fx() override { g_calls.push_back("fx dtor"); }
  void step(int) override {
    if (--left == 0) deleteAfterStep();
  }
  int left;
};

class Objects : public qvt::test::ControllerFixture {
 protected:
  void SetUp() override {
    ControllerFixture::SetUp();
    frame(0);
    settle();
    g_calls.clear();
  }
};

TEST_F(Objects, ChangesDuringARunWaitForTheirTurn) {
  auto* a = new Obj("a");
  auto* b = new Obj("b");
  a->activateCallback(qvt::GO_CB_PREPAINT);
  b->activateCallback(qvt::GO_CB_PREPAINT);
  G_goC->prePaint();
  EXPECT_EQ(g_calls, (std::vector<std::string>{"a pre", "b pre"}));

  // a deactivates b and itself and creates c inside its own call: b is still called this run,
  // c is called at the end of the run, and neither a nor b from the next run on.
  Obj* c = nullptr;
  a->onPre = [&](Obj* self) {
    self->onPre = nullptr;
    b->deactivateCallback(qvt::GO_CB_PREPAINT);
    self->deactivateCallback(qvt::GO_CB_PREPAINT);
    c = new Obj("c");
    c->activateCallback(qvt::GO_CB_PREPAINT);
  };
  g_calls.clear();
  G_goC->prePaint();
  EXPECT_EQ(g_calls, (std::vector<std::string>{"a pre", "b pre", "c pre"}));
  g_calls.clear();
  G_goC->prePaint();
  EXPECT_EQ(g_calls, (std::vector<std::string>{"c pre"}));
  for (go_base* o : {static_cast<go_base*>(a), static_cast<go_base*>(b), static_cast<go_base*>(c)}) o->deleteAtFrameEnd();
  G_goC->doDeleteAtFrameEnd();
}

TEST_F(Objects, ErasesApplyBeforeInsertsWhateverTheOrder) {
  auto* a = new Obj("a");
  a->activateCallback(qvt::GO_CB_POSTPAINT);
  a->deactivateCallback(qvt::GO_CB_POSTPAINT);  // same frame, before the list runs: ends up active
  G_goC->postPaint();
  G_goC->postPaint();
  EXPECT_EQ(g_calls, (std::vector<std::string>{"a post", "a post"}));
  EXPECT_TRUE(a->getCallbackState(qvt::GO_CB_POSTPAINT));

  // The safe recall deactivates once even when called twice in a frame.
  a->deactivateCallback_safeRecall(qvt::GO_CB_POSTPAINT);
  a->deactivateCallback_safeRecall(qvt::GO_CB_POSTPAINT);
  EXPECT_EQ(G_goC->lists[1].pendingErase.size(), 1u);
  a->deleteAtFrameEnd();
  G_goC->doDeleteAtFrameEnd();
}

TEST_F(Objects, NewPreDynamicsObjectsWaitForTheNextPhysicsStep) {
  auto* a = new Obj("a");
  a->activateCallback(qvt::GO_CB_PREDYNAMICS);
  G_goC->preDynamics();
  EXPECT_TRUE(g_calls.empty());
  G_goC->preDynamics();
  EXPECT_EQ(g_calls, (std::vector<std::string>{"a dyn"}));
  a->deleteAtFrameEnd();
  G_goC->doDeleteAtFrameEnd();
}

TEST_F(Objects, DeletionWaitsForTheEndOfTheFrame) {
  auto* a = new Obj("a");
  a->activateCallback(qvt::GO_CB_POSTPAINT);
  auto* b = new Obj("b");
  b->activateCallback(qvt::GO_CB_PREPAINT);  // pending insert, then queued: never called after the frame
  frame(16);
  g_calls.clear();
  a->deleteAtFrameEnd();
  a->deleteAtFrameEnd();  // a second request changes nothing
  b->deleteAtFrameEnd();
  EXPECT_TRUE(G_goC->doesObjectStillExists(a));
  G_goC->postPaint();  // a queued object still gets its callbacks this frame
  G_goC->doDeleteAtFrameEnd();
  EXPECT_FALSE(G_goC->doesObjectStillExists(a));
  EXPECT_FALSE(G_goC->doesObjectStillExists(b));
  EXPECT_EQ(g_calls, (std::vector<std::string>{"a preDelete", "b preDelete", "a post", "a dtor", "b dtor"}));
  frame(16);
  EXPECT_EQ(g_calls.size(), 5u);
}

TEST_F(Objects, EffectsEndThemselvesOrGoWithTheirOwner) {
  auto* a = new Obj("a");
  new Fx(a, 2);
  EXPECT_EQ(a->effectCount, 1);
  G_goC->prePaint();  // first step
  G_goC->prePaint();  // second step ends it: the owner is told, then it is deleted after the pass
  EXPECT_EQ(g_calls, (std::vector<std::string>{"a fxGone", "fx dtor"}));
  EXPECT_EQ(a->effectCount, 0);

  g_calls.clear();
  new Fx(a, 100);
  new Fx(a, 100);
  a->deleteAtFrameEnd();  // both effects go at once, without telling the owner
  EXPECT_EQ(g_calls, (std::vector<std::string>{"fx dtor", "fx dtor", "a preDelete"}));
  EXPECT_TRUE(G_goC->fx.effects.empty());
  G_goC->doDeleteAtFrameEnd();
}

TEST_F(Objects, EvenPausedEffectsStepWhilePaused) {
  auto* a = new Obj("a");
  auto* plain = new Fx(a, 1000);
  auto* even = new Fx(a, 1000);
  even->enableEvenPausedStep();
  frame(16);  // running: the even-paused effect is stepped by both passes
  EXPECT_EQ(1000 - plain->left, 1);
  EXPECT_EQ(1000 - even->left, 2);
  gc->pause();
  frame(16);
  frame(16);
  EXPECT_EQ(1000 - plain->left, 2);  // the frame that paused still ran
  EXPECT_EQ(1000 - even->left, 5);
  a->deleteAtFrameEnd();
  G_goC->doDeleteAtFrameEnd();
}

}  // namespace
