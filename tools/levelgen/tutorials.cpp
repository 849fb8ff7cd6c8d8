#include "tools/levelgen/tutorials.h"

#include <cstdio>

#include "levels/ut_levelFile.h"
#include "tools/levelgen/designs.h"

namespace qvt::levelgen {

namespace {

using N = network;
using curve = vecf2[4];

// De Casteljau: the parts t 0..at and at..1 of a cubic curve.
void split(const curve& p, float at, curve& a, curve& b) {
  const vecf2 p01 = p[0] + (p[1] - p[0]) * at, p12 = p[1] + (p[2] - p[1]) * at, p23 = p[2] + (p[3] - p[2]) * at;
  const vecf2 q0 = p01 + (p12 - p01) * at, q1 = p12 + (p23 - p12) * at;
  const vecf2 m = q0 + (q1 - q0) * at;
  a[0] = p[0], a[1] = p01, a[2] = q0, a[3] = m;
  b[0] = m, b[1] = q1, b[2] = p23, b[3] = p[3];
}

// A curve from a switch side out to a free point, leaving along the side's ray.
void fromSide(const N& net, int s, int side, float arm, vecf2 c2, vecf2 c3, curve& out) {
  out[0] = net.sidePos(s, side);
  out[1] = out[0] + net.sideDir(s, side) * arm;
  out[2] = c2;
  out[3] = c3;
}

void reversed(const curve& p, curve& out) {
  for (int k = 0; k < 4; ++k) out[k] = p[3 - k];
}

// Rails go into the file at fixed places: they are collected first and added in place order.
struct placedRails {
  struct item {
    curve p;
    N::end begin, end;
  };
  std::vector<item> items;
  std::vector<bool> set;
  explicit placedRails(int n) : items(n), set(n, false) {}
  void put(int place, const curve& p, N::end b, N::end e) {
    for (int k = 0; k < 4; ++k) items[place].p[k] = p[k];
    items[place].begin = b;
    items[place].end = e;
    set[place] = true;
  }
  // A switch-to-switch link split in two rails joined end to begin.
  void putSplitLink(const N& net, int placeA, int placeB, int sa, int a, int sb, int b, float arm = 0) {
    const vecf2 pa = net.sidePos(sa, a), pb = net.sidePos(sb, b);
    if (arm <= 0) arm = (pb - pa).length() * 0.4f;
    const curve whole = {pa, pa + net.sideDir(sa, a) * arm, pb + net.sideDir(sb, b) * arm, pb};
    curve x, y;
    split(whole, 0.5f, x, y);
    put(placeA, x, N::atSide(sa, a), N::atRail(placeB, false));
    put(placeB, y, N::atRail(placeA, true), N::atSide(sb, b));
  }
  // An entry whose way into the network ends at a switch side: the entry rail (free begin) and a
  // connector rail that reaches the side, so the entry keeps its direction whatever the side.
  void putEntry(int entry, int connector, const curve& toSide, int s, int side, float at = 0.6f) {
    curve x, y;
    split(toSide, at, x, y);
    put(entry, x, N::freeEnd(), N::atRail(connector, false));
    put(connector, y, N::atRail(entry, true), N::atSide(s, side));
  }
  // An exit leaving a switch side through a connector rail.
  void putExit(int exit, int connector, const curve& fromSide, int s, int side, float at = 0.4f) {
    curve x, y;
    split(fromSide, at, x, y);
    put(connector, x, N::atSide(s, side), N::atRail(exit, false));
    put(exit, y, N::atRail(connector, true), N::freeEnd());
  }
  void addTo(N& net) const {
    for (size_t i = 0; i < items.size(); ++i) {
      if (!set[i]) std::fprintf(stderr, "levelgen: tutorial rail %d not placed\n", static_cast<int>(i));
      net.addRail(items[i].p, items[i].begin, items[i].end);
    }
  }
};

// One four-way switch: balls from the starts of rails 0 and 3 cross it to rails 2 and 1.
tutorialBoard tut1() {
  tutorialBoard b{"tut_1", {}, {0, 3}, {1, 2}};
  N& net = b.net;
  const int s = net.addSwitch(ed_fileId_n4, {440, 230}, 0);
  placedRails r(4);
  curve c, in;
  fromSide(net, s, 0, 100, {200, 330}, {70, 330}, c);
  reversed(c, in);
  r.put(0, in, N::freeEnd(), N::atSide(s, 0));
  fromSide(net, s, 3, 100, {520, 420}, {660, 430}, c);
  r.put(1, c, N::atSide(s, 3), N::freeEnd());
  fromSide(net, s, 2, 100, {690, 150}, {820, 150}, c);
  r.put(2, c, N::atSide(s, 2), N::freeEnd());
  fromSide(net, s, 1, 100, {430, 50}, {300, 45}, c);
  reversed(c, in);
  r.put(3, in, N::freeEnd(), N::atSide(s, 1));
  r.addTo(net);
  return b;
}

// Three switches in a row, as the order arrows of the switch lessons show them.
constexpr vecf2 SHOW_AT[3] = {{674, 209}, {814, 209}, {954, 209}};

// Five four-way switches, no balls: the test pair on the left, the three show switches in a row.
tutorialBoard tut3() {
  tutorialBoard b{"tut_3", {}, {}, {}};
  N& net = b.net;
  const int s0 = net.addSwitch(ed_fileId_n4, {230, 270}, 0);
  const int s1 = net.addSwitch(ed_fileId_n4, {430, 270}, 0);
  int show[3];
  for (int i = 0; i < 3; ++i) show[i] = net.addSwitch(ed_fileId_n4, SHOW_AT[i], 0);
  net.link(s0, 2, s1, 0);
  net.link(s0, 0, s0, 1, 90, 90);
  net.link(s0, 3, s1, 3, 110, 110);
  net.link(s1, 1, s1, 2, 90, 90);
  net.link(show[0], 2, show[1], 0);
  net.link(show[1], 2, show[2], 0);
  net.link(show[0], 0, show[0], 1, 70, 70);
  net.link(show[0], 3, show[1], 3, 70, 70);
  net.link(show[1], 1, show[2], 1, 70, 70);
  net.link(show[2], 2, show[2], 3, 55, 55);
  return b;
}

// Five three-way switches (the test pair and a four-way crossing take the balls; the three show
// switches stand apart) and the ball entries at rails 15 to 18.
tutorialBoard tutSw3() {
  tutorialBoard b{"tut_sw3", {}, {15, 16, 17, 18}, {}};
  N& net = b.net;
  const int t0 = net.addSwitch(ed_fileId_n3, {200, 250}, 0);
  const int t1 = net.addSwitch(ed_fileId_n3, {440, 250}, 0);
  int show[3];
  for (int i = 0; i < 3; ++i) show[i] = net.addSwitch(ed_fileId_n3, SHOW_AT[i], 0);
  // Turned so that its sides 0 and 1 (where entries may end) face down and left.
  const int x = net.addSwitch(ed_fileId_n4, {320, 440}, -3.14159265f / 2);
  placedRails r(23);
  r.putSplitLink(net, 0, 1, t0, 0, t1, 0);
  r.putSplitLink(net, 2, 3, t0, 1, x, 2);
  r.putSplitLink(net, 4, 5, t1, 2, x, 3);
  curve c, in;
  fromSide(net, t0, 2, 90, {90, 400}, {70, 520}, c);
  reversed(c, in);
  r.putEntry(15, 6, in, t0, 2);
  fromSide(net, t1, 1, 90, {560, 400}, {600, 520}, c);
  reversed(c, in);
  r.putEntry(16, 7, in, t1, 1);
  fromSide(net, x, 1, 90, {150, 520}, {80, 630}, c);
  reversed(c, in);
  r.putEntry(17, 8, in, x, 1);
  fromSide(net, x, 0, 90, {380, 600}, {470, 640}, c);
  reversed(c, in);
  r.putEntry(18, 9, in, x, 0);
  // The show switches: the middle one joined to both neighbours, a loop at the first, and one rail
  // that runs out into the open (no ball ever comes here). In halves (the second ones at 19 to
  // 22), so that the loader splits no rail and its list keeps the file's places.
  r.putSplitLink(net, 10, 19, show[0], 1, show[1], 2, 60);
  r.putSplitLink(net, 11, 20, show[1], 1, show[2], 2, 60);
  r.putSplitLink(net, 12, 21, show[1], 0, show[2], 0, 70);
  r.putSplitLink(net, 13, 22, show[0], 0, show[0], 2, 110);
  fromSide(net, show[2], 1, 50, {1000, 330}, {990, 390}, c);
  reversed(c, in);
  r.put(14, in, N::freeEnd(), N::atSide(show[2], 1));
  r.addTo(net);
  return b;
}

// Four four-way switches in a square; entries E0..E3 and exits E4..E7 at the places the ball-bonus
// lesson uses. All crossing: E0 meets E4 and E1 meets E5; with the second switch and the fourth
// turned to corners A and the third to corners B: E4 meets E7, E5 E0 and E1 E6.
tutorialBoard tutBallb() {
  tutorialBoard b{"tut_ballb", {}, {13, 4, 14, 15}, {8, 0, 5, 1}};
  N& net = b.net;
  const int w0 = net.addSwitch(ed_fileId_n4, {330, 200}, 0);
  const int w1 = net.addSwitch(ed_fileId_n4, {590, 200}, 0);
  const int w2 = net.addSwitch(ed_fileId_n4, {330, 420}, 0);
  const int w3 = net.addSwitch(ed_fileId_n4, {590, 420}, 0);
  // The links come in halves (rails 16 to 19 the second ones), so that the loader splits no rail
  // and its rail list keeps the file's places.
  placedRails r(20);
  r.putSplitLink(net, 2, 16, w0, 2, w1, 0);
  r.putSplitLink(net, 3, 17, w2, 2, w3, 0);
  r.putSplitLink(net, 6, 18, w0, 3, w2, 1);
  r.putSplitLink(net, 7, 19, w1, 3, w3, 1);
  curve c, in;
  // Entries ending at sides 0 need no connector.
  fromSide(net, w0, 0, 110, {150, 120}, {60, 120}, c);
  reversed(c, in);
  r.put(13, in, N::freeEnd(), N::atSide(w0, 0));
  fromSide(net, w2, 0, 110, {150, 500}, {60, 500}, c);
  reversed(c, in);
  r.put(4, in, N::freeEnd(), N::atSide(w2, 0));
  fromSide(net, w2, 3, 100, {260, 630}, {120, 630}, c);
  reversed(c, in);
  r.putEntry(14, 9, in, w2, 3);
  fromSide(net, w3, 3, 100, {660, 630}, {800, 630}, c);
  reversed(c, in);
  r.putEntry(15, 10, in, w3, 3);
  // Exits beginning at sides 2 need none.
  fromSide(net, w1, 2, 110, {760, 280}, {830, 320}, c);
  r.put(8, c, N::atSide(w1, 2), N::freeEnd());
  fromSide(net, w3, 2, 110, {760, 500}, {840, 520}, c);
  r.put(0, c, N::atSide(w3, 2), N::freeEnd());
  fromSide(net, w0, 1, 90, {260, 50}, {110, 45}, c);
  r.putExit(5, 11, c, w0, 1);
  fromSide(net, w1, 1, 90, {660, 50}, {800, 45}, c);
  r.putExit(1, 12, c, w1, 1);
  r.addTo(net);
  return b;
}

// Five lanes from the top down through a row of four-way switches; below them, clear of every
// ball the lanes hold, the way of the bomb (down the left edge, then to the right) meets the way of
// its partner (down the right edge, then to the left), so that the bomb meets the partner first
// and its blast reaches the halted lanes. The bomb passes y 350 on its way down.
tutorialBoard tutGoodb() {
  const int spawn[5] = {19, 11, 16, 12, 13}, exit[5] = {18, 15, 10, 14, 9};
  // The ways between the switches in halves (the second ones at 21 to 24): no rail is split.
  const int lane[5] = {0, 1, 2, 3, 4}, between[4] = {5, 6, 7, 20}, secondHalf[4] = {21, 22, 23, 24};
  constexpr int BOMB = 17, PARTNER = 8, STUB_LEFT = 25, STUB_RIGHT = 26;
  constexpr float ROW_Y = 150, LANE_END_Y = 350, WAY_Y = 435, MEET_X = 440;
  tutorialBoard b{"tut_goodb", {}, {spawn[0], spawn[1], spawn[2], spawn[3], spawn[4], BOMB, STUB_LEFT},
                  {exit[0], exit[1], exit[2], exit[3], exit[4], PARTNER, STUB_RIGHT}};
  N& net = b.net;
  int w[5];
  for (int i = 0; i < 5; ++i) w[i] = net.addSwitch(ed_fileId_n4, {160.0f + 140 * i, ROW_Y}, 0);
  placedRails r(27);
  for (int i = 0; i < 5; ++i) {
    const float x = 160.0f + 140 * i;
    const curve top = {{x, 20}, {x, 35}, {x, 55}, {x, 70}};
    r.put(spawn[i], top, N::freeEnd(), N::atRail(lane[i], false));
    const vecf2 s1 = net.sidePos(w[i], 1);
    const curve mid = {{x, 70}, {x, 90}, {x, s1.y - 20}, s1};
    r.put(lane[i], mid, N::atRail(spawn[i], true), N::atSide(w[i], 1));
    const vecf2 s3 = net.sidePos(w[i], 3);
    const curve down = {s3, {x, s3.y + 40}, {x, LANE_END_Y - 40}, {x, LANE_END_Y}};
    r.put(exit[i], down, N::atSide(w[i], 3), N::freeEnd());
  }
  for (int i = 0; i < 4; ++i) r.putSplitLink(net, between[i], secondHalf[i], w[i], 2, w[i + 1], 0);
  // The row's two outer sides end in stubs nothing rolls on.
  curve c;
  fromSide(net, w[0], 0, 30, {90, ROW_Y - 40}, {90, ROW_Y - 90}, c);
  r.put(STUB_LEFT, c, N::atSide(w[0], 0), N::freeEnd());
  fromSide(net, w[4], 2, 30, {790, ROW_Y - 40}, {790, ROW_Y - 90}, c);
  r.put(STUB_RIGHT, c, N::atSide(w[4], 2), N::freeEnd());
  const curve bomb = {{40, 60}, {40, WAY_Y}, {60, WAY_Y}, {MEET_X, WAY_Y}};
  r.put(BOMB, bomb, N::freeEnd(), N::atRail(PARTNER, false));
  const curve partner = {{MEET_X, WAY_Y}, {2 * MEET_X - 60, WAY_Y}, {2 * MEET_X - 40, WAY_Y}, {2 * MEET_X - 40, 60}};
  r.put(PARTNER, partner, N::atRail(BOMB, true), N::freeEnd());
  r.addTo(net);
  return b;
}

}  // namespace

std::vector<tutorialBoard> tutorialBoards() {
  std::vector<tutorialBoard> boards;
  boards.push_back(tut1());
  boards.push_back(tut3());
  boards.push_back(tutSw3());
  boards.push_back(tutBallb());
  boards.push_back(tutGoodb());
  tutorialBoard two{"tut_2", {}, {}, {}};
  std::string why;
  if (designTutorialTwo(two.net, why)) boards.push_back(std::move(two));
  else std::fprintf(stderr, "levelgen: tut_2: %s\n", why.c_str());
  return boards;
}

}  // namespace qvt::levelgen
