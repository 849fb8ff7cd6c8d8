/*
 * Drives repeating low-high-low changes of a bitmap's zoom or a line's width, in some effects with
 * alpha, from frame time. The base step turns elapsed time into one of four phases and calls the
 * virtual ramp or hold, which the derived effects turn into values on their target. Their
 * constructors put the target at its low values, so it already has its resting look while the
 * delay runs.
 */
#include "framework/gofx_glow.h"

#include "render/dr_bitmap.h"

namespace qvt {

namespace {

float lerp(float a, float b, float f) { return a + f * (b - a); }

// The fraction of a ramp of length len at t into it; a ramp of no length is already over.
float fraction(float t, float len) { return len > 0 ? t / len : 1.f; }

}  // namespace

// Integer steps make the result exact at both ends: f = 0 gives from and f = 1 gives to. From 100
// to 200 at f = 0.5, int(127.5) is 127, and (12700 + 25500) / 255 truncates to 149. f has to stay
// within 0 to 1, or the result can leave the byte range.
unsigned char gofx_rampAlpha(unsigned char from, unsigned char to, float f) {
  return (unsigned char)((int(f * 255) * (int(to) - int(from)) + int(from) * 255) / 255);
}

gofx_pulse::gofx_pulse(go_base* owner, int delayMs, int n, int upMs, int holdHighMs, int downMs, int holdLowMs)
    : gofx_base(owner),
      elapsed(-delayMs),
      cycles(n),
      up(float(upMs)),
      holdHigh(float(holdHighMs)),
      down(float(downMs)),
      holdLow(float(holdLowMs)) {}

void gofx_pulse::step(int frameMs) {
  elapsed += frameMs;
  // Negative time is the rest of the delay; the target is left alone until it has passed.
  if (elapsed < 0) return;
  const float t = float(elapsed);
  if (t <= up) {
    ramp(true, fraction(t, up));
  } else if (t <= up + holdHigh) {
    hold(true);
  } else if (t <= up + holdHigh + down) {
    // With up 200, high hold 100 and down 200, t = 350 is 50 into the fall, so f = 0.25.
    ramp(false, fraction(t - up - holdHigh, down));
  } else if (t <= up + holdHigh + down + holdLow) {
    hold(false);
  } else {
    // The cycle is over; the next one starts without the delay.
    cyclesDone += 1;
    // After finishAtCycleEnd both counters were 1, so the count is now 2 and ends even an endless
    // pulse.
    if (cycles != 0 && cyclesDone >= cycles) deleteAfterStep();
    elapsed = 0;
  }
}

gofx_bmpGlow_noAlpha::gofx_bmpGlow_noAlpha(go_base* owner, dr_bitmap* t, int delayMs, int n, int upMs,
                                           int holdHighMs, int downMs, int holdLowMs, float low, float high)
    : gofx_pulse(owner, delayMs, n, upMs, holdHighMs, downMs, holdLowMs), target(t), zoomLow(low), zoomHigh(high) {
  target->setZoom(zoomLow);
}

void gofx_bmpGlow_noAlpha::ramp(bool rising, float f) {
  target->setZoom(rising ? lerp(zoomLow, zoomHigh, f) : lerp(zoomHigh, zoomLow, f));
}

// Frames seldom land on f = 1, so the hold is what brings the zoom to its exact end value.
void gofx_bmpGlow_noAlpha::hold(bool high) {
  const float z = high ? zoomHigh : zoomLow;
  if (target->zoom != z) target->setZoom(z);
}

gofx_bmpGlow::gofx_bmpGlow(go_base* owner, dr_bitmapColored* t, int delayMs, int n, int upMs, int holdHighMs,
                           int downMs, int holdLowMs, float zoomLow, float zoomHigh, unsigned char aLow,
                           unsigned char aHigh)
    : gofx_bmpGlow_noAlpha(owner, t, delayMs, n, upMs, holdHighMs, downMs, holdLowMs, zoomLow, zoomHigh),
      alphaLow(aLow),
      alphaHigh(aHigh) {
  coloured()->color.a = alphaLow;
}

// The cast is valid because the constructor accepts only a dr_bitmapColored; target must not be
// pointed at another kind later.
dr_bitmapColored* gofx_bmpGlow::coloured() const { return static_cast<dr_bitmapColored*>(target); }

void gofx_bmpGlow::ramp(bool rising, float f) {
  gofx_bmpGlow_noAlpha::ramp(rising, f);
  coloured()->color.a = rising ? gofx_rampAlpha(alphaLow, alphaHigh, f) : gofx_rampAlpha(alphaHigh, alphaLow, f);
}

void gofx_bmpGlow::hold(bool high) {
  gofx_bmpGlow_noAlpha::hold(high);
  coloured()->color.a = high ? alphaHigh : alphaLow;
}

gofx_lineGlow::gofx_lineGlow(go_base* owner, dr_line_basic* t, int delayMs, int n, int upMs, int holdHighMs,
                             int downMs, int holdLowMs, float low, float high, unsigned char aLow, unsigned char aHigh)
    : gofx_pulse(owner, delayMs, n, upMs, holdHighMs, downMs, holdLowMs),
      target(t),
      widthLow(low),
      widthHigh(high),
      alphaLow(aLow),
      alphaHigh(aHigh) {
  target->setAlpha(alphaLow);
  setWidth(widthLow);
}

void gofx_lineGlow::setWidth(float w) { target->setWidth(target->getWidthMode(), w, target->getRefPixelsPerUnit()); }

void gofx_lineGlow::ramp(bool rising, float f) {
  setWidth(rising ? lerp(widthLow, widthHigh, f) : lerp(widthHigh, widthLow, f));
  target->setAlpha(rising ? gofx_rampAlpha(alphaLow, alphaHigh, f) : gofx_rampAlpha(alphaHigh, alphaLow, f));
}

void gofx_lineGlow::hold(bool high) {
  const float w = high ? widthHigh : widthLow;
  const unsigned char a = high ? alphaHigh : alphaLow;
  if (target->getWidth() != w) setWidth(w);
  if (target->color.a != a) target->setAlpha(a);
}

}  // namespace qvt
