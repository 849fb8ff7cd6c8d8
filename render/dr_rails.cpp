#include "render/dr_rails.h"

#include <algorithm>
#include <cstdlib>

#include "framework/ga_controller.h"
#include "framework/ut_fnTable.h"
#include "platform/log.h"
#include "render/dr_controller.h"
#include "render/dr_material_controller_md.h"
#include "render/dr_offsetPoly.h"
#include "render/ha_paint.h"

namespace qvt {

dr_rails* G_dr_rails = nullptr;

namespace {

// Smooth noise at a 16.16 phase.
float noiseAt(uint32_t phase) { return ut_fnTable::SC_get(ut_fnTable::NOISE, int((phase >> 16) & 16383)); }

// How far quad j's far end may wander on a rail of n points: rising from the first point,
// 2 in the middle, back to 0 at the last point.
float envelope(int j, int n) {
  if (j <= 3) return 0.5f * float(j);
  if (j < n - 5) return 2.f;
  return 0.5f * float(n - j - 2);
}

uint32_t randomPhase() { return uint32_t((lrand48() % 16384) / 2) * 65536u; }

}  // namespace

dr_rails::dr_rails()
    : basePositions(MAX_VERTICES, dr_vertexPos{0, 0, 0}),
      displacedPositions(MAX_VERTICES, dr_vertexPos{0, 0, 0}),
      colours(MAX_VERTICES, ut_color{0, 0, 0, 0}),
      uvs(MAX_VERTICES) {
  entries.reserve(MAX_SWITCH_RAILS);
  G_dr_rails = this;
  if (G_drC) {
    G_drC->hooks.switchRails = [this] { paint_switchRails(); };
    G_drC->hooks.refillSwitchRails = [this] { refilStreams_switchRails(); };
  }
}

dr_rails::~dr_rails() {
  if (G_drC) {
    G_drC->hooks.switchRails = nullptr;
    G_drC->hooks.refillSwitchRails = nullptr;
  }
  if (G_dr_rails == this) G_dr_rails = nullptr;
}

void dr_rails::addRail(dr_offsetPoly* drawing, int railType, int* streamSlot) {
  rails_.push_back({drawing, railType, streamSlot});
  refilStreams_switchRails();
}

void dr_rails::removeRail(dr_offsetPoly* drawing) {
  std::erase_if(rails_, [drawing](const registered& r) { return r.drawing == drawing; });
  refilStreams_switchRails();
}

void dr_rails::fillEntry(const entry& e) {
  const int v = e.firstVertex;
  e.drawing->fillPaintArrays(&uvs[v], nullptr, &basePositions[v], &colours[v]);
}

void dr_rails::refilStreams_switchRails() {
  totalVertex = 0;
  entries.clear();
  int leftOut = 0;
  for (const registered& r : rails_) {
    if (!SC_isSwitchRail(r.railType)) continue;
    const int n = r.drawing->getNumVertexToPaint();
    if (int(entries.size()) >= MAX_SWITCH_RAILS || totalVertex + n > MAX_VERTICES) {
      if (r.streamSlot) *r.streamSlot = -1;
      ++leftOut;
      continue;
    }
    entry e{r.drawing, totalVertex, n, {}};
    fillEntry(e);
    if (r.streamSlot) *r.streamSlot = totalVertex;
    for (uint32_t& ph : e.phase) ph = randomPhase();
    entries.push_back(e);
    totalVertex += n;
  }
  if (leftOut > 0)
    eng::log("rail strips: %d switch rails left out (at most %d rails, %d vertices)", leftOut, MAX_SWITCH_RAILS,
             MAX_VERTICES);
}

const dr_rails::entry* dr_rails::findEntry(const dr_offsetPoly* drawing) const {
  for (const entry& e : entries)
    if (e.drawing == drawing) return &e;
  return nullptr;
}

void dr_rails::refillSwitchRailStreams(dr_offsetPoly* drawing) {
  const entry* e = findEntry(drawing);
  if (!e) return;
  if (drawing->getNumVertexToPaint() != e->vertexCount) {
    refilStreams_switchRails();
    return;
  }
  fillEntry(*e);
}

void dr_rails::addTrurbulenceEffect() {
  // The wobble follows the game's time: a paused level stands still, and its frames, drawing the
  // same picture, need not be drawn again.
  const bool paused = G_gaC && G_gaC->pauseState == 1;
  const uint32_t dt = uint32_t(G_gaC && !paused ? G_gaC->frameMs : 0);
  for (entry& e : entries) {
    // Side A's quads, then side B's, each one quad per segment of the rail's n points.
    const int quads = e.vertexCount / 8;
    const int n = quads + 1;
    int v = e.firstVertex;
    for (int side = 0; side < 2; ++side) {
      const float ax = noiseAt(e.phase[2 * side]), ay = noiseAt(e.phase[2 * side + 1]);
      vecf2 nearEnd;
      for (int j = 0; j < quads; ++j) {
        const float env = envelope(j, n);
        const vecf2 far{ax * env, ay * env};
        for (int k = 0; k < 4; ++k) {
          const vecf2& d = k < 2 ? nearEnd : far;
          const dr_vertexPos& b = basePositions[v + k];
          displacedPositions[v + k] = {b.x + d.x, b.y + d.y, 0};
        }
        nearEnd = far;
        v += 4;
      }
    }
    for (int k = 0; k < 4; ++k) e.phase[k] += dt * PHASE_SPEED[k];
  }
}

void dr_rails::paint_switchRails() {
  if (totalVertex == 0 || !G_drC) return;
  if (G_gaC && G_gaC->state == ga_controller::ST_FINISHING) return;
  if (G_drC->getFadeState() == dr_controller::FADE_LOADING) return;
  // Recoloured rails first, so the wobble displaces what is drawn this frame. A refill may
  // rebuild every entry: walk by index.
  for (size_t i = 0; i < entries.size(); ++i) {
    dr_offsetPoly* d = entries[i].drawing;
    if (!d->streamsDirty) continue;
    d->streamsDirty = false;
    refillSwitchRailStreams(d);
  }
  addTrurbulenceEffect();
  G_drC->getMaterialController()->setActiveMaterial(dr_line_basic::dr_LINES_MATERIAL_BLEND);
  ha_paintQuads(&displacedPositions[0].x, uvs.data(), nullptr, colours.data(), totalVertex);
}

}  // namespace qvt
