#include "render/dr_splineGlow.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>

#include "platform/log.h"
#include "render/dr_backBmp.h"
#include "render/dr_controller.h"
#include "render/dr_rasterLog.h"
#include "render/dr_rasterPool.h"

namespace qvt {

namespace {

constexpr float FAR_DIST = 100000;
constexpr float TOUCH_SQ = 0.01f;       // rail ends closer than this (pixels squared) are joined
constexpr float GROUP_BLEND = 1.5f;     // pixels over which two groups' fields blend
constexpr int LENGTH_STEPS = 100;
constexpr int BOX_STEPS = 200;
constexpr float PHASE_RANGE = 2000;

float ppu() { return G_drC ? G_drC->pixelsPerUnit : 1.0f; }

vecf2 startOf(const sh_spline& s) { return s.cp[0]; }
vecf2 endOf(const sh_spline& s) { return s.cp[s.getNumControlPoints_LessOne()]; }
bool touch(const vecf2& a, const vecf2& b) { return ma_squaredDistance_twoPoints(a, b) < TOUCH_SQ; }

}  // namespace

float ma_squaredDistance_twoPoints(const vecf2& a, const vecf2& b) {
  const float dx = b.x - a.x, dy = b.y - a.y;
  return dx * dx + dy * dy;
}

dr_splineGlow::dr_splineGlow() = default;

dr_splineGlow::~dr_splineGlow() {
  for (sh_splineDist* t : groupTables) delete t;
}

bool dr_splineGlow::makeAll(uint8_t* pic, bool quick) {
  dr_rasterLogStep("dr_splineGlow::makeAll");
  picture = pic;
  W = std::max(dr_backBmp::SC_sz.x, 0);
  H = std::max(dr_backBmp::SC_sz.y, 0);
  const size_t n = size_t(W) * size_t(H);
  // The colours start transparent as made; the distances are set by rows on the workers, which
  // also spreads the first touch of the fresh pages.
  allColour = dr_zeroedBuffer(n * 4);
  allDist.reset(new float[n]);
  groupColour = dr_zeroedBuffer(n * 4);
  groupDist.reset(new float[n]);
  dr_rasterPool::forRows(H, [&](int y0, int y1) {
    const size_t a = size_t(W) * size_t(y0), b = size_t(W) * size_t(y1);
    std::fill(allDist.get() + a, allDist.get() + b, FAR_DIST);
    std::fill(groupDist.get() + a, groupDist.get() + b, FAR_DIST);
  });
  readRails();
  const bool fit = railsFit();
  if (!fit) rails.rails.clear();

  dr_rasterLogStep("a");
  setupLayers(quick || !fit);
  dr_rasterLogStep("b");
  maxPaintDist = getMaxDistToPaint();
  dr_rasterLogStep("vsp a");
  fill_v_splines();
  dr_rasterLogStep("ccc");

  if (!quick && fit) {
    cursor = 0;
    dr_rasterLogStep("c");
    while (fill_vs_currGroup_getNext()) {
      makeGroupMixersBmpMaps();
      dr_rasterLogStep("d");
    }
    cursor = 0;
    dr_rasterLogStep("d2");
    while (fill_vs_currGroup_getNext()) {
      paintCurrSplinesGroup();
      dr_rasterLogStep("e");
    }
  }
  copyallSplines_toBack();
  dr_rasterLogStep("f");
  currGroup.clear();
  ordered.clear();
  finishLayers();
  dr_rasterLogStep("g");
  // The level's own curves were never touched: the compositor worked on pixel copies.
  dr_rasterLogStep("e");
  return fit;
}

bool dr_splineGlow::railsFit() const {
  float units = 0;
  for (const dr_sg_rails::rail& r : rails.rails) units += r.spline.getLength() / ppu();
  if (rails.rails.size() <= MAX_RAILS && units <= MAX_RAIL_UNITS) return true;  // false for NaN too
  eng::log("background: %zu rails of %g units in all, more than %zu rails or %g units: not made", rails.rails.size(),
           double(units), MAX_RAILS, double(MAX_RAIL_UNITS));
  return false;
}

// Pixel copies of the level's path rails (switches' internal rails are not listed).
void dr_splineGlow::readRails() {
  rails = dr_sg_rails::SC_current();
  const float x0 = G_drC ? G_drC->viewMinX : 0, y0 = G_drC ? G_drC->viewMinY : 0;
  for (dr_sg_rails::rail& r : rails.rails) {
    for (int i = 0; i < r.spline.getNumControlPoints(); ++i)
      r.spline.cp[i] = {(r.spline.cp[i].x - x0) * ppu(), (r.spline.cp[i].y - y0) * ppu()};
    r.spline.updateCp_d();
    r.spline.computeLength(LENGTH_STEPS);
  }
}

// Chains each group's rails end to end from a free end, so the arc length runs continuously.
void dr_splineGlow::fill_v_splines() {
  ordered.clear();
  // Groups in increasing id; ids may be far apart.
  std::vector<int> groupIds;
  for (const dr_sg_rails::rail& r : rails.rails)
    if (r.groupId >= 0) groupIds.push_back(r.groupId);
  std::sort(groupIds.begin(), groupIds.end());
  groupIds.erase(std::unique(groupIds.begin(), groupIds.end()), groupIds.end());
  for (int g : groupIds) {
    std::vector<splineToPaint> group;
    for (dr_sg_rails::rail& r : rails.rails)
      if (r.groupId == g) group.push_back({&r.spline, g});
    if (group.empty()) continue;
    for (size_t i = 0; i < group.size(); ++i)
      for (size_t j = i + 1; j < group.size(); ++j) {
        splineToPaint &a = group[i], &b = group[j];
        const vecf2 as = startOf(*a.spline), ae = endOf(*a.spline);
        const vecf2 bs = startOf(*b.spline), be = endOf(*b.spline);
        if (touch(as, bs)) a.startFree = b.startFree = false;
        if (touch(as, be)) a.startFree = b.endFree = false;
        if (touch(ae, bs)) a.endFree = b.startFree = false;
        if (touch(ae, be)) a.endFree = b.endFree = false;
      }
    // A closed loop has no free end: it starts at its first rail, forward.
    size_t head = 0;
    for (size_t i = 0; i < group.size(); ++i)
      if (group[i].startFree || group[i].endFree) {
        head = i;
        group[i].reversed = !group[i].startFree && group[i].endFree;
        break;
      }
    int order = 0;
    splineToPaint* last = &group[head];
    last->placed = true;
    last->order = order++;
    ordered.push_back(*last);
    for (size_t placedCount = 1; placedCount < group.size(); ++placedCount) {
      splineToPaint* next = nullptr;
      const vecf2 ps = startOf(*last->spline), pe = endOf(*last->spline);
      for (splineToPaint& c : group) {
        if (c.placed) continue;
        const vecf2 cs = startOf(*c.spline), ce = endOf(*c.spline);
        if (touch(cs, ps)) c.reversed = false;
        else if (touch(ce, ps)) c.reversed = true;
        else if (touch(cs, pe)) c.reversed = false;
        else if (touch(ce, pe)) c.reversed = true;
        else continue;
        next = &c;
        break;
      }
      if (!next) {
        for (splineToPaint& c : group)
          if (!c.placed) {
            next = &c;
            next->reversed = false;
            break;
          }
      }
      next->placed = true;
      next->order = order++;
      ordered.push_back(*next);
      last = next;
    }
  }
}

bool dr_splineGlow::fill_vs_currGroup_getNext() {
  currGroup.clear();
  if (cursor >= ordered.size()) return false;
  currGroupId = ordered[cursor].groupId;
  while (cursor < ordered.size() && ordered[cursor].groupId == currGroupId) currGroup.push_back(&ordered[cursor++]);
  return true;
}

// The layers' per-group work (sprite placement) over the group's distance tables.
void dr_splineGlow::makeGroupMixersBmpMaps() {
  dr_rasterLogStep("mkbmm _a");
  float sum = 0;
  for (splineToPaint* s : currGroup) {
    s->startLength = sum;
    groupTables.push_back(new sh_splineDist(s->spline, maxPaintDist, sum, s->reversed, 5, 3));
    sum += groupTables.back()->getLength();
  }
  makeGroupMixersBmpMaps_do();
  for (sh_splineDist* t : groupTables) delete t;
  groupTables.clear();
}

void dr_splineGlow::paintCurrSplinesGroup() {
  const int margin = static_cast<int>(maxPaintDist) + 2;
  veci2 gMin{W, H}, gMax{0, 0};
  for (splineToPaint* s : currGroup) {
    float x0, y0, x1, y1;
    s->spline->get_ts_minMaxXY(BOX_STEPS, x0, y0, x1, y1);
    gMin.x = std::min(gMin.x, static_cast<int>(x0));
    gMin.y = std::min(gMin.y, static_cast<int>(y0));
    gMax.x = std::max(gMax.x, static_cast<int>(x1) + 1);
    gMax.y = std::max(gMax.y, static_cast<int>(y1) + 1);
  }
  gMin = {std::clamp(gMin.x, 0, W), std::clamp(gMin.y, 0, H)};
  gMax = {std::clamp(gMax.x, 0, W), std::clamp(gMax.y, 0, H)};
  gMin = {std::clamp(gMin.x - margin, 0, W), std::clamp(gMin.y - margin, 0, H)};
  gMax = {std::clamp(gMax.x + margin, 0, W), std::clamp(gMax.y + margin, 0, H)};
  dr_rasterLogStep("pcs a");

  dr_rasterPool::forRows(gMax.y - gMin.y, [&](int r0, int r1) {
    for (int y = gMin.y + r0; y < gMin.y + r1; ++y)
      for (int x = gMin.x; x < gMax.x; ++x) {
        const size_t i = size_t(x) + size_t(W) * size_t(y);
        groupColour[i * 4 + 3] = 0;
        groupDist[i] = FAR_DIST;
      }
  });
  // One random phase per group shifts where the textures start along it.
  sh_splineDist::SC_minDist_lastComputedData.phase = static_cast<float>(lrand48()) / 2147483648.0f * PHASE_RANGE;

  for (splineToPaint* s : currGroup) makeSplinePoints(*s);
  dr_rasterPool::forRows(H, [&](int y0, int y1) {
    forPointsOfRows(y0, y1, [&](sh_splineDist::minDistData& d) { fillPixel_shadowPass(d); });
  });
  displaceShadows_do();
  paintGroupPoints_finalPass();

  points.clear();
  boxMin = gMin;
  boxMax = gMax;
  copyCurrGroup_toAllSplines();
  dr_rasterLogStep("pcs g");
}

void dr_splineGlow::makeSplinePoints(splineToPaint& s) {
  sh_splineDist table(s.spline, maxPaintDist, s.startLength, s.reversed, 15, 10);
  const int margin = static_cast<int>(maxPaintDist) + 2;
  boxMin = {std::clamp(table.boxMin.x - margin, 0, W), std::clamp(table.boxMin.y - margin, 0, H)};
  boxMax = {std::clamp(table.boxMax.x + margin, 0, W), std::clamp(table.boxMax.y + margin, 0, H)};
  makeSplinePoints_mainLoop(table);
}

// Every pixel of the rail's box within reach gets its nearest point of the curve. Rows are
// searched apart (and at the same time); each band of rows keeps its points, and the bands are
// kept in row order, so the points come in the order of a search row after row.
void dr_splineGlow::makeSplinePoints_mainLoop(sh_splineDist& table) {
  dr_rasterLogStep("mk_m la");
  const int rows = std::max(boxMax.y - boxMin.y, 0);
  std::vector<std::unique_ptr<rowPoints>> bands(static_cast<size_t>(rows));
  // The group's phase, copied along by every answer, is in the caller's copy of the answers.
  const float phase = sh_splineDist::SC_minDist_lastComputedData.phase;
  dr_rasterPool::forRows(rows, [&](int r0, int r1) {
    auto band = std::make_unique<rowPoints>();
    sh_splineDist::SC_minDist_lastComputedData.phase = phase;
    band->y0 = boxMin.y + r0;
    for (int y = boxMin.y + r0; y < boxMin.y + r1; ++y) {
      makeRowPoints(table, y, *band);
      band->rowBegin.push_back(int(band->points.size()));
    }
    bands[size_t(r0)] = std::move(band);
  });
  for (std::unique_ptr<rowPoints>& band : bands)
    if (band) points.push_back(std::move(band));
}

// Pixels next to each other have nearby answers, so the row starts each search from the previous
// answer (with a linear guess from the last two) and jumps over pixels that can't be within reach.
void dr_splineGlow::makeRowPoints(sh_splineDist& table, int y, rowPoints& out) const {
  using D = sh_splineDist;
  const float R = maxPaintDist + 1;
  const float tau = D::SC_minDist_t_tolerance;
  const int last = table.getNumSamples() - 1;
  int answers = 0;  // consecutive answers recorded in this row; 0 = cold
  float t1 = 0, t2 = 0;
  int index = 0;
  for (int x = boxMin.x; x < boxMax.x; ++x) {
    const vecf2 p{static_cast<float>(x), static_cast<float>(y)};
    D::minDistData* A;
    if (answers == 0) {
      const int i = table.getFirstApprox_tIndex(p);
      if (i < 0) continue;
      const float t0 = table.getSample(i).t;
      const float d = std::sqrt(ma_squaredDistance_twoPoints(p, *table.spline->getTCoords(t0)));
      if (d > R + 8) {
        float s = FAR_DIST;
        const float acc = table.getSample(i).accLength;
        if (i > 0) s = std::min(s, acc - table.getSample(i - 1).accLength);
        if (i < last) s = std::min(s, table.getSample(i + 1).accLength - acc);
        const int skip = static_cast<int>(d - R) - static_cast<int>(s * 0.5f) - 1;
        if (skip > 0) x += skip;
        continue;
      }
      A = &table.getMintDistToPoint_data(p, t0, i, 0.00079f);
    } else if (answers >= 2) {
      A = &table.getMintDistToPoint_data(p, t1 + (t1 - t2), index, 0.0002f);
    } else {
      A = &table.getMintDistToPoint_data(p, t1, index, 0.00075f);
    }
    const float q = A->squaredDist;
    if (q > R * R) {
      x += static_cast<int>(std::sqrt(q) - R);
      answers = 0;
    } else if (-tau < A->t && A->t < 1 + tau) {
      table.finishComputation_checkDist_lastComputedData();
      D::minDistData answer = D::SC_minDist_lastComputedData;
      if (answer.second) {
        out.seconds.push_back(*answer.second);
        answer.second = &out.seconds.back();
      }
      out.points.push_back(answer);
      if (answer.second) {
        answers = 0;
      } else {
        ++answers;
        t2 = t1;
        t1 = answer.t;
        index = table.getAdjusted_tIndex(answer.t, index);
      }
    }
  }
}

// A pixel hears only the points of its own row, so the passes over the points run row by row
// apart (and at the same time). A pixel's points come band after band, as they were found;
// points of other pixels may come in another order than found, which no pixel sees.
template <class F>
void dr_splineGlow::forPointsOfRows(int y0, int y1, F&& f) {
  for (const std::unique_ptr<rowPoints>& band : points) {
    const int rows = int(band->rowBegin.size()) - 1;
    const int a = std::max(y0, band->y0) - band->y0, b = std::min(y1, band->y0 + rows) - band->y0;
    if (a >= b) continue;
    for (int k = band->rowBegin[size_t(a)]; k < band->rowBegin[size_t(b)]; ++k) f(band->points[size_t(k)]);
  }
}

void dr_splineGlow::paintGroupPoints_finalPass() {
  dr_rasterPool::forRows(H, [&](int y0, int y1) {
    forPointsOfRows(y0, y1, [&](sh_splineDist::minDistData& d) {
      const int px = static_cast<int>(d.queryPoint.x), py = static_cast<int>(d.queryPoint.y);
      if (px < 0 || px >= W) return;
      const size_t i = size_t(px) + size_t(W) * size_t(py);
      const float q = d.squaredDist, g2 = groupDist[i] * groupDist[i];
      if (!(q - 0.01f < g2)) return;
      // On a tie a rail's very end gives way to the inner point of its neighbour.
      if (std::fabs(q - g2) < 0.01f && (d.t == 0.0f || d.t == 1.0f)) return;
      groupDist[i] = std::sqrt(q);
      uint8_t* c = &groupColour[i * 4];
      const uint8_t* b = picture + (size_t(px) + size_t(W) * size_t(H - 1 - py)) * 4;
      c[0] = b[0];
      c[1] = b[1];
      c[2] = b[2];
      c[3] = 0;
      fillPixel_finalPass(d, c);
    });
  });
}

void dr_splineGlow::copyCurrGroup_toAllSplines() {
  dr_rasterPool::forRows(boxMax.y - boxMin.y, [&](int r0, int r1) {
    for (int y = boxMin.y + r0; y < boxMin.y + r1; ++y) copyCurrGroupRow(y);
  });
}

void dr_splineGlow::copyCurrGroupRow(int y) {
  for (int x = boxMin.x; x < boxMax.x; ++x) {
    const size_t i = size_t(x) + size_t(W) * size_t(y);
    uint8_t* g = &groupColour[i * 4];
    if (g[3] == 0) continue;
    uint8_t* a = &allColour[i * 4];
    const float c = groupDist[i], ad = allDist[i];
    if (std::fabs(c - ad) < GROUP_BLEND) {
      const int w = static_cast<uint8_t>(c < ad ? 127 + static_cast<int>(-(c - ad) * 128 / GROUP_BLEND)
                                                : 128 - static_cast<int>((c - ad) * 128 / GROUP_BLEND));
      for (int k = 0; k < 4; ++k) a[k] = static_cast<uint8_t>(((255 - w) * a[k] + w * g[k]) / 255);
      allDist[i] = ((255 - w) * ad + w * c) / 255;
    } else if (c < ad) {
      for (int k = 0; k < 4; ++k) a[k] = g[k];
      allDist[i] = c;
    }
  }
}

void dr_splineGlow::copyallSplines_toBack() {
  // Twenty steps, or one per row of a picture of fewer rows.
  const int steps = H > 0 ? std::min(20, (H - 1) / std::max(1, (H - 1) / 20) + 1) : 0;
  dr_rasterPool::forRows(H, [&](int y0, int y1) {
    for (int y = y0; y < y1; ++y) {
      uint8_t* row = picture + size_t(W) * size_t(H - 1 - y) * 4;
      const uint8_t* all = &allColour[size_t(W) * size_t(y) * 4];
      for (int x = 0; x < W; ++x) {
        uint8_t* b = row + size_t(x) * 4;
        const uint8_t* a = all + size_t(x) * 4;
        const int alpha = a[3];
        if (alpha != 0) {
          for (int k = 0; k < 3; ++k) b[k] = static_cast<uint8_t>(((255 - alpha) * b[k] + alpha * a[k]) / 255);
        } else {
          mixPixel_afterPass(x, y, b);
        }
      }
    }
  }, steps, "catbk ll20");
}

}  // namespace qvt
