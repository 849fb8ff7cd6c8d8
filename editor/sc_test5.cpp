/*
 * Plays one level file with balls, a mask and two flasks, and hands over to the editor or the
 * level list on a key. The caller fills the statics first; makeBackground then reads the file,
 * filters its records, builds the rails and feeds the ball controller from them, and sceneStart
 * adds the mask and flasks. Teardown runs in two steps: preSceneEnd takes the objects out of the
 * running scene, and sceneEnd frees what they were built from.
 */
#include "editor/sc_test5.h"

#include <cstdlib>
#include <utility>

#include "editor/sc_edit.h"
#include "framework/ga_controller.h"
#include "framework/sc_base.h"
#include "framework/ut_file.h"
#include "levels/ut_levelFile.h"
#include "levels/ut_levelLoad.h"
#include "platform/engine/node.h"
#include "platform/log.h"
#include "play/ball_controller.h"
#include "play/go_ball.h"
#include "play/go_flask.h"
#include "play/go_mask.h"
#include "play/go_mat_base.h"
#include "play/ut_mask_eyes.h"
#include "rails/go_railSwitch.h"
#include "rails/gu_railSpline.h"
#include "render/dr_controller.h"
#include "render/dr_offsetPoly.h"

namespace qvt {

namespace {

// Kinds are numbered on from 10, so the nine colours are the kinds 10 to 18.
constexpr int COLOUR_KINDS = sc_test5::MAX_BALL_COLORS, FIRST_COLOUR_KIND = 10;
constexpr int FLASK_HITS = 15;

}  // namespace

sc_test5::sc_test5() = default;

sc_test5::~sc_test5() = default;

void sc_test5::SC_keepLastSaved(const std::string& name) {
  if (!ut_file::SC_dumpDataToFile(LAST_SAVED_FILE, name.data(), int(name.size()), ut_file::e_PATH_writable))
    eng::log("test5: the name of the level saved last cannot be kept in %s", LAST_SAVED_FILE);
}

std::string sc_test5::SC_lastSaved() {
  const ut_file::e_PATH w = ut_file::e_PATH_writable;
  if (!ut_file::SC_checkFileExists(LAST_SAVED_FILE, w)) return "";
  const int size = ut_file::SC_getFileSize(LAST_SAVED_FILE, w);
  // The size is tested before the contents are read, so an empty or overlong file is not read at
  // all.
  const std::string name = size > 0 && size <= int(sc_edit::NAME_MAX_CHARS) ? ut_file::SC_getContents(LAST_SAVED_FILE, w) : "";
  if (sc_edit::SC_isValidLevelName(name)) return name;
  eng::log("test5: %s holds no level name, %s is played", LAST_SAVED_FILE, DEFAULT_LEVEL);
  return "";
}

ut_levelFile sc_test5::SC_keepKnownRecords(const ut_levelFile& f) {
  ut_levelFile kept(f.getVersion());
  // The walk follows the record order, not the two arrays, so rails and switches keep their order
  // from the file. r.index counts within the array that belongs to the tag.
  for (const ut_levelFile::recordRef& r : f.getRecordOrder()) {
    if (r.tag == ed_fileId_spline) kept.addSpline(f.getSplines()[size_t(r.index)]);
    const bool known = r.tag == ed_fileId_n4 || r.tag == ed_fileId_n3;
    if (known) kept.addSwitch(f.getSwitches()[size_t(r.index)]);
  }
  return kept;
}

// size is the count in the last pair: speed 1 gives 3 pairs and size 5. The tables are static, so
// pairs stays valid after the return; for a speed without table the three outputs are left
// untouched.
bool sc_test5::SC_delayTable(int speed, int& pairCount, int& size, const int*& pairs) {
  static constexpr int T1[] = {2, 1500, 3, 4000, 5, 7000};
  static constexpr int T2[] = {3, 1500, 5, 4000, 7, 6000};
  static constexpr int T3[] = {4, 1500, 6, 3200, 5, 4000, 10, 5500};
  static constexpr int T4[] = {5, 1200, 7, 2000, 9, 3000, 14, 5000};
  switch (speed) {
    case 1: pairs = T1, pairCount = 3, size = 5; return true;
    case 2: pairs = T2, pairCount = 3, size = 7; return true;
    case 3: pairs = T3, pairCount = 4, size = 10; return true;
    case 4: pairs = T4, pairCount = 4, size = 14; return true;
    default: return false;
  }
}

void sc_test5::makeBackground() {
  if (fileName.empty()) {
    fileName = SC_lastSaved();
    if (fileName.empty()) fileName = DEFAULT_LEVEL;
    // This overwrites the static, so a later run with a name set still has two colours unless the
    // caller sets the number again.
    numBallColors = 2;
  }
  go_railSwitch::SC_init();
  ut_levelFile file;
  file.load(SC_getFullFileName(fileName).c_str(), ut_file::e_PATH_writable);
  loader = std::make_unique<ut_levelLoad>();
  loader->levelName = fileName;
  loader->build(SC_keepKnownRecords(file), go_railSwitch::MODE_PLAY);
  balls = std::make_unique<ball_controller>(true);
  for (gu_railSpline* r : loader->spawnRails) balls->addSpawnRail(r->rail);
  // Rails have no background picture to carry them here: their own drawings show them.
  for (gu_railSpline* r : loader->rails) r->drawing->show();
  loader->enableRSwitchesPaint();

  int kinds[COLOUR_KINDS];
  for (int i = 0; i < COLOUR_KINDS; ++i) kinds[i] = FIRST_COLOUR_KIND + i;
  // A shuffle: each place swaps with a random place at or before it, so the first numBallColors
  // entries are distinct kinds. With 2 colours, kinds[0] and kinds[1] might be 14 and 11.
  for (int i = 1; i < COLOUR_KINDS; ++i) {
    const int j = int(lrand48() % (i + 1));
    if (i != j) std::swap(kinds[i], kinds[j]);
  }
  balls->addAvailableBall(0);
  balls->addAvailableBall(1);
  // The second condition keeps the index inside kinds when the static asks for more colours than
  // there are.
  for (int i = 0; i < numBallColors && i < COLOUR_KINDS; ++i) balls->addAvailableBall(kinds[i]);
  balls->makeBallMaterials();
  int pairCount = 0, size = 0;
  const int* pairs = nullptr;
  if (SC_delayTable(ballControllerSpeed, pairCount, size, pairs)) balls->initNextBallTimers(pairCount, size, pairs);
}

void sc_test5::sceneStart() {
  go_mask::SC_initSfx(0);
  mask = new go_mask(0, 0);
  heroFlask = new go_flask(0, FLASK_HITS);
  maskFlask = new go_flask(3, FLASK_HITS);
  // The mask here knows one attack: recolouring balls.
  go_mat_base::SC_initMat(go_mat_base::MAT_COLORCHANGE);
}

void sc_test5::prePaint() {
  // The mask watches the first ball.
  if (go_mask::SC_currMask && go_mask::SC_getCurrEyes() && balls && !balls->balls.empty())
    ut_mask_eyes::SC_nL_pos = balls->balls.front()->position();
}

void sc_test5::preSceneEnd() {
  // The list needs one common pointer type, hence the casts. Objects may be missing when the scene
  // ends before sceneStart ran.
  for (go_base* o : {static_cast<go_base*>(heroFlask), static_cast<go_base*>(maskFlask), static_cast<go_base*>(mask)})
    if (o) o->deleteAtFrameEnd();
  heroFlask = maskFlask = nullptr;
  mask = nullptr;
  if (balls) balls->finish();
  if (loader) loader->clearAll();
}

void sc_test5::sceneEnd() {
  // The balls go before the loader, because they were given the loader's rails to spawn on.
  if (balls) balls->clearBallMaterials();
  balls.reset();
  loader.reset();
  go_mat_base::SC_finishMat(go_mat_base::MAT_COLORCHANGE);
  go_mask::SC_finishSfx();
  go_railSwitch::SC_finish();
}

void sc_test5::onclick_bu_edit_edit() {
  // The length is tested before 4 is subtracted: size_t would wrap round for a shorter name. When
  // the test fails, toLoadSceneName keeps its earlier value and the editor opens all the same.
  if (fileName.size() >= 4 && fileName.size() - 4 <= sc_edit::NAME_MAX_CHARS)
    sc_edit::toLoadSceneName = fileName.substr(0, fileName.size() - 4);
  G_gaC->loadScene("edit");
}

void sc_test5::keyReleased(int keyCode) {
  if (keyCode == eng::keyForLetter('e')) onclick_bu_edit_edit();
  else if (keyCode == eng::KEY_BACK) G_gaC->loadScene("dev_levels");
}

}  // namespace qvt
