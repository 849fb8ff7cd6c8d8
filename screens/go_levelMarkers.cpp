/*
 * Keeps one slot per map position with a marker, an optional label and up to three stars, plus one
 * selection picture that can travel between markers. Points are stored in unzoomed map units, and
 * place turns them into view positions from the map's position and the last zoom. After init, step
 * is the frame's entry: it looks for a tap, starts the glow, lets the map follow a moving
 * selection and calls place when something has moved. Most zooms run as effects on four shared
 * spring curves, which finish gives back along with the labels and bitmaps.
 */
#include "screens/go_levelMarkers.h"

#include <cstdlib>

#include "framework/ga_controller.h"
#include "framework/gen_mouse.h"
#include "framework/gen_mouse_controller.h"
#include "framework/gofx_glow.h"
#include "framework/gofx_splineSpringMove.h"
#include "framework/gofx_springZoom.h"
#include "framework/gui_controller.h"
#include "framework/gui_stringList.h"
#include "framework/ha_bbox.h"
#include "framework/ha_strings.h"
#include "framework/la_controller.h"
#include "framework/sc_controller.h"
#include "framework/ut_springFxController.h"
#include "levels/ut_levelStats.h"
#include "platform/log.h"
#include "render/dr_bitmap.h"
#include "render/dr_controller.h"
#include "render/dr_sdfFont.h"
#include "screens/sc_map.h"
#include "screens/ut_mapMarkers.h"

namespace qvt {

namespace {

// A picture's place and size in the atlas, in pixels, and the factor from there to its size at
// zoom 1: the dot is drawn 8 wide, an icon 64.
struct frame {
  vecf2 p0, size;
  float scale;
};
constexpr frame DOT{{256, 833}, {16, 16}, 0.5f};
// Indexed by the level type's value, so the order here must follow that enum.
constexpr frame ICONS[3] = {{{128, 640}, {128, 128}, 0.5f},   // game level
                            {{384, 640}, {128, 128}, 0.5f},   // story node
                            {{256, 640}, {128, 128}, 0.5f}};  // tutorial
constexpr frame SELECTION{{0, 768}, {128, 128}, 0.8f};
constexpr frame STAR_ON{{256, 768}, {64, 64}, 0.35f};
constexpr frame STAR_OFF{{320, 768}, {64, 64}, 0.35f};
constexpr vecf2 STAR_OFFSET[3] = {{-22, 25}, {0, 30}, {22, 25}};
constexpr float LABEL_SCALE = 0.8f;
constexpr int MARKER_LEVEL = 22, SELECTION_LEVEL = 24, STAR_LEVEL = 26;
constexpr int MAX_DELAY_STEPS = 15, DELAY_STEP_MS = 100, LABEL_DELAY_MS = 400;
constexpr int STAR_DELAY_MS[3] = {800, 1200, 1600};
constexpr int GLOW_UP_MS = 210, GLOW_HOLD_MS = 50, GLOW_DOWN_MS = 210;
constexpr float GLOW_ZOOM = 1.07f, MOVE_SPEED = 0.0003f;

dr_bitmap* newBitmap(dy_base& at, int level, dr_material* m, const frame& f) {
  vecf2 uv0, uv1;
  ha_getUvP0UvP1_from_bmpSz_frameSz_frameP0(uv0, uv1, sc_map::SC_GUIMATERIALBMP_SZ, f.size, f.p0);
  return new dr_bitmap(at, level, true, f.size * f.scale, m, uv0, uv1);
}

}  // namespace

// The label of a completed slot: its number, as a Roman numeral for a story node and as a letter
// for a tutorial.
std::string go_levelMarkers::SC_label(e_levelId level) {
  const int n = ga_levels::SC_getLevelMapDisplayNumber(level);
  // The text has to fit in 16 characters with its terminator; as a Roman numeral, 38 takes seven
  // letters.
  char buf[16];
  switch (ga_levels::SC_getLevelType(level)) {
    case ga_levels::e_levelType_story: ha_intToStr_romanNumber(buf, n); break;
    case ga_levels::e_levelType_tutorial: ha_intToStr_letter(buf, n); break;
    default: std::snprintf(buf, sizeof buf, "%d", n); break;
  }
  return buf;
}

go_levelMarkers::go_levelMarkers(ut_levelStats* s, dy_base* m, dr_material* a, const vecf2& o)
    : stats(s), map(m), atlas(a), origin(o) {
  labels = new gui_stringList(gui_Controller::GUI_LEVEL_BOTTOM, dr_sdfFont::SC_font_guiBold, ut_color(0xddffffff),
                              ut_color(0xdd000000));
  labels->persistent = true;
  const float big = ut_springFx::DEFAULT_MINDIST_BIG;
  // One row per curve, shared by all slots: 0 zooms the markers, 1 the stars, 2 the labels and 3
  // the selection.
  const float params[4][5] = {{1, 0.9f, 1, big, big},
                              {1.5f, 0.35f, 1, big, big},
                              {1, 1, 1, big, ut_springFx::DEFAULT_MINSPEED_BIG},
                              {2.5f, 0.2f, 1, big, ut_springFx::DEFAULT_MINSPEED_BIG}};
  for (int i = 0; i < 4; ++i) {
    curves[i] = G_springFx->addSpringFx();
    curves[i]->computeSteps(params[i][0], params[i][1], params[i][2], params[i][3], params[i][4], 0);
  }
  lastGlowMs = G_gaC->gameMs;
}

go_levelMarkers::~go_levelMarkers() { finish(); }

void go_levelMarkers::init() {
  const int frontierPos = ga_levels::SC_getMapPosOfLevel(stats->frontier);
  for (int i = 0; i < ga_levels::NUM_LEVELS; ++i) createSlot(i, frontierPos);
  selection = newBitmap(selectedAt, SELECTION_LEVEL, atlas, SELECTION);
  // Sizes and positions are set here for the first time, since createSlot builds its parts at zoom
  // 1 and before their holders are placed. setSelectedMarker comes last because it needs the
  // selection picture and the slots' points.
  place(true);
  setSelectedMarker(stats->frontier);
}

void go_levelMarkers::createSlot(int i, int frontierPos) {
  slot& s = slots[size_t(i)];
  s.level = ga_levels::SC_getLevelInMapPos(i);
  s.point = origin + vecf2{MAP_MARKER_POS[i][0], MAP_MARKER_POS[i][1]} * POS_SCALE;
  // The slot stays without a marker, which is what place and tapTest check to pass over it.
  if (s.level == ga_levels::NONE) {
    eng::log("map: no level at map position %d; its marker is left out", i);
    return;
  }
  s.typeState = stats->getLevelTypeState(s.level);
  // Markers appear as a wave towards the frontier. With the frontier at 20, slots 0 to 5 start at
  // once, slot 6 after 100 ms and slot 19 after 1400; those past the frontier all wait 1500. The
  // frontier itself is the exception and starts at once.
  int k = i - frontierPos + MAX_DELAY_STEPS;
  if (k < 0 || i == frontierPos) k = 0;
  const int delay = std::min(k, MAX_DELAY_STEPS) * DELAY_STEP_MS;
  // The same limit of 2 decides the picture size in place and whether tapTest accepts a tap, so
  // the three must change together.
  const bool locked = s.typeState <= 2;
  s.marker = newBitmap(s.at, MARKER_LEVEL, atlas, locked ? DOT : ICONS[ga_levels::SC_getLevelType(s.level)]);
  new gofx_bmpSpringNoSpeedLimited_zoom<dr_bitmap_base>(this, s.marker, false, delay, 0, 1, curves[0]);
  const int state = stats->getLevelState(s.level);
  std::string label;
  if (state == ut_levelStats::STATE_OPEN) label = G_langC->getGT(gt_PLAY);
  else if (state == ut_levelStats::STATE_COMPLETED) label = SC_label(s.level);
  // Slots neither open nor completed have no label, and their pointer stays null.
  if (!label.empty()) {
    s.label = labels->addString(label, s.at.getPos(), {LABEL_SCALE, LABEL_SCALE}, 1, gui_stringList::ALIGN_CENTER);
    s.label->setSpringFx(curves[2], curves[2]);
    s.label->startSpringFx(SPRFX_STR_ZOOMIN, delay + LABEL_DELAY_MS, 20);
  }
  if (state != ut_levelStats::STATE_COMPLETED || ga_levels::SC_getLevelType(s.level) != ga_levels::e_levelType_game)
    return;
  const int earned = stats->getLevelDataFromCache(s.level)->stars;
  for (int k2 = 0; k2 < 3; ++k2) {
    s.stars[k2] = newBitmap(s.starAt[k2], STAR_LEVEL, atlas, earned > k2 ? STAR_ON : STAR_OFF);
    // Up to 9 ms of chance is added so that stars of different levels do not pop in quite
    // together.
    new gofx_bmpSpringNoSpeedLimited_zoom<dr_bitmap_base>(this, s.stars[k2], false,
                                                           delay + STAR_DELAY_MS[k2] + std::rand() % 10, 0, 1,
                                                           curves[1]);
  }
}

void go_levelMarkers::finish() {
  if (labels) {
    // The strings go before the curves below, because the labels' springs use one of them. The
    // slots' pointers are cleared since their strings no longer exist.
    labels->deleteAll();
    if (G_guiC) G_guiC->deleteElement(labels);
    else delete labels;
    labels = nullptr;
    for (slot& s : slots) s.label = nullptr;
  }
  for (ut_springFx*& c : curves) {
    if (c && G_springFx) G_springFx->removeSpringFx(c);
    // Pointers are set to null as things are released, so the destructor can call finish again
    // after an explicit call.
    c = nullptr;
  }
  if (!G_drC) return;
  for (slot& s : slots) {
    for (dr_bitmap** b : {&s.marker, &s.stars[0], &s.stars[1], &s.stars[2]}) {
      if (*b) G_drC->deleteObject(*b);
      *b = nullptr;
    }
  }
  if (selection) G_drC->deleteObject(selection);
  selection = nullptr;
}

void go_levelMarkers::goFxBeingDeleted(gofx_base* effect) {
  // step uses selectionMove to tell whether a move is running, so it must not outlive the effect.
  if (effect == selectionMove) selectionMove = nullptr;
}

// The result is relative to the map's position, at the zoom last laid out. A level that is not on
// the map gives {0, 0}.
vecf2 go_levelMarkers::getLevelMarker(e_levelId level) const {
  const int i = ga_levels::SC_getMapPosOfLevel(level);
  if (i < 0 || i >= ga_levels::NUM_LEVELS) return {0, 0};
  return slots[size_t(i)].point * lastZoom;
}

void go_levelMarkers::setMouseDeviceArea(const vecf2& min, const vecf2& max) {
  areaMin = min;
  areaMax = max;
}

void go_levelMarkers::setSelectedMarker(e_levelId level) {
  const int i = ga_levels::SC_getMapPosOfLevel(level);
  if (i < 0 || i >= ga_levels::NUM_LEVELS || !selection) return;
  selected = level;
  selectedPoint.setPos(slots[size_t(i)].point);
  new gofx_bmpSpringNoSpeedLimited_zoom<dr_bitmap_base>(this, selection, false, 0, 0, lastZoom, curves[3]);
  // Restarting the interval keeps a glow from starting on top of the zoom-in just begun.
  lastGlowMs = G_gaC->gameMs;
  // The zoom is unchanged, so positions are renewed but draw sizes are left alone.
  place(false);
}

// Moves towards the level already selected, so setSelectedMarker has to be called first. The map
// jumps to the starting marker, and step then makes it follow.
void go_levelMarkers::springMoveSelectedMarkerFromMarkerToSelected(e_levelId from) {
  const int a = ga_levels::SC_getMapPosOfLevel(from), b = ga_levels::SC_getMapPosOfLevel(selected);
  if (a < 0 || a >= ga_levels::NUM_LEVELS || b < 0 || b >= ga_levels::NUM_LEVELS) return;
  const vecf2 p0 = slots[size_t(a)].point, p3 = slots[size_t(b)].point;
  if (G_scC && G_scC->currentScene) {
    if (auto* m = dynamic_cast<sc_map*>(G_scC->currentScene)) m->moveMap(p0 * lastZoom);
  }
  const float speed = ga_levels::SC_getLevelMarkerSpeedFactor_from(from) * MOVE_SPEED;
  // The inner control points repeat the end points, so the path is a straight line. The effect
  // moves selectedPoint, which is in unzoomed units like the slots' points.
  selectionMove = new gofx_splineSpringMove(this, selectedPoint, p0, p0, p3, p3, false, true, 1, 1, 1, speed,
                                            ut_springFx::DEFAULT_MINDIST_BIG, ut_springFx::DEFAULT_MINSPEED_BIG);
}

void go_levelMarkers::step(float zoom, const vecf2& mapPos) {
  // Taps are tested before the new zoom is taken over, so they are measured with the zoom of the
  // last layout.
  tapTest();
  if (G_gaC->gameMs - lastGlowMs >= GLOW_EVERY_MS && selection) {
    new gofx_bmpGlow_noAlpha(this, selection, 0, 1, GLOW_UP_MS, GLOW_HOLD_MS, GLOW_DOWN_MS, 0, selection->zoom,
                             selection->zoom * GLOW_ZOOM);
    lastGlowMs = G_gaC->gameMs;
  }
  if (selectionMove) {
    if (auto* m = dynamic_cast<sc_map*>(G_scC->currentScene)) m->moveMapAnimate(selectedPoint.getPos() * zoom);
  }
  const bool zoomChanged = zoom != lastZoom;
  // A running move needs a layout even when the map stands still, because selectedPoint changes by
  // itself.
  if (zoomChanged || mapPos != lastMapPos || selectionMove) {
    lastZoom = zoom;
    lastMapPos = mapPos;
    place(zoomChanged);
  }
}

void go_levelMarkers::place(bool zoomChanged) {
  const vecf2 at = map ? map->getPos() : vecf2{0, 0};
  const float z = lastZoom;
  for (slot& s : slots) {
    if (!s.marker) continue;
    // A point at (100, 50) with zoom 0.5 and the map at (10, 20) lands at (60, 45).
    s.at.setPos(at + s.point * z);
    if (zoomChanged) {
      const frame& f = s.typeState <= 2 ? DOT : ICONS[ga_levels::SC_getLevelType(s.level)];
      s.marker->setDrawSize(f.size * f.scale * z);
    }
    for (int k = 0; k < 3; ++k) {
      if (!s.stars[k]) continue;
      s.starAt[k].setPos(s.at.getPos() + STAR_OFFSET[k] * z);
      // One size serves both star pictures, because STAR_ON and STAR_OFF have equal size and
      // scale.
      if (zoomChanged) s.stars[k]->setDrawSize(STAR_ON.size * STAR_ON.scale * z);
    }
    if (s.label) {
      s.label->pos = s.at.getPos();
      // The scale is written straight into the string, so it is converted by the list's fontScale
      // here.
      s.label->scale = labels->fontScale(vecf2{LABEL_SCALE, LABEL_SCALE} * z);
    }
  }
  selectedAt.setPos(at + selectedPoint.getPos() * z);
  if (zoomChanged && selection) selection->setDrawSize(SELECTION.size * SELECTION.scale * z);
}

void go_levelMarkers::tapTest() {
  const gen_mouse_controller* m = G_mouseC;
  if (!m || m->buttonState != 2 || !ha_isPointInsideBBox(m->pos, areaMin, areaMax)) return;
  const vecf2 d = m->pos - m->pressPos;
  if (d.x * d.x + d.y * d.y > gen_mouse::SC_CLICKDETECT_DIST_SQ) return;
  const vecf2 rel = m->pos - (map ? map->getPos() : vecf2{0, 0});
  // The radius grows and shrinks with the markers, so a tap has the same reach on the map at any
  // zoom.
  const float r = TAP_RADIUS * lastZoom;
  for (int i = 0; i < ga_levels::NUM_LEVELS; ++i) {
    const slot& s = slots[size_t(i)];
    if (!s.marker || s.typeState <= 2) continue;
    const vecf2 e = rel - s.point * lastZoom;
    // The first slot in map order within reach takes the tap, so one release posts at most one
    // event.
    if (e.x * e.x + e.y * e.y > r * r) continue;
    // Stored before the event goes out, so that the scene's handler already finds this tap's
    // position. The event carries the map position, not the level id.
    sc_map::SC_LEVELSELECTORCLICKPOS = m->pos;
    if (G_scC && G_scC->currentScene) G_scC->currentScene->doEvent(EV_MARKER_TAPPED, i, this);
    return;
  }
}

void go_levelMarkers::layoutParts(gui_layoutParts& parts) const {
  for (const slot& s : slots) parts.addScrolling(s.label);
}

}  // namespace qvt
