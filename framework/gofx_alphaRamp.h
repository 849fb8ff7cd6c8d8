#pragma once
// Effects that fade a drawable's alpha from one value to another: by a rate (one unit every
// msPerUnit ms) on coloured bitmaps and lines, by a duration after a delay on coloured sprites.
#include <cstdint>

#include "framework/gofx_base.h"

namespace qvt {

class dr_bitmapColored;
class dr_line_basic;
class dr_sprite_colored;

// The value of a rate ramp after elapsedMs; done once it would pass `to` (it then is `to`).
// A rate of 0 ms per unit or less jumps to `to` at once.
int gofx_rateRampValue(int from, int to, int elapsedMs, int msPerUnit, bool& done);

class gofx_bmpAlphaRamp : public gofx_base {
 public:
  gofx_bmpAlphaRamp(go_base* owner, dr_bitmapColored* target, unsigned char from, unsigned char to, int msPerUnit);
  void step(int frameMs) override;

  dr_bitmapColored* target;
  int32_t msPerUnit;
  unsigned char from, to;
  int32_t elapsed = 0;
};

class gofx_lineAlphaRamp : public gofx_base {
 public:
  gofx_lineAlphaRamp(go_base* owner, dr_line_basic* target, unsigned char from, unsigned char to, int msPerUnit);
  void step(int frameMs) override;

  dr_line_basic* target;
  int32_t msPerUnit;
  unsigned char from, to;
  int32_t elapsed = 0;
};

class gofx_spriteAlphaRamp : public gofx_base {
 public:
  gofx_spriteAlphaRamp(go_base* owner, dr_sprite_colored* target, unsigned char from, unsigned char to, int delayMs,
                       int durationMs);
  void step(int frameMs) override;

  dr_sprite_colored* target;
  int32_t durationMs;
  int32_t from, to;
  float elapsed;
};

}  // namespace qvt
