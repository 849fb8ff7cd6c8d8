/*
 * Builds the vertex, index, texture and colour arrays for a list of stretchable quads and draws
 * them with one call. Each paint counts the visible quads, takes array space from G_gxData and
 * lets each quad write its own section; the fill variant cuts its grid short at the fill edge. All
 * lists share the static cut tables, so SC_fillSlotsUVs has to run before quads are painted.
 * Button pointers handed to callers stay valid until deleteButton or deleteAll.
 */
#include "framework/gui_buttonList.h"

#include <algorithm>

#include "render/dr_controller.h"
#include "render/dr_gxData.h"
#include "render/dr_material.h"
#include "render/dr_material_controller_md.h"
#include "render/ha_paint.h"

namespace qvt {

vecf2 gui_buttonList::v_uv_z[SC_NUM_LOOKS];
vecf2 gui_buttonList::v_uv_n[SC_NUM_LOOKS];
vecf2 gui_buttonList::v_uv_m[SC_NUM_LOOKS];
vecf2 gui_buttonList::v_uv_o[SC_NUM_LOOKS];

namespace {

// Atlas sizes of the pixel-rectangle looks: the system GUI and game sheets, and the achievement
// item and icon sheets.
constexpr veci2 ATLAS_GUI{1024, 1024};
constexpr veci2 ATLAS_GAME{1024, 1024};
constexpr veci2 ATLAS_ARCH_ITEMS{1024, 1024};
constexpr veci2 ATLAS_ARCH_ICONS{2048, 2048};

}  // namespace

// --- ut_guiButton ------------------------------------------------------------------------------

float ut_guiButton::capX() const { return std::min(border, halfSize.x * zoom.x); }
// The border is not zoomed, but it is limited to the zoomed half size so that opposite caps meet
// at the centre instead of crossing. A half height of 30 at zoom 0.5 allows 15 of a 20 border.
float ut_guiButton::capY() const { return std::min(border, halfSize.y * zoom.y); }

void ut_guiButton::fillGrid(const float xs[4], const float ys[4], const float us[4], const float vs[4],
                            float* positions, uint16_t* indices, uint16_t first, vecf2* uvs,
                            ut_color* colours) const {
  for (int row = 0; row < 4; ++row) {
    for (int col = 0; col < 4; ++col) {
      const int k = 4 * row + col;
      positions[3 * k] = xs[col];
      positions[3 * k + 1] = ys[row];
      positions[3 * k + 2] = 0;
      uvs[k] = {us[col], vs[row]};
      if (colours) colours[k] = colour;
    }
  }
  int i = 0;
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) {
      // k is the cell's corner with the lowest row and column; k + 1, k + 5 and k + 4 go round the
      // cell from there. With first = 16, row 1 and column 2 give 22, 23, 27, 26.
      const uint16_t k = uint16_t(first + 4 * row + col);
      indices[i++] = k;
      indices[i++] = uint16_t(k + 1);
      indices[i++] = uint16_t(k + 5);
      indices[i++] = uint16_t(k + 4);
    }
  }
}

void ut_guiButton::fillPaintArrays(const gui_buttonList&, float* positions, uint16_t* indices, uint16_t first,
                                   vecf2* uvs, ut_color* colours) {
  const float hx = halfSize.x * zoom.x, hy = halfSize.y * zoom.y;
  const float cx = capX(), cy = capY();
  // Centre 100, half width 50 and cap 20 give columns at 50, 70, 130 and 150.
  const float xs[4] = {centre.x - hx, centre.x - hx + cx, centre.x + hx - cx, centre.x + hx};
  const float ys[4] = {centre.y - hy, centre.y - hy + cy, centre.y + hy - cy, centre.y + hy};
  const float us[4] = {gui_buttonList::v_uv_z[look].x, gui_buttonList::v_uv_n[look].x,
                       gui_buttonList::v_uv_m[look].x, gui_buttonList::v_uv_o[look].x};
  const float vs[4] = {gui_buttonList::v_uv_z[look].y, gui_buttonList::v_uv_n[look].y,
                       gui_buttonList::v_uv_m[look].y, gui_buttonList::v_uv_o[look].y};
  fillGrid(xs, ys, us, vs, positions, indices, first, uvs, colours);
}

void ut_guiButton_fill::fillPaintArrays(const gui_buttonList&, float* positions, uint16_t* indices,
                                        uint16_t first, vecf2* uvs, ut_color* colours) {
  const float hx = halfSize.x * zoom.x, hy = halfSize.y * zoom.y;
  const float cx = capX(), cy = capY();
  const float w = 2 * hx, f = w * std::clamp(fill, 0.f, 1.f);
  const float left = centre.x - hx, right = centre.x + hx;
  float us[4] = {gui_buttonList::v_uv_z[look].x, gui_buttonList::v_uv_n[look].x, gui_buttonList::v_uv_m[look].x,
                 gui_buttonList::v_uv_o[look].x};
  const float vs[4] = {gui_buttonList::v_uv_z[look].y, gui_buttonList::v_uv_n[look].y,
                       gui_buttonList::v_uv_m[look].y, gui_buttonList::v_uv_o[look].y};
  float xs[4] = {left, 0, 0, left + f};
  // The case depends on where the fill edge falls. For width 100, cap 20 and left 0, a fill of 0.1
  // gives columns 0, 10, 10, 10, a fill of 0.5 gives 0, 20, 50, 50 and one of 0.9 gives 0, 20, 80,
  // 90. Cells between coinciding columns have no area, which lets the grid keep its 16 vertices
  // and 36 indices.
  if (f < cx) {
    // Only part of the left cap shows (cx > 0 here).
    xs[1] = xs[2] = left + f;
    // The cap's texture is cut in the same proportion, so it is cropped rather than squeezed: f =
    // 10 of cap 20 ends halfway from us[0] to us[1].
    us[1] = us[0] + (us[1] - us[0]) * f / cx;
  } else if (f <= w - cx) {
    xs[1] = left + cx;
    xs[2] = left + f;
  } else {
    xs[1] = left + cx;
    xs[2] = right - cx;
    // cx - (w - f) is the visible part of the right cap: 20 - (100 - 90) = 10, half of its
    // texture. cx is above 0 here too, because f does not exceed w.
    us[3] = us[2] + (us[3] - us[2]) * (cx - (w - f)) / cx;
  }
  const float ys[4] = {centre.y - hy, centre.y - hy + cy, centre.y + hy - cy, centre.y + hy};
  fillGrid(xs, ys, us, vs, positions, indices, first, uvs, colours);
}

// --- gui_buttonList ----------------------------------------------------------------------------

gui_buttonList::gui_buttonList(gui_Controller::e_guiDrawLevel level, dr_material* material)
    : gui_element_base(level), material(material) {}

gui_buttonList::~gui_buttonList() = default;

ut_guiButton* gui_buttonList::addButton(const vecf2& centre, const vecf2& halfSize, e_state look, float border) {
  buttons.push_back(new ut_guiButton(centre, halfSize, look, border));
  return buttons.back();
}

ut_guiButton_fill* gui_buttonList::addButton_fill(const vecf2& centre, const vecf2& halfSize, e_state look,
                                                  float border, float fill) {
  auto* b = new ut_guiButton_fill(centre, halfSize, look, border, fill);
  buttons.push_back(b);
  return b;
}

void gui_buttonList::deleteButton(ut_guiButton* b) {
  if (!b) return;
  // The entries go before the object does, so a later paint cannot meet a dangling pointer.
  buttons.erase(std::remove(buttons.begin(), buttons.end(), b), buttons.end());
  delete b;
}

void gui_buttonList::deleteAll() {
  for (ut_guiButton* b : buttons) delete b;
  buttons.clear();
}

int gui_buttonList::countPainted() const {
  int n = 0;
  for (const ut_guiButton* b : buttons)
    if (isPaintedLook(b->look)) ++n;
  // 4096 quads of 16 vertices make 65536, so the highest vertex number is 65535, the uint16_t
  // limit.
  return std::min(n, MAX_PAINTED);
}

void gui_buttonList::paint() {
  const int count = countPainted();
  if (count == 0 || !G_gxData || !material) return;
  const bool useColour = material->getUsesColor();
  const size_t v = size_t(count) * VERTICES_PER_BUTTON;
  auto* positions = reinterpret_cast<float*>(G_gxData->alloc(v * 3 * sizeof(float)));
  auto* indices = reinterpret_cast<uint16_t*>(G_gxData->alloc(size_t(count) * INDICES_PER_BUTTON * sizeof(uint16_t)));
  auto* uvs = reinterpret_cast<vecf2*>(G_gxData->alloc(v * sizeof(vecf2)));
  // Without colour in the material the array stays null and the quads' own colours have no effect.
  auto* colours = useColour ? reinterpret_cast<ut_color*>(G_gxData->alloc(v * sizeof(ut_color))) : nullptr;
  if (!positions || !indices || !uvs || (useColour && !colours)) return;

  int i = 0;
  for (ut_guiButton* b : buttons) {
    if (!isPaintedLook(b->look)) continue;
    // The arrays were sized for the capped count, so quads beyond it are left out in list order.
    if (i == count) break;
    const size_t vo = size_t(i) * VERTICES_PER_BUTTON;
    // The second painted quad, i = 1, starts at float 48, index 36 and vertex 16.
    b->fillPaintArrays(*this, positions + vo * 3, indices + size_t(i) * INDICES_PER_BUTTON,
                       uint16_t(i * VERTICES_PER_BUTTON), uvs + vo, colours ? colours + vo : nullptr);
    ++i;
  }
  if (G_drC) G_drC->getMaterialController()->setActiveMaterial(material);
  ha_paintQuadsIndexed(positions, uvs, nullptr, colours, count * INDICES_PER_BUTTON, indices);
}

// --- looks -------------------------------------------------------------------------------------

void gui_buttonList::setStateUVSlot_slot(int look, int grid, veci2 cell, float cut) {
  if (look < 0 || look >= SC_NUM_LOOKS || grid <= 0) return;
  const float n = float(grid);
  // In a grid of 8, cell 1 with cut 0 spans 0.125 to 0.25 with both inner cuts at 0.1875, so the
  // stretched middle repeats the texture line at the cell's centre.
  const float u[4] = {cell.x / n, (cell.x + 0.5f - cut) / n, (cell.x + 0.5f + cut) / n, (cell.x + 1) / n};
  const float v[4] = {cell.y / n, (cell.y + 0.5f - cut) / n, (cell.y + 0.5f + cut) / n, (cell.y + 1) / n};
  v_uv_z[look] = {u[0], v[0]};
  v_uv_n[look] = {u[1], v[1]};
  v_uv_m[look] = {u[2], v[2]};
  v_uv_o[look] = {u[3], v[3]};
}

void gui_buttonList::setStateUVSlot_bmpSzP0Sz(int look, veci2 atlas, veci2 p0, veci2 size, float) {
  if (look < 0 || look >= SC_NUM_LOOKS || atlas.x <= 0 || atlas.y <= 0) return;
  const float w = float(atlas.x), h = float(atlas.y);
  const float u0 = p0.x / w, v0 = p0.y / h;
  const float du = size.x / w, dv = size.y / h;
  v_uv_z[look] = {u0, v0};
  v_uv_n[look] = {u0 + du / 2, v0 + dv / 2};
  v_uv_m[look] = {u0 + du / 2, v0 + dv / 2};
  v_uv_o[look] = {u0 + du, v0 + dv};
}

// Looks are numbered on from each call's first number, so a list's length must match the next
// call's start: eight cells from 1 fill 1 to 8 and the next call starts at 9. Together the calls
// set looks 1 to 76 once each.
void gui_buttonList::SC_fillSlotsUVs() {
  auto cells = [](int firstLook, std::initializer_list<veci2> list, int grid = 8) {
    int look = firstLook;
    for (const veci2& c : list) setStateUVSlot_slot(look++, grid, c, 0);
  };
  auto rects = [](int firstLook, veci2 atlas, std::initializer_list<veci2> p0s, veci2 size) {
    int look = firstLook;
    for (const veci2& p : p0s) setStateUVSlot_bmpSzP0Sz(look++, atlas, p, size, 0);
  };
  cells(1, {{0, 0}, {1, 0}, {0, 1}, {1, 1}, {0, 2}, {1, 2}, {0, 3}, {1, 3}});
  cells(9, {{2, 0}, {3, 0}, {2, 1}, {3, 1}});
  rects(13, ATLAS_GUI, {{768, 598}, {853, 598}, {513, 598}, {598, 598}}, {84, 84});
  rects(17, ATLAS_GUI, {{684, 599}, {706, 599}, {684, 621}}, {20, 20});
  cells(20, {{2, 3}, {3, 3}});
  cells(22, {{6, 7}, {6, 7}});
  // A rectangle of no size puts all four cuts on one point, so the whole quad samples a single
  // spot of the atlas.
  rects(24, ATLAS_GUI, {{1, 1}}, {0, 0});
  cells(25, {{1, 5}, {2, 5}});
  cells(27, {{0, 7}, {1, 7}, {0, 6}, {1, 6}, {2, 6}, {2, 7}});
  cells(33, {{3, 6}, {3, 7}, {4, 6}, {5, 6}, {6, 6}, {7, 6}});
  cells(39, {{0, 3}, {1, 3}, {2, 3}, {3, 3}});
  rects(43, ATLAS_GAME, {{384, 256}, {384, 128}}, {128, 128});
  cells(45, {{0, 4}, {1, 4}, {0, 5}, {1, 6}, {2, 4}}, 16);
  rects(50, ATLAS_ARCH_ITEMS, {{312, 660}, {440, 660}}, {128, 128});
  rects(52, ATLAS_ARCH_ICONS, {{1, 513}, {86, 513}}, {84, 84});
  rects(54, ATLAS_ARCH_ITEMS, {{2, 731}}, {44, 44});
  rects(55, ATLAS_ARCH_ICONS, {{256, 513}, {341, 513}}, {84, 84});
  rects(57, ATLAS_GAME, {{640, 0}}, {64, 64});
  cells(58, {{3, 2}});
  rects(59, ATLAS_GUI, {{513, 513}, {598, 513}, {513, 683}, {598, 683}}, {84, 84});
  cells(63, {{3, 5}, {2, 2}});
  cells(65, {{0, 4}, {1, 4}, {7, 7}});
  cells(68, {{8, 4}}, 16);
  rects(69, ATLAS_GUI, {{683, 642}}, {32, 32});
  cells(70, {{2, 4}, {3, 4}, {0, 5}});
  cells(73, {{3, 4}}, 16);
  cells(74, {{4, 7}, {5, 7}});
  rects(76, ATLAS_GUI, {{938, 598}}, {84, 84});
}

}  // namespace qvt
