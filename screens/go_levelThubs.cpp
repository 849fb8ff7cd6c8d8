/*
 * Builds a grid of level thumbnails, scrolls it with the strip, fades it at the upper edge and
 * turns taps into scene events. The constructor makes the shared button and string lists that
 * createThubs needs, and the thumbnails reach them through SC_parent, so only one strip can be
 * live at a time. On each call step tests taps, makes at most one missing picture, and places the
 * thumbnails again only when the strip has moved or updateThubs has reset lastStripPos. Pictures
 * come from the cache where possible; otherwise an atlas frame stands in until makeNextPicture has
 * rendered one to a file and read it back.
 */
#include "screens/go_levelThubs.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "framework/ga_controller.h"
#include "framework/gen_mouse.h"
#include "framework/gen_mouse_controller.h"
#include "framework/gui_buttonList.h"
#include "framework/gui_controller.h"
#include "framework/gui_stringList.h"
#include "framework/ha_bbox.h"
#include "framework/sc_base.h"
#include "framework/sc_controller.h"
#include "framework/ut_file.h"
#include "framework/ut_swipper.h"
#include "levels/ut_levelFile.h"
#include "levels/ut_levelLoad.h"
#include "levels/ut_levelStats.h"
#include "platform/image.h"
#include "platform/log.h"
#include "render/dr_backBmp.h"
#include "render/dr_bitmap.h"
#include "render/dr_controller.h"
#include "render/dr_material.h"
#include "render/dr_quad.h"
#include "render/dr_sdfFont.h"
#include "screens/go_levelMarkers.h"
#include "screens/sc_map.h"

namespace qvt {

go_levelThubs* ut_levelThub::SC_parent = nullptr;

namespace {

constexpr vecf2 FRAME_SZ{150, 100};
constexpr vecf2 LOCKED_P0{0, 0}, STORY_P0{0, 100}, TUTORIAL_P0{150, 0}, FRONTIER_P0{150, 100};
constexpr vecf2 GRID_A_P0{548, 0}, GRID_B_P0{98, 1499};
constexpr int GRID_A_PER_ROW = 10, GRID_B_PER_ROW = 3;
constexpr e_levelId FIRST_GRID_B_LEVEL = 226;
constexpr vecf2 PICTURE_SZ{111, 74};
constexpr float LOCKED_PICTURE_SCALE = 0.7f, LABEL_SCALE = 0.9f, BORDER = 50;
constexpr vecf2 LABEL_OFFSET{35, 19};
constexpr int LOOK_GAME = 45, LOOK_STORY = 46, LOOK_TUTORIAL = 47, LOOK_SELECTION = 48;
constexpr int PICTURE_LEVEL = 103, FRONTIER_LEVEL = 104, PANEL_LEVEL = 35, BORDER_LEVEL = 36;
constexpr float FIRST_X = 300, FIRST_Y = 60, BORDER_WIDTH = 4;
const ut_color PANEL_COLOUR{18, 24, 40, 235}, BORDER_COLOUR{255, 255, 255, 255};

// The atlas frame of a slot: locked, story, tutorial, or the game level's stand-in picture.
void atlasFrame(e_levelId level, int typeState, vecf2& uv0, vecf2& uv1) {
  const vecf2 bmp = sc_map::SC_THUBSBMP_SZ;
  // Tested before the level type, so a locked story or tutorial slot shows the locked frame too.
  if (typeState <= 2) return ha_getUvP0UvP1_from_bmpSz_frameSz_frameP0(uv0, uv1, bmp, FRAME_SZ, LOCKED_P0);
  switch (ga_levels::SC_getLevelType(level)) {
    case ga_levels::e_levelType_story: return ha_getUvP0UvP1_from_bmpSz_frameSz_frameP0(uv0, uv1, bmp, FRAME_SZ, STORY_P0);
    case ga_levels::e_levelType_tutorial:
      return ha_getUvP0UvP1_from_bmpSz_frameSz_frameP0(uv0, uv1, bmp, FRAME_SZ, TUTORIAL_P0);
    default: break;
  }
  // Frames are counted from 0: display number 12 takes frame 11 of the first grid. From
  // FIRST_GRID_B_LEVEL on, the count starts again at that level's own number, which takes frame 0
  // of the second grid.
  const int n = ga_levels::SC_getLevelMapDisplayNumber(level);
  if (level < FIRST_GRID_B_LEVEL)
    ha_getUvP0UvP1_from_bmpSz_frameSz_firstFrameP0_framesInARow_frameNum(uv0, uv1, bmp, FRAME_SZ, GRID_A_P0,
                                                                         GRID_A_PER_ROW, n - 1);
  else
    ha_getUvP0UvP1_from_bmpSz_frameSz_firstFrameP0_framesInARow_frameNum(
        uv0, uv1, bmp, FRAME_SZ, GRID_B_P0, GRID_B_PER_ROW, n - ga_levels::SC_getLevelMapDisplayNumber(FIRST_GRID_B_LEVEL));
}

}  // namespace

// ---- the thumbnails' cache --------------------------------------------------------------------

std::string go_levelThubs::SC_thubFileName(e_levelId level) {
  const char* name = ga_levels::SC_getGameLevelFileName(level);
  // The key is taken from the level file's content, so an edited level gets another file name and
  // its old picture is no longer found.
  const std::string key = ut_levelFile::SC_digestOf(sc_base::SC_getFullFileName(name).c_str(), ut_file::e_PATH_asset);
  return dr_backBmp::SC_thumbnailFileName(ga_levels::SC_getMapPosOfLevel(level), name, key);
}

bool go_levelThubs::SC_readThub(e_levelId level, eng::Image& out) {
  const std::string name = SC_thubFileName(level);
  if (!ut_file::SC_checkFileExists(name.c_str(), ut_file::e_PATH_writable)) return false;
  if (out.initWithImageFile(ut_file::SC_getFullFileName(name.c_str(), ut_file::e_PATH_writable)) &&
      out.getWidth() == PICTURE_PIXELS.x && out.getHeight() == PICTURE_PIXELS.y)
    return true;
  eng::log("map: cached thumbnail %s is damaged; it is made again", name.c_str());
  ut_file::SC_deleteFile(name.c_str(), ut_file::e_PATH_writable);
  // The load may have succeeded with a wrong size, so out is emptied rather than handing that
  // image back.
  out = eng::Image();
  return false;
}

// Loads the level's rails, removes stale pictures and has the new one rendered. True means that
// there were rails to draw; whether a usable file resulted is found out by reading it with
// SC_readThub, as makeNextPicture does.
bool go_levelThubs::SC_makeThub(e_levelId level) {
  if (ga_levels::SC_getLevelType(level) != ga_levels::e_levelType_game || !G_drC) return false;
  const char* name = ga_levels::SC_getGameLevelFileName(level);
  ut_levelLoad rails(name, go_railSwitch::MODE_THUMBNAIL);
  const bool any = !rails.rails.empty();
  if (any) {
    // rails.fileDigest has to equal the key SC_thubFileName computes, or the new file would get a
    // name that SC_readThub does not look for.
    deleteOtherThubs(level, rails.fileDigest);
    G_drC->createBackThubNail(PICTURE_PIXELS.x, PICTURE_PIXELS.y, name, ga_levels::SC_getMapPosOfLevel(level),
                              rails.fileDigest);
    ++SC_thubsMade;
  }
  rails.clearAll();
  if (!any) eng::log("map: level %s has no rails to make its thumbnail of", name);
  return any;
}

// The thumbnails of the slot made of level files of other bytes go when the slot's is made anew.
void go_levelThubs::deleteOtherThubs(e_levelId level, const std::string& key) {
  // Three digits and an underscore keep the positions apart: 7 gives "007_", which does not match
  // the files of 70 or 107.
  char prefix[16];
  std::snprintf(prefix, sizeof prefix, "%03d_", ga_levels::SC_getMapPosOfLevel(level));
  const std::string keep = dr_backBmp::SC_thumbnailFileName(ga_levels::SC_getMapPosOfLevel(level),
                                                            ga_levels::SC_getGameLevelFileName(level), key);
  std::vector<std::string> names;
  ut_file::SC_getListOfFiles_stripPath(names, dr_backBmp::THUMB_DIR, ut_file::e_PATH_writable, false);
  for (const std::string& n : names) {
    const std::string file = dr_backBmp::THUMB_DIR + n;
    if (n.rfind(prefix, 0) == 0 && file != keep) ut_file::SC_deleteFile(file.c_str(), ut_file::e_PATH_writable);
  }
}

// ---- one thumbnail ----------------------------------------------------------------------------

void ut_levelThub::setup(int i, const vecf2& p) {
  go_levelThubs* t = SC_parent;
  mapPos = i;
  pos = shownPos = p;
  level = ga_levels::SC_getLevelInMapPos(i);
  typeState = t->stats->getLevelTypeState(level);
  const int type = ga_levels::SC_getLevelType(level);
  look = type == ga_levels::e_levelType_story ? LOOK_STORY : type == ga_levels::e_levelType_tutorial ? LOOK_TUTORIAL : LOOK_GAME;
  frame = t->frames->addButton(p, go_levelThubs::THUB_HALF, look, BORDER);
  if (typeState >= 6)
    label = t->labels->addString(go_levelMarkers::SC_label(level), p + LABEL_OFFSET, {LABEL_SCALE, LABEL_SCALE}, 1,
                                 gui_stringList::ALIGN_CENTER);
  at.setPos(p);
  vecf2 uv0, uv1;
  atlasFrame(level, typeState, uv0, uv1);
  const bool locked = typeState <= 2;
  picture = new dr_bitmap(at, PICTURE_LEVEL, true, locked ? PICTURE_SZ * LOCKED_PICTURE_SCALE : PICTURE_SZ, t->atlas,
                          uv0, uv1);
  wantsPicture = !locked && type == ga_levels::e_levelType_game;
  if (wantsPicture) {
    eng::Image image;
    if (go_levelThubs::SC_readThub(level, image)) showPicture(image);
  }
  if (t->stats->getLevelState(level) == ut_levelStats::STATE_OPEN) {
    ha_getUvP0UvP1_from_bmpSz_frameSz_frameP0(uv0, uv1, sc_map::SC_THUBSBMP_SZ, FRAME_SZ, FRONTIER_P0);
    overlay = new dr_bitmap(at, FRONTIER_LEVEL, true, PICTURE_SZ, t->atlas, uv0, uv1);
  }
}

// Callers get here only while wantsPicture is set, so pictureMaterial is still null and nothing is
// overwritten. Clearing the flag first means the level is not taken up again, even without a draw
// controller.
void ut_levelThub::showPicture(const eng::Image& image) {
  wantsPicture = false;
  if (!G_drC) return;
  pictureMaterial = new dr_material(&dr_material::SC_GLPROGRAM__TEXTURE);
  pictureMaterial->setTexture(image, false);
  // The new bitmap takes over the old one's visibility, so a thumbnail scrolled out of view does
  // not flash up when its picture arrives.
  const bool shown = picture && picture->state != DR_STATE_HIDDEN;
  if (picture) G_drC->deleteObject(picture);
  picture = new dr_bitmap(at, PICTURE_LEVEL, shown, PICTURE_SZ, pictureMaterial, {0, 0}, {1, 1});
}

// Hands the frame and the label back to the parent's lists, so it has to run before the strip
// deletes those. The pointers are nulled, which lets it be called twice.
void ut_levelThub::finish() {
  go_levelThubs* t = SC_parent;
  if (frame && t && t->frames) t->frames->deleteButton(frame);
  frame = nullptr;
  if (label && t && t->labels) t->labels->deleteString(label);
  label = nullptr;
  if (G_drC) {
    for (dr_bitmap** b : {&picture, &overlay}) {
      if (*b) G_drC->deleteObject(*b);
      *b = nullptr;
    }
  }
  delete pictureMaterial;
  pictureMaterial = nullptr;
}

void ut_levelThub::place(const vecf2& offset, float low, float high, float far) {
  shownPos = pos + offset;
  const float c = shownPos.y;
  // The upper edge fades, the lower one cuts off. With a band centre of 500 and FADE_HALF 45 the
  // band runs from 455 to 545: a thumbnail at 477.5 gets alpha 0.25, one at 500 gets 0.5, and one
  // beyond far gets 0.
  alpha = c < low || c > far ? 0 : c < high ? (c - low) / (high - low) : 1;
  if (frame) {
    frame->centre = shownPos;
    frame->look = alpha > 0 ? look : 0;
    frame->colour.a = uint8_t(255 * alpha);
  }
  if (label) {
    label->pos = shownPos + LABEL_OFFSET;
    label->state = alpha > 0 ? 1 : 0;
    // The label shrinks as it fades; the floor of 0.01 keeps its scale from reaching zero.
    label->scale = SC_parent->labels->fontScale(vecf2{LABEL_SCALE, LABEL_SCALE} * std::max(alpha, 0.01f));
  }
  at.setPos(shownPos);
  // Pictures cannot fade: they show once their thumbnail is half in.
  for (dr_bitmap* b : {picture, overlay}) {
    if (!b) continue;
    if (alpha >= 0.5f) b->show();
    else b->hide();
  }
}

// ---- the strip --------------------------------------------------------------------------------

go_levelThubs::go_levelThubs(ut_levelStats* s, dy_base* st, dr_material* buttons, dr_material* a, ut_swipper* sw)
    : stats(s), strip(st), atlas(a), swipper(sw) {
  ut_levelThub::SC_parent = this;
  frames = new gui_buttonList(gui_Controller::GUI_LEVEL_TOP, buttons);
  frames->persistent = true;
  labels = new gui_stringList(gui_Controller::GUI_LEVEL_TOPTOP, dr_sdfFont::SC_font_guiBold, ut_color(0xddffffff),
                              ut_color(0xdd000000));
  labels->persistent = true;
  backPanel = new dr_quad(PANEL_LEVEL, true, PANEL_COLOUR, {0, 0}, {0, 0});
  border = new dr_quad(BORDER_LEVEL, true, BORDER_COLOUR, {0, 0}, {0, 0});
}

go_levelThubs::~go_levelThubs() { finish(); }

void go_levelThubs::init() {
  createThubs();
}

void go_levelThubs::createThubs() {
  // Remembered so that screenResized can tell how far the edge has moved since the rows were laid
  // out.
  top = sc_map::SC_YLIMIT_MARKERSTHUBS;
  // The remainder is the column, the whole quotient the row: position 7 goes to column 2, row 1,
  // so x = 300 + 150 * 2 = 600 and y = top + 60 + 110 = top + 170.
  for (int i = 0; i < ga_levels::NUM_LEVELS; ++i)
    thubs[size_t(i)].setup(i, {FIRST_X + SC_THUBTHUB_XDIST * float(i % SC_NUM_THUBS_PER_ROW),
                               sc_map::SC_YLIMIT_MARKERSTHUBS + FIRST_Y + SC_THUBTHUB_YDIST * float(i / SC_NUM_THUBS_PER_ROW)});
  selectionFrame = frames->addButton({0, 0}, THUB_HALF, 0, BORDER);
  updateThubs();
}

void go_levelThubs::finish() {
  // The thumbnails go first, while frames, labels and SC_parent still exist, because their finish
  // uses all three.
  for (ut_levelThub& t : thubs) t.finish();
  if (frames) {
    frames->deleteAll();
    if (G_guiC) G_guiC->deleteElement(frames);
    else delete frames;
  }
  if (labels) {
    labels->deleteAll();
    if (G_guiC) G_guiC->deleteElement(labels);
    else delete labels;
  }
  frames = nullptr;
  labels = nullptr;
  selectionFrame = nullptr;
  if (G_drC) {
    for (dr_quad** q : {&backPanel, &border}) {
      if (*q) G_drC->deleteObject(*q);
      *q = nullptr;
    }
  }
  if (ut_levelThub::SC_parent == this) ut_levelThub::SC_parent = nullptr;
}

void go_levelThubs::screenResized() {
  const float by = sc_map::SC_YLIMIT_MARKERSTHUBS - top;
  top += by;
  for (ut_levelThub& t : thubs) t.pos.y += by;
  updateThubs();
}

void go_levelThubs::setYlimit_backPos(float y) {
  if (!G_drC || !backPanel) return;
  backPanel->a = {G_drC->viewMinX, y};
  backPanel->b = {G_drC->viewMaxX, G_drC->viewMaxY};
  border->a = {G_drC->viewMinX, y - BORDER_WIDTH / 2};
  border->b = {G_drC->viewMaxX, y + BORDER_WIDTH / 2};
}

void go_levelThubs::setFadeBand(float centre, float far) {
  if (centre == bandCentre && far == farLimit) return;
  bandCentre = centre;
  farLimit = far;
  updateThubs();
}

void go_levelThubs::setSelectedThub(e_levelId level) {
  selected = level;
  updateThubs();
}

void go_levelThubs::step() {
  // Taps are tested against the positions set by an earlier step, before this one moves anything.
  tapTest();
  // Comes before the comparison below, since a new picture calls updateThubs and is then placed in
  // this same step.
  makeNextPicture();
  const vecf2 offset = strip ? strip->getPos() : vecf2{0, 0};
  if (offset == lastStripPos) return;
  lastStripPos = offset;
  for (ut_levelThub& t : thubs) t.place(offset, bandCentre - FADE_HALF, bandCentre + FADE_HALF, farLimit);
  const int i = ga_levels::SC_getMapPosOfLevel(selected);
  if (!selectionFrame) return;
  if (i < 0 || i >= ga_levels::NUM_LEVELS || thubs[size_t(i)].alpha <= 0) {
    selectionFrame->look = 0;
    return;
  }
  selectionFrame->look = LOOK_SELECTION;
  selectionFrame->centre = thubs[size_t(i)].shownPos;
  selectionFrame->colour.a = uint8_t(255 * thubs[size_t(i)].alpha);
}

// One missing picture per frame, the ones in view first, so the map opens at once.
void go_levelThubs::makeNextPicture() {
  ut_levelThub* next = nullptr;
  // The first wanting thumbnail in view wins; failing that, the first wanting one in map order.
  for (ut_levelThub& t : thubs) {
    if (!t.wantsPicture) continue;
    if (t.alpha > 0) {
      next = &t;
      break;
    }
    if (!next) next = &t;
  }
  if (!next) return;
  eng::Image image;
  if (SC_makeThub(next->level) && SC_readThub(next->level, image)) {
    next->showPicture(image);
    updateThubs();
  } else {
    eng::log("map: the thumbnail of level %d cannot be made; its stand-in stays",
             ga_levels::SC_getLevelMapDisplayNumber(next->level));
    // Without this the same level would be tried, and logged, again on each step.
    next->wantsPicture = false;
  }
}

void go_levelThubs::tapTest() {
  const gen_mouse_controller* m = G_mouseC;
  if (!m || m->buttonState != 2 || !swipper || !ha_isPointInsideBBox(m->pos, swipper->areaMin, swipper->areaMax)) return;
  const vecf2 d = m->pos - m->pressPos;
  // Both sides are squared distances, which saves the root. A pointer that has moved further since
  // the press is scrolling, not tapping.
  if (d.x * d.x + d.y * d.y > gen_mouse::SC_CLICKDETECT_DIST_SQ) return;
  for (const ut_levelThub& t : thubs) {
    if (t.typeState <= 2 || t.alpha <= 0) continue;
    // The boxes are 122 high but the rows 110 apart, so neighbours overlap by 12: a tap 55 below a
    // centre lies in both, and the loop gives it to the earlier, upper one unless that is locked
    // or hidden.
    if (!ha_isPointInsideBBox(m->pos, t.shownPos - THUB_HALF, t.shownPos + THUB_HALF)) continue;
    // Written before the event is sent, so the scene's handler can already read it.
    sc_map::SC_LEVELSELECTORCLICKPOS = t.shownPos;
    if (G_scC && G_scC->currentScene) G_scC->currentScene->doEvent(EV_THUB_TAPPED, t.mapPos, this);
    return;
  }
}

}  // namespace qvt
