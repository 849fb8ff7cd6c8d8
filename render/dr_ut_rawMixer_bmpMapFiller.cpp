/*
 * Turns random draws into sprite placements in background pixels. An init call takes over the
 * sources and sets their scale, a fill call builds each sprite in the shared member `current` and
 * copies it out, and deleteGenerators ends the filler's use, since a fill without its first source
 * places nothing. Stones walk the distance tables in chain order, while switches read the rail
 * markers. Shuffling, displacements and switch turns draw from lrand48, whose state is
 * process-wide, so reordering draws changes the picture.
 */
#include "render/dr_ut_rawMixer_bmpMapFiller.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "platform/log.h"
#include "render/dr_controller.h"

namespace qvt {

namespace {

constexpr float PI = 3.14159265358979f;
constexpr float NEAR_STONES_UNITS = 15;

float ppu() { return G_drC ? G_drC->pixelsPerUnit : 1.0f; }

// A game position in pixels of the background buffer.
vecf2 toPixels(const vecf2& p) {
  const float x0 = G_drC ? G_drC->viewMinX : 0, y0 = G_drC ? G_drC->viewMinY : 0;
  return {(p.x - x0) * ppu(), (p.y - y0) * ppu()};
}

// Lies in 0 to 1. The largest lrand48 values round up to 2^31 as floats, so 1 itself can come out.
float unitDraw() { return static_cast<float>(lrand48()) / 2147483648.0f; }

}  // namespace

vecf2 ma_randomRadialArea(float r) {
  const float a = unitDraw() * 2 * PI;
  const float rho = unitDraw() * r;
  return {rho * std::cos(a), rho * std::sin(a)};
}

// Offsets are signed pixels, so the limit is scaled and magnitudes are compared. At 2 pixels per
// unit the limit is 30: offsets 40, -35, 10 and 5 sort as 40, -35, then 10 and 5 as equals. A near
// `a` is never before anything, which keeps this the strict ordering std::sort requires.
bool myfunction(const dr_bmpInfo_posZoomRot& a, const dr_bmpInfo_posZoomRot& b) {
  if (std::fabs(a.offset) < NEAR_STONES_UNITS * ppu()) return false;
  return std::fabs(a.offset) > std::fabs(b.offset);
}

void dr_ut_rawMixer_bmpMapFiller_stones::init_stones(float density, bool shuffleOrder, source y, source z,
                                                     source r) {
  // Per unit becomes per pixel, so the count doesn't depend on the screen: 0.5 per unit at 2
  // pixels per unit is 0.25 per pixel.
  densityPerPixel = density / ppu();
  shuffle = shuffleOrder;
  yPos = std::move(y);
  zoom = std::move(z);
  rotation = std::move(r);
  // Both sources are dereferenced here, so they must not be null; the rotation is first used when
  // a stone is placed.
  yPos->scale = ppu();
  zoom->scale = ppu();
}

void dr_ut_rawMixer_bmpMapFiller_stones::fill_v_bmpsMapIfo_splineGroup(std::vector<sh_splineDist*>& tables, int,
                                                                      std::vector<dr_bmpInfo_posZoomRot>& placements) {
  placements.clear();
  if (tables.empty() || !yPos) return;
  // The last table's start plus its own length is the group's length: 300 + 120 pixels at 0.25 per
  // pixel gives 105 stones.
  const float total = tables.back()->offset + tables.back()->getLength();
  const long n = lroundf(total * densityPerPixel);
  if (n <= 0) return;
  if (n > MAX_STONES) {
    eng::log("background: %ld stones along one group, more than %ld: none placed", n, MAX_STONES);
    return;
  }

  ut_randomGenerator_f along;
  along.init_uniform(0, total);
  std::vector<float> positions(static_cast<size_t>(n));
  for (float& s : positions) s = along.get();
  // Ascending positions let one forward pass serve all tables, with no traverser having to go
  // back.
  std::sort(positions.begin(), positions.end());

  size_t ti = 0;
  tables[0]->traverser_start();
  for (float s : positions) {
    float e = s - tables[ti]->offset;
    // Skips tables that end before the position, pairing start and finish even for those without a
    // stone. With lengths 100 and 50, position 120 moves to the second table at distance 20.
    while (e > tables[ti]->getLength() && ti + 1 < tables.size()) {
      tables[ti]->traverser_finish();
      ++ti;
      tables[ti]->traverser_start();
      e = s - tables[ti]->offset;
    }
    // Rounding of the start lengths can leave a position just past the group's end: it goes
    // on that end.
    tables[ti]->traverser_advanceToDist(std::min(e, tables[ti]->getLength()));
    fillCurBmpInfo(*tables[ti]);
    placements.push_back(current);
  }
  tables[ti]->traverser_finish();

  // Stones near the rail tie in the sort below, so without this their paint order would derive
  // from their order along the rail.
  if (shuffle)
    for (size_t i = 1; i < placements.size(); ++i)
      std::swap(placements[i], placements[static_cast<size_t>(lrand48()) % (i + 1)]);
  std::sort(placements.begin(), placements.end(), myfunction);
}

// Needs a traverser that was just advanced, as it reads its parameter and position. The stone
// moves along the normal (-t.y, t.x): with tangent (1, 0) and offset 5 it lands at y + 5. A
// reversed table runs against the chain, so its offset is negated to stay on the same side.
void dr_ut_rawMixer_bmpMapFiller_stones::fillCurBmpInfo(sh_splineDist& table) {
  float o = yPos->get();
  if (table.reversed) o = -o;
  const vecf2 t = *table.spline->getNormalizedTangent(table.traverserT);
  const vecf2 p = table.traverserPos;
  current.x = p.x - t.y * o;
  current.y = p.y + t.x * o;
  current.zoom = zoom->get();
  current.angle = rotation->get();
  current.offset = o;
}

void dr_ut_rawMixer_bmpMapFiller_stones::deleteGenerators() {
  yPos.reset();
  zoom.reset();
  rotation.reset();
}

void dr_ut_rawMixer_bmpMapFiller_switches::init_switches(unsigned char k, source p, source z, source t,
                                                         const dr_sg_rails* r) {
  kind = k;
  rails = r;
  position = std::move(p);
  zoom = std::move(z);
  tilt = std::move(t);
  position->scale = ppu();
  zoom->scale = ppu();
}

void dr_ut_rawMixer_bmpMapFiller_switches::fill_v_bmpsMapIfo_splineGroup(std::vector<sh_splineDist*>&, int,
                                                                        std::vector<dr_bmpInfo_posZoomRot>& placements) {
  // Later groups return before the clear, so their placements stay as passed in.
  if (!pending) return;
  pending = false;
  placements.clear();
  if (!rails || !position) return;
  const bool portals = kind == dr_sg_rails::KIND_PORTAL;
  for (const dr_sg_rails::marker& m : portals ? rails->portals : rails->switches) {
    if (!portals && m.kind != kind) continue;
    const vecf2 d = ma_randomRadialArea(position->get());
    const vecf2 c = toPixels(m.pos);
    current.x = c.x + d.x;
    current.y = c.y + d.y;
    current.zoom = zoom->get();
    // A portal keeps 0, so only its marker angle and the tilt turn it.
    float base = 0;
    if (!portals) {
      // A turn by a step of the switch's own symmetry keeps the sprite aligned with it.
      base = (kind == 1 || kind == 5) ? static_cast<float>(lrand48() % 4) * PI / 2
                                      : static_cast<float>(lrand48() % 6) * 2 * PI / 6;
    }
    current.angle = base - m.angle + tilt->get();
    current.offset = 0;
    placements.push_back(current);
  }
}

void dr_ut_rawMixer_bmpMapFiller_switches::deleteGenerators() {
  position.reset();
  zoom.reset();
  tilt.reset();
}

}  // namespace qvt
