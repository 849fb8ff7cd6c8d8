#pragma once
// Fixed-capacity particle containers. The base holds the quads' vertex streams (positions,
// colours, atlas coordinates) and paints them in one call; ps_container adds the particles that
// drive them, particle i drawing quad i. Nothing is allocated after construction: a full container
// refuses new particles, and a removal moves the last particle into the freed slot.
#include <cstdint>
#include <memory>

#include "framework/ps_particle.h"
#include "render/dr_base.h"

namespace qvt {

class dy_base;

class ps_container_base {
 public:
  explicit ps_container_base(int capacity);
  virtual ~ps_container_base();
  ps_container_base(const ps_container_base&) = delete;
  ps_container_base& operator=(const ps_container_base&) = delete;

  void setUsesSecondTextureMaterial();
  // Draws the first count quads in one call; the caller has made the material active.
  void paint();

  void set_s_uv(int quad, ps_ma_uvType uv);
  void set_s_uv2(int quad, ps_ma_uvType uv);
  void set_s_color(int quad, ut_color c);
  // The corners of an atlas entry; an entry outside the atlas gives an empty rectangle.
  static void SC_fillP0P1fromUVType(ps_ma_uvType uv, vecf2& p0, vecf2& p1);

  std::unique_ptr<dr_vertexPos[]> positions;  // 4 per quad, z always 0
  std::unique_ptr<ut_color[]> colors;
  std::unique_ptr<vecf2[]> uv;
  std::unique_ptr<vecf2[]> uv2;  // null until setUsesSecondTextureMaterial
  int32_t count = 0;
  const int32_t capacity;

 private:
  static void writeUv(vecf2* quad, ps_ma_uvType uv);
};

class ps_container : public ps_container_base {
 public:
  // reserve: slots only forceAddParticle_try may use.
  ps_container(int capacity, int reserve);
  ~ps_container() override;

  // A particle from the next-particle settings, or null when only reserved slots are left.
  ps_particle_base* addParticle();
  // The same, also using the reserve; null only when the container is full.
  ps_particle_base* forceAddParticle_try();

  // Advances every particle to game time nowMs, dtMs after the last step.
  void step(int nowMs, int dtMs);

  // Ending: the matching particles get deadline := now and lose callback and anchor, so the next
  // step removes them. Each returns how many it ended.
  void finishAllParticles();
  int finishParticles(dy_base* dy);
  int finishParticles(dy_base* dy, int id);
  int finishParticles(int id);
  int finishParticles(ps_callBack callBack);
  int finishParticlesNomalTime(dy_base* dy);

  // Iterators over the particles of an anchor (and of one deadline id). A step in between may
  // move particles.
  ps_particle_base* it_dy_getFirstParticle(dy_base* dy);
  ps_particle_base* it_dy_getNextParticle();
  ps_particle_base* it_dy_msId_getFirstParticle(dy_base* dy, int id);
  ps_particle_base* it_dy_msId_getNextParticle();

  std::unique_ptr<ps_particle_base[]> particles;
  const int32_t reserve;
  dy_base* it_dy = nullptr;
  int32_t it_id = 0;
  int32_t it_index = 0;

 private:
  ps_particle_base* add();
  void removeAt(int i);
  void updateQuad(int i, const vecf2& pos, const ps_particle_base& p);
  template <typename Match>
  int finishIf(Match match);
  ps_particle_base* iterate(bool matchId);
};

}  // namespace qvt
