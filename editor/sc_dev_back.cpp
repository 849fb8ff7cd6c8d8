/*
 * Shows a fixed rail network over the generated background of a chosen chapter. makeBackground
 * saves the shared rail source and puts the test rails in its place before it asks for the first
 * bitmap; keys then rebuild the bitmap through showChapter. The source is static and outlives the
 * scene, so sceneEnd has to put the saved one back.
 */
#include "editor/sc_dev_back.h"

#include "framework/ga_controller.h"
#include "platform/engine/node.h"
#include "render/dr_controller.h"

namespace qvt {

int sc_dev_back::SC_firstChapter = 1;

namespace {

// Index 0 is the thumbnail recipe and 1 to 15 are the chapters, hence one entry more than
// NUM_CHAPTERS.
const char* const RECIPES[sc_dev_back::NUM_CHAPTERS + 1] = {
    "json/back/itx_thub.json",          "json/back/itx_01_train.json",   "json/back/itx_02_grass.json",
    "json/back/itx_03_forest_gate.json", "json/back/itx_04_limbus.json",  "json/back/itx_05_magic_forest.json",
    "json/back/itx_06_law.json",         "json/back/itx_07_tricked.json", "json/back/itx_08_she.json",
    "json/back/itx_09_mad.json",         "json/back/itx_10_sermon.json",  "json/back/itx_11_futile.json",
    "json/back/itx_12_driver.json",      "json/back/itx_13_alien.json",   "json/back/itx_14_master.json",
    "json/back/itx_15_sarimon.json"};

dr_sg_rails::rail cubic(int group, vecf2 a, vecf2 b, vecf2 c, vecf2 d) {
  dr_sg_rails::rail r{sh_spline(SH_SPLINE_CUBIC), group};
  r.spline.cp[0] = a;
  r.spline.cp[1] = b;
  r.spline.cp[2] = c;
  r.spline.cp[3] = d;
  return r;
}

}  // namespace

// A number outside 0 to 15 falls back to chapter 1 instead of reading past the table.
std::string sc_dev_back::SC_recipe(int c) { return RECIPES[c >= 0 && c <= NUM_CHAPTERS ? c : 1]; }

// Three groups as a level has them: a long run between two switches, a loop through the
// crossing, and a short branch ending in a portal.
dr_sg_rails sc_dev_back::SC_testRails() {
  // Rails that meet at a switch or end in a portal use its position itself as their end point, so
  // moving one of these constants moves all that touches it.
  const vecf2 sw2{300, 170}, sw4{610, 330}, sw3{800, 520}, portalA{130, 560}, portalB{930, 110};
  dr_sg_rails r;
  r.rails.push_back(cubic(0, {-30, 90}, {80, 60}, {180, 220}, sw2));
  r.rails.push_back(cubic(0, sw2, {420, 120}, {520, 120}, sw4));
  r.rails.push_back(cubic(0, sw4, {700, 540}, {680, 600}, sw3));
  r.rails.push_back(cubic(0, sw3, {900, 440}, {1010, 560}, {1140, 480}));
  r.rails.push_back(cubic(1, sw4, {760, 200}, {900, 260}, portalB));
  r.rails.push_back(cubic(1, sw4, {480, 420}, {330, 640}, portalA));
  r.rails.push_back(cubic(2, sw2, {250, 300}, {160, 330}, {60, 380}));
  r.rails.push_back(cubic(2, sw3, {760, 640}, {560, 700}, {420, 560}));
  r.switches = {{5, sw2, 0.3f}, {1, sw4, 0.2f}, {2, sw3, 0.0f}};
  r.portals = {{dr_sg_rails::KIND_PORTAL, portalA, 0}, {dr_sg_rails::KIND_PORTAL, portalB, 0}};
  return r;
}

void sc_dev_back::sceneStart() {}

void sc_dev_back::makeBackground() {
  railsSource = dr_sg_rails::SC_source;
  dr_sg_rails::SC_source = [] { return SC_testRails(); };
  chapter = SC_firstChapter;
  showChapter(chapter);
}

void sc_dev_back::sceneEnd() {
  G_drC->deleteBackBitmap();
  dr_sg_rails::SC_source = railsSource;  // the rail registry's list again
}

void sc_dev_back::showChapter(int c) {
  chapter = c;
  G_drC->deleteBackBitmap();
  const std::string name = "dev_back_" + std::to_string(c);
  G_drC->createBackBitmap(dr_backBmp::BACK_LEVEL, name.c_str(), SC_recipe(c).c_str(), false);
}

void sc_dev_back::keyReleased(int keyCode) {
  // Stays -1 for keys that pick no chapter; 0 cannot be the marker because it is the thumbnail.
  int next = -1;
  if (keyCode == eng::KEY_BACK || keyCode == eng::KEY_SPACE) {
    G_gaC->loadScene("dev_levels");
  } else if (keyCode == eng::KEY_RIGHT_ARROW) {
    // Both arrows wrap within 1 to 15: right from 15 gives 15 % 15 + 1 = 1, and left from 1 gives
    // (1 + 13) % 15 + 1 = 15.
    next = chapter % NUM_CHAPTERS + 1;
  } else if (keyCode == eng::KEY_LEFT_ARROW) {
    next = (chapter + NUM_CHAPTERS - 2) % NUM_CHAPTERS + 1;
  } else if (keyCode >= eng::keyForDigit(1) && keyCode <= eng::keyForDigit(9)) {
    next = keyCode - eng::KEY_0;
  } else if (keyCode == eng::keyForLetter('t')) {
    next = CHAPTER_THUMBNAIL;
  }
  if (next < 0) return;
  showChapter(next);
  // The loading screen leaves the screen black, as a background rebuild does.
  G_drC->fadeInStart(500);
}

}  // namespace qvt
