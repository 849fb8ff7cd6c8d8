/*
 * Runs the pachinko table: walls, bumpers, sliding pins, sticks between the slots and a charm in
 * each slot, plus the pointer handling that drops a ball or names a charm. init builds it and then
 * switches on two callbacks: preDynamics sets the pins' speed, prePaint reads the pointer. A ball
 * passes from heldBall to droppedBall on release, and ballEnabled then stays off until
 * enableOneBall clears the old ball for the next round. Lengths are game units and turn into
 * metres only where they are handed to Box2D.
 */
#include "screens/go_pachinkoBoard.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "framework/dy_controller.h"
#include "framework/gen_mouse_controller.h"
#include "framework/goGui_dialog.h"
#include "framework/gui_springGroup.h"
#include "framework/la_controller.h"
#include "framework/sc_controller.h"
#include "play/go_charmPachinko.h"
#include "render/dr_bitmap.h"
#include "render/dr_controller.h"
#include "render/dr_line.h"
#include "screens/go_menuChapter.h"
#include "screens/go_pachinkoBall.h"
#include "screens/sc_pachinko.h"

namespace qvt {

namespace {

constexpr float G2P = dy_dynamic::SC_game2physicsFactor;
constexpr float P2G = dy_dynamic::SC_physics2gameFactor;

// The walls: the top edge stands 50 above the board so a ball can be held at its top edge.
constexpr float WALL_TOP = -10;
constexpr float WALL_FRICTION = 0.1f, WALL_RESTITUTION = 0.71f, FLOOR_RESTITUTION = 0.4f;
constexpr float BUMPER_RADIUS = 13, BUMPER_RESTITUTION = 0.71f;
// Halfway between pin rows 1 and 2 and between rows 4 and 5, counted from 0.
constexpr float BUMPER_Y[2] = {go_pachinkoBoard::PIN_Y0 + 1.5f * go_pachinkoBoard::PIN_DY,
                               go_pachinkoBoard::PIN_Y0 + 4.5f * go_pachinkoBoard::PIN_DY};
constexpr float PIN_RESTITUTION = 0.71f;
constexpr vecf2 STICK_HALF{6, 24};
constexpr float STICK_TOP_RADIUS = 6, STICK_RESTITUTION = 0.8f;

// Pin travel (game units of the first pin's x) and speeds (m/s).
constexpr float PIN_TRAVEL_MIN = 87, PIN_TRAVEL_MAX = 137, PIN_RAMP = 5;
constexpr float PIN_BASE_SPEED = 0.55f, PIN_MIN_BASE = 0.01f, PIN_EXTRA_SPEED = 0.2f, PIN_TURN_SPEED = 0.21f;

// Atlas frames (pixels) and drawn sizes (game units).
constexpr float PIN_CELL = 64, PIN_PAINT = 0.55f * 64;
constexpr vecf2 STICK_FRAME{40, 120};
constexpr float STICK_FRAMES_X = 256;
constexpr int NUM_STICK_FRAMES = 6;
constexpr vecf2 BUMPER_CORNER{384, 128}, BUMPER_FRAME{56, 56}, BUMPER_PAINT{29, 29};
constexpr vecf2 FRAME_H_CORNER{0, 448}, FRAME_H{512, 32}, FRAME_V_CORNER{448, 192}, FRAME_V{32, 256};
constexpr float FRAME_THICKNESS = 16;
constexpr int DRAW_LEVEL_PICTURES = 70, DRAW_LEVEL_STICKS = 68, DRAW_LEVEL_RAILS = 69, DRAW_LEVEL_GUIDE = 36;
constexpr ut_color RAIL_COLOUR{255, 224, 130, 70}, GUIDE_COLOUR{255, 240, 190, 200};
constexpr float GUIDE_TOP = 60, GUIDE_BOTTOM = 620;

// The info dialog stands beside the inspected charm, at the chapter player's prize place.
constexpr vecf2 INFO_DIALOG_POS{320, 230};
constexpr float INFO_DIALOG_WIDTH = 350;
constexpr int INFO_SPEAKER = 3;  // she guides the board
constexpr int INFO_TYPING_DELAY_MS = 300;

vecf2 uvOf(const vecf2& pixels) {
  return {pixels.x / sc_pachinko::SC_MATERIALBMP_SZ.x, pixels.y / sc_pachinko::SC_MATERIALBMP_SZ.y};
}

int randomBelow(int n) { return int(lrand48() % n); }

b2Body* addBody(b2BodyType type, const vecf2& pos) {
  b2BodyDef def;
  def.type = type;
  def.position.Set(pos.x * G2P, pos.y * G2P);
  return G_dyC->CreateBody(&def);
}

// Box2D copies the shape, so callers may pass one from their stack. The default collision filter
// applies, which the ball's mask of 0xFFFF accepts.
void addFixture(b2Body* body, const b2Shape& shape, float friction, float restitution) {
  b2FixtureDef f;
  f.shape = &shape;
  f.friction = friction;
  f.restitution = restitution;
  body->CreateFixture(&f);
}

// A circle of the board, radius in game units.
void addCircle(b2Body* body, float radius, float restitution) {
  b2CircleShape circle;
  circle.m_radius = radius * G2P;
  addFixture(body, circle, 0, restitution);
}

void postToScene(int event, int value, void* sender) {
  if (G_scC && G_scC->currentScene) G_scC->currentScene->doEvent(event, value, sender);
}

}  // namespace

vecf2 go_pachinkoBoard::SC_pinStart(int row, int column) {
  return {PIN_X0 + PIN_DX * float(column) + (row % 2 ? ODD_ROW_SHIFT : 0), PIN_Y0 + PIN_DY * float(row)};
}

bool go_pachinkoBoard::SC_inBoard(const vecf2& p) {
  return p.x >= BOARD_MIN.x && p.x <= BOARD_MAX.x && p.y >= BOARD_MIN.y && p.y <= BOARD_MAX.y;
}

// Works out the signed speed of the even rows from the first pin's x, and flips movingLeft at the
// ends of the travel. Moving right, x = 110 gives 0.55 + 0.2 = 0.75 m/s; x = 89.5, halfway up the
// ramp from 87 to 92, gives 0.275 + 0.2 = 0.475.
float go_pachinkoBoard::SC_pinSpeed(float x, bool& movingLeft) {
  // Full speed in the middle of the travel, easing down over the ramps at both ends.
  auto base = [x] {
    if (x < PIN_TRAVEL_MIN + PIN_RAMP) return PIN_BASE_SPEED * (1 - (PIN_TRAVEL_MIN + PIN_RAMP - x) / PIN_RAMP);
    if (x > PIN_TRAVEL_MAX - PIN_RAMP) return PIN_BASE_SPEED * (1 - (x - (PIN_TRAVEL_MAX - PIN_RAMP)) / PIN_RAMP);
    return PIN_BASE_SPEED;
  };
  if (movingLeft) {
    if (x < PIN_TRAVEL_MIN) {
      movingLeft = false;
      return PIN_TURN_SPEED;
    }
    // Beyond the end of the travel base() turns negative; the floor of 0.01 keeps the pins moving,
    // at 0.21, which is also the turning speed.
    return -std::max(base(), PIN_MIN_BASE) - PIN_EXTRA_SPEED;
  }
  if (x >= PIN_TRAVEL_MAX) {
    movingLeft = true;
    return -PIN_TURN_SPEED;
  }
  return std::max(base(), PIN_MIN_BASE) + PIN_EXTRA_SPEED;
}

go_pachinkoBoard::go_pachinkoBoard(dr_material* m, go_menuChapter* c) : material(m), chapter(c) {}

void go_pachinkoBoard::init() {
  makeTable();
  makePins();
  makeBottomSticks();
  makeBottomCharms();
  // The callbacks are switched on last, so neither meets a half-built board.
  activateCallback(GO_CB_PREDYNAMICS);
  activateCallback(GO_CB_PREPAINT);
}

dr_bitmap* go_pachinkoBoard::addPicture(dy_base& place, int level, const vecf2& size, const vecf2& corner,
                                        const vecf2& frame) {
  if (!material) return nullptr;
  return new dr_bitmap(place, level, true, size, material, uvOf(corner), uvOf(corner + frame));
}

void go_pachinkoBoard::makeTable() {
  waitingBall = addBall(go_pachinkoBall::MODE_WAITING, {(BOARD_MIN.x + BOARD_MAX.x) / 2, DROP_Y});
  waitingBall->hide();

  const vecf2 size = BOARD_MAX - BOARD_MIN;
  const float midY = (BOARD_MIN.y + BOARD_MAX.y) / 2;
  const struct {
    vecf2 centre, size, corner, frame;
  } frames[3] = {
      {{BOARD_MIN.x, midY}, {FRAME_THICKNESS, size.y}, FRAME_V_CORNER, FRAME_V},
      {{BOARD_MAX.x, midY}, {FRAME_THICKNESS, size.y}, FRAME_V_CORNER, FRAME_V},
      {{(BOARD_MIN.x + BOARD_MAX.x) / 2, BOARD_MAX.y}, {size.x + FRAME_THICKNESS, FRAME_THICKNESS}, FRAME_H_CORNER,
       FRAME_H},
  };
  for (size_t i = 0; i < framePictures.size(); ++i) {
    framePictures[i].place.setPos(frames[i].centre);
    framePictures[i].bmp =
        addPicture(framePictures[i].place, DRAW_LEVEL_PICTURES, frames[i].size, frames[i].corner, frames[i].frame);
  }
  // Made hidden: it shows only while a ball is held.
  guideLine = new dr_line(DRAW_LEVEL_GUIDE, false, GUIDE_COLOUR, {0, GUIDE_TOP}, {0, GUIDE_BOTTOM}, DR_LWF_8, 3, 0.75f,
                          dr_line_basic::dr_LINES_MATERIAL_ADD);
  for (int i = 0; i < NUM_ROWS; ++i) {
    const float y = PIN_Y0 + PIN_DY * float(i);
    railLines[size_t(i)] = new dr_line(DRAW_LEVEL_RAILS, true, RAIL_COLOUR, {BOARD_MIN.x, y}, {BOARD_MAX.x, y},
                                       DR_LWF_1, 2, 0.75f, dr_line_basic::dr_LINES_MATERIAL_BLEND);
  }

  // One body at the origin carries all four edges, so their coordinates are the board's own.
  walls = addBody(b2_staticBody, {0, 0});
  const struct {
    vecf2 a, b;
    float restitution;
  } edges[4] = {
      {{BOARD_MIN.x, WALL_TOP}, {BOARD_MIN.x, BOARD_MAX.y}, WALL_RESTITUTION},
      {{BOARD_MAX.x, BOARD_MAX.y}, {BOARD_MAX.x, WALL_TOP}, WALL_RESTITUTION},
      {{BOARD_MAX.x, WALL_TOP}, {BOARD_MIN.x, WALL_TOP}, WALL_RESTITUTION},
      {{BOARD_MIN.x, BOARD_MAX.y}, {BOARD_MAX.x, BOARD_MAX.y}, FLOOR_RESTITUTION},
  };
  for (const auto& e : edges) {
    b2EdgeShape edge;
    // Two-sided edges stop a ball from either side, so the order of the end points does not
    // matter.
    edge.SetTwoSided({e.a.x * G2P, e.a.y * G2P}, {e.b.x * G2P, e.b.y * G2P});
    addFixture(walls, edge, WALL_FRICTION, e.restitution);
  }

  for (int i = 0; i < NUM_BUMPERS; ++i) {
    // Bumpers 0 and 1 stand on the left wall, later ones on the right, alternating between the two
    // heights. The centre lies on the wall, so half the circle, 13 units, reaches into the board.
    const vecf2 at{i < 2 ? BOARD_MIN.x : BOARD_MAX.x, BUMPER_Y[i % 2]};
    bumpers[size_t(i)] = addBody(b2_staticBody, at);
    addCircle(bumpers[size_t(i)], BUMPER_RADIUS, BUMPER_RESTITUTION);
    bumperPictures[size_t(i)].place.setPos(at);
    bumperPictures[size_t(i)].bmp =
        addPicture(bumperPictures[size_t(i)].place, DRAW_LEVEL_PICTURES, BUMPER_PAINT, BUMPER_CORNER, BUMPER_FRAME);
  }
}

void go_pachinkoBoard::makePins() {
  for (int i = 0; i < NUM_PINS; ++i) {
    const vecf2 at = SC_pinStart(i / PINS_PER_ROW, i % PINS_PER_ROW);
    pin& p = pins[size_t(i)];
    // Kinematic bodies move at the speed they are given and are not pushed back by a ball.
    p.body.body = addBody(b2_kinematicBody, at);
    addCircle(p.body.body, PIN_RADIUS, PIN_RESTITUTION);
    // One of a 4 by 4 block of pin pictures: cell 6 is column 2, row 1, with its corner at (128,
    // 64).
    const int cell = randomBelow(16);
    p.bmp = addPicture(p.body, DRAW_LEVEL_PICTURES, {PIN_PAINT, PIN_PAINT},
                       {PIN_CELL * float(cell % 4), PIN_CELL * float(cell / 4)}, {PIN_CELL, PIN_CELL});
  }
}

void go_pachinkoBoard::preDynamics() {
  b2Body* first = pins[0].body.body;
  if (!first) return;
  // The first pin alone decides: all pins get the same speed, mirrored in odd rows, so the spacing
  // within a row is kept. Its position comes back in metres, hence P2G.
  const float v = SC_pinSpeed(first->GetPosition().x * P2G, pinsMovingLeft);
  for (int i = 0; i < NUM_PINS; ++i)
    if (b2Body* b = pins[size_t(i)].body.body) b->SetLinearVelocity({(i / PINS_PER_ROW) % 2 ? -v : v, 0});
}

void go_pachinkoBoard::makeBottomSticks() {
  for (int k = 0; k < NUM_STICKS; ++k) {
    const vecf2 at{SC_stickX(k), STICK_Y};
    b2Body* b = addBody(b2_staticBody, at);
    b2PolygonShape box;
    box.SetAsBox(STICK_HALF.x * G2P, STICK_HALF.y * G2P);
    b2CircleShape top;
    top.m_radius = STICK_TOP_RADIUS * G2P;
    // y grows downwards, so the minus puts the circle at the stick's upper end. Its radius equals
    // the half width, 6, which rounds the end off and leaves no flat top for a ball to rest on.
    top.m_p.Set(0, -STICK_HALF.y * G2P);
    addFixture(b, box, 0, STICK_RESTITUTION);
    addFixture(b, top, 0, STICK_RESTITUTION);
    sticks[size_t(k)] = b;
    picture& p = stickPictures[size_t(k)];
    p.place.setPos(at);
    p.bmp = addPicture(p.place, DRAW_LEVEL_STICKS, STICK_FRAME * 0.5f,
                       {STICK_FRAMES_X + STICK_FRAME.x * float(randomBelow(NUM_STICK_FRAMES)), 0}, STICK_FRAME);
  }
}

void go_pachinkoBoard::makeBottomCharms() {
  std::vector<int> ids(go_charm::CHARM_COUNT);
  for (int c = 0; c < go_charm::CHARM_COUNT; ++c) ids[size_t(c)] = c;
  // Shuffled with the game's 48-bit generator; once every charm lies in a slot, the rest of the
  // slots take a fresh shuffle from its start.
  auto shuffle = [&ids] {
    for (size_t i = ids.size() - 1; i > 0; --i) std::swap(ids[i], ids[size_t(randomBelow(int(i + 1)))]);
  };
  shuffle();
  for (int s = 0; s < NUM_SLOTS; ++s) {
    // From here s % CHARM_COUNT starts at 0 again, and the fresh shuffle keeps the later slots
    // from simply repeating the order of the first ones.
    if (s == go_charm::CHARM_COUNT) shuffle();
    auto* c = new go_charmPachinkoBottom(ids[size_t(s % go_charm::CHARM_COUNT)], SC_slotCharmPos(s));
    c->start();
    slotCharms[size_t(s)] = c;
    slotRightEdges[size_t(s)] = SC_slotRightEdge(s);
  }
}

// Relies on the right edges rising from left to right: the first edge at or beyond x belongs to
// the slot sought. An x past the last edge counts as the last slot.
go_charmPachinkoBottom* go_pachinkoBoard::getBottomCharmAtXPos(float x) const {
  for (int s = 0; s < NUM_SLOTS; ++s)
    if (slotRightEdges[size_t(s)] >= x) return slotCharms[size_t(s)];
  return slotCharms[NUM_SLOTS - 1];
}

void go_pachinkoBoard::enableOneBall() {
  // The last ball leaves the board: a slot holding a ball keeps the next one above its sensor,
  // and that round would never end.
  if (droppedBall) droppedBall->deleteAtFrameEnd();
  droppedBall = nullptr;
  if (waitingBall) waitingBall->show();
  ballEnabled = true;
}

go_pachinkoBall* go_pachinkoBoard::addBall(int mode, const vecf2& pos) {
  return new go_pachinkoBall(mode, this, material, pos);
}

// The charm is made anew for each inspection, while an open dialog is kept and only gets the new
// name. With no chapter there is no dialog, just the charm.
void go_pachinkoBoard::showSlotInfo(float x) {
  go_charmPachinkoBottom* slot = getBottomCharmAtXPos(x);
  if (!slot) return;
  slot->bmpSpringFxInfo();
  if (infoCharm) infoCharm->springFinish();
  infoCharm = new go_charmPachinkoInfo(slot->charm, sc_pachinko::SC_CHARM_PRICE_POS);
  infoCharm->start();
  const std::string name = G_langC ? G_langC->getGT(slot->getCharmGT()) : std::string();
  if (infoDialog) infoDialog->setMessage(name, 0);
  else if (chapter)
    infoDialog = chapter->createUtilityDialogBox(INFO_SPEAKER, name, 0, INFO_TYPING_DELAY_MS, INFO_DIALOG_POS,
                                                 INFO_DIALOG_WIDTH);
}

void go_pachinkoBoard::closeSlotInfo() {
  // The dialog deletes itself once it has gone; the next inspection makes a new one.
  infoDialog->startSpringFx(SPRFX_DLG_DISAPPEAR, 0);
  infoDialog = nullptr;
  if (infoCharm) infoCharm->springFinish();
  infoCharm = nullptr;
}

void go_pachinkoBoard::moveGuideLine(float x) {
  if (!guideLine) return;
  guideLine->p0 = {x, GUIDE_TOP};
  guideLine->p1 = {x, GUIDE_BOTTOM};
  guideLine->reExtrude = true;
}

void go_pachinkoBoard::startHolding(float x) {
  if (waitingBall) waitingBall->hide();
  // The same limits as in prePaint, so the ball and the guide line start inside the range they are
  // later dragged in.
  x = std::clamp(x, DROP_MIN_X, DROP_MAX_X);
  heldBall = addBall(go_pachinkoBall::MODE_REAL, {x, DROP_Y});
  moveGuideLine(x);
  if (guideLine) guideLine->show();
  holding = true;
}

// Forgets the held ball without deleting it: the caller must first have stored it in droppedBall
// or scheduled its deletion.
void go_pachinkoBoard::stopHolding() {
  if (guideLine) guideLine->hide();
  heldBall = nullptr;
  holding = false;
}

void go_pachinkoBoard::step_mouse() {
  if (!G_mouseC) return;
  const vecf2 at = G_mouseC->pos;
  // The press has to have begun on the board as well, so a pointer dragged in from outside starts
  // nothing.
  if (SC_inBoard(at) && SC_inBoard(G_mouseC->pressPos)) {
    if (G_mouseC->buttonState == 3 && ballEnabled && !holding) {
      // A press is read in this order: in the slot area it shows that slot's charm; higher up it
      // closes an open dialog; only with none open does it take up a ball.
      if (at.y >= SLOT_AREA_Y) showSlotInfo(at.x);
      else if (infoDialog) closeSlotInfo();
      else startHolding(at.x);
    } else if (G_mouseC->buttonState == 2 && holding) {
      heldBall->releaseBall();
      // Has to precede stopHolding, which clears heldBall. Likewise ballEnabled goes off before
      // the event is posted, so a handler that calls enableOneBall at once is not undone.
      droppedBall = heldBall;
      stopHolding();
      ballEnabled = false;
      postToScene(EV_BALL_RELEASED, 0, this);
    }
    return;
  }
  if (!holding) return;
  // Dragged off the board: the drop is called off.
  heldBall->deleteAtFrameEnd();
  stopHolding();
  // A drop that was called off leaves ballEnabled set, so the player may try again.
  if (ballEnabled && waitingBall) waitingBall->show();
}

void go_pachinkoBoard::prePaint() {
  // The pointer is handled first: a ball taken up in this call is already moved below, and one
  // just released is left alone.
  step_mouse();
  if (!holding || !heldBall || !G_mouseC) return;
  const float x = std::clamp(G_mouseC->pos.x, DROP_MIN_X, DROP_MAX_X);
  heldBall->setXPos(x);
  moveGuideLine(x);
}

void go_pachinkoBoard::finish() {
  // The callbacks go first, as preDynamics and step_mouse use what is deleted below.
  deactivateCallback_safeRecall(GO_CB_PREDYNAMICS);
  deactivateCallback_safeRecall(GO_CB_PREPAINT);
  auto drop = [](auto*& d) {
    if (d && G_drC) G_drC->deleteObject(d);
    d = nullptr;
  };
  auto destroy = [](b2Body*& b) {
    if (b && G_dyC) G_dyC->DestroyBody(b);
    b = nullptr;
  };
  for (picture& p : framePictures) drop(p.bmp);
  for (picture& p : bumperPictures) drop(p.bmp);
  for (picture& p : stickPictures) drop(p.bmp);
  for (pin& p : pins) {
    // The picture goes before the body, because the body is what places it.
    drop(p.bmp);
    destroy(p.body.body);
  }
  for (dr_line*& l : railLines) drop(l);
  drop(guideLine);
  for (b2Body*& b : bumpers) destroy(b);
  for (b2Body*& b : sticks) destroy(b);
  destroy(walls);
  if (heldBall) heldBall->deleteAtFrameEnd();
  heldBall = nullptr;
  droppedBall = nullptr;  // it goes with the scene
  holding = false;
}

}  // namespace qvt
