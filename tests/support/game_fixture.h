#pragma once
// Fixtures that bring up the game for a test.
//  - ControllerFixture: the game controller alone, on a virtual clock, without a GL view.
//  - HeadlessFixture: the whole game in a headless EGL view (real GL), driven frame by frame.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/host/game_host.h"
#include "platform/clock.h"
#include "platform/log.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace qvt {
class ga_controller_ii;
}

namespace qvt::test {

class ControllerFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  // One engine frame whose timer advances by ms.
  void frame(int ms);
  // Runs frames of ms each until the stepper is back in its running state (at most maxFrames).
  void settle(int ms = 16, int maxFrames = 400);

  TempDir dir;
  eng::VirtualClock clock;
  std::unique_ptr<ga_controller_ii> gc;
  // The scene the controller starts with; set it before SetUp runs.
  std::string firstScene = "initMenu";
};

class HeadlessFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override { game.reset(); }
  // Starts the game; call from the test (options may be changed first).
  void start();
  void settle(int maxFrames = 400);
  // Pixel at (x, y) of the last frame, top-left origin.
  std::vector<uint8_t> pixel(int x, int y);

  TempDir dir;
  host::RunOptions options;
  std::unique_ptr<host::HeadlessGame> game;
};

}  // namespace qvt::test
