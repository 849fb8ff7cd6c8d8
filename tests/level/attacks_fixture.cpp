/*
 * Starts a catalogue level with one chosen attack and puts the debug fields back afterwards.
 * playWithAttack copies the level's bytes from the bundle, sets the static debug fields before
 * startLevel, and turns the mask's own attacks down after pressPlay. It returns null when the file
 * cannot be opened, the level does not start or play is not reached, so tests check the result
 * first.
 */
#include "attacks_fixture.h"

#include <fstream>
#include <iterator>

#include "play/go_charm.h"
#include "play/go_mask.h"
#include "play/ut_currCharmState.h"
#include "support/temp_dir.h"

namespace qvt::test {

void AttackFixture::TearDown() {
  sc_level::SC_debugAttackKind = 0;
  sc_level::SC_debugAttackLevel = 1;
  sc_level::SC_debugCharm = go_charm::CHARM_NONE;
  LevelFixture::TearDown();
}

sc_level* AttackFixture::playWithAttack(int kind, int level, e_levelId id) {
  const std::string name = ga_levels::SC_getGameLevelFileName(id);
  std::ifstream in(bundleDir() + "/scn/" + name + ".scn", std::ios::binary);
  if (!in) return nullptr;
  writeBytes(id, std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {}));
  sc_level::SC_debugAttackKind = kind;
  sc_level::SC_debugAttackLevel = level;
  // No charm, and no draw before play, changes what the attack does.
  sc_level::SC_debugCharm = go_charm::CHARM_NOCHARM;
  ut_currCharmState::SC_setState(9, go_charm::CHARM_NOCHARM);
  sc_level* s = startLevel(id);
  if (!s) return nullptr;
  pressPlay();
  // Only the attack under test runs.
  go_mask::SC_attackNormal_maxLevel = 0;
  go_mask::SC_attackRandom_level = 0;
  return s->mode == sc_level::MODE_INGAME ? s : nullptr;
}

int AttackFixture::markedParticles(int32_t marker) {
  int n = 0;
  for (ps_container* c : {G_psC->topAdd, G_psC->bottomAdd, G_psC->topBlend, G_psC->bottomBlend})
    for (int i = 0; i < c->count; ++i) n += c->particles[i].delete_or_callBack_atMs == marker;
  return n;
}

void AttackFixture::loseNow(sc_level* s) {
  // heroFlask is read again on each pass, so the loop ends when the flask goes away as well as at
  // zero hits.
  while (s->heroFlask && s->heroFlask->remainingHits > 0) {
    s->heroFlask->preHit();
    s->heroFlask->hit();
  }
}

}  // namespace qvt::test
