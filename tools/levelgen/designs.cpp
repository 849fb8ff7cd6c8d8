#include "tools/levelgen/designs.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <numbers>
#include <vector>

#include "levels/ut_levelFile.h"
#include "tools/levelgen/sides.h"

namespace qvt::levelgen {

namespace {

constexpr float PI = std::numbers::pi_v<float>;
constexpr float DEG = PI / 180;
// The middle of the play area, left of the mask's corner.
constexpr vecf2 CENTRE{450, 342};
constexpr int ATTEMPTS = 240;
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

// --- choice by name ---------------------------------------------------------------------------

using family = std::function<bool(N&, seq&)>;

int hexTag(const levelName& n, seq& rnd) {
  if (n.series == 13) return ed_fileId_n6a;
  if (n.series == 12 || n.series == 14) return ed_fileId_n6b;
  return rnd.chance(50) ? ed_fileId_n6a : ed_fileId_n6b;
}

family gridFamily(std::vector<std::pair<int, int>> shapes, bool twoWays, bool turned) {
  return [=](N& net, seq& rnd) {
    gridParams g;
    std::tie(g.rows, g.cols) = rnd.pick(shapes);
    // Few switches spread wider, so that small levels still fill the board.
    g.dx = std::min(g.cols <= 2 ? rnd.range(330, 430) : rnd.range(220, 330), 620.0f / std::max(1, g.cols - 1));
    g.dy = std::min(rnd.range(190, 270), 380.0f / std::max(1, g.rows - 1));
    if (rnd.chance(40)) g.stagger = rnd.range(20, 55);
    if (turned && rnd.chance(60)) g.turn = 45 * DEG;
    if (twoWays) g.twoWayEvery = 1 + rnd.below(3);
    g.offset = rnd.below(2);
    g.loopArm = g.rows * g.cols <= 2 ? rnd.range(110, 150) : rnd.range(95, 130);
    g.arcFactor = rnd.range(0.45f, 0.7f);
    grid(net, g);
    return true;
  };
}

family hexStripFamily(const levelName& name, std::vector<int> colsChoice, bool twoRows) {
  return [=](N& net, seq& rnd) {
    hexStripParams h;
    h.tags[0] = hexTag(name, rnd);
    h.tags[1] = name.series >= 15 && rnd.chance(50) ? (h.tags[0] == ed_fileId_n6a ? ed_fileId_n6b : ed_fileId_n6a)
                                                    : h.tags[0];
    h.cols = rnd.pick(colsChoice);
    h.twoRows = twoRows;
    h.spacing = rnd.range(210, 270);
    h.offset = rnd.below(2);
    h.loopArm = rnd.range(65, 95);
    h.arcFactor = rnd.range(0.45f, 0.65f);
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

family ringFamily(std::vector<ringChoice> choices, int portalPairs) {
  return [=](N& net, seq& rnd) {
    const ringChoice& c = rnd.pick(choices);
    ringsParams r;
    r.count = rnd.pick(c.counts);
    r.hub = c.hub;
    r.n3PointsIn = c.n3In;
    r.phase = (rnd.chance(50) ? -90 : (r.count % 2 == 0 ? 180.0f / static_cast<float>(r.count) - 90 : 90)) * DEG;
    if (r.count == 2) r.phase = rnd.chance(70) ? PI : -PI / 2;
    const int nr = static_cast<int>(c.ringTags.size());
    const float outerRx = rnd.range(230, 330), outerRy = rnd.range(160, 215);
    for (int k = 0; k < nr; ++k) {
      const float f = nr == 1 ? 1.0f : (k == 0 ? rnd.range(0.42f, 0.52f) : 1.0f);
      r.rings.push_back({c.ringTags[k], outerRx * f, outerRy * f});
    }
    if (r.count == 2) r.rings.back().ry = r.rings.back().rx;  // two switches side by side
    r.innerOffset = rnd.below(2);
    r.outerOffset = rnd.below(2);
    r.portalPairs = portalPairs;
    r.portalReach = rnd.range(70, 95);
    r.loopArm = rnd.range(70, 105);
    r.arcFactor = rnd.range(0.5f, 0.75f);
    return rings(net, r);
  };
}

std::vector<family> familiesOf(const levelName& n, seq& rnd) {
  const int A = ed_fileId_n6a, B = ed_fileId_n6b, F = ed_fileId_n4, T = ed_fileId_n3, W = ed_fileId_n2;
  const bool weird = n.difficulty == "weird";
  const int portals = weird ? 1 : 0;
  switch (n.series) {
    case 1:
      return {gridFamily({{1, 2}, {1, 3}, {2, 2}}, false, false),
              ringFamily({{{{F}}, {3, 4}, 0}, {{{F}}, {4}, F}, {{{F}}, {2}, W}}, 0)};
    case 2:
      return {gridFamily({{1, 2}, {2, 2}}, true, false), ringFamily({{{{F, W}}, {4}, 0}, {{{F, W}}, {4}, W}}, 0)};
    case 3:
      return {gridFamily({{2, 2}, {2, 3}}, false, true),
              ringFamily({{{{F}}, {4}, F}, {{{F}}, {6}, 0}, {{{F, W}}, {6}, 0}}, 0)};
    case 4:
      return {gridFamily({{3, 3}, {2, 4}, {3, 4}}, rnd.chance(30), false),
              ringFamily({{{{F}, {F}}, {4}, F}, {{{F}, {F}}, {5, 6}, 0}}, 0)};
    case 5:
      return {ringFamily({{{{F}}, {6}, 0}, {{{F}, {F}}, {4}, F}, {{{F, W}}, {8}, 0}}, portals),
              gridFamily({{2, 3}, {2, 2}}, true, true)};
    case 6: return {ringFamily({{{{T}}, {2, 4}, 0}, {{{T}}, {3}, T, true}, {{{T}}, {4}, F, true}}, 0)};
    case 7: return {ringFamily({{{{T, W}}, {4}, 0}, {{{T, W}}, {6}, T, true}, {{{T}}, {2}, W, true}}, 0)};
    case 8: return {ringFamily({{{{T}}, {6}, 0}, {{{T}, {T}}, {3, 4}, 0}, {{{T}}, {6}, A, true}}, 0)};
    case 9: return {ringFamily({{{{T}, {T}}, {5, 6}, 0}, {{{T}, {T, W}}, {4}, 0}, {{{T}}, {6}, B, true}}, 0)};
    case 10:
      return {ringFamily({{{{T}, {T}}, {4, 6}, 0}, {{{T}}, {6}, 0}, {{{F}, {T}}, {4}, F}}, portals)};
    case 12: return {ringFamily({{{{B}}, {2}, 0}, {{{B}}, {2}, W}}, 0), hexStripFamily(n, {2}, false)};
    case 13:
    case 14: {
      const int h = n.series == 13 ? A : B;
      return {ringFamily({{{{h}}, {2}, W}, {{{h}}, {4}, F}, {{{h}}, {2}, 0}}, 0), hexStripFamily(n, {2, 3}, false)};
    }
    case 15:
      return {ringFamily({{{{A, B}}, {4}, F}, {{{F}, {A, B}}, {4}, F}}, 0), hexStripFamily(n, {2, 3}, true)};
    case 16:
    case 17:
      return {ringFamily({{{{A, B}}, {6}, A}, {{{A}}, {6}, B}, {{{B, A}}, {4}, F}}, 0), hexStripFamily(n, {3}, true)};
    default:  // 18, weird hexagons
      return {ringFamily({{{{A, B}}, {4}, F}, {{{T}, {A, B}}, {6}, 0}, {{{F}, {B, A}}, {4}, F}}, portals),
              hexStripFamily(n, {2, 3}, true)};
  }
}

// A few rails carry the ball generator: every other rail that joins two different places.
void markSpawners(N& net) {
  int k = 0;
  for (N::rail& r : net.rails) {
    const bool loop = r.begin.kind == N::end::SWITCH && r.end_.kind == N::end::SWITCH && r.begin.index == r.end_.index;
    if (!loop && r.end_.kind != N::end::PORTAL && k++ % 2 == 0) r.spawner = true;
  }
}

}  // namespace

const playArea& levelArea() {
  static const playArea area;
  return area;
}

bool parseLevelName(const std::string& name, levelName& out) {
  std::vector<std::string> parts;
  size_t from = 0;
  for (size_t at; (at = name.find('_', from)) != std::string::npos; from = at + 1) parts.push_back(name.substr(from, at - from));
  parts.push_back(name.substr(from));
  if (parts.size() < 4) return false;
  auto number = [](const std::string& s) {
    int v = 0;
    for (char c : s) {
      if (c < '0' || c > '9') break;
      v = v * 10 + (c - '0');
    }
    return v;
  };
  out.series = number(parts[0]);
  out.size = number(parts[1]);
  out.difficulty = parts[2];
  size_t k = 3;
  out.variant = 0;
  if (parts[k] == "a" || parts[k] == "b") out.variant = parts[k++][0];
  if (k >= parts.size()) return false;
  out.number = number(parts[k]);
  return out.series >= 1 && out.series <= 18 && (out.size == 3 || out.size == 4 || out.size == 6);
}

bool designLevel(const std::string& name, network& out, std::string& why) {
  levelName n;
  if (!parseLevelName(name, n)) {
    why = "not a catalogue name";
    return false;
  }
  seq rnd(name);
  const std::vector<family> families = familiesOf(n, rnd);
  for (int attempt = 0; attempt < ATTEMPTS; ++attempt) {
    network net;
    if (!families[rnd.below(static_cast<int>(families.size()))](net, rnd)) {
      why = "layout does not close";
      continue;
    }
    why = net.checkTopology(false);
    if (why.empty()) why = net.checkGeometry(levelArea());
    if (!why.empty()) continue;
    markSpawners(net);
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
  markSpawners(net);
  why = net.checkTopology(false);
  if (why.empty()) why = net.checkGeometry(levelArea());
  if (!why.empty()) return false;
  out = std::move(net);
  return true;
}

}  // namespace qvt::levelgen
