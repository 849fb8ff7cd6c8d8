// The pre-level dialog's sparkles: the free draw's drifting bursts and sweeping front, the burst
// that leaves a selected charm icon, the end flash of the drawn picture and the sparkles that ask
// the player to pick a charm. The dialog turns their layer on and off, so none outlives it.
#include "framework/goGui_dialog.h"
#include "framework/go_controller.h"
#include "levels/dialog_pfx.h"
#include "levels/go_preGame.h"
#include "play/ball_pfx.h"
#include "play/go_charmPreGame.h"

namespace qvt {

namespace {

using namespace dialog_pfx;
using ball_pfx::direction;
using ball_pfx::rand01;
using ball_pfx::randMs;

constexpr ut_color WHITE{255, 255, 255, 255}, PALE_YELLOW{255, 240, 170, 200};

}  // namespace

void go_preGame::pfx_getCharm_start() {
  for (int i = 0; i < DRAW_START_BURSTS; ++i) pfx_getCharm_step();
}

void go_preGame::pfx_getCharm_step() {
  if (selected) burst(selected->place.pos, 90, 1, 0.05f, 14, PALE_YELLOW, 1400);
}

void go_preGame::pfx_getCharm_stepXFx(int frameMs) {
  for (int i = 0; i < frameMs; ++i) {
    const float x = prevFrontX + (frontX - prevFrontX) * rand01();
    sparkle({x, DRAW_FRONT_TOP + (DRAW_FRONT_BOTTOM - DRAW_FRONT_TOP) * rand01()}, direction() * 0.03f, 12, WHITE, 900);
  }
}

void go_preGame::pfx_getCharm_finish() {
  if (selected) burst(selected->place.pos, 40, 120, 0.6f, 18, WHITE, 900);
}

void go_preGame::pfx_charmSelect(const vecf2& at) { burst(at, 20, 80, 0.4f, 14, WHITE, 700); }

void go_preGame::pfx_highlightChooseCharmMsg() {
  goGui_dialog* d = state == STATE_FREECHARM_OFFERED || !selected ? infoText : selected->description;
  if (!d || !G_goC || !G_goC->doesObjectStillExists(d) || d->deleted) return;
  const vecf2 half = d->boxSize * 0.5f;
  for (int i = 0; i < HIGHLIGHT_SPARKLES; ++i) {
    const vecf2 at = d->boxRef + vecf2((rand01() * 2 - 1) * half.x, (rand01() * 2 - 1) * half.y);
    sparkle(at, direction() * 0.05f, 12 * (0.5f + rand01()), WHITE, 500 + randMs(500));
  }
}

}  // namespace qvt
