#include "tools/levelgen/designs.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <numbers>
#include <vector>

#include "levels/ga_levels.h"
#include "levels/ut_levelFile.h"
#include "tools/levelgen/sides.h"

namespace qvt::levelgen {

namespace {

constexpr float PI = std::numbers::pi_v<float>;
constexpr float DEG = PI / 180;
// The middle of the play area, left of the mask's corner.
constexpr vecf2 CENTRE{450, 342};
constexpr int ATTEMPTS = 4000;
// A two-way switch goes into a link only when both halves stay long enough for a ball.
constexpr float MIN_TWO_WAY_SPAN = 230;

// A generator of our own, so that the levels do not change with the C library.
class seq {
 public:
  explicit seq(const std::string& s) {
    for (unsigned char c : s) state = (state ^ c) * 1099511628211ull;
  }
  uint32_t next() {
    state = state * 6364136223846793005ull + 1442695040888963407ull;
    return static_cast<uint32_t>(state >> 33);
  }
  int below(int n) { return static_cast<int>(next() % static_cast<uint32_t>(n)); }
  float range(float a, float b) { return a + (b - a) * static_cast<float>(next() % 10001) / 10000.0f; }
  bool chance(int percent) { return below(100) < percent; }
  template <class T>
  const T& pick(const std::vector<T>& v) { return v[below(static_cast<int>(v.size()))]; }

 private:
  uint64_t state = 14695981039346656037ull;
};

using N = network;

// Rails leaving the sides in `order` are joined in consecutive pairs (from `offset` on, round the
// list): a pair on one switch becomes a loop, a pair on two switches an arc between them.
struct sideRef {
  int sw, side;
};

void pairAround(N& net, const std::vector<sideRef>& order, int offset, float loopArm, float arcFactor) {
  const int n = static_cast<int>(order.size());
  for (int i = 0; i + 1 < n; i += 2) {
    const sideRef a = order[(i + offset) % n], b = order[(i + offset + 1) % n];
    if (a.sw == b.sw) {
      // Sides close together need longer arms for a round loop.
      const float between = std::acos(std::clamp(net.sideDir(a.sw, a.side).dot(net.sideDir(b.sw, b.side)), -1.0f, 1.0f));
      const float arm = loopArm * std::clamp(PI / 2 / std::max(between, 0.1f), 0.85f, 1.7f);
      net.link(a.sw, a.side, b.sw, b.side, arm, arm);
    } else {
      const float arm = std::max(55.0f, (net.sidePos(a.sw, a.side) - net.sidePos(b.sw, b.side)).length() * arcFactor);
      net.link(a.sw, a.side, b.sw, b.side, arm, arm);
    }
  }
}

// The free sides of the network sorted round a point by the angle of the place each one reaches.
std::vector<sideRef> freeSidesAround(const N& net, vecf2 c) {
  std::vector<std::pair<float, sideRef>> v;
  for (int s = 0; s < static_cast<int>(net.switches.size()); ++s) {
    for (int k = 0; k < sideCount(net.switches[s].tag); ++k) {
      if (!net.sideFree(s, k)) continue;
      const vecf2 p = net.sidePos(s, k) + net.sideDir(s, k) * 60 - c;
      v.push_back({std::atan2(p.y, p.x), {s, k}});
    }
  }
  std::stable_sort(v.begin(), v.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<sideRef> out;
  for (auto& e : v) out.push_back(e.second);
  return out;
}

// A two-way switch in the middle of the way from side a of sa to side b of sb, joined to both.
void linkThroughTwoWay(N& net, int sa, int a, int sb, int b) {
  const vecf2 pa = net.sidePos(sa, a), pb = net.sidePos(sb, b);
  if ((pb - pa).length() < MIN_TWO_WAY_SPAN) {
    net.link(sa, a, sb, b);
    return;
  }
  const vecf2 m = (pa + pb) * 0.5f;
  const vecf2 d = pa - m;
  // Its side 0 (local -y) faces sa.
  const int t = net.addSwitch(ed_fileId_n2, m, std::atan2(d.y, d.x) + PI / 2);
  net.link(sa, a, t, 0);
  net.link(t, 1, sb, b);
}

// --- lattices ---------------------------------------------------------------------------------

struct gridParams {
  int rows = 1, cols = 2;
  float dx = 300, dy = 260;
  float stagger = 0;     // alternate columns move up and down by this much
  float turn = 0;        // the whole lattice turned about the centre (radians)
  int twoWayEvery = 0;   // every n-th link runs through a two-way switch (0: none)
  int offset = 0;        // how the border sides pair up
  float loopArm = 90, arcFactor = 0.55f;
};

void grid(N& net, const gridParams& g) {
  std::vector<int> id(g.rows * g.cols);
  for (int j = 0; j < g.rows; ++j) {
    for (int i = 0; i < g.cols; ++i) {
      vecf2 p{(static_cast<float>(i) - (g.cols - 1) * 0.5f) * g.dx, (static_cast<float>(j) - (g.rows - 1) * 0.5f) * g.dy};
      if (g.cols > 1) p.y += (i % 2 == 0 ? -1.0f : 1.0f) * g.stagger;
      id[j * g.cols + i] = net.addSwitch(ed_fileId_n4, CENTRE + rotate(p, g.turn), g.turn);
    }
  }
  int count = 0;
  auto join = [&](int a, int sa, int b, int sb) {
    ++count;
    if (g.twoWayEvery > 0 && count % g.twoWayEvery == 0) linkThroughTwoWay(net, a, sa, b, sb);
    else net.link(a, sa, b, sb);
  };
  for (int j = 0; j < g.rows; ++j) {
    for (int i = 0; i < g.cols; ++i) {
      if (i + 1 < g.cols) join(id[j * g.cols + i], 2, id[j * g.cols + i + 1], 0);
      if (j + 1 < g.rows) join(id[j * g.cols + i], 3, id[(j + 1) * g.cols + i], 1);
    }
  }
  pairAround(net, freeSidesAround(net, CENTRE), g.offset, g.loopArm, g.arcFactor);
}

// Hexagonal switches in a strip of two rows on a triangular lattice, turned so that two sides of
// each lie along the rows.
struct hexStripParams {
  int tags[2] = {ed_fileId_n6a, ed_fileId_n6a};
  int cols = 2;
  float spacing = 230;
  bool twoRows = false;
  int offset = 0;
  float loopArm = 80, arcFactor = 0.55f;
};

void hexStrip(N& net, const hexStripParams& h) {
  const float rowH = h.spacing * std::sqrt(3.0f) / 2;
  std::vector<int> top, bottom;
  const float y0 = h.twoRows ? -rowH / 2 : 0;
  for (int i = 0; i < h.cols; ++i) {
    const float x = (static_cast<float>(i) - (h.cols - 1) * 0.5f - (h.twoRows ? 0.25f : 0)) * h.spacing;
    top.push_back(net.addSwitch(h.tags[i % 2], CENTRE + vecf2(x, y0), 30 * DEG));
    if (h.twoRows)
      bottom.push_back(net.addSwitch(h.tags[(i + 1) % 2], CENTRE + vecf2(x + h.spacing / 2, y0 + rowH), 30 * DEG));
  }
  // Turned by 30 degrees the sides point at -60, 0, 60, 120, 180 and 240 degrees.
  for (int i = 0; i + 1 < h.cols; ++i) {
    net.link(top[i], 1, top[i + 1], 4);
    if (h.twoRows) net.link(bottom[i], 1, bottom[i + 1], 4);
  }
  if (h.twoRows) {
    for (int i = 0; i < h.cols; ++i) {
      net.link(top[i], 2, bottom[i], 5);
      if (i + 1 < h.cols) net.link(top[i + 1], 3, bottom[i], 0);
    }
  }
  pairAround(net, freeSidesAround(net, CENTRE), h.offset, h.loopArm, h.arcFactor);
}

// --- rings ------------------------------------------------------------------------------------

// How a kind stands on a ring: its turn from the outward normal, the sides that join the next and
// the previous switch, and the sides left pointing out and in.
struct ringFit {
  float turn;
  int fwd, back;
  std::vector<int> out, in;
};

ringFit fitOf(int tag, bool n3PointsIn) {
  switch (tag) {
    case ed_fileId_n4: return {90 * DEG, 2, 0, {1}, {3}};
    case ed_fileId_n3: return n3PointsIn ? ringFit{-90 * DEG, 2, 1, {}, {0}} : ringFit{90 * DEG, 1, 2, {0}, {}};
    case ed_fileId_n2: return {0, 1, 0, {}, {}};
    default: return {90 * DEG, 2, 4, {5, 0, 1}, {3}};  // both hexagonal kinds
  }
}

struct ringDef {
  std::vector<int> tags;  // repeated round the ring
  float rx = 200, ry = 160;
};

struct ringsParams {
  int count = 4;           // switches per ring
  float phase = 0;         // angle of the first switch (radians)
  std::vector<ringDef> rings;  // innermost first; neighbouring rings are joined switch by switch
  bool n3PointsIn = false;     // a single ring of three-way switches: the free side inwards
  int hub = 0;                 // tag of a switch in the middle taking the inner sides (0: none)
  int innerOffset = 0, outerOffset = 0;
  int portalPairs = 0;         // outer ring links cut and joined across the board by portals
  float portalReach = 80;
  float loopArm = 80, arcFactor = 0.6f;
};

bool rings(N& net, const ringsParams& r) {
  const int nr = static_cast<int>(r.rings.size());
  std::vector<std::vector<int>> ids(nr);
  std::vector<std::vector<ringFit>> fits(nr);
  std::vector<float> normal(r.count);
  for (int k = 0; k < nr; ++k) {
    const ringDef& d = r.rings[k];
    for (int i = 0; i < r.count; ++i) {
      const float phi = r.phase + 2 * PI * static_cast<float>(i) / static_cast<float>(r.count);
      const vecf2 p{d.rx * std::cos(phi), d.ry * std::sin(phi)};
      const float rho = std::atan2(std::sin(phi) / d.ry, std::cos(phi) / d.rx);
      if (k == 0) normal[i] = rho;
      const int tag = d.tags[i % d.tags.size()];
      // Three-way switches point their free side at the next ring when there is one.
      const bool in = nr == 1 ? r.n3PointsIn : k > 0;
      fits[k].push_back(fitOf(tag, in));
      ids[k].push_back(net.addSwitch(tag, CENTRE + p, rho + fits[k].back().turn));
    }
  }
  // Portals cut the outer ring at opposite places and join the cut ends across the board.
  const int last = nr - 1, half = r.count / 2;
  std::vector<bool> cut(r.count, false);
  if (r.portalPairs > 0 && (r.count < 4 || r.portalPairs > half / 2)) return false;
  for (int p = 0; p < r.portalPairs; ++p) {
    const int i = (r.outerOffset + 2 * p) % r.count, j = (i + half) % r.count;
    cut[i] = cut[j] = true;
    const int i1 = (i + 1) % r.count, j1 = (j + 1) % r.count;
    net.portalPair(ids[last][i], fits[last][i].fwd, ids[last][j], fits[last][j].fwd, r.portalReach);
    net.portalPair(ids[last][i1], fits[last][i1].back, ids[last][j1], fits[last][j1].back, r.portalReach);
  }
  for (int k = 0; k < nr; ++k) {
    for (int i = 0; i < r.count; ++i) {
      if (k == last && cut[i]) continue;
      const int j = (i + 1) % r.count;
      net.link(ids[k][i], fits[k][i].fwd, ids[k][j], fits[k][j].back);
    }
  }
  for (int k = 0; k + 1 < nr; ++k) {
    for (int i = 0; i < r.count; ++i) {
      if (fits[k][i].out.size() != 1 || fits[k + 1][i].in.size() != 1) return false;
      net.link(ids[k][i], fits[k][i].out[0], ids[k + 1][i], fits[k + 1][i].in[0]);
    }
  }
  // The inner sides: a hub, or pairs of inner arcs.
  std::vector<sideRef> inner;
  for (int i = 0; i < r.count; ++i)
    for (int s : fits[0][i].in) inner.push_back({ids[0][i], s});
  if (r.hub != 0 && !inner.empty()) {
    if (static_cast<int>(inner.size()) != sideCount(r.hub)) return false;
    const float turn = normal[0] + PI - std::atan2(sideLocal(r.hub, 0).y, sideLocal(r.hub, 0).x);
    const int h = net.addSwitch(r.hub, CENTRE, turn);
    for (size_t i = 0; i < inner.size(); ++i) {
      // The hub side facing the ring switch.
      const vecf2 want = (net.sidePos(inner[i].sw, inner[i].side) - CENTRE);
      int best = -1;
      float bestDot = -2;
      for (int k = 0; k < sideCount(r.hub); ++k) {
        if (!net.sideFree(h, k)) continue;
        const float d = net.sideDir(h, k).dot(want / want.length());
        if (d > bestDot) bestDot = d, best = k;
      }
      if (bestDot < 0.8f) return false;
      net.link(h, best, inner[i].sw, inner[i].side);
    }
  } else if (!inner.empty()) {
    if (inner.size() % 2 != 0) return false;
    pairAround(net, inner, r.innerOffset, r.loopArm * 0.8f, 0.45f);
  }
  std::vector<sideRef> outer;
  for (int i = 0; i < r.count; ++i)
    for (int s : fits[nr - 1][i].out) outer.push_back({ids[nr - 1][i], s});
  if (outer.size() % 2 != 0) return false;
  pairAround(net, outer, r.outerOffset, r.loopArm, r.arcFactor);
  return true;
}

// --- the chapters ------------------------------------------------------------------------------

using family = std::function<bool(N&, seq&)>;
constexpr int F = ed_fileId_n4, T = ed_fileId_n3, W = ed_fileId_n2, A = ed_fileId_n6a, B = ed_fileId_n6b;

family gridFamily(std::vector<std::pair<int, int>> shapes, int twoWayChance, bool turned) {
  return [=](N& net, seq& rnd) {
    gridParams g;
    std::tie(g.rows, g.cols) = rnd.pick(shapes);
    // Few switches spread wider, so that small levels still fill the board.
    g.dx = std::min(g.cols <= 2 ? rnd.range(300, 440) : rnd.range(220, 330), 620.0f / std::max(1, g.cols - 1));
    g.dy = std::min(rnd.range(190, 280), 380.0f / std::max(1, g.rows - 1));
    if (rnd.chance(40)) g.stagger = rnd.range(20, 60);
    if (turned && rnd.chance(60)) g.turn = rnd.range(35, 55) * DEG;
    if (rnd.chance(twoWayChance)) g.twoWayEvery = 1 + rnd.below(3);
    g.offset = rnd.below(2);
    g.loopArm = g.rows * g.cols <= 2 ? rnd.range(100, 160) : rnd.range(90, 135);
    g.arcFactor = rnd.range(0.4f, 0.75f);
    grid(net, g);
    return true;
  };
}

// Hexagonal strips; a switch takes its kind from `tags` in turn.
family hexStripFamily(std::vector<std::vector<int>> tagChoices, std::vector<int> colsChoice, bool twoRows) {
  return [=](N& net, seq& rnd) {
    hexStripParams h;
    const std::vector<int>& tags = rnd.pick(tagChoices);
    h.tags[0] = tags[0];
    h.tags[1] = tags[tags.size() > 1 ? 1 : 0];
    h.cols = rnd.pick(colsChoice);
    h.twoRows = twoRows;
    h.spacing = rnd.range(205, 280);
    h.offset = rnd.below(2);
    h.loopArm = rnd.range(60, 100);
    h.arcFactor = rnd.range(0.4f, 0.7f);
    hexStrip(net, h);
    return true;
  };
}

struct ringChoice {
  std::vector<std::vector<int>> ringTags;  // per ring, the tags repeated round it
  std::vector<int> counts;
  int hub = 0;
  bool n3In = false;
};

family ringFamily(std::vector<ringChoice> choices, std::vector<int> portalPairs) {
  return [=](N& net, seq& rnd) {
    const ringChoice& c = rnd.pick(choices);
    ringsParams r;
    r.count = rnd.pick(c.counts);
    r.hub = c.hub;
    r.n3PointsIn = c.n3In;
    r.phase = (rnd.chance(50) ? -90 : (r.count % 2 == 0 ? 180.0f / static_cast<float>(r.count) - 90 : 90)) * DEG;
    r.phase += rnd.range(-12, 12) * DEG;
    if (r.count == 2) r.phase = rnd.chance(70) ? PI : -PI / 2;
    const int nr = static_cast<int>(c.ringTags.size());
    const float outerRx = rnd.range(220, 340), outerRy = rnd.range(150, 220);
    for (int k = 0; k < nr; ++k) {
      const float f = nr == 1 ? 1.0f : (k == 0 ? rnd.range(0.4f, 0.55f) : 1.0f);
      r.rings.push_back({c.ringTags[k], outerRx * f, outerRy * f});
    }
    if (r.count == 2) r.rings.back().ry = r.rings.back().rx;  // two switches side by side
    r.innerOffset = rnd.below(2);
    r.outerOffset = rnd.below(2);
    r.portalPairs = rnd.pick(portalPairs);
    r.portalReach = rnd.range(65, 100);
    r.loopArm = rnd.range(65, 110);
    r.arcFactor = rnd.range(0.45f, 0.8f);
    return rings(net, r);
  };
}

// What a chapter brings: its layouts, how many switches a board has, how many spawn rails.
struct chapter {
  std::vector<family> families;
  int minSwitches, maxSwitches;
  int spawners;
};

chapter chapterOf(int mask) {
  switch (mask) {
    case 0:  // four-way crossings on their own, then with a two-way
      return {{gridFamily({{1, 2}, {1, 3}, {2, 2}}, 30, false),
               ringFamily({{{{F}}, {3, 4}, 0}, {{{F}}, {2}, W}, {{{F}}, {2}, 0}}, {0})},
              2, 5, 2};
    case 1:  // the three-way switch
      return {{ringFamily({{{{T}}, {2, 4}, 0}, {{{T}}, {3}, T, true}, {{{T, W}}, {4}, 0}, {{{T}}, {4}, F, true}}, {0}),
               ringFamily({{{{T}}, {2}, W, true}, {{{T}}, {4}, 0, true}, {{{T, F}}, {2}, 0}}, {0})},
              2, 5, 2};
    case 2:  // three-ways and crossings on one board
      return {{ringFamily({{{{T, F}}, {4}, F, true}, {{{T, F}}, {4}, W}, {{{T, F}}, {4}, 0, true}, {{{T}}, {6}, 0},
                           {{{T}, {T}}, {3, 4}, 0}},
                          {0}),
               gridFamily({{2, 3}, {2, 2}}, 70, true)},
              3, 6, 2};
    case 3:  // the hexagonal switch, alone and with the kinds before it
      return {{ringFamily({{{{A}}, {2}, W}, {{{A}}, {2}, 0}, {{{A}}, {4}, F}, {{{A, T}}, {4}, F, true}}, {0}),
               hexStripFamily({{A}}, {2, 3}, false)},
              2, 5, 2};
    case 4:  // its twin with the other turn, and both together
      return {{ringFamily({{{{B}}, {2}, W}, {{{B}}, {4}, F}, {{{A, B}}, {4}, F}, {{{B, T}}, {4}, F, true}}, {0}),
               hexStripFamily({{B}, {A, B}}, {2, 3}, true)},
              3, 6, 3};
    case 5:  // portals brought in
      return {{ringFamily({{{{F}}, {4}, F}, {{{T}}, {4}, F, true}, {{{A}}, {4}, F}, {{{B, T}}, {4}, F, true},
                           {{{F, W}}, {6}, 0}},
                          {1})},
              4, 7, 3};
    case 6:  // hexagons of both turns in two rows, and round crossings
      return {{hexStripFamily({{A, B}, {B, A}}, {2, 3}, true),
               ringFamily({{{{F}, {A, B}}, {4}, F}, {{{A, B}}, {6}, A}, {{{B, A}}, {6}, B}, {{{A, B}}, {4}, F},
                           {{{B, A}}, {4}, T}},
                          {0})},
              4, 9, 3};
    case 7:  // portals across bigger boards
      return {{ringFamily({{{{T}}, {6}, A, true}, {{{T}}, {6}, B, true}, {{{F, W}}, {8}, 0}, {{{A, B}}, {4}, F},
                           {{{F}, {F}}, {4}, F}},
                          {1, 2})},
              5, 9, 3};
    case 8:  // crossing routes: lattices of crossings, turned, with two-ways
      return {{gridFamily({{2, 3}, {3, 3}, {2, 4}, {3, 4}}, 60, true),
               ringFamily({{{{F}, {F}}, {4}, F}, {{{F}, {F}}, {5, 6}, 0}}, {0, 1})},
              6, 14, 4};
    case 9:  // double rings fed from several spawn rails
      return {{ringFamily({{{{T}, {T}}, {4, 5, 6}, 0}, {{{T}, {T, W}}, {4}, 0}, {{{T}}, {6}, B, true},
                           {{{T}, {A, B}}, {4, 6}, 0}},
                          {0, 1})},
              6, 14, 4};
    case 10:  // three kinds on one board
      return {{ringFamily({{{{A, T}}, {4}, F, true}, {{{B, T}}, {4}, F, true}, {{{T}, {A, B}}, {6}, 0},
                           {{{F}, {A, T}}, {4}, F}, {{{A, B}}, {4}, F}, {{{B, A}}, {6}, B}},
                          {0, 1}),
               hexStripFamily({{A, B}}, {3}, true)},
              5, 14, 4};
    case 11:  // hexagon boards joined across by portals
      return {{ringFamily({{{{A, B}}, {4}, F}, {{{A}}, {4}, F}, {{{B, A}}, {4}, F}, {{{F}, {A, B}}, {4}, F},
                           {{{T}, {B, A}}, {4}, 0}},
                          {1})},
              5, 14, 5};
    case 12:  // two portal pairs, every kind
      return {{ringFamily({{{{F, W}}, {8}, 0}, {{{T, F}}, {8}, 0, true}, {{{T}, {A, B}}, {4}, 0}, {{{F}, {A, T}}, {4}, F},
                           {{{T}, {T, W}}, {4}, 0}},
                          {1, 2})},
              6, 14, 5};
    case 13:  // the big boards
      return {{ringFamily({{{{T}, {A, B}}, {6}, 0}, {{{F}, {B, T}}, {4}, F}, {{{F}, {F}}, {6}, 0}, {{{T}, {F}}, {4}, 0}},
                          {0, 1}),
               gridFamily({{3, 4}, {3, 3}}, 80, true)},
              7, 14, 6};
    default:  // the last mask: everything at once
      return {{ringFamily({{{{T}, {A, B}}, {4, 6}, 0}, {{{F}, {A, T}}, {4}, F}, {{{F}, {B, T}}, {4}, F},
                           {{{T}, {T, W}}, {4}, 0}, {{{A, B}}, {6}, A}, {{{B, A}}, {6}, B}, {{{A, T}}, {4}, F, true}},
                          {0, 1}),
               ringFamily({{{{A, B}}, {6}, A}, {{{B, A}}, {6}, B}, {{{T}, {A, B}}, {4}, 0}, {{{F}, {A, B}}, {4}, F},
                           {{{F}, {B, T}}, {4}, F}},
                          {0}),
               hexStripFamily({{A, B}, {B, A}}, {3}, true), gridFamily({{3, 3}, {2, 4}, {3, 4}}, 80, true)},
              6, 14, 6};
  }
}

// A few rails carry the ball generator: every `step`-th rail that joins two different places.
void markSpawners(N& net, int step) {
  int k = 0;
  for (N::rail& r : net.rails) {
    if (!r.isLoop() && r.end_.kind != N::end::PORTAL && k++ % step == 0) r.spawner = true;
  }
}

// About `count` spawn rails spread over the board.
void markSpawnersSpread(N& net, int count) {
  int eligible = 0;
  for (const N::rail& r : net.rails) {
    eligible += !r.isLoop() && r.end_.kind != N::end::PORTAL;
  }
  markSpawners(net, std::max(1, eligible / std::max(1, count)));
}

// The whole board turned about the middle: the same network at another slant, or with another
// side under the mask's corner.
void turnBoard(N& net, float angle) {
  auto turn = [&](vecf2 p) { return CENTRE + rotate(p - CENTRE, angle); };
  for (N::sw& s : net.switches) {
    s.pos = turn(s.pos);
    s.angle += angle;
  }
  for (N::rail& r : net.rails)
    for (vecf2& p : r.p) p = turn(p);
  for (N::portal& p : net.portals) {
    p.pos = turn(p.pos);
    p.angle += angle;
  }
}

}  // namespace

const playArea& levelArea() {
  static const playArea area;
  return area;
}

int switchFloor(int slot) {
  // From the middle of the fifth mask on every board asks for four switches at least.
  return slot >= 86 ? 4 : 2;
}

bool designLevel(int slot, const std::string& name, const std::function<bool(const network&)>& accept, network& out,
                 std::string& why) {
  const int mask = ga_levels::SC_getLevelMask(slot);
  const chapter c = chapterOf(mask);
  const int minSwitches = std::max(c.minSwitches, switchFloor(slot));
  // The first boards of the game stay small: two switches, then more slot by slot.
  const int maxSwitches = mask == 0 ? std::min(c.maxSwitches, 2 + (slot - ga_levels::FIRST_GAME_LEVEL) / 2) : c.maxSwitches;
  seq rnd(name);
  why = "no layout drawn";
  for (int attempt = 0; attempt < ATTEMPTS; ++attempt) {
    network net;
    if (!c.families[rnd.below(static_cast<int>(c.families.size()))](net, rnd)) {
      why = "layout does not close";
      continue;
    }
    const int n = static_cast<int>(net.switches.size());
    if (n < minSwitches || n > maxSwitches) {
      why = "switch count out of the chapter's range";
      continue;
    }
    turnBoard(net, (rnd.chance(35) ? PI : 0) + (rnd.chance(60) ? rnd.range(-28, 28) * DEG : 0));
    why = net.checkTopology(false);
    if (why.empty()) why = net.checkMeetings();
    if (why.empty()) why = net.checkGeometry(levelArea());
    if (!why.empty()) continue;
    markSpawnersSpread(net, c.spawners);
    if (!accept(net)) {
      why = "looks like a board made before";
      continue;
    }
    out = std::move(net);
    return true;
  }
  return false;
}

bool designTutorialTwo(network& out, std::string& why) {
  network net;
  gridParams g;
  g.rows = 2;
  g.cols = 2;
  g.dx = 300;
  g.dy = 250;
  g.loopArm = 95;
  grid(net, g);
  markSpawners(net, 2);
  why = net.checkTopology(false);
  if (why.empty()) why = net.checkGeometry(levelArea());
  if (!why.empty()) return false;
  out = std::move(net);
  return true;
}

}  // namespace qvt::levelgen
