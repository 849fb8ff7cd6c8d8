#include "editor/sc_dev_rails.h"

#include <cmath>

#include "framework/ga_controller.h"
#include "levels/ut_levelLoad.h"
#include "platform/engine/node.h"
#include "play/ball_controller.h"
#include "play/ball_specs.h"
#include "play/go_ball.h"
#include "rails/go_railSwitch.h"
#include "rails/gu_railSpline.h"
#include "render/dr_controller.h"
#include "render/dr_offsetPoly.h"
#include "render/dr_quad.h"

namespace qvt {

namespace {

using LF = ut_levelFile;

constexpr int TOKEN_DRAW_LEVEL = 60;
constexpr float TOKEN_HALF = 6;
constexpr float TOKEN_SPEED = 0.12f;  // game units per ms

LF::controlPoint point(int uid, int number, vecf2 pos, int joinedTo = 0, int joinedType = 0, int joinedNumber = 0) {
  return {uid, number, pos, joinedTo, joinedType, joinedNumber};
}

LF::splineRecord rail(int uid, vecf2 p0, vecf2 p1, vecf2 p2, vecf2 p3, LF::controlPoint begin, LF::controlPoint end) {
  LF::splineRecord r;
  r.uid = uid;
  r.groupId = 1;
  begin.pos = p0;
  end.pos = p3;
  r.cp[0] = begin;
  r.cp[1] = point(uid + 2, 1, p1);
  r.cp[2] = point(uid + 3, 2, p2);
  r.cp[3] = end;
  return r;
}

// A two-way switch lying across: side 0 on the left, side 1 on the right.
LF::switchRecord twoWay(int uid, vecf2 centre) {
  LF::switchRecord s;
  s.tag = ed_fileId_n2;
  s.uid = uid;
  s.sin = -1;
  s.cos = 0;
  s.cp[0] = point(uid + 1, 0, centre);
  s.cp[1] = point(uid + 2, 1, centre + vecf2(-24, 0));
  s.cp[2] = point(uid + 3, 2, centre + vecf2(24, 0));
  return s;
}

// A switch of the other kinds, unturned, with its sides on a circle round the centre: n sides
// from firstDeg on, stepDeg apart (y grows downwards).
struct kindSwitch {
  LF::switchRecord record;
  vecf2 centre;
  float radius;
  vecf2 side(int k) const { return record.cp[k + 1].pos; }
  // Where a rail leaving side k at this distance from it has its second control point.
  vecf2 reach(int k, float dist) const { return side(k) + (side(k) - centre) * (dist / radius); }
  LF::controlPoint end(int uid, int number, int k) const {
    return point(uid, number, {}, record.cp[k + 1].uid, record.tag, k + 1);
  }
};

kindSwitch otherKind(ed_objectType_fileId tag, int uid, vecf2 centre, int n, float radius, float firstDeg, float stepDeg) {
  kindSwitch s;
  s.centre = centre;
  s.radius = radius;
  s.record.tag = tag;
  s.record.uid = uid;
  s.record.sin = 0;
  s.record.cos = 1;
  s.record.cp[0] = point(uid + 1, 0, centre);
  for (int k = 0; k < n; ++k) {
    const float a = (firstDeg + stepDeg * static_cast<float>(k)) * 3.14159265f / 180;
    s.record.cp[k + 1] = point(uid + 2 + k, k + 1, centre + vecf2(std::cos(a), std::sin(a)) * radius);
  }
  return s;
}

// A rail from side ka of a to side kb of b (which may be the same switch), leaving both along
// their rays.
LF::splineRecord joinSides(int uid, const kindSwitch& a, int ka, const kindSwitch& b, int kb, float reach) {
  return rail(uid, a.side(ka), a.reach(ka, reach), b.reach(kb, reach), b.side(kb), a.end(uid + 1, 0, ka),
              b.end(uid + 4, 3, kb));
}

LF::portalRecord portal(int uid, int other, vecf2 pos) {
  LF::portalRecord p;
  p.uid = uid;
  p.uidOtherPortal = other;
  p.cp = point(uid + 1, 0, pos);
  return p;
}

}  // namespace

sc_dev_rails::sc_dev_rails() = default;

sc_dev_rails::~sc_dev_rails() = default;

LF sc_dev_rails::SC_makeRecords() {
  LF f;
  const vecf2 a{330, 340}, b{690, 340};
  f.addSwitch(twoWay(1, a));   // sides: uids 3 (left) and 4 (right)
  f.addSwitch(twoWay(11, b));  // sides: uids 13 and 14
  f.addPortal(portal(21, 31, {110, 340}));  // point uid 22
  f.addPortal(portal(31, 21, {910, 340}));  // point uid 32
  // Between the switches, joined to both: the loader splits it in two.
  f.addSpline(rail(100, a + vecf2(24, 0), {450, 230}, {570, 450}, b - vecf2(24, 0),
                   point(101, 0, {}, 4, ed_fileId_n2, 2), point(104, 3, {}, 13, ed_fileId_n2, 1)));
  // From the left switch round to the left portal, and from the right switch to the right one.
  f.addSpline(rail(200, a - vecf2(24, 0), {220, 180}, {140, 520}, {110, 340},
                   point(201, 0, {}, 3, ed_fileId_n2, 1), point(204, 3, {}, 22, ed_fileId_portal, 0)));
  f.addSpline(rail(300, b + vecf2(24, 0), {800, 520}, {880, 160}, {910, 340},
                   point(301, 0, {}, 14, ed_fileId_n2, 2), point(304, 3, {}, 32, ed_fileId_portal, 0)));
  return f;
}

void sc_dev_rails::addOtherKinds(LF& f) {
  // Above: a three-way loop switch and a hexagonal switch of three two-way units. Their sides add
  // up to an odd number, so one rail ends freely.
  const kindSwitch n3 = otherKind(ed_fileId_n3, 410, {300, 105}, 3, 24, -90, 120);
  const kindSwitch n6b = otherKind(ed_fileId_n6b, 440, {660, 105}, 6, 33.6f, -90, 60);
  // Below: a four-way crossing (sides left, top, right, bottom) and a hexagonal rotating switch.
  const kindSwitch n4 = otherKind(ed_fileId_n4, 400, {300, 575}, 4, 24, 180, 90);
  const kindSwitch n6a = otherKind(ed_fileId_n6a, 420, {660, 575}, 6, 33.6f, -90, 60);
  for (const kindSwitch* s : {&n4, &n3, &n6a, &n6b}) f.addSwitch(s->record);
  f.addSpline(joinSides(SC_OTHER_KINDS_RAIL_UID, n3, 1, n6b, 4, 70));
  f.addSpline(joinSides(520, n3, 0, n6b, 5, 60));
  f.addSpline(joinSides(530, n6b, 0, n6b, 1, 45));
  f.addSpline(joinSides(540, n6b, 2, n6b, 3, 45));
  f.addSpline(
      rail(550, n3.side(2), n3.reach(2, 40), {200, 150}, {160, 150}, n3.end(551, 0, 2), point(554, 3, {})));
  f.addSpline(joinSides(SC_OTHER_KINDS_RAIL_UID + 50, n4, 2, n6a, 5, 70));
  f.addSpline(joinSides(570, n4, 3, n6a, 4, 60));
  f.addSpline(joinSides(580, n4, 0, n4, 1, 60));
  f.addSpline(joinSides(590, n6a, 0, n6a, 1, 60));
  f.addSpline(joinSides(600, n6a, 2, n6a, 3, 50));
}

void sc_dev_rails::sceneStart() {
  G_drC->setColClear({20, 26, 40, 255});
  go_railSwitch::SC_init();
  balls = std::make_unique<ball_controller>(false);
  balls->collisionsEnabled = false;  // tokens pass through each other
  loader = std::make_unique<ut_levelLoad>();
  loader->levelName = "dev_rails";
  LF records = SC_makeRecords();
  addOtherKinds(records);
  loader->build(records, go_railSwitch::MODE_PLAY);
  // There is no background picture to carry the path rails: their own drawings show them.
  for (gu_railSpline* r : loader->rails) r->drawing->show();
  loader->enableRSwitchesPaint();
  const ut_color colours[] = {{255, 90, 90, 255}, {255, 220, 80, 255}};
  for (int i = 0; i < 2; ++i) {
    balls->addBall(loader->rails[i * 2]->rail, 0.3f, i == 0 ? TOKEN_SPEED : -TOKEN_SPEED,
                   ball_specs::SC_getBall(ball_specs::BALL_RED), false);
    tokens.push_back(new dr_quad(TOKEN_DRAW_LEVEL, true, colours[i], {}, {}));
  }
  // One token on each network of the other switch kinds.
  const ut_color otherColours[] = {{120, 255, 140, 255}, {230, 120, 255, 255}};
  for (int i = 0; i < 2; ++i) {
    const int uid = SC_OTHER_KINDS_RAIL_UID + 50 * i;
    for (gu_railSpline* r : loader->rails) {
      if (r->uid != uid) continue;
      balls->addBall(r->rail, 0.5f, TOKEN_SPEED, ball_specs::SC_getBall(ball_specs::BALL_RED), false);
      tokens.push_back(new dr_quad(TOKEN_DRAW_LEVEL, true, otherColours[i], {}, {}));
      break;
    }
  }
  playStartMs = G_gaC->gameMs;
  go_railSwitch::SC_switchesClickedThisLevel = 0;
}

void sc_dev_rails::prePaint() {
  if (!balls) return;
  balls->prePaint();
  for (size_t i = 0; i < tokens.size(); ++i) {
    const vecf2 p = balls->balls[i]->position();
    tokens[i]->a = p - vecf2(TOKEN_HALF, TOKEN_HALF);
    tokens[i]->b = p + vecf2(TOKEN_HALF, TOKEN_HALF);
  }
}

void sc_dev_rails::preSceneEnd() {
  if (balls) balls->finish();  // the tokens ride rails that go now
  balls.reset();
  if (loader) loader->clearAll();
}

void sc_dev_rails::sceneEnd() {
  for (dr_quad* t : tokens) G_drC->deleteObject(t);
  tokens.clear();
  balls.reset();
  loader.reset();
  go_railSwitch::SC_finish();
  G_drC->resetColClear();
}

void sc_dev_rails::keyReleased(int keyCode) {
  if (keyCode == eng::KEY_BACK || keyCode == eng::KEY_SPACE) G_gaC->loadScene("dev_levels");
}

}  // namespace qvt
