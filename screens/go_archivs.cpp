/*
 * Builds a column of signs once in init, then moves it as a whole by one scroll offset. In each
 * prePaint the swipper first changes displacement, a tap is looked for next, and step_archs then
 * hands every part the new offset plus the extra height reported by the signs above it. The offset
 * falls as the list rises, so a place further down the list has a smaller offset. init must come
 * before prePaint and the glides, because it creates the signs and the swipper they use.
 */
#include "screens/go_archivs.h"

#include <algorithm>
#include <cstdio>

#include "framework/ga_controller.h"
#include "framework/gen_mouse.h"
#include "framework/gen_mouse_controller.h"
#include "framework/goGui_dialog.h"
#include "framework/go_item_base.h"
#include "framework/gui_stringList.h"
#include "framework/ha_bbox.h"
#include "framework/la_controller.h"
#include "levels/go_pauseShare.h"
#include "framework/sc_controller.h"
#include "framework/ut_archievementsData.h"
#include "render/dr_controller.h"
#include "screens/sc_archiv.h"

namespace qvt {

namespace {
constexpr float SCORE_TO_CAPTION = 190;
constexpr float SCORE_TO_FIRST_SIGN = 345;
constexpr float CAPTION_LEVEL_DY = 10;
constexpr float CAPTION_LEVEL_ADD = 165;
constexpr float SCROLL_END_MARGIN = 250;
// Where a glide puts the sign it goes to, and how far it must be to count as another one.
constexpr float GLIDE_SIGN_Y = 200, GLIDE_TOP_Y = 100, GLIDE_BOTTOM_Y = 500, GLIDE_MIN_DIST = 125;

}  // namespace

go_archivs::go_archivs(const vecf2& position) : basePosition(position) {}

go_archivs::~go_archivs() { finish(); }

void go_archivs::init() {
  const float x = basePosition.x;
  float y = basePosition.y;
  ropeTop.init({x, y}, true);
  score.init({x, y});
  captions[0].init({x, y + SCORE_TO_CAPTION}, G_langC->getGT(gta_CAPTIONGENERIC));
  y += SCORE_TO_FIRST_SIGN;
  for (int p = 0; p < ut_archivCatalog::NUM; ++p) {
    const int ea = ut_archivCatalog::SC_getOrderedId(p);
    // The second caption goes in just before this sign and pushes it and all later ones down by
    // 165.
    if (ea == ut_archivCatalog::FIRST_2STARS) {
      captions[1].init({x, y + CAPTION_LEVEL_DY}, G_langC->getGT(gta_CAPTIONLEVEL));
      y += CAPTION_LEVEL_ADD;
    }
    archs[p] = std::make_unique<ut_archiv>(ea);
    archs[p]->init({x, y});
    // No gap follows the last sign, so the bottom rope starts at that sign's own y. Between signs
    // the step is 145, or 180 after the last one of a block.
    if (p + 1 < ut_archivCatalog::NUM)
      y += SC_WOODWOOD_DISP_NORMAL +
           (ut_archivCatalog::SC_getShowType(ea) == ut_archivCatalog::SHOW_LASTINBLOCK ? SC_WOODWOOD_DISP_LASTINBLOCK_ADD : 0);
  }
  ropeBottom.init({x, y}, false);
  // Swipes start anywhere in the visible area (the scroller's own device area), margins included.
  swipper = std::make_unique<ut_swipper>(&displacement, vecf2(0, 0), vecf2(0, 0));
  swipper->setZoomLimits(1, 1, 1);
  swipper->inertia = INERTIA;
  renewScrollLimits();
  activateCallback(GO_CB_PREPAINT);
  step_archs();
}

// The swipper's limits count from the view's edges: the list may rise until its end (with a
// margin) meets the view's bottom, and sink no lower than where it starts; x stays.
void go_archivs::renewScrollLimits() {
  // The swipper is made after the signs, so this test also covers a view change that comes before
  // init, when archs is still empty.
  if (!swipper || !G_drC) return;
  // With the last sign at 7000, no extra height and a view starting at y 0, the offset may run
  // from -7250 to 0. The min below keeps the lower limit from passing the upper one when the list
  // is very short.
  const float end = extraTotal + archs[ut_archivCatalog::NUM - 1]->basePos.y + SCROLL_END_MARGIN;
  swipper->setMovementLimits({-G_drC->viewMaxX, std::min(-G_drC->viewMinY, -end)}, {-G_drC->viewMinX, -G_drC->viewMinY});
}

void go_archivs::viewChanged() {
  if (!swipper || !G_drC) return;
  swipper->areaMin = {G_drC->viewMinX, G_drC->viewMinY};
  swipper->areaMax = {G_drC->viewMaxX, G_drC->viewMaxY};
  renewScrollLimits();
}

// The order matters: the swipper's step yields the offset that step_archs lays out in the same
// frame.
void go_archivs::prePaint() {
  if (deleted || finished) return;
  swipper->step();
  step_mouse();
  step_archs();
}

void go_archivs::step_archs() {
  scrollOffset = {0, displacement.pos.y};
  ropeTop.step(scrollOffset);
  score.step(scrollOffset);
  captions[0].step(scrollOffset);
  // Each sign's step returns the height it adds, which shifts what follows but not the sign
  // itself. If the third sign returns 40, the fourth and later ones get 40 more.
  float extra = 0;
  for (auto& a : archs) {
    if (a->ea == ut_archivCatalog::FIRST_2STARS) {
      captions[1].step(scrollOffset + vecf2(0, extra));
      extraAbove = extra;
    }
    extra += a->step(scrollOffset + vecf2(0, extra));
  }
  extraTotal = extra;
  // The limits depend on extraTotal, so they are renewed as soon as it is known.
  renewScrollLimits();
  ropeBottom.step(scrollOffset + vecf2(0, extra));
}

void go_archivs::layoutParts(gui_layoutParts& parts) const {
  for (gui_stringList* l : {sc_archiv::SC_stringList_bold_bottom, SC_dimmedLabels_bottom})
    if (l)
      for (const ut_guiString* t : l->strings) parts.addScrolling(t);
  for (const auto& a : archs)
    if (a->diamond && !a->diamond->deleted && a->diamond->label) parts.addScrolling(a->diamond->label->text);
}

void go_archivs::step_mouse() {
  const gen_mouse_controller* m = G_mouseC;
  if (!m || m->buttonState != 2 || m->hitAny) return;
  // The release that closed the share dialog must not pick the sign beneath it.
  if (G_pauseShare || G_gaC->realMs - go_pauseShare::SC_lastFinishedAtMsEp <= 99) return;
  if (!ha_isPointInsideBBox(m->pos, {G_drC->viewMinX, G_drC->viewMinY}, {G_drC->viewMaxX, G_drC->viewMaxY})) return;
  const vecf2 d = m->pos - m->pressPos;
  // Squared lengths are compared, which spares a square root; a longer way between press and
  // release counts as a swipe.
  if (d.x * d.x + d.y * d.y > gen_mouse::SC_CLICKDETECT_DIST_SQ) return;
  for (auto& a : archs) {
    if (!a->containsPoint(m->pos)) continue;
    if (G_scC && G_scC->currentScene) G_scC->currentScene->doEvent(EV_ARCHIV_CLICKED, a->ea, nullptr);
    return;
  }
}

void go_archivs::glideTo(float offset, float speed) { swipper->slowMoveToPosLimited({0, offset}, speed); }

// Walking from the bottom, targets grow with each sign, so the first one beyond the margin is the
// nearest above. The margin of 125 is less than the normal gap of 145: the sign already glided to
// is skipped, yet its neighbour counts. With none ready above, the list goes to the score board.
void go_archivs::upClicked() {
  const float now = currentOffset();
  for (int p = ut_archivCatalog::NUM - 1; p >= 0; --p) {
    const ut_archiv& a = *archs[p];
    const float target = GLIDE_SIGN_Y - a.basePos.y;
    if (a.data->state == ut_archivData::STATE_READY && target > now + GLIDE_MIN_DIST) {
      glideTo(target, GLIDE_SPEED);
      return;
    }
  }
  glideTo(GLIDE_TOP_Y - score.basePos.y, GLIDE_SPEED);
}

// The mirror of upClicked: in list order targets shrink, so the first one below the margin is the
// nearest further down.
void go_archivs::downClicked() {
  const float now = currentOffset();
  for (auto& a : archs) {
    const float target = GLIDE_SIGN_Y - a->basePos.y;
    if (a->data->state == ut_archivData::STATE_READY && target < now - GLIDE_MIN_DIST) {
      glideTo(target, GLIDE_SPEED);
      return;
    }
  }
  // With no ready sign left, the first stop is the second caption. For a caption at 5000 and no
  // extra height the test passes down to -4800 and the glide ends at -4900, so the next press goes
  // on to the list's end.
  if (now >= GLIDE_SIGN_Y - captions[1].basePos.y) glideTo(GLIDE_TOP_Y - captions[1].basePos.y - extraAbove, GLIDE_SPEED);
  else glideTo(GLIDE_BOTTOM_Y - archs[ut_archivCatalog::NUM - 1]->basePos.y - extraTotal, GLIDE_SPEED_BOTTOM);
}

// Gives null for an id whose order position is out of range, and setSelectedArchiv then selects
// nothing.
ut_archiv* go_archivs::getArchiv(int ea) {
  const int p = ut_archivCatalog::SC_getArchivOrderPos(ea);
  return p >= 0 && p < ut_archivCatalog::NUM ? archs[p].get() : nullptr;
}

void go_archivs::setArchScoreStrings(int achievements, int stars, int starsTotal) {
  char a[32], s[32];
  std::snprintf(a, sizeof a, "%d/%d", achievements, ut_archivCatalog::NUM);
  std::snprintf(s, sizeof s, "%d/%d", stars, starsTotal);
  score.setStrings(a, s);
}

bool go_archivs::getIsAnyReadyToOpen() const { return G_archData && G_archData->getNumReadyToOpen() > 0; }

// The flag makes a second call do nothing and also stops prePaint. Signs are tested for null
// because init may not have run.
void go_archivs::finish() {
  if (finished) return;
  finished = true;
  for (auto& a : archs)
    if (a) a->finish();
  score.finish();
  for (ut_archiv_caption& c : captions) c.finish();
  ropeTop.finish();
  ropeBottom.finish();
}

}  // namespace qvt
