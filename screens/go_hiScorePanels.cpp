/*
 * Shows a mask's levels as two columns of lines under headed plates, all placed from the current
 * view. The panels object computes the column geometry and creates the plates, headings and lines
 * with staggered delays; lines and headings then run their own zooms and deletion times from the
 * game clock. Texts are strings in shared button lists, while stars and heading pictures are
 * bitmaps built on holders that moveTo shifts. The panels keep plain pointers, which they drop
 * once the objects are on their way out.
 */
#include "screens/go_hiScorePanels.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "framework/ga_controller.h"
#include "framework/goGui_button.h"
#include "framework/ha_bbox.h"
#include "framework/gui_stringList.h"
#include "framework/ha_strings.h"
#include "framework/la_controller.h"
#include "framework/ut_springFx.h"
#include "levels/ga_levels.h"
#include "render/dr_bitmap.h"
#include "render/dr_controller.h"
#include "screens/sc_hiScores.h"

namespace qvt {

namespace {
// Column centres and widths of a line, from its position; the stars stand to the right. A text
// wider than its column shrinks, down to MIN_FIT of its size.
constexpr float TEXT_X[go_hiScoreLine::NUM_TEXTS] = {-172, -112, -50, 40};
// TEXT_X and TEXT_W run parallel to the texts SC_texts fills in: number, time, run, total.
constexpr float TEXT_W[go_hiScoreLine::NUM_TEXTS] = {44, 70, 50, 112};
constexpr float MIN_FIT = 0.6f;
constexpr float STAR_X = 164, STAR_STEP = 26, STAR_SIZE = go_hiScoreLine::STAR_SIZE;
constexpr vecf2 TEXT_SCALE{0.62f, 0.62f};
constexpr int STAR_LEVEL = 103;
// Earned and not earned star of the game atlas.
constexpr vecf2 STAR_FULL0{0, 512 / 1024.f}, STAR_FULL1{128 / 1024.f, 640 / 1024.f};
constexpr vecf2 STAR_EMPTY0{128 / 1024.f, 512 / 1024.f}, STAR_EMPTY1{256 / 1024.f, 640 / 1024.f};
constexpr int LOOK_PLATE = 67;
constexpr float PLATE_HALF_WIDTH = 210, PLATE_HALF_HEIGHT = 22;
// The headings' pictures in the GUI atlas: number, time, run and total in a row, the stars'
// heading is the rating star.
constexpr float HEADING_SIZE = 30;
constexpr vecf2 HEADING_P0{512, 320}, HEADING_FRAME{64, 64}, HEADING_STAR_P0{640, 384}, HEADING_STAR_FRAME{128, 128};
constexpr vecf2 GUI_ATLAS_SZ{1024, 1024};
constexpr int HEADING_LEVEL = 40;
constexpr int ZOOM_MS = 300;

int gameMs() { return G_gaC ? G_gaC->gameMs : 0; }

std::string number(int n) {
  char b[16];
  std::snprintf(b, sizeof b, "%d", n);
  return b;
}

// The zoom of a picture that pops in (or out) over ZOOM_MS from startMs.
float popZoom(int now, int startMs, bool out) {
  // For a start at 1000, the value at 1150 is 0.5. Before the start it is held at 0 and after the
  // end at 1, so a picture popping out stays full until its delay is over.
  const float t = float(now - startMs) / float(ZOOM_MS);
  const float z = t <= 0 ? 0 : t >= 1 ? 1 : t;
  return out ? 1 - z : z;
}
}  // namespace

// --- one line --------------------------------------------------------------------------------

void go_hiScoreLine::SC_texts(int id, std::string out[NUM_TEXTS]) {
  // Without level stats the default record is used. Otherwise it is copied from the cache, so
  // nothing here changes the stored data.
  ut_levelStats::da_levelData rec;
  if (sc_hiScores::SC_levelStats) rec = *sc_hiScores::SC_levelStats->getLevelDataFromCache(e_levelId(id));
  out[0] = number(ga_levels::SC_getLevelMapDisplayNumber(e_levelId(id)));
  if (rec.playMs > 0) {
    char b[32];
    ha_msToStr_hourOrMinOrSec(b, rec.playMs);
    out[1] = b;
  } else {
    out[1] = "---";
  }
  out[2] = number(rec.longestRun);
  out[3] = number(ut_levelStats::SC_bestTotal(rec));
}

go_hiScoreLine::go_hiScoreLine(const vecf2& p, int id, int delayMs) : levelId(id), position(p) {
  makeTheLine(delayMs);
  activateCallback(GO_CB_EVENPAUSEDPREPAINT);
}

void go_hiScoreLine::moveTo(const vecf2& p) {
  position = p;
  for (int i = 0; i < NUM_TEXTS; ++i)
    if (texts[i]) texts[i]->pos = p + vecf2(TEXT_X[i], 0);
  // Moving the holders is enough, as the star bitmaps were built on them. The offsets are 138, 164
  // and 190, which centres the middle star on STAR_X.
  for (int i = 0; i < NUM_STARS; ++i) starHolders[i].setPos(p.x + STAR_X + STAR_STEP * float(i - 1), p.y);
}

void go_hiScoreLine::makeTheLine(int delayMs) {
  std::string t[NUM_TEXTS];
  SC_texts(levelId, t);
  gui_stringList* lists[NUM_TEXTS] = {goGui_button::SC_guiStringList_bold, goGui_button::SC_guiStringList_normal,
                                      goGui_button::SC_guiStringList_normal, goGui_button::SC_guiStringList_score};
  for (int i = 0; i < NUM_TEXTS; ++i) {
    // A missing list is replaced by the bold one; if that is missing too, the text stays null,
    // which is why moveTo, springFinish and the destructor test each pointer.
    gui_stringList* l = lists[i] ? lists[i] : goGui_button::SC_guiStringList_bold;
    if (!l) continue;
    const float w = l->computePaintWidth(t[i], l->fontScale(TEXT_SCALE).x);
    // A total 160 wide in its column of 112 gets a fit of 0.7. One 224 wide would need 0.5 but
    // stops at 0.6, so it still sticks out a little.
    const float fit = w > TEXT_W[i] ? std::max(MIN_FIT, TEXT_W[i] / w) : 1.0f;
    texts[i] = l->addString(t[i], position + vecf2(TEXT_X[i], 0), TEXT_SCALE * fit, gui_stringList::STATE_SHOWN,
                            gui_stringList::ALIGN_CENTER);
    texts[i]->setSpringFx(ut_springFx::SC_spr_freq15_damp05, ut_springFx::SC_spr_freq10_damp09);
    texts[i]->startSpringFx(SPRFX_STR_ZOOMIN, delayMs + TEXT_STEP_MS * i, 50);
  }
  const int earned = sc_hiScores::SC_levelStats
                         ? ut_levelStats::SC_stars(*sc_hiScores::SC_levelStats->getLevelDataFromCache(e_levelId(levelId)))
                         : 0;
  for (int i = 0; i < NUM_STARS; ++i) {
    starHolders[i].setPos(position.x + STAR_X + STAR_STEP * float(i - 1), position.y);
    const bool full = i < earned;
    stars[i] = new dr_bitmap(starHolders[i], STAR_LEVEL, true, {STAR_SIZE, STAR_SIZE}, dr_controller::SC_systemGame_mat,
                             full ? STAR_FULL0 : STAR_EMPTY0, full ? STAR_FULL1 : STAR_EMPTY1);
    // Stars begin invisible; evenPausedPrePaint sets their zoom from then on.
    stars[i]->setZoom(0);
  }
  // The four texts start at 0, 100, 200 and 300 ms after the delay, so the stars follow on at 400,
  // 500 and 600.
  starsStartMs = gameMs() + delayMs + STARS_DELAY_MS;
}

// Neither texts nor stars go away by themselves: each string is taken out of the list that holds
// it, and each bitmap is handed back to the render controller while its holder still exists.
go_hiScoreLine::~go_hiScoreLine() {
  for (ut_guiString* t : texts)
    if (t && t->list) t->list->deleteString(t);
  for (dr_bitmap* s : stars)
    if (s && G_drC) G_drC->deleteObject(s);
}

void go_hiScoreLine::evenPausedPrePaint() {
  const int now = gameMs();
  for (int i = 0; i < NUM_STARS; ++i)
    if (stars[i]) stars[i]->setZoom(popZoom(now, starsStartMs + TEXT_STEP_MS * i, starsOut));
  // A negative deleteAtMs means no deletion is planned. The test of deleted avoids asking twice.
  if (deleteAtMs >= 0 && now >= deleteAtMs && !deleted) deleteAtFrameEnd();
}

void go_hiScoreLine::preSceneEnd() {
  if (!deleted) deleteAtFrameEnd();
}

void go_hiScoreLine::springFinish(int delayMs) {
  for (int i = 0; i < NUM_TEXTS; ++i)
    if (texts[i]) texts[i]->startSpringFx(SPRFX_STR_ZOOMOUT, delayMs + TEXT_STEP_MS * i, 50);
  // The same start time now serves the way out. The last star is gone 500 ms after the delay and
  // the last text begins to leave at 300, both well before the deletion at 1100.
  starsOut = true;
  starsStartMs = gameMs() + delayMs;
  deleteAtMs = gameMs() + delayMs + DELETE_AFTER_MS;
}

// --- the headings on a plate ----------------------------------------------------------------

void go_hiScoreHeadings::moveTo(const vecf2& p) {
  // The picture after the four text headings belongs to the stars and takes their x.
  for (int i = 0; i < NUM_PICTURES; ++i) holders[i].setPos(p.x + (i == go_hiScoreLine::NUM_TEXTS ? STAR_X : TEXT_X[i]), p.y);
}

go_hiScoreHeadings::go_hiScoreHeadings(const vecf2& p, int delayMs) {
  // The holders get their places before the bitmaps are made on them.
  moveTo(p);
  for (int i = 0; i < NUM_PICTURES; ++i) {
    const bool star = i == go_hiScoreLine::NUM_TEXTS;
    vecf2 uv0, uv1;
    // The four text headings lie side by side in the atlas, at x 512, 576, 640 and 704; the star
    // has its own place and a larger frame, but is drawn at the same size.
    ha_getUvP0UvP1_from_bmpSz_frameSz_frameP0(uv0, uv1, GUI_ATLAS_SZ, star ? HEADING_STAR_FRAME : HEADING_FRAME,
                                              star ? HEADING_STAR_P0 : HEADING_P0 + vecf2(HEADING_FRAME.x * i, 0));
    pictures[i] = new dr_bitmap(holders[i], HEADING_LEVEL, true, {HEADING_SIZE, HEADING_SIZE},
                                dr_controller::SC_systemGui_mat, uv0, uv1);
    pictures[i]->setZoom(0);
  }
  startMs = gameMs() + delayMs;
  activateCallback(GO_CB_EVENPAUSEDPREPAINT);
}

go_hiScoreHeadings::~go_hiScoreHeadings() {
  for (dr_bitmap* b : pictures)
    if (b && G_drC) G_drC->deleteObject(b);
}

void go_hiScoreHeadings::evenPausedPrePaint() {
  const int now = gameMs();
  for (dr_bitmap* b : pictures)
    if (b) b->setZoom(popZoom(now, startMs, out));
  if (deleteAtMs >= 0 && now >= deleteAtMs && !deleted) deleteAtFrameEnd();
}

void go_hiScoreHeadings::preSceneEnd() {
  if (!deleted) deleteAtFrameEnd();
}

void go_hiScoreHeadings::springFinish(int delayMs) {
  out = true;
  startMs = gameMs() + delayMs;
  // The pictures reach zoom 0 exactly when the deletion falls due, and evenPausedPrePaint sets the
  // zoom before it tests the time.
  deleteAtMs = startMs + ZOOM_MS;
}

// --- the two columns -------------------------------------------------------------------------

int go_hiScorePanels::SC_firstColumnCount(int n) { return n >= 15 ? 8 : (n + 1) / 2; }

// Works in two stages. For 8 rows in a view from 0 to 768 the limits are 202 and 680: the step
// stays 46 and the first line moves up from 365 to 358. In a view of 600 the bottom limit is 512,
// so the step shrinks to about 44.3 and the first line stands at 202. A column of one row or none
// skips the division.
void go_hiScorePanels::SC_columnPlacement(int rows, float viewMinY, float viewMaxY, float& firstY, float& step) {
  const float top = viewMinY + TOP_ROOM, bottom = viewMaxY - BOTTOM_ROOM;
  step = rows > 1 ? std::min(LINE_STEP, (bottom - top) / float(rows - 1)) : LINE_STEP;
  firstY = std::max(top, std::min(FIRST_LINE_Y, bottom - step * float(rows - 1)));
}

go_hiScorePanels::go_hiScorePanels(int m, int delayMs) : mask(m) { makeThePanels(delayMs); }

// Reads the view from the render controller, which must exist. In a view from 0 to 1024 the
// columns stand at x 256 and 768.
go_hiScorePanels::columns go_hiScorePanels::columnsInView() const {
  columns c;
  c.inFirst = SC_firstColumnCount(ga_levels::SC_getMaskNumLevels(mask));
  const float w = G_drC->viewMaxX - G_drC->viewMinX;
  c.x[0] = G_drC->viewMinX + w / 4;
  c.x[1] = G_drC->viewMinX + 3 * w / 4;
  SC_columnPlacement(c.inFirst, G_drC->viewMinY, G_drC->viewMaxY, c.firstY, c.step);
  return c;
}

vecf2 go_hiScorePanels::linePos(const columns& c, int k) {
  const int col = k < c.inFirst ? 0 : 1;
  const int row = col == 0 ? k : k - c.inFirst;
  return {c.x[col], c.firstY + c.step * float(row)};
}

void go_hiScorePanels::makeThePanels(int delayMs) {
  const int n = ga_levels::SC_getMaskNumLevels(mask);
  const e_levelId first = ga_levels::SC_getMaskFirstLevel(mask);
  const columns cols = columnsInView();
  for (int c = 0; c < 2; ++c) {
    const vecf2 at{cols.x[c], cols.firstY - PLATE_ABOVE};
    plates[c] = new goGui_button(0, at, {PLATE_HALF_WIDTH, PLATE_HALF_HEIGHT}, PLATE_HALF_HEIGHT, "", {1, 1},
                                 goGui_button::SC_guiButtonList_bottom, nullptr);
    plates[c]->setCosmeticStates(LOOK_PLATE, LOOK_PLATE, LOOK_PLATE);
    plates[c]->setBtnSpringFx(1.0f, 0.9f, 1.5f, 0.5f);
    plates[c]->startSpringFx(SPRFX_BTN_APPEAR, delayMs);
    headings[c] = new go_hiScoreHeadings(at, delayMs);
  }
  // Level ids are counted up from the mask's first level, so the levels of a mask must have
  // consecutive ids. The order in lines is the k that place later passes to linePos.
  for (int k = 0; k < n; ++k) lines.push_back(new go_hiScoreLine(linePos(cols, k), first + k, delayMs + LINE_DELAY_MS * k));
}

// Uses the same geometry as makeThePanels, so a change to one layout has to be made in both.
void go_hiScorePanels::place() {
  if (deleted) return;
  const columns cols = columnsInView();
  for (int c = 0; c < 2; ++c) {
    const vecf2 at{cols.x[c], cols.firstY - PLATE_ABOVE};
    if (plates[c]) plates[c]->setPos(at);
    if (headings[c]) headings[c]->moveTo(at);
  }
  for (size_t k = 0; k < lines.size(); ++k) lines[k]->moveTo(linePos(cols, int(k)));
}

void go_hiScorePanels::preSceneEnd() {
  if (!deleted) deleteAtFrameEnd();
  // Each line asks for its own deletion in its preSceneEnd, so the pointers are dropped here
  // rather than deleted.
  lines.clear();
  headings[0] = headings[1] = nullptr;  // they go with the scene
}

// Each part springs out and deletes itself later, so its pointer is cleared at once and a second
// call finds nothing to do. The panels object itself goes at the end of this frame, without
// waiting for them.
void go_hiScorePanels::springFinish(int delayMs) {
  for (goGui_button*& p : plates) {
    if (p && !p->deleted) p->startSpringFx(SPRFX_BTN_HIDE_DELETE, delayMs);
    p = nullptr;
  }
  for (go_hiScoreHeadings*& h : headings) {
    if (h && !h->deleted) h->springFinish(delayMs);
    h = nullptr;
  }
  for (go_hiScoreLine* l : lines) l->springFinish(delayMs);
  lines.clear();
  if (!deleted) deleteAtFrameEnd();
}

}  // namespace qvt
