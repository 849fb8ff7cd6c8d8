/*
 * Drives the real game from a test, one frame at a time: scenes are loaded and waited for, and
 * touches go in at screen points converted from game units. SetUp has to run first, since the
 * helpers use the started game and its global controllers. A marker's position depends on where
 * the map stands, so it holds only until the map moves.
 */
#include "map_fixture.h"

#include <cstdlib>

#include "framework/ga_controller.h"
#include "framework/sc_controller.h"
#include "render/dr_controller.h"
#include "screens/go_levelMarkers.h"
#include "screens/sc_map.h"
#include "support/progress.h"

namespace qvt::test {

void MapFixture::SetUp() {
  HeadlessFixture::SetUp();
  start();
  settle();
}

void MapFixture::writeProgress(e_levelId frontier, int stars) { ASSERT_TRUE(writeMapProgress(frontier, stars)); }

void MapFixture::open(const char* scene) {
  G_gaC->loadScene(scene);
  ASSERT_TRUE(runUntil([&] { return sceneName() == scene && G_gaC->state == ga_controller::ST_RUNNING; }));
}

bool MapFixture::runUntil(const std::function<bool()>& done, int maxFrames) {
  for (int i = 0; i < maxFrames; ++i) {
    if (done()) return true;
    game->runFrame();
  }
  // Catches a condition that the last frame fulfilled. A condition that is never true makes this a
  // plain run of maxFrames frames.
  return done();
}

std::string MapFixture::sceneName() const { return G_scC ? G_scC->currentName : std::string(); }

sc_map* MapFixture::map() const { return sceneName() == "map" ? dynamic_cast<sc_map*>(G_scC->currentScene) : nullptr; }

void MapFixture::tap(const vecf2& at, const vecf2& releaseAt) {
  const vecf2 a = G_drC->getGameAreaCoordinatesToScreen(at), b = G_drC->getGameAreaCoordinatesToScreen(releaseAt);
  game->touchDown(a.x, a.y);
  game->runFrame();
  if (a != b) {
    game->touchMove(b.x, b.y);
    game->runFrame();
  }
  game->touchUp(b.x, b.y);
  game->runFrame();
  game->runFrame();
}

void MapFixture::shot(const char* name) {
  if (const char* dir = std::getenv("QVT_MAP_SHOTS")) game->saveShot(std::string(dir) + "/" + name + ".png");
}

vecf2 MapFixture::markerAt(e_levelId level) const {
  sc_map* m = map();
  return m->mapAt.getPos() + m->markers->getLevelMarker(level);
}

}  // namespace qvt::test
