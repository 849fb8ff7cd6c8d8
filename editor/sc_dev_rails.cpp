#include "editor/sc_dev_rails.h"

#include "framework/ga_controller.h"
#include "levels/ut_levelLoad.h"
#include "platform/engine/node.h"
#include "play/ph_balls.h"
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

void sc_dev_rails::sceneStart() {
  G_drC->setColClear({20, 26, 40, 255});
  go_railSwitch::SC_init();
  balls = std::make_unique<ball_controller>();
  loader = std::make_unique<ut_levelLoad>();
  loader->levelName = "dev_rails";
  loader->build(SC_makeRecords(), go_railSwitch::MODE_PLAY);
  // There is no background picture to carry the path rails: their own drawings show them.
  for (gu_railSpline* r : loader->rails) r->drawing->show();
  loader->enableRSwitchesPaint();
  const ut_color colours[] = {{255, 90, 90, 255}, {255, 220, 80, 255}};
  for (int i = 0; i < 2; ++i) {
    balls->addBall(loader->rails[i * 2]->rail, 0.3f, i == 0 ? TOKEN_SPEED : -TOKEN_SPEED);
    tokens.push_back(new dr_quad(TOKEN_DRAW_LEVEL, true, colours[i], {}, {}));
  }
  playStartMs = G_gaC->gameMs;
  go_railSwitch::SC_switchesClickedThisLevel = 0;
}

void sc_dev_rails::prePaint() {
  if (!balls) return;
  balls->step(G_gaC->frameMs);
  for (size_t i = 0; i < tokens.size(); ++i) {
    const vecf2 p = balls->balls[i]->position();
    tokens[i]->a = p - vecf2(TOKEN_HALF, TOKEN_HALF);
    tokens[i]->b = p + vecf2(TOKEN_HALF, TOKEN_HALF);
  }
}

void sc_dev_rails::preSceneEnd() {
  balls.reset();  // the tokens ride rails that go now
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
  if (keyCode == eng::KEY_BACK || keyCode == eng::KEY_SPACE) G_gaC->loadScene("initMenu");
}

}  // namespace qvt
