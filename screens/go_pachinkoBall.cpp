/*
 * Wraps one Box2D body and its picture. Without gravity a new ball stays where it was put, so the
 * board can slide it along with setXPos; releaseBall then switches on the callback that pushes it
 * down. preDelete takes apart what the constructor built, in the reverse order.
 */
#include "screens/go_pachinkoBall.h"

#include <box2d/box2d.h>

#include "framework/dy_controller.h"
#include "framework/go_controller.h"
#include "render/dr_bitmap.h"
#include "render/dr_controller.h"
#include "screens/sc_pachinko.h"

namespace qvt {

namespace {

constexpr float G2P = dy_dynamic::SC_game2physicsFactor;
// Atlas frames (pixels) of the real and the waiting ball.
constexpr vecf2 FRAME_REAL{256, 128}, FRAME_WAITING{320, 128}, FRAME_SIZE{48, 48};

}  // namespace

go_pachinkoBall::go_pachinkoBall(int m, go_pachinkoBoard* b, dr_material* material, const vecf2& pos)
    : mode(m), board(b) {
  createDynamicBody(pos);
  const vecf2 corner = mode == MODE_WAITING ? FRAME_WAITING : FRAME_REAL;
  const vecf2 atlas = sc_pachinko::SC_MATERIALBMP_SZ;
  if (material)
    picture = new dr_bitmap(body, DRAW_LEVEL, true, FRAME_SIZE * 0.5f, material,
                            {corner.x / atlas.x, corner.y / atlas.y},
                            {(corner.x + FRAME_SIZE.x) / atlas.x, (corner.y + FRAME_SIZE.y) / atlas.y});
}

void go_pachinkoBall::createDynamicBody(const vecf2& pos) {
  b2BodyDef def;
  def.type = b2_dynamicBody;
  def.position.Set(pos.x * G2P, pos.y * G2P);
  def.fixedRotation = true;
  def.linearDamping = 0.01f;
  def.angularDamping = 2.5f;
  def.allowSleep = true;
  def.awake = true;
  // Cast to the base first: the pointer becomes a plain number here, so whoever reads it must cast
  // back to exactly go_base_dynamic.
  def.userData.pointer = reinterpret_cast<uintptr_t>(static_cast<go_base_dynamic*>(this));
  body.body = G_dyC->CreateBody(&def);
  if (mode == MODE_REAL) {
    b2CircleShape circle;
    circle.m_radius = RADIUS * G2P;
    b2FixtureDef f;
    f.shape = &circle;
    f.friction = 0.01f;
    f.restitution = 0;
    // With density 0 the circle adds no mass of its own; the mass is set by hand below, the same
    // in both modes.
    f.density = 0;
    f.filter.categoryBits = 1;
    f.filter.maskBits = 0xFFFF;
    body.body->CreateFixture(&f);
  }
  b2MassData md;
  md.mass = MASS_KG;
  md.center.SetZero();
  md.I = INERTIA;
  body.body->SetMassData(&md);
}

void go_pachinkoBall::releaseBall() { activateCallback(GO_CB_PREDYNAMICS); }

void go_pachinkoBall::preDynamics() {
  b2Body* b = body.body;
  if (!b || b->GetType() != b2_dynamicBody) return;
  b->SetAwake(true);
  // 35 N on 5 kg gives 7 m/s². Box2D clears forces after a step, so the push has to be renewed
  // before the next one.
  b->ApplyForceToCenter({0, FALL_FORCE_N}, true);
}

void go_pachinkoBall::setXPos(float x) {
  // Only x is converted: the body's own y is already in metres.
  if (body.body) body.body->SetTransform({x * G2P, body.body->GetPosition().y}, 0);
}

void go_pachinkoBall::show() {
  if (picture) picture->show();
}

void go_pachinkoBall::hide() {
  if (picture) picture->hide();
}

void go_pachinkoBall::preDelete() {
  // Switched off first, so preDynamics is not called for a body that is gone.
  deactivateCallback_safeRecall(GO_CB_PREDYNAMICS);
  if (picture && G_drC) G_drC->deleteObject(picture);
  picture = nullptr;
  if (body.body && G_dyC) G_dyC->DestroyBody(body.body);
  body.body = nullptr;
}

void go_pachinkoBall::preSceneEnd() {
  if (G_goC) G_goC->clearFromInsertersErasers(this);
  deleteAtFrameEnd();
}

}  // namespace qvt
