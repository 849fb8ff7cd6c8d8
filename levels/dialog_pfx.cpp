/*
 * Fills the particle system's shared settings for the next particle and then adds it to the layer,
 * which is looked up afresh for each particle. sparkle and burst go through add, while flash sets
 * up its own particle without speed or damping.
 */
#include "levels/dialog_pfx.h"

#include "play/ball_pfx.h"

namespace qvt::dialog_pfx {

namespace {

using namespace ball_pfx;

constexpr ps_ma_uvType UV_SPARKLE = 16, UV_FLASH = 5;

ps_container* layer() { return G_psC ? G_psC->topTopAdd : nullptr; }

void add(ps_ma_uvType uv, const vecf2& pos, float from, float to, ut_color c, int ms, dy_base* anchor,
         const vecf2& speed) {
  ps_container* l = layer();
  if (!l) return;
  const int t = now();
  resetNext(PS_OPT_COLORRAMP | PS_OPT_SPEED | PS_OPT_DAMP | PS_OPT_ZOOM, t + ms, uv, 1, pos, anchor);
  // The colour holds for the first half of ms and fades in the second: with 600, from 300 to 600.
  ps_particle::SC_setColorRamp(c, withAlpha(c, 0), t + ms / 2, t + ms);
  ps_opt_speed::SC_nP_speed = speed;
  ps_opt_damp::SC_nP_damp = 0.002f;
  setZoom(from, to, t, t + ms);
  l->addParticle();
}

}  // namespace

void sparkle(const vecf2& pos, const vecf2& speed, float size, ut_color c, int ms, dy_base* anchor) {
  add(UV_SPARKLE, pos, size, size * 0.3f, c, ms, anchor, speed);
}

// Each sparkle gets its own lifetime, half of ms plus a random part, so the burst thins out
// gradually.
void burst(const vecf2& at, float radius, int n, float speed, float size, ut_color c, int ms, dy_base* anchor) {
  for (int i = 0; i < n; ++i)
    sparkle(at + disc() * radius, direction() * (speed * rand01()), size * (0.5f + rand01()), c,
            ms / 2 + randMs(ms / 2), anchor);
}

void flash(const vecf2& pos, float from, float to, ut_color c, int ms, dy_base* anchor) {
  ps_container* l = layer();
  if (!l) return;
  const int t = now();
  resetNext(PS_OPT_COLORRAMP | PS_OPT_ZOOM, t + ms, UV_FLASH, 1, pos, anchor);
  // Fading from the start: the glow thins out as it grows.
  ps_particle::SC_setColorRamp(c, withAlpha(c, 0), t, t + ms);
  setZoom(from, to, t, t + ms);
  l->addParticle();
}

// Without a layer or an anchor nothing is ended and the result is 0.
int finish(dy_base* anchor) {
  ps_container* l = layer();
  return l && anchor ? l->finishParticles(anchor) : 0;
}

}  // namespace qvt::dialog_pfx
