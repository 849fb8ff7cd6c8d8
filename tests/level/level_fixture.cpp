/*
 * Builds a private bundle for the test, starts the game on it and drives a level by running
 * frames. SetUp links the built bundle's entries and leaves scn/ as a real folder, which the write
 * methods fill before startLevel loads a slot. From there pressPlay moves the scene from pre-level
 * to in-game, and playing chains these steps with the ring level. The waits count frames through
 * runUntil, so a stuck game ends in a failed check instead of a hang.
 */
#include "level_fixture.h"

#include <filesystem>
#include <fstream>

#include "editor/sc_dev_rails.h"
#include "framework/ga_controller.h"
#include "framework/sc_controller.h"
#include "levels/go_preGame.h"
#include "levels/sc_level.h"
#include "play/go_charm.h"
#include "play/go_flask.h"
#include "screens/sc_map.h"

namespace fs = std::filesystem;

namespace qvt::test {

void LevelFixture::SetUp() {
  HeadlessFixture::SetUp();
  bundle = dir.path() + "bundle/";
  fs::create_directories(bundle + "scn");
  for (const fs::directory_entry& e : fs::directory_iterator(bundleDir())) {
    // A link here would send the test's level files into the built bundle that other tests read.
    if (e.path().filename() == "scn") continue;
    fs::create_symlink(e.path(), bundle + e.path().filename().string());
  }
  options.bundleDir = bundle;
  options.width = frameWidth;
  options.height = frameHeight;
  start();
  settle();
}

void LevelFixture::TearDown() { HeadlessFixture::TearDown(); }

// Reads through a fresh ut_levelStats, so the result is what the file holds and not what the
// running game has in memory. It is returned by value because the cache belongs to the local
// object.
ut_levelStats::da_levelData LevelFixture::storedRecord(e_levelId id) {
  ut_levelStats s;
  s.readAllLevelsDataFromFile();
  return *s.getLevelDataFromCache(id);
}

std::string LevelFixture::levelPath(e_levelId id) const {
  return bundle + "scn/" + ga_levels::SC_getGameLevelFileName(id) + ".scn";
}

void LevelFixture::writeLevel(e_levelId id, const ut_levelFile& f) {
  ASSERT_TRUE(f.save(levelPath(id).c_str(), ut_file::e_PATH_full));
}

void LevelFixture::writeBytes(e_levelId id, const std::vector<uint8_t>& bytes) {
  std::ofstream(levelPath(id), std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

std::string LevelFixture::currentSceneName() const { return G_scC ? G_scC->currentName : std::string(); }

sc_level* LevelFixture::level() const {
  return currentSceneName() == "level" ? dynamic_cast<sc_level*>(G_scC->currentScene) : nullptr;
}

sc_level* LevelFixture::startLevel(e_levelId id) {
  if (!sc_map::SC_loadLevel_game(id)) return nullptr;
  // The result is dropped because level() below gives null if the wait ran out in another scene.
  runUntil([this] { return level() && G_gaC->state == ga_controller::ST_RUNNING; });
  return level();
}

bool LevelFixture::runUntil(const std::function<bool()>& done, int maxFrames) {
  for (int i = 0; i < maxFrames; ++i) {
    if (done()) return true;
    game->runFrame();
  }
  // Checks once more after the last frame: with maxFrames 1 the order is check, frame, check.
  return done();
}

void LevelFixture::pressPlay() {
  sc_level* s = level();
  ASSERT_NE(s, nullptr);
  ASSERT_TRUE(runUntil([s] {
    // The predicate acts as well as tests: it presses again before each frame spent in pre-level,
    // so picking "no charm" and then playing can take separate presses.
    if (s->mode == sc_level::MODE_PRELEVEL) pressPlayOnce(s);
    return s->mode == sc_level::MODE_INGAME;
  }));
}

void pressPlayOnce(sc_level* s) {
  // A drawn joker is played as "no charm", as a player picks a charm before play.
  const go_preGame* d = s->preGameDlg;
  const int state = d ? d->getState() : 0;
  const bool freeChoice = state == go_preGame::STATE_FREEJOKER || state == go_preGame::STATE_VIPCARD ||
                          state == go_preGame::STATE_AD_JOKER;
  const int c = d ? d->getSelectedCharmId() : go_charm::CHARM_NONE;
  // Both conditions are needed: a joker or charm catcher in another dialog state goes on to
  // EV_PLAY.
  if (freeChoice && (c == go_charm::CHARM_JOKER || c == go_charm::CHARM_CHARMCATCHER))
    s->doEvent(sc_level::EV_SELECT_CHARM, go_charm::CHARM_NOCHARM, nullptr);
  else
    s->doEvent(sc_level::EV_PLAY, 0, nullptr);
}

void LevelFixture::hitUntilEmpty(go_flask* f) {
  // A null or already empty flask is left alone.
  while (f && f->remainingHits > 0) {
    f->preHit();
    f->hit();
  }
}

sc_level* LevelFixture::playing() {
  writeLevel(LEVEL, SC_ring());
  sc_level* s = startLevel(LEVEL);
  // EXPECT with an explicit return, since ASSERT macros need a function that returns void.
  EXPECT_NE(s, nullptr);
  if (!s) return nullptr;
  pressPlay();
  // The flasks fill up first.
  EXPECT_TRUE(runUntil([s] {
    return s->heroFlask->barState == go_flask::BAR_SETTLED && s->maskFlask->barState == go_flask::BAR_SETTLED;
  }));
  return s;
}

ut_levelFile LevelFixture::SC_ring() { return sc_dev_rails::SC_makeRecords(); }

}  // namespace qvt::test
