/*
 * Fades alpha by writing the start value on construction and a new value on each step, then queues
 * the effect for deletion. Bitmaps and lines share the whole-unit rate ramp, while sprites blend
 * by the elapsed share of a duration.
 */
#include "framework/gofx_alphaRamp.h"

#include "render/dr_bitmap.h"
#include "render/dr_line_basic.h"
#include "render/dr_sprite.h"

namespace qvt {

// From 0 to 255 at 4 ms per unit, 100 ms gives 25. Reaching the end value is not yet done: 255
// comes at 1020 ms, done at 1024.
int gofx_rateRampValue(int from, int to, int elapsedMs, int msPerUnit, bool& done) {
  done = true;
  if (msPerUnit <= 0) return to;
  const int steps = elapsedMs / msPerUnit;
  if (from < to) {
    const int v = from + steps;
    if (v > to) return to;
    done = false;
    return v;
  }
  const int v = from - steps;
  if (v < to) return to;
  done = false;
  return v;
}

gofx_bmpAlphaRamp::gofx_bmpAlphaRamp(go_base* owner, dr_bitmapColored* t, unsigned char f, unsigned char tt, int ms)
    : gofx_base(owner), target(t), msPerUnit(ms), from(f), to(tt) {
  target->color.a = from;
}

void gofx_bmpAlphaRamp::step(int frameMs) {
  elapsed += frameMs;
  bool done;
  target->color.a = (unsigned char)gofx_rateRampValue(from, to, elapsed, msPerUnit, done);
  if (done) deleteAfterStep();
}

gofx_lineAlphaRamp::gofx_lineAlphaRamp(go_base* owner, dr_line_basic* t, unsigned char f, unsigned char tt, int ms)
    : gofx_base(owner), target(t), msPerUnit(ms), from(f), to(tt) {
  target->setAlpha(from);
}

void gofx_lineAlphaRamp::step(int frameMs) {
  elapsed += frameMs;
  bool done;
  target->setAlpha((unsigned char)gofx_rateRampValue(from, to, elapsed, msPerUnit, done));
  if (done) deleteAfterStep();
}

gofx_spriteAlphaRamp::gofx_spriteAlphaRamp(go_base* owner, dr_sprite_colored* t, unsigned char f, unsigned char tt,
                                           int delayMs, int duration)
    : gofx_base(owner), target(t), durationMs(duration), from(f), to(tt), elapsed(-float(delayMs)) {
  target->color.a = f;
}

void gofx_spriteAlphaRamp::step(int frameMs) {
  elapsed += float(frameMs);
  if (elapsed < 0) return;
  // A ramp of no duration ends on its first step.
  float t = durationMs > 0 ? elapsed / float(durationMs) : 2.f;
  // Capping t makes the last value exactly the end value.
  if (t > 1) {
    t = 1;
    deleteAfterStep();
  }
  target->color.a = (unsigned char)int(t * float(to) + (1 - t) * float(from));
}

}  // namespace qvt
