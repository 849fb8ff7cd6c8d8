/*
 * Shows one achievement as a row: icon, title, percentage, diamond reward and an extension that
 * can open. init() chooses the parts from the state in the achievement's data record, step() moves
 * them along with the row, and showClaimed() turns a ready row into a claimed one in place.
 * Bitmaps, strings and the diamond are registered with their own controllers or lists, so finish()
 * takes them out there instead of deleting them directly. The destructor calls finish() too, which
 * is why each pointer is cleared once its part is released.
 */
#include "screens/ut_archiv.h"

#include <cstdio>
#include <cstdlib>

#include "framework/ga_controller.h"
#include "framework/go_base.h"
#include "framework/go_controller.h"
#include "framework/go_item_base.h"
#include "framework/gofx_glow.h"
#include "framework/gofx_springZoom.h"
#include "framework/gui_stringList.h"
#include "framework/ha_bbox.h"
#include "framework/la_controller.h"
#include "framework/ma_math.h"
#include "framework/ps_container.h"
#include "framework/ps_controller.h"
#include "framework/ps_particle.h"
#include "framework/ut_archievementsData.h"
#include "framework/ut_fnTable.h"
#include "framework/ut_springFx.h"
#include "play/go_mask.h"
#include "render/dr_bitmap.h"
#include "render/dr_controller.h"
#include "screens/go_archivs.h"
#include "screens/sc_archiv.h"
#include "screens/ut_archiv_ext.h"

namespace qvt {

namespace {

// Offsets of the parts from the row's centre. init() creates the parts with them and step()
// applies them again at each move.
constexpr vecf2 ICON_AT{-205, 0};
constexpr vecf2 TITLE_AT{-138, 0};
constexpr vecf2 DIAMOND_AT{205, -10};
constexpr vecf2 PCT_AT{205, 40};
constexpr vecf2 TITLE_SCALE{0.85f, 0.85f};
constexpr vecf2 PCT_SCALE{0.8f, 0.8f};
constexpr vecf2 READY_P0{0, 798};
// Icon cells of 226 pixels at a 227-pixel pitch from (3, 3), nine to a row.
constexpr int ICON_PITCH = 227, ICON_FIRST = 3, ICONS_PER_ROW = 9;
constexpr int DIAMOND_LEVEL = 27;
// The claim's sparks: a round spark picture of the particle sheet, golden around the icon and
// blue around the diamond.
constexpr int SPARK_PICTURE = 15;
constexpr uint32_t SPARK_ICON = 0xFF40D0FF, SPARK_DIAMOND = 0xFFFFC060;

// The settings of one burst. A spark lives lifeMs plus a random part below lifeExtraMs, starts at
// most spread away from the centre, and has a half size between halfMin and halfMax.
struct sparks {
  int count, lifeMs, lifeExtraMs;
  float halfMin, halfMax, spread;
  uint32_t colour;
  bool upward;
};
constexpr sparks ICON_SPARKS{300, 4000, 2800, 4, 10, 50, SPARK_ICON, false};
constexpr sparks DIAMOND_SPARKS{100, 3000, 2800, 3, 7, 20, SPARK_DIAMOND, true};

// Each spark shrinks to nothing in its last two seconds.
void burst(const sparks& k, const vecf2& at, int nowMs) {
  if (!G_psC || !G_psC->topAdd) return;
  for (int i = 0; i < k.count; ++i) {
    // For the icon this gives 4000 to 6799 ms. The extra must not be 0, as it is a divisor, and
    // lifeMs should stay above 2200 so that the 200 ms fade-in is over before the shrinking
    // starts; the diamond's shortest life of 3000 ms begins to shrink at 1000.
    const int end = nowMs + k.lifeMs + int(lrand48() % k.lifeExtraMs);
    // A new particle takes its settings from static fields shared by all emitters, so every field
    // used is set again before addParticle(); the two null ones clear what another emitter may
    // have left.
    ps_particle::SC_nP_optSet = PS_OPT_COLORRAMP | PS_OPT_SPEED | PS_OPT_ZOOM;
    ps_opt_base::SC_nP_delete_or_callBack_atMs = end;
    ps_opt_base::SC_nP_uvType = SPARK_PICTURE;
    ps_opt_base::SC_nP_halfSize = ma_randomFloat(k.halfMin, k.halfMax);
    const vecf2 dir = ut_fnTable::SC_getRandomRadial_step();
    ps_opt_base::SC_nP_position = at + dir * ma_randomFloat(0, k.spread);
    ps_opt_base::SC_nP_dy = nullptr;
    ps_opt_base::SC_nP_callBack = nullptr;
    ut_color c(k.colour);
    c.addTurbulence(0.15f);
    ut_color from = c;
    // Only the alpha differs between the two ends of the ramp, so the spark fades in without
    // changing its hue.
    from.a = 0;
    ps_particle::SC_setColorRamp(from, c, nowMs, nowMs + 200);
    // Upward sparks drift slightly sideways and always rise, y growing downwards; the others fly
    // on along the direction in which they were placed, so the cloud widens.
    ps_opt_speed::SC_nP_speed = k.upward ? vecf2(dir.x * 0.01f, -ma_randomFloat(0.01f, 0.04f)) : dir * ma_randomFloat(0.005f, 0.02f);
    ps_particle::SC_setZoomRamp({1, 1}, {0, 0}, end - 2000, end);
    G_psC->topAdd->addParticle();
  }
}

bool inProgress(const ut_archivData* d) { return d->state == ut_archivData::STATE_INPROGRESS; }

}  // namespace

ut_archiv::ut_archiv(int id) : ea(id), data(G_archData->getArchivData(id)) {}

ut_archiv::~ut_archiv() { finish(); }

// A negative mask number means that the achievement has no mask, and the title then needs no name
// filled in.
std::string ut_archiv::getGT_name() const {
  if (!SC_isValid(ea)) return G_langC->getGT(gt_UNDEFINED);
  const int mask = SC_getMask(ea);
  if (mask >= 0) return G_langC->getGT(SC_getTitleKey(ea), "__MASK__", e_gt(go_mask::getEGT_name_UC(mask)));
  return G_langC->getGT(SC_getTitleKey(ea));
}

// The text is filled in by the first case that fits: a mask's name, a ball with a number, or a
// number alone.
std::string ut_archiv::getGT_description() const {
  if (!SC_isValid(ea)) return "ERROR";
  const int mask = SC_getMask(ea);
  if (mask >= 0) return G_langC->getGT(SC_getDescriptionKey(ea), "__MASK__", e_gt(go_mask::getEGT_name(mask)));
  const e_gt ball = SC_getDescriptionBall(ea);
  if (ball != gt_UNDEFINED)
    return G_langC->getGT(SC_getDescriptionKey(ea), "__BALL__", ball, "__NUMBER__", SC_getDescriptionNumber(ea));
  return G_langC->getGT(SC_getDescriptionKey(ea), "__NUMBER__", SC_getDescriptionNumber(ea));
}

dr_bitmap* ut_archiv::makeArchIconBmp(bool claimedLook) {
  const int cell = getUVIconOrder();
  // Cell 11, for example, is column 2 of row 1, so its corner is at (3 + 2 * 227, 3 + 227) = (457,
  // 230). The same coordinates serve both materials, so the claimed and the locked atlas must
  // share one layout.
  const vecf2 p0{float(ICON_FIRST + (cell % ICONS_PER_ROW) * ICON_PITCH), float(ICON_FIRST + (cell / ICONS_PER_ROW) * ICON_PITCH)};
  vecf2 uv0, uv1;
  ha_getUvP0UvP1_from_bmpSz_frameSz_frameP0(uv0, uv1, sc_archiv::SC_mat_archivs_SZ, ICON_SZ, p0);
  dr_material* m = claimedLook ? sc_archiv::SC_mat_archivs : sc_archiv::SC_mat_archivs_locked;
  return new dr_bitmap(iconHolder, LEVEL_ICON, true, ICON_SZ * ICON_ZOOM, m, uv0, uv1);
}

void ut_archiv::makeTitle() {
  // The list a string belongs to decides its look, so a title that has to change its look is
  // deleted and made again.
  gui_stringList* list = inProgress(data) ? go_archivs::SC_dimmedLabels_bottom : sc_archiv::SC_stringList_bold_bottom;
  title = list->addStringMultiLine(getGT_name(), pos + TITLE_AT, TITLE_SCALE, gui_stringList::STATE_SHOWN,
                                   gui_stringList::ALIGN_LEFT_MIDDLE, TITLE_MAX_WIDTH);
}

void ut_archiv::deleteTitle() {
  if (title && title->list) title->list->deleteString(title);
  title = nullptr;
}

void ut_archiv::init(const vecf2& position) {
  init_base(position, SC_getShowType(ea));
  // Owner of all the row's glows and springs, so that they can be ended together through it.
  fx = new go_base();
  // A ready row has only readyBmp and any other row only icon; showClaimed() relies on this when
  // it fills icon.
  if (data->state == ut_archivData::STATE_READY) {
    vecf2 uv0, uv1;
    ha_getUvP0UvP1_from_bmpSz_frameSz_frameP0(uv0, uv1, sc_archiv::SC_mat_items_ii_a_SZ, ICON_SZ, READY_P0);
    readyBmp = new dr_bitmap(readyHolder, LEVEL_ICON, true, ICON_SZ * ICON_ZOOM, sc_archiv::SC_mat_items_ii_a, uv0, uv1);
  } else {
    icon = makeArchIconBmp(data->state == ut_archivData::STATE_CLAIMED);
  }
  makeTitle();
  const int pct = data->getPercentDone();
  const bool counts = data->type == TYPE_COUNTER || data->isList();
  // Neither 0 nor 100 percent is written, only 1 to 99, and only for achievements that count
  // something.
  if (inProgress(data) && counts && pct > 0 && pct < 100) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%d%%", pct);
    pctText = sc_archiv::SC_stringList_bold_bottom->addString(buf, pos + PCT_AT, PCT_SCALE, gui_stringList::STATE_SHOWN,
                                                             gui_stringList::ALIGN_CENTER);
  }
  char reward[16];
  std::snprintf(reward, sizeof reward, "%d", SC_getNumPriceDiamonds(ea));
  diamond = new go_itemDiamond(inProgress(data) ? go_itemDiamond::MODE_DIAMOND_DIMMED : go_itemDiamond::MODE_DIAMOND,
                               pos + DIAMOND_AT, reward, 0, DIAMOND_ZOOM, DIAMOND_LEVEL);
  if (data->state == ut_archivData::STATE_READY) startReadyGlows();
  // The bitmaps hang on holders that have no position yet; this first step places them.
  step({0, 0});
}

void ut_archiv::startReadyGlows() {
  if (diamond && diamond->bmp) new gofx_bmpGlow_noAlpha(fx, diamond->bmp, 0, 0, 400, 80, 400, 200, 1, 1.2f);
  if (readyBmp) new gofx_bmpGlow_noAlpha(fx, readyBmp, 0, 0, 200, 50, 200, 400, 1, 1.1f);
}

// Returns the extra room the extension takes at the moment, 0 when there is none.
float ut_archiv::step(const vecf2& offset) {
  step_base(offset);
  iconHolder.setPos(pos + ICON_AT);
  readyHolder.setPos(pos + ICON_AT);
  if (title) title->pos = pos + TITLE_AT;
  if (pctText) pctText->pos = pos + PCT_AT;
  if (diamond && !diamond->deleted) diamond->setPos(pos + DIAMOND_AT);
  if (!ext) return 0;
  const float extra = ext->step(pos);
  // closeExtension() only starts the closing movement; the extension is freed here, once that has
  // run out.
  if (ext->hasClosed()) {
    ext->finish();
    delete ext;
    ext = nullptr;
    return 0;
  }
  return extra;
}

// False only while an extension is still closing. True does not prove that one is open, since
// types without an extension return it too; isExtensionOpen() tells that.
bool ut_archiv::tryOpenExtension() {
  if (ext) return !ext->isClosing();
  if (data->type == TYPE_COUNTER) {
    auto* p = new ut_archiv_ext_pct();
    p->init(pos, *data);
    ext = p;
  } else if (data->isList()) {
    auto* l = new ut_archiv_ext_numberList();
    l->init(pos, *data);
    ext = l;
  }
  return true;
}

void ut_archiv::closeExtension() {
  if (ext) ext->springFinish();
}

bool ut_archiv::isExtensionOpen() const { return ext && !ext->isClosing(); }

// The painted wood around pos counts, edges included; an open extension does not.
bool ut_archiv::containsPoint(const vecf2& p) const {
  const vecf2 half = SC_BMP_WOOD_NORMAL_SZ * SC_WOOD_PAINTZOOM * 0.5f;
  return p.x >= pos.x - half.x && p.x <= pos.x + half.x && p.y >= pos.y - half.y && p.y <= pos.y + half.y;
}

void ut_archiv::showClaimed() {
  // The glows end where they are; the claim's own effects take over.
  gofx_base::SC_gofxC->deleteGofxFromGo(fx);
  // A glow may have stopped in mid-pulse, so the zoom is set back to normal first.
  if (diamond && diamond->bmp) diamond->bmp->setZoom(1);
  if (readyBmp) {
    readyBmp->setZoom(1);
    new gofx_bmpSpringNoSpeedLimited_zoom<dr_bitmap_base>(fx, readyBmp, true, 0, 1, 0, ut_springFx::SC_spr_freq15_damp09);
  }
  icon = makeArchIconBmp(true);
  new gofx_bmpSpringNoSpeedLimited_zoom<dr_bitmap_base>(fx, icon, false, 150, 0.1f, 1, ut_springFx::SC_spr_freq15_damp05);
  if (diamond && diamond->bmp)
    new gofx_bmpGlow_noAlpha(fx, diamond->bmp, 300, SC_getNumPriceDiamonds(ea), 140, 10, 140, 300, 1, 2);
  const int now = G_gaC ? G_gaC->gameMs : 0;
  burst(ICON_SPARKS, pos + ICON_AT, now);
  burst(DIAMOND_SPARKS, pos + DIAMOND_AT, now);
  deleteTitle();
  makeTitle();
  if (pctText) pctText->list->deleteString(pctText);
  pctText = nullptr;
  // Passing the offset the row already has puts the new icon and title in place without moving the
  // row.
  step(pos - basePos);
}

void ut_archiv::finish() {
  if (fx && !fx->deleted) fx->deleteAtFrameEnd();  // its effects end at once
  fx = nullptr;
  if (ext) {
    ext->finish();
    delete ext;
    ext = nullptr;
  }
  if (G_drC) {
    G_drC->deleteObject(icon);
    G_drC->deleteObject(readyBmp);
  }
  icon = readyBmp = nullptr;
  deleteTitle();
  if (pctText) pctText->list->deleteString(pctText);
  pctText = nullptr;
  // The object controller may already have freed the diamond, so its existence is asked before its
  // deleted flag is read; the order of these tests matters.
  if (diamond && G_goC && G_goC->doesObjectStillExists(diamond) && !diamond->deleted) diamond->deleteAtFrameEnd();
  diamond = nullptr;
  finish_base();
}

}  // namespace qvt
