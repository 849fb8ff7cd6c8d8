/*
 * Each frame prePaint checks that the ball still exists, then ends the trail, waits, or drops one
 * more copy through addCopy, which hands the fading to an alpha ramp. The trail stays alive for
 * one fade time after its last copy, because its destructor deletes the sprites.
 */
#include "play/go_ballTrail.h"

#include <algorithm>

#include "framework/ga_controller.h"
#include "framework/gofx_alphaRamp.h"
#include "play/ball_controller.h"
#include "play/ball_materials.h"
#include "play/ball_specs.h"
#include "play/go_ball.h"
#include "render/dr_controller.h"
#include "render/dr_sprite.h"
#include "render/dr_spriteInterp.h"

namespace qvt {

namespace {
int32_t nowMs() { return G_gaC ? G_gaC->gameMs : 0; }
}  // namespace

// lastMs starts so high that lastMs + fadeMs is 2147483646, which still fits 32 bits and holds off
// the end test until the last copy sets the real time.
go_ballTrail::go_ballTrail(go_ball* b, int n, int fade, int interval)
    : ball(b),
      createdMs(nowMs()),
      copiesLeft(std::clamp(n, 0, MAX_COPIES)),
      fadeMs(fade),
      intervalMs(interval),
      nextMs(createdMs + interval),
      lastMs(2147483646 - fade) {
  activateCallback(GO_CB_PREPAINT);
}

go_ballTrail::~go_ballTrail() {
  for (dr_sprite_colored*& c : copies)
    if (G_drC) G_drC->deleteObject(c);
}

void go_ballTrail::prePaint() {
  const int32_t now = nowMs();
  // ballExists must come before ball->deleted, since the pointer may already be stale.
  if (ball && (!G_ballC || !G_ballC->ballExists(ball) || ball->deleted)) {
    // The copies fade on by themselves until the scene ends.
    ball = nullptr;
    deactivateCallback_safeRecall(GO_CB_PREPAINT);
    return;
  }
  if (now > lastMs + fadeMs) {
    deleteAtFrameEnd();
    return;
  }
  if (copiesLeft <= 0 || now < nextMs) return;
  if (--copiesLeft == 0) lastMs = now;
  // Stepping from the planned time keeps the pace: with 50 ms steps, a copy made late at 70 is
  // followed by one due at 100.
  nextMs += intervalMs;
  addCopy();
}

void go_ballTrail::addCopy() {
  const ball_materials* atlas = G_ballC ? G_ballC->materials : nullptr;
  const ut_dr_spriteCoords* frames = atlas ? atlas->getUVCoords(ball->specs->atlasIndex) : nullptr;
  if (!frames || !atlas->spriteMaterial || made >= MAX_COPIES) return;
  dy_base& at = places[made];
  at.setPos(ball->position());
  at.setOrient(ball->dy.getOrient());
  auto* c = new dr_sprite_colored(at, DRAW_LEVEL, true, go_ball::SC_BMP_DRAW_SIZE, atlas->spriteMaterial, frames,
                                  {255, 255, 255, 255});
  if (ball->sprite) c->counter.setFrame(*frames, int(ball->sprite->frameF));
  copies[made++] = c;
  new gofx_spriteAlphaRamp(this, c, 255, 0, 0, fadeMs);
}

}  // namespace qvt
