/*
 * Builds a rail network by index, turns it into level-file records and tests whether it can be
 * played. Switches and portals must exist before a rail that ends at them, because adding the rail
 * writes its index back into them; the record writer and the checks follow those back references.
 * Portals are paired by position: index ^ 1 is the partner, so the list has to grow two at a time.
 * Each check returns a complaint as text, or an empty string, and leaves the network unchanged.
 */
#include "tools/levelgen/network.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numeric>

#include "tools/levelgen/sides.h"

namespace qvt::levelgen {

namespace {

using LF = ut_levelFile;

// Rails closer than this (away from switches) would show their balls overlapping.
constexpr float MIN_RAIL_GAP = 44;
// Near a switch its rails converge: no gap is asked for within this distance of its centre.
constexpr float SWITCH_CLEARANCE = 72;
// A rail may not pass over a switch it does not join.
constexpr float FOREIGN_SWITCH_GAP = 56;
// Asked only of the middle part of a rail, since its ends have to touch the switches it joins.
constexpr float OWN_SWITCH_GAP = 40;
// Serves round rail-to-rail joints as well as portals.
constexpr float PORTAL_CLEARANCE = 50;
// Portals nearer than this read as one.
constexpr float PORTAL_GAP = 50;
constexpr float MIN_RAIL_LENGTH = 70;
constexpr float SAMPLE_STEP = 10;

std::string format(const char* fmt, int a, int b = 0) {
  char buf[160];
  std::snprintf(buf, sizeof buf, fmt, a, b);
  return buf;
}

struct sampled {
  std::vector<vecf2> pts;
  float length = 0;
};

// The control polygon is never shorter than the curve, so its length over SAMPLE_STEP gives enough
// points. The floor of 16 segments keeps short rails finely sampled: a polygon of 70 would give 7
// and gets 16, that is 17 points. The length is the sum of the chords.
sampled sample(const network::rail& r) {
  float approx = 0;
  for (int i = 0; i < 3; ++i) approx += (r.p[i + 1] - r.p[i]).length();
  const int n = std::max(16, static_cast<int>(approx / SAMPLE_STEP));
  sampled s;
  for (int i = 0; i <= n; ++i) s.pts.push_back(bezier(r.p, static_cast<float>(i) / static_cast<float>(n)));
  for (int i = 1; i <= n; ++i) s.length += (s.pts[i] - s.pts[i - 1]).length();
  return s;
}

}  // namespace

// The outer borders count as inside, and so do the mask corner's own edges: with the default
// values (850, 100) is inside and (851, 100) is not.
bool playArea::contains(vecf2 p) const {
  if (p.x < minX || p.x > maxX || p.y < minY || p.y > maxY) return false;
  return !(p.x > maskMinX && p.y < maskMaxY);
}

vecf2 rotate(vecf2 v, float a) {
  const float c = std::cos(a), s = std::sin(a);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

vecf2 bezier(const vecf2 (&p)[4], float t) {
  const float u = 1 - t;
  return p[0] * (u * u * u) + p[1] * (3 * u * u * t) + p[2] * (3 * u * t * t) + p[3] * (t * t * t);
}

int network::addSwitch(int tag, vecf2 pos, float angle) {
  switches.push_back({tag, pos, angle});
  return static_cast<int>(switches.size()) - 1;
}

vecf2 network::sidePos(int s, int side) const {
  return switches[s].pos + rotate(sideLocal(switches[s].tag, side), switches[s].angle);
}

// The side's local point must not be the centre, as the vector is divided by its length.
vecf2 network::sideDir(int s, int side) const {
  const vecf2 d = rotate(sideLocal(switches[s].tag, side), switches[s].angle);
  return d / d.length();
}

// A loop puts the same rail index on two sides of one switch. Ends of kind RAIL are not recorded
// on the other rail, so they may name a rail that is added later.
int network::addRail(const vecf2 (&p)[4], end begin, end finish) {
  rail r;
  std::copy(std::begin(p), std::end(p), r.p);
  r.begin = begin;
  r.end_ = finish;
  rails.push_back(r);
  const int index = static_cast<int>(rails.size()) - 1;
  for (const end& e : {begin, finish}) {
    if (e.kind == end::SWITCH) switches[e.index].railAt[e.side] = index;
    if (e.kind == end::PORTAL) portals[e.index].rail = index;
  }
  return index;
}

int network::link(int sa, int a, int sb, int b, float armA, float armB) {
  const vecf2 pa = sidePos(sa, a), pb = sidePos(sb, b);
  const vecf2 p[4] = {pa, pa + sideDir(sa, a) * armA, pb + sideDir(sb, b) * armB, pb};
  return addRail(p, atSide(sa, a), atSide(sb, b));
}

// Arms are 0.4 of the distance, within 30 to 220: sides 200 apart get 80, sides 50 apart get 30
// instead of 20, sides 600 apart get 220 instead of 240.
int network::link(int sa, int a, int sb, int b) {
  const float arm = std::clamp((sidePos(sb, b) - sidePos(sa, a)).length() * 0.4f, 30.0f, 220.0f);
  return link(sa, a, sb, b, arm, arm);
}

void network::portalPair(int sa, int a, int sb, int b, float reach) {
  for (auto [s, side] : {std::pair{sa, a}, std::pair{sb, b}}) {
    const vecf2 from = sidePos(s, side), d = sideDir(s, side);
    // The portal goes in before its rail, because addRail stores the rail's index in it. Both
    // portals of the pair are pushed in one call, which keeps them neighbours for the index ^ 1
    // lookup.
    portals.push_back({from + d * reach, std::atan2(d.y, d.x), -1});
    const vecf2 p[4] = {from, from + d * (reach / 3), from + d * (reach * 2 / 3), from + d * reach};
    addRail(p, atSide(s, side), {end::PORTAL, static_cast<int>(portals.size()) - 1, 0});
  }
}

// All uids are dealt out before any record is made, since joins point forward as well as back.
// Each object takes one uid and its control points the next ones: a first switch with five points
// is uid 1, its points are 2 to 6, and the next object starts at 7.
ut_levelFile network::records() const {
  LF f(LF::VERSION_CURRENT);
  int next = 1;
  std::vector<int> swUid, railUid, portalUid;
  for (const sw& s : switches) {
    swUid.push_back(next);
    next += 1 + LF::SC_getNumControlPoints(s.tag);
  }
  for (size_t i = 0; i < rails.size(); ++i) {
    railUid.push_back(next);
    next += 1 + LF::SPLINE_POINTS;
  }
  for (size_t i = 0; i < portals.size(); ++i) {
    portalUid.push_back(next);
    next += 2;
  }
  // Control-point uids: a switch's point k is swUid + 1 + k, a rail's point k railUid + 1 + k, a
  // portal's point portalUid + 1.
  auto railCp = [&](int r, bool atEnd) { return railUid[r] + 1 + (atEnd ? 3 : 0); };
  // Point 0 of a switch is its centre, so side k is point k + 1 and its uid is the switch's plus 2
  // + k. A free end leaves the join fields as the record set them up.
  auto join = [&](LF::controlPoint& cp, const end& e) {
    switch (e.kind) {
      case end::SWITCH:
        cp.joinedToUid = swUid[e.index] + 2 + e.side;
        cp.joinedToType = switches[e.index].tag;
        cp.joinedToCpNumber = e.side + 1;
        break;
      case end::PORTAL:
        cp.joinedToUid = portalUid[e.index] + 1;
        cp.joinedToType = ed_fileId_portal;
        cp.joinedToCpNumber = 0;
        break;
      case end::RAIL:
        cp.joinedToUid = railCp(e.index, e.side == 1);
        cp.joinedToType = ed_fileId_spline;
        cp.joinedToCpNumber = e.side == 1 ? 3 : 0;
        break;
      case end::FREE: break;
    }
  };
  for (size_t i = 0; i < switches.size(); ++i) {
    const sw& s = switches[i];
    LF::switchRecord r;
    r.tag = s.tag;
    r.uid = swUid[i];
    r.sin = std::sin(s.angle);
    r.cos = std::cos(s.angle);
    r.cp[0] = {swUid[i] + 1, 0, s.pos};
    for (int k = 0; k < sideCount(s.tag); ++k) {
      r.cp[k + 1] = {swUid[i] + 2 + k, k + 1, sidePos(static_cast<int>(i), k)};
      const int ra = s.railAt[k];
      if (ra < 0) continue;
      const rail& rl = rails[ra];
      // The side is compared too, not just the switch: on a loop both ends name the same switch,
      // and without it both sides would be joined to the rail's begin.
      const bool atEnd = !(rl.begin.kind == end::SWITCH && rl.begin.index == static_cast<int>(i) && rl.begin.side == k);
      r.cp[k + 1].joinedToUid = railCp(ra, atEnd);
      r.cp[k + 1].joinedToType = ed_fileId_spline;
      r.cp[k + 1].joinedToCpNumber = atEnd ? 3 : 0;
    }
    f.addSwitch(r);
  }
  for (size_t i = 0; i < rails.size(); ++i) {
    const rail& rl = rails[i];
    LF::splineRecord r;
    r.uid = railUid[i];
    r.isBallSpawner = rl.spawner;
    r.groupId = static_cast<int>(i);
    for (int k = 0; k < 4; ++k) r.cp[k] = {railUid[i] + 1 + k, k, rl.p[k]};
    join(r.cp[0], rl.begin);
    join(r.cp[3], rl.end_);
    f.addSpline(r);
  }
  for (size_t i = 0; i < portals.size(); ++i) {
    const portal& p = portals[i];
    LF::portalRecord r;
    r.uid = portalUid[i];
    // Pairs are 0 and 1, 2 and 3 and so on; with an odd count the last portal would index past the
    // list.
    r.uidOtherPortal = portalUid[i ^ 1];
    r.sin = std::sin(p.angle);
    r.cos = std::cos(p.angle);
    r.cp = {portalUid[i] + 1, 0, p.pos};
    if (p.rail >= 0) {
      const bool atEnd = rails[p.rail].end_.kind == end::PORTAL && rails[p.rail].end_.index == static_cast<int>(i);
      r.cp.joinedToUid = railCp(p.rail, atEnd);
      r.cp.joinedToType = ed_fileId_spline;
      r.cp.joinedToCpNumber = atEnd ? 3 : 0;
    }
    f.addPortal(r);
  }
  return f;
}

// Works on sampled points, not on the exact curves, and stops at the first fault. Each rail is
// sampled once up front, as its points are compared with those of the other rails.
std::string network::checkGeometry(const playArea& area) const {
  std::vector<sampled> s;
  for (const rail& r : rails) s.push_back(sample(r));
  // Where rails meet each other (joined ends) they touch by design.
  std::vector<vecf2> joints;
  for (const rail& r : rails) {
    if (r.begin.kind == end::RAIL) joints.push_back(r.p[0]);
    if (r.end_.kind == end::RAIL) joints.push_back(r.p[3]);
  }
  // True near portals and rail joints too, where rails also come together by design.
  auto nearSwitch = [&](vecf2 p) {
    for (const sw& w : switches)
      if ((p - w.pos).length() < SWITCH_CLEARANCE) return true;
    for (const portal& q : portals)
      if ((p - q.pos).length() < PORTAL_CLEARANCE) return true;
    for (const vecf2& j : joints)
      if ((p - j).length() < PORTAL_CLEARANCE) return true;
    return false;
  };
  auto joins = [](const rail& r, int w) {
    return (r.begin.kind == end::SWITCH && r.begin.index == w) || (r.end_.kind == end::SWITCH && r.end_.index == w);
  };
  for (size_t i = 0; i < rails.size(); ++i) {
    const int ri = static_cast<int>(i);
    // A rail continued by another one is only a piece of a longer way.
    const bool piece = rails[i].begin.kind == end::RAIL || rails[i].end_.kind == end::RAIL;
    if (!piece && s[i].length < MIN_RAIL_LENGTH) return format("rail %d is too short", ri);
    const size_t n = s[i].pts.size();
    for (size_t a = 0; a < n; ++a) {
      const vecf2 p = s[i].pts[a];
      if (!area.contains(p)) return format("rail %d leaves the play area", ri);
      for (size_t w = 0; w < switches.size(); ++w) {
        const float d = (p - switches[w].pos).length();
        // A rail comes near the switches it joins only close to its ends.
        const bool middle = a * 10 > n * 3 && a * 10 < n * 7;
        // A switch the rail does not join is tested along the whole rail, one it joins only in the
        // middle.
        if (!joins(rails[i], static_cast<int>(w)) ? d < FOREIGN_SWITCH_GAP : middle && d < OWN_SWITCH_GAP)
          return format("rail %d passes over switch %d", ri, static_cast<int>(w));
      }
      if (nearSwitch(p)) continue;
      // The rail folding back on itself.
      for (size_t b = a + n / 4 + 2; b < n; ++b) {
        // Points close along the rail are close in space anyway, so the comparison starts a
        // quarter of the rail further on: with 17 points, point 0 is first compared with point 6.
        if (!nearSwitch(s[i].pts[b]) && (p - s[i].pts[b]).length() < MIN_RAIL_GAP)
          return format("rail %d runs into itself", ri);
      }
      // Starting at i + 1 tests each pair of rails once. A near miss counts only when both points
      // lie outside the clearances.
      for (size_t j = i + 1; j < rails.size(); ++j) {
        for (const vecf2& q : s[j].pts) {
          if ((p - q).length() < MIN_RAIL_GAP && !nearSwitch(q))
            return format("rails %d and %d cross or touch", ri, static_cast<int>(j));
        }
      }
    }
  }
  for (size_t i = 0; i < portals.size(); ++i) {
    if (!area.contains(portals[i].pos)) return format("portal %d lies outside the play area", static_cast<int>(i));
    for (size_t j = i + 1; j < portals.size(); ++j)
      if ((portals[i].pos - portals[j].pos).length() < PORTAL_GAP)
        return format("portals %d and %d lie on each other", static_cast<int>(i), static_cast<int>(j));
  }
  return {};
}

// Every side needs a rail even when allowFree is set. That flag permits free ends and also drops
// the demand for one connected network, which tutorial boards with switches standing apart need.
std::string network::checkTopology(bool allowFree) const {
  for (size_t w = 0; w < switches.size(); ++w)
    for (int k = 0; k < sideCount(switches[w].tag); ++k)
      if (switches[w].railAt[k] < 0) return format("side %d of switch %d has no rail", k, static_cast<int>(w));
  if (portals.size() % 2 != 0) return "a portal has no partner";
  // Rails and switches as one set of nodes: rails first, then switches.
  const int nr = static_cast<int>(rails.size());
  std::vector<int> parent(nr + switches.size());
  std::iota(parent.begin(), parent.end(), 0);
  // Halves the path to the root as it climbs, which keeps later lookups short.
  auto find = [&](int x) {
    while (parent[x] != x) x = parent[x] = parent[parent[x]];
    return x;
  };
  auto unite = [&](int a, int b) { parent[find(a)] = find(b); };
  for (int i = 0; i < nr; ++i) {
    for (const end& e : {rails[i].begin, rails[i].end_}) {
      if (e.kind == end::FREE && !allowFree) return format("rail %d has a free end", i);
      if (e.kind == end::SWITCH) unite(i, nr + e.index);
      if (e.kind == end::RAIL) unite(i, e.index);
      if (e.kind == end::PORTAL) {
        // A ball leaves through the partner portal, so the two rails count as connected although
        // they share no end. The even count checked above keeps the partner's index valid.
        const int other = portals[e.index ^ 1].rail;
        if (other < 0) return format("portal %d has no rail", e.index ^ 1);
        unite(i, other);
      }
    }
  }
  if (!allowFree) {
    for (int i = 1; i < static_cast<int>(parent.size()); ++i)
      if (find(i) != find(0)) return "the network falls apart";
  }
  return {};
}

// Union-find with parity. A run from side 0 to side 3 gives (0 + 3 + 1) % 2 = 0, so both switches
// need the same flip; side 0 to side 2 gives 1, so they must differ. A loop from 0 to 2 on one
// switch can never satisfy that, and the board passes.
std::string network::checkMeetings() const {
  for (const sw& s : switches)
    if (s.tag != ed_fileId_n6a) return {};
  // Each switch's labelling may be flipped: flip[a] ^ flip[b] must equal (side a + side b + 1) % 2
  // for every run of rails from side a of one switch to side b of another (or the same).
  const int n = static_cast<int>(switches.size());
  std::vector<int> parent(n), flip(n, 0);  // flip: relative to the parent
  std::iota(parent.begin(), parent.end(), 0);
  // Sets f to the flip of x relative to its root, the XOR of the flips on the way up. Paths are
  // not shortened here, because each flip is relative to the direct parent.
  auto find = [&](int x, int& f) {
    f = 0;
    while (parent[x] != x) f ^= flip[x], x = parent[x];
    return x;
  };
  bool consistent = true;
  // Within one set the flips are already fixed and can only agree or clash. Otherwise the sets are
  // joined, and the flip given to ra makes a and b differ by exactly the parity asked for.
  auto require = [&](int a, int b, int parity) {
    int fa = 0, fb = 0;
    const int ra = find(a, fa), rb = find(b, fb);
    if (ra == rb) consistent = consistent && (fa ^ fb) == parity;
    else parent[ra] = rb, flip[ra] = fa ^ fb ^ parity;
  };
  // From a rail end, along the rail and through portals and rail joins, to the switch side the
  // run ends at.
  auto runFrom = [&](int r, int atEnd, end& last) {
    // The step limit ends the walk when joined rails form a ring without a switch.
    for (size_t steps = 0; steps <= rails.size(); ++steps) {
      const end& e = atEnd == 0 ? rails[r].end_ : rails[r].begin;
      if (e.kind == end::SWITCH || e.kind == end::FREE) return last = e, true;
      if (e.kind == end::RAIL) {
        // Being joined to a rail's begin (side 0) means it is travelled towards its end, and the
        // other way round.
        r = e.index, atEnd = e.side;
        continue;
      }
      const int other = portals[e.index ^ 1].rail;
      if (other < 0) return false;
      const bool atBegin = rails[other].begin.kind == end::PORTAL && rails[other].begin.index == (e.index ^ 1);
      r = other, atEnd = atBegin ? 0 : 1;
    }
    return false;
  };
  for (int r = 0; r < static_cast<int>(rails.size()); ++r) {
    const end& from = rails[r].begin;
    if (from.kind != end::SWITCH) continue;
    end to;
    // A run that ends free, at a portal without a rail or nowhere proves nothing about the labels,
    // so no complaint is made.
    if (!runFrom(r, 0, to) || to.kind != end::SWITCH) return {};
    require(from.index, to.index, (from.side + to.side + 1) % 2);
  }
  return consistent ? "every ball keeps its sense round the board: balls spawned alike never meet" : std::string();
}

}  // namespace qvt::levelgen
