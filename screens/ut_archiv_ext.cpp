/*
 * Drives the panels below a sign with one number, openScale, read from a spring curve over real
 * time. init makes the contents and only then calls init_ext, because that already runs a first
 * step, which places them through stepContents. Each later step follows the sign, slides the board
 * down and returns the extra height for the list. Closing goes from springFinish through further
 * steps until hasClosed is true, and finish then removes the contents.
 */
#include "screens/ut_archiv_ext.h"

#include <algorithm>
#include <cstdio>

#include "framework/ga_controller.h"
#include "framework/gui_stringList.h"
#include "framework/ut_archivData.h"
#include "framework/ut_springFx.h"
#include "render/dr_controller.h"
#include "render/dr_quad.h"
#include "screens/go_archivs.h"
#include "screens/sc_archiv.h"

namespace qvt {

namespace {
int realMs() { return G_gaC ? G_gaC->realMs : 0; }
constexpr vecf2 PCT_TEXT_AT{0, -14};
constexpr vecf2 PCT_BAR_AT{0, 18};
constexpr vecf2 TEXT_SCALE{0.9f, 0.9f};
const ut_color BAR_BACK{40, 24, 12, 200};
const ut_color BAR_FILL{255, 213, 79, 255};
}  // namespace

void ut_archiv_ext_base::init_ext(const vecf2& signPos, int type) {
  init_base(signPos, type);
  startMs = realMs();
  step(signPos);
}

// A missing curve and a time past its range both count as 1, the fully open state, so a panel
// opens at once when there is no spring.
float ut_archiv_ext_base::curveAt(int ms) const {
  ut_springFx* c = ut_springFx::SC_spr_freq10_damp09;
  if (!c) return 1;
  const float v = c->getPos_zoomOn(std::max(ms, 0));
  return v == ut_springFx::MS_OUT_OF_RANGE ? 1 : v;
}

bool ut_archiv_ext_base::hasClosed() const {
  ut_springFx* c = ut_springFx::SC_spr_freq10_damp09;
  return closing && (!c || realMs() - startMs >= c->getDuration());
}

// A second call is ignored, since it would restart the clock. closeFrom takes the present scale,
// so a panel closed while only 0.4 open shrinks from 0.4 and does not jump to full size.
void ut_archiv_ext_base::springFinish() {
  if (closing) return;
  closing = true;
  closeFrom = openScale;
  startMs = realMs();
}

float ut_archiv_ext_base::step(const vecf2& signPos) {
  const float v = curveAt(realMs() - startMs);
  // Closing from 0.8 with the curve at 0.25 gives 0.8 * 0.75 = 0.6. A curve value above 1 would
  // make the product negative, hence the floor at 0.
  openScale = closing ? std::max(0.0f, closeFrom * (1 - v)) : v;
  const float height = SC_adjustPaintSzFromWoodToBorder(showType).y;
  // For the counter panel this is 132 * 0.65 + 10 = 95.8 when fully open, and 47.9 halfway.
  const float extra = openScale * (height + SC_EXT_GAP);
  basePos = signPos;
  step_base({0, extra});
  stepContents();
  return extra;
}

// -- counter ------------------------------------------------------------------------------------

void ut_archiv_ext_pct::init(const vecf2& signPos, const ut_archivData& d) {
  char buf[48];
  std::snprintf(buf, sizeof buf, "%d / %d", d.current, d.target);
  text = sc_archiv::SC_stringList_bold_bottom->addString(buf, signPos, TEXT_SCALE, gui_stringList::STATE_SHOWN,
                                                        gui_stringList::ALIGN_CENTER);
  // A count of 3 of 4 gives 0.75; a count past the target stays at 1, and a target of 0 gives an
  // empty bar without dividing.
  fill = d.target > 0 ? std::clamp(float(d.current) / float(d.target), 0.0f, 1.0f) : 0;
  barBack = new dr_quad(LEVEL_BAR, true, BAR_BACK, signPos, signPos);
  bar = new dr_quad(LEVEL_BAR + 1, true, BAR_FILL, signPos, signPos);
  init_ext(signPos, SHOW_EXTPCT);
}

void ut_archiv_ext_pct::stepContents() {
  if (text) text->pos = pos + PCT_TEXT_AT;
  const vecf2 a = pos + PCT_BAR_AT - vecf2(BAR_W, BAR_H) * 0.5f * openScale;
  const vecf2 b = pos + PCT_BAR_AT + vecf2(BAR_W, BAR_H) * 0.5f * openScale;
  if (barBack) {
    barBack->a = a;
    barBack->b = b;
  }
  if (bar) {
    bar->a = a;
    // The left edge is shared with the back and only the width follows fill: at openScale 0.5 the
    // back is 190 wide, and a fill of 0.5 makes the bar 95.
    bar->b = {a.x + (b.x - a.x) * fill, b.y};
  }
}

void ut_archiv_ext_pct::finish() {
  if (text && sc_archiv::SC_stringList_bold_bottom) sc_archiv::SC_stringList_bold_bottom->deleteString(text);
  text = nullptr;
  if (G_drC) {
    G_drC->deleteObject(barBack);
    G_drC->deleteObject(bar);
  }
  barBack = bar = nullptr;
  finish_base();
}

// -- level list ---------------------------------------------------------------------------------

void ut_archiv_ext_numberList::init(const vecf2& signPos, const ut_archivData& d) {
  for (int i = 0; i < d.listCount; ++i) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%d", d.listFirstNumber + i);
    gui_stringList* list = d.listFlags[i] ? sc_archiv::SC_stringList_bold_bottom : go_archivs::SC_dimmedLabels_bottom;
    labels.push_back(list->addString(buf, signPos, TEXT_SCALE, gui_stringList::STATE_SHOWN, gui_stringList::ALIGN_CENTER));
    // Remembers which string list holds the label, because finish has to delete it from that same
    // list and no longer has the record.
    done.push_back(d.listFlags[i]);
  }
  init_ext(signPos, d.listCount > 10 ? SHOW_EXTLIST_15 : SHOW_EXTLIST_10);
}

void ut_archiv_ext_numberList::stepContents() {
  // Rounds up, so 12 labels take (12 + 4) / 5 = 3 rows. Columns then lie at -178 to 178 and the
  // three rows at -56, 0 and 56, centred on the panel.
  const int rows = (int(labels.size()) + PER_ROW - 1) / PER_ROW;
  for (size_t i = 0; i < labels.size(); ++i) {
    const int row = int(i) / PER_ROW, col = int(i) % PER_ROW;
    const vecf2 at{(float(col) - (PER_ROW - 1) * 0.5f) * COLUMN_STEP, (float(row) - float(rows - 1) * 0.5f) * ROW_STEP};
    labels[i]->pos = pos + at * openScale;
    labels[i]->zoom = {openScale, openScale};
  }
}

void ut_archiv_ext_numberList::finish() {
  for (size_t i = 0; i < labels.size(); ++i) {
    gui_stringList* list = done[i] ? sc_archiv::SC_stringList_bold_bottom : go_archivs::SC_dimmedLabels_bottom;
    if (list) list->deleteString(labels[i]);
  }
  labels.clear();
  done.clear();
  finish_base();
}

}  // namespace qvt
