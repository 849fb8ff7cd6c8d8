/*
 * Keeps a fixed table with one row per charm id and derives from it the texture coordinates and
 * name ids that charm objects show. SC_init fills the static frame arrays and has to run once the
 * atlas size in dr_controller is set, since it divides by that size. A charm object owns its icon,
 * which is deleted in preDelete or, failing that, in the destructor.
 */
#include "play/go_charm.h"

#include "render/dr_bitmap.h"
#include "render/dr_controller.h"

namespace qvt {

namespace {

struct charmRecord {
  e_gt text;
  vecf2 bigCorner;
};

// Rows are looked up by charm id, so their order must follow e_charm. The last two ids share one
// atlas cell.
const charmRecord CATALOGUE[go_charm::CHARM_COUNT] = {
    {gt_PACHINKOPRICE_MOREENERGY, {512, 512}},
    {gt_PACHINKOPRICE_SPBALLSDOUBLETIME, {640, 512}},
    {gt_PACHINKOPRICE_MORESPBALLS, {768, 512}},
    {gt_PACHINKOPRICE_ANTIATTACK, {896, 512}},
    {gt_PACHINKOPRICE_SLOWBALLS, {512, 640}},
    {gt_PACHINKOPRICE_SLOWGENERATOR, {640, 640}},
    {gt_PACHINKOPRICE_LESS1COLOR, {768, 640}},
    {gt_PACHINKOPRICE_ONECOLORMOREDAMAGE, {896, 640}},
    {gt_PACHINKOPRICE_MORESCORE, {640, 768}},
    {gt_PACHINKOPRICE_NOCHARM, {768, 768}},
    {gt_PACHINKOPRICE_JOKER, {512, 768}},
    {gt_PREGAMEGUI_II_INFO_GETCHARM, {512, 896}},
    {gt_PACHINKOPRICE_CHARMCATCHER_VIP, {512, 896}},
};

// Every charm's small frame is the same cell.
constexpr vecf2 SMALL_CORNER{0, -128};

}  // namespace

const ut_color go_charm::SC_a_PFXXBACKFX_COLORS[CHARM_COUNT] = {
    {2, 127, 255, 96}, {0, 240, 255, 96}, {255, 127, 0, 96}, {255, 127, 0, 96}, {96, 255, 0, 96},
    {255, 210, 0, 96}, {0, 255, 0, 96},   {255, 127, 0, 96}, {255, 180, 0, 96}, {0, 0, 0, 0},
    {0, 0, 0, 0},      {0, 0, 0, 0},      {0, 0, 0, 0},
};

void go_charm::SC_init() {
  const vecf2 atlas = dr_controller::SC_systemGame_textureSz;
  for (int c = 0; c < CHARM_COUNT; ++c) {
    // Pixels become fractions of the atlas: if it were 1024 by 1024, corner {640, 512} would give
    // uv0 {0.625, 0.5} and uv1 {0.75, 0.625}.
    SC_bigFrame_uv0[c] = {CATALOGUE[c].bigCorner.x / atlas.x, CATALOGUE[c].bigCorner.y / atlas.y};
    SC_bigFrame_uv1[c] = SC_bigFrame_uv0[c] + vecf2{SC_BMP_BIGCHARM_FRAMESZ.x / atlas.x, SC_BMP_BIGCHARM_FRAMESZ.y / atlas.y};
    SC_smallFrame_uv0[c] = {SMALL_CORNER.x / atlas.x, SMALL_CORNER.y / atlas.y};
    SC_smallFrame_uv1[c] =
        SC_smallFrame_uv0[c] + vecf2{SC_BMP_SMALLCHARM_FRAMESZ.x / atlas.x, SC_BMP_SMALLCHARM_FRAMESZ.y / atlas.y};
  }
}

e_gt go_charm::SC_getCharmGT(int charm) {
  return charm >= 0 && charm < CHARM_COUNT ? CATALOGUE[charm].text : gt_UNDEFINED;
}

go_charm::go_charm(int charm_, const vecf2& pos) : charm(charm_) { place.setPos(pos); }

go_charm::~go_charm() {
  if (icon && G_drC) G_drC->deleteObject(icon);
}

// finish is virtual, so it is called here, while the derived object is still whole. Clearing icon
// keeps the destructor from deleting it again.
void go_charm::preDelete() {
  finish();
  if (icon && G_drC) G_drC->deleteObject(icon);
  icon = nullptr;
}

}  // namespace qvt
