/*
 * Cuts a texture into frames once, as four uv corners per frame, then draws a sprite by copying
 * the corners of the frame its counter points at. The sheet holds no playback state, so several
 * sprites can share one sheet while each steps its own counter. Sprites keep a bare pointer to the
 * sheet, which must outlive their painting. The counter is read only when the paint arrays are
 * filled, so stepping it touches no vertex data.
 */
#include "render/dr_sprite.h"

#include "render/dr_controller.h"

namespace qvt {

namespace {

// Frame uv size of a whole texture cut into a grid of perRow columns and enough rows for all frames.
vecf2 gridFrameSize(int totalFrames, int perRow) {
  // Rounds the row count up: 10 frames at 4 per row give 9 / 4 + 1 = 3 rows, so a frame is 1/4
  // wide and 1/3 high.
  return {1.f / float(perRow), 1.f / float((totalFrames - 1) / perRow + 1)};
}

}  // namespace

ut_dr_spriteCoords::ut_dr_spriteCoords(int count, const vecf2& size, dr_sprite_distribution d, int perRow,
                                       const vecf2& origin, const vecf2& gap) {
  fillTextureVertexes(size, d, perRow, origin, gap, 0, count);
}

ut_dr_spriteCoords::ut_dr_spriteCoords(int count, dr_sprite_distribution d, int perRow) {
  fillTextureVertexes(gridFrameSize(count, perRow), d, perRow, {0, 0}, {0, 0}, 0, count);
}

ut_dr_spriteCoords::ut_dr_spriteCoords(int totalFrames, dr_sprite_distribution d, int perRow, int first, int count) {
  // The cell size comes from the whole grid, but only the requested range is stored: 12 frames, 4
  // per row, first 4 and count 4 keep cells 4 to 7, read back as frames 0 to 3.
  fillTextureVertexes(gridFrameSize(totalFrames, perRow), d, perRow, {0, 0}, {0, 0}, first, first + count);
}

void ut_dr_spriteCoords::fillTextureVertexes(const vecf2& size, dr_sprite_distribution d, int perRow,
                                             const vecf2& origin, const vecf2& gap, int first, int end) {
  frameUvSize = size;
  frameCount = end > first ? end - first : 0;
  corners.assign(size_t(frameCount) * 4, vecf2{});
  for (int b = first; b < end; ++b) {
    // With perRow 4, index 6 is column 2, row 1 by row, but column 1, row 2 by column.
    const int col = d == DR_SPRITE_BY_ROW ? b % perRow : b / perRow;
    const int row = d == DR_SPRITE_BY_ROW ? b / perRow : b % perRow;
    // The gap separates frames without belonging to them: width 0.2, gap 0.05 and origin 0 put
    // column 2 at 0.5 to 0.7.
    const vecf2 a{origin.x + float(col) * (size.x + gap.x), origin.y + float(row) * (size.y + gap.y)};
    dr_setRectCorners(&corners[size_t(b - first) * 4], a, a + size);
  }
}

const vecf2* ut_dr_spriteCoords::frame(int i) const {
  if (frameCount <= 0) return dr_base::SC_fullUv;
  i = i < 0 ? 0 : i >= frameCount ? frameCount - 1 : i;
  return &corners[size_t(i) * 4];
}

void ut_dr_spriteFrameCounter::advanceFrame(const ut_dr_spriteCoords& sheet) {
  // The >= also brings a position past the end back to 0, and keeps an empty sheet at 0.
  frame = frame + 1 >= sheet.frameCount ? 0 : frame + 1;
}

void ut_dr_spriteFrameCounter::advanceFrames(const ut_dr_spriteCoords& sheet, int n) {
  frame += n;
  // On 8 frames, 6 + 3 = 9 wraps to 1, and 1 - 3 = -2 wraps to 6.
  if (n > 0 && frame >= sheet.frameCount) frame -= sheet.frameCount;
  else if (n <= 0 && frame < 0) frame += sheet.frameCount;
}

dr_sprite::dr_sprite(dy_base& d, int level, bool shown, const vecf2& drawSize, dr_material* material,
                     const ut_dr_spriteCoords* s)
    : dr_bitmap_base(d, level, shown, drawSize, material), sheet(s) {}

void dr_sprite::fillPaintArrays(vecf2* uv0, vecf2*, dr_vertexPos* positions, ut_color*) {
  const vecf2* f = sheet->frame(counter.frame);
  for (int k = 0; k < 4; ++k) uv0[k] = f[k];
  fillScreenCoordsArray(positions);
}

dr_sprite_colored::dr_sprite_colored(dy_base& d, int level, bool shown, const vecf2& drawSize, dr_material* material,
                                     const ut_dr_spriteCoords* s, const ut_color& colour)
    : dr_sprite(d, level, shown, drawSize, material, s), color(colour) {}

void dr_sprite_colored::fillPaintArrays(vecf2* uv0, vecf2* uv1, dr_vertexPos* positions, ut_color* colours) {
  dr_sprite::fillPaintArrays(uv0, uv1, positions, colours);
  for (int k = 0; k < 4; ++k) colours[k] = color;
}

dr_sprite_t0anim_t1fixed::dr_sprite_t0anim_t1fixed(dy_base& d, int level, bool shown, const vecf2& drawSize,
                                                   dr_material* material, const ut_dr_spriteCoords* s,
                                                   const vecf2& uv0, const vecf2& uv1)
    : dr_bitmap_base(d, level, shown, drawSize, material), sheet(s) {
  dr_setRectCorners(fixedUv, uv0, uv1);
}

void dr_sprite_t0anim_t1fixed::fillPaintArrays(vecf2* uv0, vecf2* uv1, dr_vertexPos* positions, ut_color*) {
  const vecf2* f = sheet->frame(counter.frame);
  for (int k = 0; k < 4; ++k) {
    uv0[k] = f[k];
    uv1[k] = fixedUv[k];
  }
  fillScreenCoordsArray(positions);
}

dr_sprite_t0anim_t1fixed* dr_sprite_t0anim_t1fixed::recreateWithNewDrawLevel__dr_sprite_t0anim_t1fixed(int newLevel) {
  // The shown state is read here, before hide() changes it. Corners 0 and 2 are opposite, so they
  // are enough to rebuild the fixed rectangle.
  auto* copy = new dr_sprite_t0anim_t1fixed(*dy, newLevel, state == DR_STATE_SHOWN, halfSize * 2.f, material, sheet,
                                            fixedUv[0], fixedUv[2]);
  // The constructor takes only the unzoomed size, so zoom and animation position are carried over
  // by hand.
  copy->zoom = zoom;
  copy->zoomedHalfSize = zoomedHalfSize;
  copy->counter = counter;
  hide();
  // Callers must switch to the returned pointer, as this object is given up here.
  G_drC->deleteObject(this);
  return copy;
}

}  // namespace qvt
