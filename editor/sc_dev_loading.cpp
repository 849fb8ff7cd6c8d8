#include "editor/sc_dev_loading.h"

#include <cstdio>

#include "framework/ga_controller.h"
#include "framework/ut_timeLogger.h"
#include "platform/engine/node.h"
#include "render/dr_controller.h"

namespace qvt {

namespace {
constexpr int FADE_IN_MS = 500;
}

void sc_dev_loading::prePaint() {
  // A loading screen replaces the scene's fade, so runs start only once the scene is on screen.
  if (!running && G_gaC->state == ga_controller::ST_RUNNING && G_gaC->gameMs >= nextRunMs) startRun();
  if (!running) return;
  for (int i = 0; i < STEPS_PER_FRAME && stepsDone < NUM_STEPS; ++i) workStep();
  if (stepsDone == NUM_STEPS) finishRun();
}

void sc_dev_loading::sceneEnd() {
  if (running) G_timeLogger->stopLogging();
  running = false;
}

void sc_dev_loading::keyReleased(int keyCode) {
  if (keyCode == eng::KEY_BACK || keyCode == eng::KEY_SPACE) {
    G_gaC->loadScene("dev_levels");
  } else if (keyCode == eng::keyForLetter('l') && !running && G_gaC->state == ga_controller::ST_RUNNING) {
    startRun();
    while (stepsDone < NUM_STEPS) workStep();
    finishRun();
  }
}

void sc_dev_loading::startRun() {
  running = true;
  stepsDone = 0;
  G_timeLogger->startLogging(ut_timeLogger::e_mode_record, PROFILE_NAME);
}

void sc_dev_loading::finishRun() {
  G_timeLogger->stopLogging();
  running = false;
  runsDone += 1;
  G_drC->fadeInStart(FADE_IN_MS);
  nextRunMs = G_gaC->gameMs + FADE_IN_MS + PAUSE_MS;
}

void sc_dev_loading::workStep() {
  // Later steps cost more, as the blurs at the end of a real generation do.
  const unsigned n = 2000u * (1u + unsigned(stepsDone) * 4u / NUM_STEPS);
  for (unsigned k = 0; k < n; ++k) checksum = checksum * 1664525u + 1013904223u + k;
  char label[32];
  std::snprintf(label, sizeof label, "dev step %d", stepsDone);
  G_timeLogger->log(label);
  stepsDone += 1;
}

}  // namespace qvt
