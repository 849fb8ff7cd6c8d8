/*
 * Brings up either the bare controller or the whole headless game and steps it frame by frame. The
 * controller side sets folders, clock and audio output before it builds the controller, then moves
 * virtual time by hand. Both settle loops stop at the running state or fail at their frame limit.
 */
#include "support/game_fixture.h"

#include "app/host/game_rooms.h"
#include "framework/ga_controller.h"
#include "levels/ga_controller_ii.h"
#include "platform/audio/audio_system.h"
#include "platform/engine/director.h"
#include "platform/fileutils.h"

namespace qvt::test {

void ControllerFixture::SetUp() {
  eng::FileUtils::instance().setBundleDir(bundleDir());
  eng::FileUtils::instance().setWritablePath(dir.path());
  eng::setClock(&clock);
  eng::AudioSystem::setDefaultOutput(eng::AudioOutput::Null);
  clock.set(100000);
  host::installGame();
  gc = std::make_unique<ga_controller_ii>(8, firstScene.c_str(), 1020.f, 680.f, 10.f);
}

void ControllerFixture::TearDown() {
  if (gc && gc->state != ga_controller::ST_FINISHED) gc->stepper_finishAll();
  gc.reset();
  // The engine was given the address of a fixture member, so it must let go before the fixture is
  // destroyed.
  eng::setClock(nullptr);
}

void ControllerFixture::frame(int ms) {
  clock.advance(ms);
  gc->stepper();
}

void ControllerFixture::settle(int ms, int maxFrames) {
  for (int i = 0; i < maxFrames && gc->state != ga_controller::ST_RUNNING; ++i) frame(ms);
  ASSERT_EQ(gc->state, ga_controller::ST_RUNNING);
}

void HeadlessFixture::SetUp() {
  options.headless = true;
  options.dataDir = dir.path() + "data";
  options.bundleDir = bundleDir();
}

void HeadlessFixture::start() {
  std::string err;
  // A fatal assertion leaves only this function, so the calling test runs on, with no game made
  // yet.
  ASSERT_TRUE(host::setupFolders(options, nullptr, err)) << err;
  game = std::make_unique<host::HeadlessGame>();
  ASSERT_TRUE(game->start(options, err)) << err;
}

void HeadlessFixture::settle(int maxFrames) {
  for (int i = 0; i < maxFrames && G_gaC->state != ga_controller::ST_RUNNING; ++i) game->runFrame();
  ASSERT_EQ(G_gaC->state, ga_controller::ST_RUNNING);
}

std::vector<uint8_t> HeadlessFixture::pixel(int x, int y) {
  int w = 0, h = 0;
  std::vector<uint8_t> px = game->readPixels(w, h);
  if (x < 0 || y < 0 || x >= w || y >= h) return {};
  // Four bytes a pixel, row after row: with w = 100, pixel (3, 2) starts at byte 812.
  const size_t i = (size_t(y) * w + x) * 4;
  return {px[i], px[i + 1], px[i + 2], px[i + 3]};
}

}  // namespace qvt::test
