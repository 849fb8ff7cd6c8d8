#pragma once
// The game controller on a virtual clock with the loading screen at hand: profiles written as raw
// bytes into the writable folder (where the recording modes read them) and steps taken at given
// times.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "framework/gui_controller.h"
#include "framework/gui_stringList.h"
#include "framework/ut_timeLogger.h"
#include "levels/ga_controller_ii.h"
#include "render/dr_controller.h"
#include "support/game_fixture.h"

namespace qvt::test {

class LoadingFixture : public ControllerFixture {
 protected:
  ut_timeLogger& logger() { return *G_timeLogger; }
  // Where the bar starts: 250 units left of the view's centre.
  float barX0() const { return G_drC->viewW / 2 - G_drC->ox - ut_timeLogger::BAR_WIDTH / 2; }

  static std::vector<uint8_t> le16(int v) { return {uint8_t(v & 0xff), uint8_t((v >> 8) & 0xff)}; }
  static std::vector<uint8_t> profileBytes(const std::vector<int>& steps, int version = 1000) {
    std::vector<uint8_t> b = {uint8_t(version & 0xff), uint8_t((version >> 8) & 0xff), uint8_t(version >> 16),
                              uint8_t(version >> 24)};
    for (int t : steps) {
      const auto v = le16(t);
      b.insert(b.end(), v.begin(), v.end());
    }
    return b;
  }
  void writeRaw(const std::string& name, const std::vector<uint8_t>& bytes) {
    std::filesystem::create_directories(dir.path() + "crono");
    std::ofstream(dir.path() + ut_timeLogger::SC_getProfileFileName(name.c_str()), std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  }
  std::vector<uint8_t> readRaw(const std::string& file) {
    std::ifstream in(dir.path() + file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  // Advances the clock to ms after the start and takes a step there.
  void stepAt(int ms) {
    clock.set(startMs + ms);
    logger().log();
  }
  void start(const std::string& name, ut_timeLogger::e_mode mode = ut_timeLogger::e_mode_record) {
    startMs = int(clock.nowMs());
    logger().startLogging(mode, name.c_str());
  }

  int startMs = 0;
};

}  // namespace qvt::test
