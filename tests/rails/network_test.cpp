// Networks built by the level loader: tokens ride the links to the rails the switch states say,
// through portals too; portal pictures follow their orientation; broken records are left out.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

#include "editor/sc_dev_rails.h"
#include "framework/ut_file.h"
#include "levels/ut_levelLoad.h"
#include "rails/go_railPortal.h"
#include "rails_fixture.h"

namespace qvt::test {
namespace {

using LF = ut_levelFile;

class Network : public RailsFixture {
 protected:
  using S2 = go_railSwitch_n2;
  void TearDown() override {
    balls->finish();
    balls.reset();
    if (loader) loader->clearAll();
    G_goC->doDeleteAtFrameEnd();
    loader.reset();
    RailsFixture::TearDown();
  }
  // The network of the rails debug scene: switch A, switch B, portal P1 left, P2 right. The
  // loader turns rails to end at the switches: rails[0] runs from the middle to A, rails[1] from
  // the middle to B, rails[2] from P1 to A, rails[3] from P2 to B.
  void buildDevNetwork() {
    loader = std::make_unique<ut_levelLoad>();
    loader->build(sc_dev_rails::SC_makeRecords(), go_railSwitch::MODE_PLAY);
    ASSERT_EQ(loader->rails.size(), 4u);
    ASSERT_EQ(loader->switches[ed_fileId_n2 - ed_fileId_n4].size(), 2u);
    ASSERT_EQ(loader->portals.size(), 2u);
  }
  S2* switchAt(int i) { return static_cast<S2*>(loader->switches[ed_fileId_n2 - ed_fileId_n4][i]); }
  ut_railSpline* pathRail(int i) { return loader->rails[i]->rail; }
  // Moves the ball until it rides a path rail other than `from` (at most 20 s of game time).
  ut_railSpline* rideOff(go_ball* b, ut_railSpline* from) {
    for (int ms = 0; ms < 20000; ms += 16) {
      move(b, 16);
      if (b->rail != from && b->rail->type == RAIL_TYPE_PATH) return b->rail;
    }
    return nullptr;
  }
  // Moves the ball through the next switch to the path rail it leaves the switch on.
  ut_railSpline* nextPathRail(go_ball* b) {
    int ms = 0;
    for (; ms < 20000 && b->rail->type == RAIL_TYPE_PATH; ms += 16) move(b, 16);
    for (; ms < 20000 && b->rail->type != RAIL_TYPE_PATH; ms += 16) move(b, 16);
    return b->rail;
  }
  std::unique_ptr<ut_levelLoad> loader;
};

TEST_F(Network, TokensFollowTheSwitchStatesAndThePortals) {
  buildDevNetwork();
  // Every switch sees its adjacent rails end at it.
  for (int i = 0; i < 2; ++i) {
    for (int side = 0; side < 2; ++side) {
      const vecf2 end = *switchAt(i)->adjacent[side]->shape->getTCoords(1);
      EXPECT_NEAR((end - switchAt(i)->getSidePosition(side)).length(), 0, 0.01f);
    }
  }
  // Both through: A, P1 -> P2, B, and back to the middle.
  go_ball* b = addBall(pathRail(0), 0.5f, 0.2f);
  EXPECT_EQ(nextPathRail(b), pathRail(2));
  EXPECT_EQ(rideOff(b, pathRail(2)), pathRail(3));  // through the portal pair
  EXPECT_NE(b->rail->portalAtBegin, nullptr);
  EXPECT_EQ(nextPathRail(b), pathRail(1));
  EXPECT_EQ(rideOff(b, pathRail(1)), pathRail(0));
  EXPECT_GT(b->desiredSpeed, 0);  // heading for A again

  // B in loop-back sends a token back the way it came.
  S2* sb = switchAt(1);
  sb->simulateMouseClick();
  runMove(sb);
  ASSERT_EQ(sb->state, S2::ST_LOOPBACK);
  b->rail = pathRail(1);
  b->t = 0.5f;
  EXPECT_EQ(nextPathRail(b), pathRail(1));
  EXPECT_LT(b->desiredSpeed, 0);
}

TEST_F(Network, PortalFramesFollowTheOrientation) {
  constexpr float PI = std::numbers::pi_v<float>;
  struct Case {
    float angle;
    int frame;
  } cases[] = {{0, 0}, {PI / 2, 1}, {-PI / 2, 3}, {PI, 2}, {-3 * PI / 4, 2}, {3 * PI / 4, 2}, {0.3f, 0}};
  for (const Case& c : cases) {
    auto* p = new go_railPortal({100, 100}, c.angle, nullptr, go_railSwitch::MODE_PLAY);
    objects.push_back(p);
    EXPECT_EQ(p->getFrame(), c.frame) << "angle " << c.angle;
  }
  auto* p = new go_railPortal({100, 100}, 0, nullptr, go_railSwitch::MODE_PLAY);
  objects.push_back(p);
  p->setDyOrient(1.0f, 0.0f);
  EXPECT_EQ(p->getFrame(), 1);
}

TEST_F(Network, BrokenRecordsAreLeftOutAndTheRestLoads) {
  LF f = sc_dev_rails::SC_makeRecords();
  // A rail with a point that is not a number, a switch whose side number is out of range (its
  // side then has no rail), a switch of a kind without a class here, a portal without partner.
  LF::splineRecord nan = f.getSplines()[0];
  nan.uid = 500;
  for (int i = 0; i < 4; ++i) {
    nan.cp[i].uid = 501 + i;
    nan.cp[i].unjoin();
  }
  nan.cp[1].pos.x = std::numeric_limits<float>::quiet_NaN();
  f.addSpline(nan);
  LF::switchRecord lonely = f.getSwitches()[0];
  lonely.uid = 600;
  for (int i = 0; i < 3; ++i) lonely.cp[i].uid = 601 + i;
  f.addSwitch(lonely);
  LF::splineRecord toLonely = f.getSplines()[1];
  toLonely.uid = 700;
  for (int i = 0; i < 4; ++i) {
    toLonely.cp[i].uid = 701 + i;
    toLonely.cp[i].unjoin();
  }
  toLonely.cp[0].joinedToUid = 602;
  toLonely.cp[0].joinedToType = ed_fileId_n2;
  toLonely.cp[0].joinedToCpNumber = 7;  // the two-way switch has sides 1 and 2
  f.addSpline(toLonely);
  LF::switchRecord crossing = lonely;
  crossing.tag = ed_fileId_n4;
  crossing.uid = 800;
  for (int i = 0; i < 5; ++i) crossing.cp[i].uid = 801 + i;
  f.addSwitch(crossing);
  LF::portalRecord single = f.getPortals()[0];
  single.uid = 900;
  single.cp.uid = 901;
  f.addPortal(single);

  ut_file files;  // the game's file object
  ASSERT_TRUE(f.save("scn/broken.scn", ut_file::e_PATH_writable));
  LogCapture log;
  loader = std::make_unique<ut_levelLoad>("broken", go_railSwitch::MODE_PLAY, ut_file::e_PATH_writable);
  EXPECT_TRUE(log.contains("not a number"));
  EXPECT_TRUE(log.contains("joined to side 7"));
  EXPECT_TRUE(log.contains("switch 600 left out"));
  EXPECT_TRUE(log.contains("switch 800 left out"));
  EXPECT_TRUE(log.contains("no partner"));
  // The good part of the level: four rails of the network plus the unjoined one, both switches,
  // the portal pair.
  EXPECT_EQ(loader->rails.size(), 5u);
  EXPECT_EQ(loader->switches[ed_fileId_n2 - ed_fileId_n4].size(), 2u);
  EXPECT_TRUE(loader->switches[0].empty());
  EXPECT_EQ(loader->portals.size(), 2u);
  EXPECT_EQ(loader->spawnRails.size(), 5u);

  // A missing file builds nothing and says so.
  ut_levelLoad none("missing", go_railSwitch::MODE_PLAY, ut_file::e_PATH_writable);
  EXPECT_TRUE(none.rails.empty());
  EXPECT_TRUE(log.contains("level missing: no rails to build"));
}

TEST_F(Network, SplitRailsAndTurnedRails) {
  buildDevNetwork();
  // The rail between the switches became two halves joined end to begin.
  ut_railSpline* h0 = pathRail(0);
  ut_railSpline* h1 = pathRail(1);
  // The first half was turned to end at switch A, so the halves meet begin to begin.
  EXPECT_NEAR((*h0->shape->getTCoords(1) - vecf2(354, 340)).length(), 0, 0.01f);
  EXPECT_NEAR((*h0->shape->getTCoords(0) - *h1->shape->getTCoords(0)).length(), 0, 0.01f);
  EXPECT_TRUE(h0->reverseAtBegin && h1->reverseAtBegin);
  EXPECT_EQ(h0->prev, h1);
  EXPECT_EQ(h1->prev, h0);
  // The portal pair: both portals at rail ends, joined end to end.
  go_railPortal* p1 = loader->portals[0];
  go_railPortal* p2 = loader->portals[1];
  EXPECT_EQ(p1->otherPortal, p2);
  EXPECT_EQ(p2->otherPortal, p1);
  EXPECT_EQ(p1->adjacentRail, pathRail(2));
  EXPECT_EQ(p2->adjacentRail, pathRail(3));
  EXPECT_TRUE(p1->atBegin && p2->atBegin);
  EXPECT_EQ(pathRail(2)->prev, pathRail(3));
  EXPECT_TRUE(pathRail(2)->reverseAtBegin && pathRail(3)->reverseAtBegin);
}

}  // namespace
}  // namespace qvt::test
