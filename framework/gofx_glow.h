#pragma once
// Pulses: a value rises from low to high, holds, falls back and holds low, for a number of
// cycles (0: until the owner goes). The value is a bitmap's zoom or a line's width; two of the
// pulses move an alpha along with it.
#include <cstdint>

#include "framework/gofx_base.h"
#include "render/dr_line_basic.h"

namespace qvt {

class dr_bitmap;
class dr_bitmapColored;

// The alpha of a ramp from `from` to `to` at fraction f, in the game's 1/255 steps.
unsigned char gofx_rampAlpha(unsigned char from, unsigned char to, float f);

// The cycle timing shared by the pulses.
class gofx_pulse : public gofx_base {
 public:
  void step(int frameMs) override;
  // The pulse ends when the current cycle ends.
  void finishAtCycleEnd() { cycles = cyclesDone = 1; }

  int32_t elapsed;
  int32_t cycles;
  int32_t cyclesDone = 0;
  float up, holdHigh, down, holdLow;

 protected:
  gofx_pulse(go_base* owner, int delayMs, int cycles, int upMs, int holdHighMs, int downMs, int holdLowMs);
  // f runs from 0 to 1 over a ramp: from low to high when rising, from high to low otherwise.
  virtual void ramp(bool rising, float f) = 0;
  // A hold at the high or the low value: set only what differs.
  virtual void hold(bool high) = 0;
};

class gofx_bmpGlow_noAlpha : public gofx_pulse {
 public:
  gofx_bmpGlow_noAlpha(go_base* owner, dr_bitmap* target, int delayMs, int cycles, int upMs, int holdHighMs,
                       int downMs, int holdLowMs, float zoomLow, float zoomHigh);

  dr_bitmap* target;
  float zoomLow, zoomHigh;

 protected:
  void ramp(bool rising, float f) override;
  void hold(bool high) override;
};

class gofx_bmpGlow : public gofx_bmpGlow_noAlpha {
 public:
  gofx_bmpGlow(go_base* owner, dr_bitmapColored* target, int delayMs, int cycles, int upMs, int holdHighMs,
               int downMs, int holdLowMs, float zoomLow, float zoomHigh, unsigned char alphaLow,
               unsigned char alphaHigh);

  unsigned char alphaLow, alphaHigh;

 protected:
  void ramp(bool rising, float f) override;
  void hold(bool high) override;

 private:
  dr_bitmapColored* coloured() const;
};

class gofx_lineGlow : public gofx_pulse {
 public:
  gofx_lineGlow(go_base* owner, dr_line_basic* target, int delayMs, int cycles, int upMs, int holdHighMs, int downMs,
                int holdLowMs, float widthLow, float widthHigh, unsigned char alphaLow, unsigned char alphaHigh);

  dr_line_basic* target;
  float widthLow, widthHigh;
  unsigned char alphaLow, alphaHigh;

 protected:
  void ramp(bool rising, float f) override;
  void hold(bool high) override;

 private:
  // Keeps the line's width mode and reference pixels per unit.
  void setWidth(float w);
};

}  // namespace qvt
