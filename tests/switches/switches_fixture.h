#pragma once
// The rails fixture with one builder per switch kind: a switch at a centre, unturned, with a
// straight path rail of 100 units at every side (ending at the switch, or beginning there for the
// four-way crossing's sides 2 and 3). Helpers put tokens on rails and ride them out of a switch.
#include <string>

#include "rails/go_railSwitch_n3.h"
#include "rails/go_railSwitch_n4.h"
#include "rails/go_railSwitch_n6a.h"
#include "rails/go_railSwitch_n6b.h"
#include "rails/rails_fixture.h"

namespace qvt::test {

class SwitchesFixture : public RailsFixture {
 protected:
  static constexpr float PATH_LENGTH = 100;

  // A path rail along the ray of a side: from far out to the side, or from the side outwards.
  ut_railSpline* sideRail(vecf2 centre, vecf2 side, bool beginsAtSwitch) {
    const vecf2 out = side - centre;
    const vecf2 far = side + out * (PATH_LENGTH / out.length());
    return (beginsAtSwitch ? rail(side, far) : rail(far, side))->rail;
  }
  template <typename T>
  T* keep(T* s) {
    objects.push_back(s);
    return s;
  }

  go_railSwitch_n4* fourWay(vecf2 c) {
    const vecf2 s[4] = {{-24, 0}, {0, -24}, {24, 0}, {0, 24}};
    ut_railSpline* a[4];
    for (int k = 0; k < 4; ++k) a[k] = sideRail(c, c + s[k], k >= 2);
    return keep(new go_railSwitch_n4(c, 0, a[0], a[1], a[2], a[3], go_railSwitch::MODE_PLAY));
  }
  go_railSwitch_n3* threeWay(vecf2 c) {
    ut_railSpline* a[3];
    for (int k = 0; k < 3; ++k) a[k] = sideRail(c, c + go_railSwitch_n3::b_cp[k][0][0], false);
    return keep(new go_railSwitch_n3(c, 0, a[0], a[1], a[2], go_railSwitch::MODE_PLAY));
  }
  go_railSwitch_n6a* hexRotating(vecf2 c) {
    ut_railSpline* a[6];
    for (int k = 0; k < 6; ++k) a[k] = sideRail(c, c + go_railSwitch_n6a::get_baCP_c0(0, k), false);
    return keep(new go_railSwitch_n6a(c, 0, a[0], a[1], a[2], a[3], a[4], a[5], go_railSwitch::MODE_PLAY));
  }
  go_railSwitch_n6b* hexUnits(vecf2 c) {
    ut_railSpline* a[6];
    for (int k = 0; k < 6; ++k) {
      const vecf2 side = k < 3 ? go_railSwitch_n6b::get_bCP_c00a(0, k) : go_railSwitch_n6b::get_bCP_c11a(0, k - 3);
      a[k] = sideRail(c, c + side, false);
    }
    return keep(new go_railSwitch_n6b(c, 0, a[0], a[1], a[2], a[3], a[4], a[5], go_railSwitch::MODE_PLAY));
  }

  // A token on adjacent rail `side`, 20 units before the switch and heading into it.
  go_ball* approach(go_railSwitch* s, int side, float speed = 0.1f) {
    ut_railSpline* r = s->adjacent[side];
    const bool endsAtSwitch = r->next && r->next->ownerSwitch == s;
    const float t = 20 / r->shape->getLength();
    return addBall(r, endsAtSwitch ? 1 - t : t, endsAtSwitch ? speed : -speed);
  }
  // Rides a token until it is back on a path rail; the side of the switch it left by, or -1.
  int rideThrough(go_railSwitch* s, go_ball* b, int maxFrames = 400) {
    bool inside = false;
    for (int i = 0; i < maxFrames; ++i) {
      stepBalls(16);
      if (b->rail->ownerSwitch == s) inside = true;
      else if (inside) break;
    }
    for (int k = 0; k < s->nAdjacent; ++k) {
      if (s->adjacent[k] == b->rail) return k;
    }
    return -1;
  }
  // The token heads away from the switch on the adjacent rail it is on.
  static bool leaving(go_railSwitch* s, const go_ball* b) {
    const bool endsAtSwitch = b->rail->next && b->rail->next->ownerSwitch == s;
    return endsAtSwitch ? b->desiredSpeed < 0 : b->desiredSpeed > 0;
  }
  void clearBalls() {
    for (go_ball* b : balls->balls) b->deleted = true;
    balls->delayedBalls.clear();
  }
  // One frame of ms for every ball: the switches' brake, then each ball's own move (no collisions,
  // no spawning: the tokens are only probes of the routes).
  void stepBalls(int ms) {
    G_gaC->frameMs = ms;
    if (!balls->delayedBalls.empty()) balls->switchDelayedBalls_adjustSpeed();
    for (go_ball* b : std::vector<go_ball*>(balls->balls)) b->prePaint();
  }
  static float dist(vecf2 a, vecf2 b) { return (a - b).length(); }
};

}  // namespace qvt::test
