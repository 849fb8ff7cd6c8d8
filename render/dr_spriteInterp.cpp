/*
 * Plays a sheet at a fractional frame position by painting two quads in the same place, the
 * current frame opaque and the next one over it with partial alpha. The position picks both frames
 * and the blend, so moving it is all an animation needs. The cropable variant fills the same eight
 * vertices but trims frames, second uv set and screen corners by the same fractions, which keeps
 * the picture still while its visible part changes.
 */
#include "render/dr_spriteInterp.h"

#include "render/dr_controller.h"

namespace qvt {

dr_spriteInterp_t0anim_t1fixed::dr_spriteInterp_t0anim_t1fixed(dy_base& d, int level, bool shown,
                                                               const vecf2& drawSize, dr_material* material,
                                                               const ut_dr_spriteCoords* s, const vecf2& uv0,
                                                               const vecf2& uv1)
    : dr_bitmap_base(d, level, shown, drawSize, material), sheet(s) {
  dr_setRectCorners(fixedUv, uv0, uv1);
}

void dr_spriteInterp_t0anim_t1fixed::advanceFrameF(float d) {
  const float n = float(sheet->frameCount);
  frameF += d;
  // Wraps once, so a step must stay within one sheet length. On 8 frames, 7.75 + 0.5 becomes 0.25.
  // Going backwards, the tiny amount taken off keeps a position just below 0 from rounding up to
  // 8, which is no valid frame.
  if (frameF >= n) frameF -= n;
  else if (frameF < 0) frameF += n - 0.000001f;
}

void dr_spriteInterp_t0anim_t1fixed::currentFrames(int& i, int& j) const {
  i = int(frameF);
  j = i + 1 >= sheet->frameCount ? 0 : i + 1;
}

void dr_spriteInterp_t0anim_t1fixed::fillColours(ut_color* colours) const {
  // Position 2.25 gives 0.25 * 256 = 64, so frame 3 covers frame 2 at about a quarter strength.
  const int alpha = int((frameF - float(int(frameF))) * 256.f);
  const uint8_t a = uint8_t(alpha < 0 ? 0 : alpha > 255 ? 255 : alpha);
  for (int k = 0; k < 4; ++k) {
    colours[k] = {255, 255, 255, 255};
    colours[k + 4] = {255, 255, 255, a};
  }
}

void dr_spriteInterp_t0anim_t1fixed::fillPaintArrays(vecf2* uv0, vecf2* uv1, dr_vertexPos* positions,
                                                     ut_color* colours) {
  int i, j;
  currentFrames(i, j);
  const vecf2* fi = sheet->frame(i);
  const vecf2* fj = sheet->frame(j);
  for (int k = 0; k < 4; ++k) {
    uv0[k] = fi[k];
    uv0[k + 4] = fj[k];
    uv1[k] = uv1[k + 4] = fixedUv[k];
  }
  fillColours(colours);
  fillScreenCoordsArray(positions);
  // Both quads share the same corners, so the second lies exactly over the first.
  for (int k = 0; k < 4; ++k) positions[k + 4] = positions[k];
}

void dr_spriteInterp_t0anim_t1fixed_cropable::fillPaintArrays(vecf2* uv0, vecf2* uv1, dr_vertexPos* positions,
                                                              ut_color* colours) {
  if (!cropped) {
    dr_spriteInterp_t0anim_t1fixed::fillPaintArrays(uv0, uv1, positions, colours);
    return;
  }
  int i, j;
  currentFrames(i, j);
  const float fw = sheet->frameUvSize.x, fh = sheet->frameUvSize.y;
  auto cropFrame = [&](const vecf2* s, vecf2* out) {
    // Corners on the low side of an axis move in from the frame's start, those on the high side
    // back from its end. For a frame spanning 0.25 to 0.5 in x, crop[2].x = 0.5 gives 0.5 - 0.5 *
    // 0.25 = 0.375, its middle.
    out[0] = {s[0].x + fw * crop[0].x, s[0].y + fh * crop[0].y};
    out[1] = {s[1].x + fw * crop[1].x, s[1].y - (1.f - crop[1].y) * fh};
    out[2] = {s[2].x - (1.f - crop[2].x) * fw, s[2].y - (1.f - crop[2].y) * fh};
    out[3] = {s[3].x - (1.f - crop[3].x) * fw, s[3].y + fh * crop[3].y};
  };
  cropFrame(sheet->frame(i), uv0);
  cropFrame(sheet->frame(j), uv0 + 4);
  // While cropped, the second set takes the crop fractions themselves and fixedUv is not used.
  for (int k = 0; k < 4; ++k) uv1[k] = uv1[k + 4] = crop[k];
  fillColours(colours);
  const float w2 = 2.f * zoomedHalfSize.x, h2 = 2.f * zoomedHalfSize.y;
  vecf2 local[4];
  // Fractions become offsets from the quad's centre: with a zoomed half width of 40, crop x 0.75
  // lands at 0.25 * 80 = 20.
  for (int k = 0; k < 4; ++k) local[k] = {(crop[k].x - 0.5f) * w2, (crop[k].y - 0.5f) * h2};
  fillScreenCoordsArray(positions, local);
  for (int k = 0; k < 4; ++k) positions[k + 4] = positions[k];
}

dr_spriteInterp_t0anim_t1fixed_cropable*
dr_spriteInterp_t0anim_t1fixed_cropable::recreateWithNewDy__dr_spriteInterp_t0anim_t1fixed_cropable(dy_base& d) {
  auto* copy = new dr_spriteInterp_t0anim_t1fixed_cropable(d, level, state == DR_STATE_SHOWN, halfSize * 2.f,
                                                           material, sheet, fixedUv[0], fixedUv[2]);
  copy->zoom = zoom;
  copy->zoomedHalfSize = zoomedHalfSize;
  // Keeps the fractional position, so the fade continues without a jump.
  copy->frameF = frameF;
  hide();
  G_drC->deleteObject(this);
  return copy;
}

}  // namespace qvt
