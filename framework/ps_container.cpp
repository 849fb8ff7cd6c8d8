/*
 * Keeps particles packed in slots 0 to count - 1 and turns each into a textured, coloured quad.
 * Callers fill the static next-particle settings, then add; step() expires, animates and moves the
 * particles and rewrites their corners, and paint() sends the finished streams to the renderer.
 * Colours and atlas coordinates are written only when they change, while corners are rewritten for
 * each particle that survives a step. The finish functions only mark particles, leaving the
 * removal to step().
 */
#include "framework/ps_container.h"

#include <algorithm>
#include <cmath>

#include "framework/dy_base.h"
#include "framework/ga_controller.h"
#include "render/ha_paint.h"

namespace qvt {

namespace {

int gameNowMs() { return G_gaC ? G_gaC->gameMs : 0; }

// Colour ramp step 0..255 between start and end, without overflow for long ramps.
int rampStep(int32_t now, int32_t start, int32_t end) {
  // The caller ensures start <= now < end, so the divisor is positive and the result stays below
  // 256. From 1000 to 2000, a now of 1500 gives 128 and 1999 gives 255.
  return int((int64_t(now) - start) * 256 / (int64_t(end) - start));
}

}  // namespace

// ---- streams ----

ps_container_base::ps_container_base(int cap)
    : positions(new dr_vertexPos[size_t(std::max(cap, 0)) * 4]()),
      colors(new ut_color[size_t(std::max(cap, 0)) * 4]),
      uv(new vecf2[size_t(std::max(cap, 0)) * 4]),
      capacity(std::max(cap, 0)) {}

ps_container_base::~ps_container_base() = default;

void ps_container_base::setUsesSecondTextureMaterial() {
  // set_s_uv2() does nothing until this array exists; a repeated call keeps the array and its
  // contents.
  if (!uv2) uv2.reset(new vecf2[size_t(capacity) * 4]);
}

void ps_container_base::paint() {
  if (count <= 0) return;
  ha_paintQuads(&positions[0].x, uv.get(), uv2.get(), colors.get(), count * 4);
}

void ps_container_base::SC_fillP0P1fromUVType(ps_ma_uvType t, vecf2& p0, vecf2& p1) {
  if (t < 0 || t >= PS_UV_COUNT) {
    p0 = p1 = {0, 0};
    return;
  }
  p0 = ps_particle_base::SC_UVCoords[t][0];
  p1 = ps_particle_base::SC_UVCoords[t][1];
}

void ps_container_base::writeUv(vecf2* q, ps_ma_uvType t) {
  vecf2 p0, p1;
  SC_fillP0P1fromUVType(t, p0, p1);
  // This corner order has to match the one in updateQuad(), or the image would be twisted on its
  // quad.
  q[0] = {p0.x, p0.y};
  q[1] = {p0.x, p1.y};
  q[2] = {p1.x, p1.y};
  q[3] = {p1.x, p0.y};
}

void ps_container_base::set_s_uv(int quad, ps_ma_uvType t) { writeUv(&uv[size_t(quad) * 4], t); }

void ps_container_base::set_s_uv2(int quad, ps_ma_uvType t) {
  if (uv2) writeUv(&uv2[size_t(quad) * 4], t);
}

void ps_container_base::set_s_color(int quad, ut_color c) {
  std::fill_n(&colors[size_t(quad) * 4], 4, c);
}

// ---- particles ----

ps_container::ps_container(int cap, int res)
    : ps_container_base(cap),
      particles(new ps_particle_base[size_t(capacity)]),
      reserve(std::clamp(res, 0, capacity)) {}

ps_container::~ps_container() = default;

ps_particle_base* ps_container::add() {
  // Both callers check for a free slot first. The quad's corners are not set here but by the next
  // step().
  ps_particle_base& p = particles[count];
  p.setFromNextParticle();
  set_s_uv(count, p.uvType);
  set_s_color(count, p.color);
  ++count;
  return &p;
}

ps_particle_base* ps_container::addParticle() {
  // With capacity 100 and reserve 20, this refuses from 80 particles on. The anchor and callback
  // are cleared even after a refusal, so they cannot leak into the next particle.
  ps_particle_base* p = count < capacity - reserve ? add() : nullptr;
  ps_opt_base::SC_nP_dy = nullptr;
  ps_opt_base::SC_nP_callBack = nullptr;
  return p;
}

ps_particle_base* ps_container::forceAddParticle_try() {
  ps_particle_base* p = count < capacity ? add() : nullptr;
  ps_opt_base::SC_nP_dy = nullptr;
  ps_opt_base::SC_nP_callBack = nullptr;
  return p;
}

void ps_container::removeAt(int i) {
  --count;
  // The last particle needs no move. For others the corners are not copied, because step() visits
  // slot i again and rewrites them.
  if (i == count) return;
  particles[i] = particles[count];
  set_s_uv(i, particles[i].uvType);
  set_s_color(i, particles[i].color);
}

void ps_container::step(int now, int dt) {
  const float fdt = float(dt);
  for (int i = 0; i < count;) {
    ps_particle_base& p = particles[i];
    if (now >= p.delete_or_callBack_atMs) {
      if (!p.callBack) {
        removeAt(i);
        continue;  // slot i now holds the former last particle
      }
      // The callback returns true when it changed the atlas entry or colour. It should also move
      // the deadline on, or it runs again at the next step. The array is never reallocated, so p
      // stays valid even if the callback adds particles.
      if (p.callBack(&p)) {
        set_s_uv(i, p.uvType);
        set_s_color(i, p.color);
      }
    }

    // The drawn position is taken before the speed is applied, so a quad shows where its particle
    // was at the start of the step. For an anchored particle, p.position is an offset from the
    // anchor.
    vecf2 pos = p.position;
    if (p.dy) {
      pos += p.dy->getPos();
      // Without a spin of its own, a rotating particle takes the anchor's orientation.
      if ((p.optSet & PS_OPT_ROTATION) && p.angularSpeed == 0) p.currAngle = p.dy->getOrient();
    }

    if ((p.optSet & PS_OPT_COLORRAMP) && now >= p.ps_opt_colorRamp::startChangeAtMs) {
      const int32_t start = p.ps_opt_colorRamp::startChangeAtMs, end = p.ps_opt_colorRamp::finishChangeAtMs;
      int k = 255;
      // now >= start was checked above, so now < end also rules out an empty ramp and a division
      // by zero. Past the end, step 255 is applied once and the option is switched off.
      if (now < end) k = rampStep(now, start, end);
      else p.optSet &= ~PS_OPT_COLORRAMP;
      auto channel = [k](uint8_t s, uint8_t code) {
        // Each delta code selects a row of 256 offsets and k the column: code 3 at step 128 reads
        // entry 896.
        return uint8_t(int(s) + ut_color::SC_colorCombiner[int(code) * 256 + k]);
      };
      p.color = {channel(p.startColor.r, p.colorDelta.r), channel(p.startColor.g, p.colorDelta.g),
                 channel(p.startColor.b, p.colorDelta.b), channel(p.startColor.a, p.colorDelta.a)};
      set_s_color(i, p.color);
    }

    if (p.optSet & PS_OPT_SPEED) p.position += p.speed * fdt;
    // With damp 0.001 and a 16 ms step, the speed loses 1.6 percent.
    if (p.optSet & PS_OPT_DAMP) p.speed -= p.speed * (p.damp * fdt);
    if (p.optSet & PS_OPT_FORCE) p.speed += p.force;
    if (p.optSet & PS_OPT_NOISE) {
      // Added to the drawn position only, so the noise never accumulates in p.position.
      pos += ps_opt_noise::noiseAt(p.functionTable, p.functionPos, p.scale);
      p.functionPos.x += p.functionIncr.x * uint32_t(dt);
      p.functionPos.y += p.functionIncr.y * uint32_t(dt);
    }
    if (p.optSet & PS_OPT_ROTATION) {
      if (p.angularDamp != 0) p.angularSpeed -= p.angularSpeed * (p.angularDamp * fdt);
      p.currAngle += fdt * p.angularSpeed;
    }
    if ((p.optSet & PS_OPT_ZOOM) && now >= p.ps_opt_zoom::startChangeAtMs) {
      const int32_t start = p.ps_opt_zoom::startChangeAtMs, end = p.ps_opt_zoom::finishChangeAtMs;
      if (now < end) {
        const float f = float(int64_t(now) - start) / float(int64_t(end) - start);
        // Halfway from zoom 1 to zoom 3 this gives 2. The branch below sets the exact final value,
        // so no rounding error remains.
        p.currZoom = p.startZoomValue + (p.finalZoomValue - p.startZoomValue) * f;
      } else {
        p.currZoom = p.finalZoomValue;
        p.optSet &= ~PS_OPT_ZOOM;
      }
    }

    updateQuad(i, pos, p);
    ++i;
  }
}

void ps_container::updateQuad(int i, const vecf2& pos, const ps_particle_base& p) {
  // halfSize 4 with zoom (2, 1) gives a quad 16 wide and 8 high, turned about its centre.
  const float hx = p.halfSize * p.currZoom.x, hy = p.halfSize * p.currZoom.y;
  const vecf2 corners[4] = {{-hx, -hy}, {-hx, hy}, {hx, hy}, {hx, -hy}};
  dr_vertexPos* v = &positions[size_t(i) * 4];
  if (p.optSet & PS_OPT_ROTATION) {
    const float s = std::sin(p.currAngle), c = std::cos(p.currAngle);
    for (int k = 0; k < 4; ++k)
      v[k] = {pos.x + corners[k].x * c - corners[k].y * s, pos.y + corners[k].x * s + corners[k].y * c, 0};
  } else {
    for (int k = 0; k < 4; ++k) v[k] = {pos.x + corners[k].x, pos.y + corners[k].y, 0};
  }
}

// ---- ending ----

template <typename Match>
int ps_container::finishIf(Match match) {
  const int now = gameNowMs();
  int n = 0;
  for (int i = 0; i < count; ++i) {
    ps_particle_base& p = particles[i];
    if (!match(p)) continue;
    // Nothing is moved here, so slots stay valid for a running loop or iterator. Without the
    // callback reset, step() would call it instead of removing the particle.
    p.delete_or_callBack_atMs = now;
    p.callBack = nullptr;
    p.dy = nullptr;
    ++n;
  }
  return n;
}

void ps_container::finishAllParticles() {
  finishIf([](const ps_particle_base&) { return true; });
}

int ps_container::finishParticles(dy_base* dy) {
  // A null dy matches the particles that have no anchor.
  return finishIf([dy](const ps_particle_base& p) { return p.dy == dy; });
}

int ps_container::finishParticles(dy_base* dy, int id) {
  // The deadline field doubles as an id, so it is compared for equality and not as a time.
  return finishIf([dy, id](const ps_particle_base& p) { return p.dy == dy && p.delete_or_callBack_atMs == id; });
}

int ps_container::finishParticles(int id) {
  return finishIf([id](const ps_particle_base& p) { return p.delete_or_callBack_atMs == id; });
}

int ps_container::finishParticles(ps_callBack callBack) {
  return finishIf([callBack](const ps_particle_base& p) { return p.callBack == callBack; });
}

int ps_container::finishParticlesNomalTime(dy_base* dy) {
  return finishIf([dy](const ps_particle_base& p) {
    // Particles whose deadline is a marker, from MARKER_MS_FROM up, are left running.
    return p.dy == dy && p.delete_or_callBack_atMs < ps_opt_base::MARKER_MS_FROM;
  });
}

// ---- iterators ----

ps_particle_base* ps_container::iterate(bool matchId) {
  for (; it_index < count; ++it_index) {
    ps_particle_base& p = particles[it_index];
    if (p.dy == it_dy && (!matchId || p.delete_or_callBack_atMs == it_id)) {
      // Moved on before returning, so the next call continues behind this particle. Both iterators
      // share this one cursor and cannot be nested.
      ++it_index;
      return &p;
    }
  }
  return nullptr;
}

ps_particle_base* ps_container::it_dy_getFirstParticle(dy_base* dy) {
  it_dy = dy;
  it_index = 0;
  return iterate(false);
}

ps_particle_base* ps_container::it_dy_getNextParticle() { return iterate(false); }

ps_particle_base* ps_container::it_dy_msId_getFirstParticle(dy_base* dy, int id) {
  it_dy = dy;
  it_id = id;
  it_index = 0;
  return iterate(true);
}

ps_particle_base* ps_container::it_dy_msId_getNextParticle() { return iterate(true); }

}  // namespace qvt
