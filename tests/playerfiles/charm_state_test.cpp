// The pre-level dialog's kept charm offer ("user/ccst.dat"): what is saved comes back after a
// restart, a cleared or damaged file reads as a fresh offer, and values outside the known set
// are not handed to the dialog.
#include <cstring>
#include <filesystem>

#include "playerfiles_support.h"
#include "play/ut_currCharmState.h"
#include "support/log_capture.h"

namespace qvt::test {
namespace {

// Drives the charm store through its static calls and compares both the pair it returns and the
// bytes on disk. A test either saves through the store or writes raw bytes in its place, then
// reads back through read(). The file is the only state carried between calls, so each read stands
// for a restart.
class CharmState : public PlayerFilesTest {
 protected:
  std::pair<int, int> read() {
    // The -1 values match no expected pair, so a getter that left its outputs unset would fail the
    // comparison.
    int state = -1, charm = -1;
    ut_currCharmState::SC_getState(state, charm);
    return {state, charm};
  }
  std::string file() const { return at(ut_currCharmState::FILE_NAME); }
  static std::vector<uint8_t> ints(std::initializer_list<int> v) {
    std::vector<uint8_t> b;
    for (int x : v) {
      uint8_t four[4];
      std::memcpy(four, &x, 4);
      // Ints go in with the machine's own byte order, so ints({1000, 9, 4, M}) is 16 bytes with
      // the marker as the last four.
      b.insert(b.end(), four, four + 4);
    }
    return b;
  }
  static constexpr int M = ut_currCharmState::END_MARKER;
  const std::pair<int, int> FRESH{7, 99};
};

TEST_F(CharmState, WhatIsSavedComesBackAndClearingGivesAFreshOffer) {
  EXPECT_EQ(read(), FRESH);  // no file yet
  const std::pair<int, int> kept[] = {{9, 4}, {10, 10}, {12, 12}, {13, 10}, {7, 99}, {9, 0}};
  for (auto [state, charm] : kept) {
    ut_currCharmState::SC_setState(state, charm);
    // Checking the bytes as well matters for {7, 99}, which reads the same as having no file.
    EXPECT_EQ(bytesOf(file()), ints({1000, state, charm, M})) << state << " " << charm;
    EXPECT_EQ(read(), std::make_pair(state, charm));
  }
  ut_currCharmState::SC_clearState();
  EXPECT_FALSE(exists(ut_currCharmState::FILE_NAME));
  EXPECT_EQ(read(), FRESH);
  ut_currCharmState::SC_clearState();  // twice is harmless
}

TEST_F(CharmState, TheUserFolderIsMadeWhenMissing) {
  std::filesystem::remove_all(at("user"));
  ut_currCharmState::SC_setState(9, 4);
  EXPECT_EQ(read(), std::make_pair(9, 4));
}

TEST_F(CharmState, BadFilesReadAsAFreshOffer) {
  struct row {
    const char* what;
    std::vector<uint8_t> bytes;
    bool logged;  // a file with its marker whose values are unknown says so once
  };
  const row rows[] = {
      {"empty", {}, false},
      {"three bytes", {1, 2, 3}, false},
      {"marker missing (12 bytes)", ints({1000, 9, 4}), false},
      {"write cut in the marker", [] { auto b = ints({1000, 9, 4, M}); b.pop_back(); return b; }(), false},
      {"wrong marker", ints({1000, 9, 4, M + 1}), false},
      {"only the marker", ints({M}), true},
      {"state outside the set", ints({1000, 42, 4, M}), true},
      {"a state never stored (drawing)", ints({1000, 8, 4, M}), true},
      {"a negative state", ints({1000, -7, 4, M}), true},
      {"charm outside the set", ints({1000, 9, 77, M}), true},
      {"the get-charm picture as the charm", ints({1000, 9, 11, M}), true},
      {"a drawn offer without its charm", ints({1000, 9, 99, M}), true},
      {"huge values", ints({1000, 0x7fffffff, int(0x80000000), M}), true},
  };
  for (const row& r : rows) {
    putBytes(file(), r.bytes);
    // A new capture for each row keeps an earlier row's lines out of the count.
    LogCapture log;
    EXPECT_EQ(read(), FRESH) << r.what;
    int lines = 0;
    for (const std::string& l : log.lines()) lines += l.find("ccst.dat") != std::string::npos;
    EXPECT_EQ(lines, r.logged ? 1 : 0) << r.what;
    // The check covers only length and marker, not values: 15 bytes fail since 15 % 4 is 3, while
    // a lone marker passes yet still reads as fresh. The size test must come first, as size() - 4
    // would wrap on an empty row.
    EXPECT_EQ(ut_currCharmState::SC_checkDataFile(), r.bytes.size() >= 4 && r.bytes.size() % 4 == 0 &&
                                                         std::memcmp(&r.bytes[r.bytes.size() - 4], &M, 4) == 0)
        << r.what;
  }
}

}  // namespace
}  // namespace qvt::test
