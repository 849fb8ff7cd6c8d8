#pragma once
// A fresh writable folder with "user/" and "c/", and the platform clock replaced by a virtual
// one whose wall clock the tests move; helpers to read and write raw file bytes.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "framework/ut_file.h"
#include "levels/ut_sand.h"
#include "platform/clock.h"
#include "platform/fileutils.h"
#include "support/temp_dir.h"

namespace qvt::test {

inline std::vector<uint8_t> bytesOf(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void putBytes(const std::string& path, const std::vector<uint8_t>& b) {
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(b.data()), std::streamsize(b.size()));
}

class PlayerFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::FileUtils::instance().setWritablePath(dir.path());
    eng::setClock(&clock);
    clock.setUtc(START_UTC);
    ut_file::SC_makeDirectory("user/", ut_file::e_PATH_writable);
    ut_sand::SC_init();
  }
  void TearDown() override { eng::setClock(nullptr); }
  std::string at(const std::string& name) const { return dir.path() + name; }
  bool exists(const std::string& name) const { return ut_file::SC_checkFileExists(name.c_str(), ut_file::e_PATH_writable); }

  static constexpr int64_t START_UTC = 1767225600000;  // 2026-01-01
  static constexpr int64_t MINUTE = 60000, HOUR = 60 * MINUTE;
  TempDir dir;
  eng::VirtualClock clock;
};

}  // namespace qvt::test
