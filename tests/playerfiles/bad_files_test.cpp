// One table of damaged files for every player file: each is restored from the right copy or read
// as its defaults with one log line, the damaged one kept next to it as ".bad", and nothing
// crashes. Saves killed at random moments leave every file readable with nothing lost.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <functional>

#include "economy_support.h"
#include "framework/ut_optionsData.h"
#include "levels/ut_levelStats.h"
#include "levels/ut_userPayState.h"
#include "support/game_fixture.h"

namespace qvt::test {
namespace {

using stats = ut_levelStats;

enum class damage { missing, empty, oneByteShort, bytesFlipped, wrongChecksum, wrongVersion };
const char* name(damage d) {
  static const char* const n[] = {"missing", "empty", "one byte short", "bytes flipped", "wrong checksum",
                                  "wrong version"};
  return n[int(d)];
}

// A player file kind: how a test writes a good file holding the value v, reads the value back
// (as the game would on its next start) and which bytes hold its version.
struct fileKind {
  const char* label;
  const char* file;
  std::function<void(int v)> save;
  std::function<int()> load;
  int defaultValue;
  int versionOffset;  // -1: the file has no version (a scrambled one flips with its byte too)
};

class BadFiles : public PlayerFilesTest {
 protected:
  std::vector<fileKind> kinds() {
    return {
        {"options", ut_optionsData::FILE_NAME,
         [](int v) {
           ut_optionsData o;
           o.musicVolume = float(v) / 100;
           ASSERT_TRUE(o.writeToFile());
         },
         [] { return int(ut_optionsData().musicVolume * 100 + 0.5f); }, 60, 0},
        {"progress", stats::FILE_NAME,
         [](int v) {
           stats s;
           s.readAllLevelsDataFromFile();
           s.getLevelDataFromCache(40)->wins = v;
           ASSERT_TRUE(s.witeAllLevelsDataFromCache());
         },
         [] {
           stats s;
           s.readAllLevelsDataFromFile();
           return s.getLevelDataFromCache(40)->wins;
         },
         0, 0},
        {"economy", ut_sand::USER_FILE,
         [](int v) {
           ut_sand::initialSystemCheck();
           ut_sand::ut_userData d = storedUser();
           d.diamonds = v;
           storeUser(d);
         },
         [] {
           ut_sand::initialSystemCheck();
           return ut_userPayState().diamonds;
         },
         30, -1},
    };
  }
};

// What each damage does to a good file's bytes; false when it does not apply to the kind.
bool applyDamage(damage d, const fileKind& k, std::vector<uint8_t>& b) {
  switch (d) {
    case damage::missing: return true;
    case damage::empty: b.clear(); return true;
    case damage::oneByteShort: b.pop_back(); return true;
    case damage::bytesFlipped:
      for (size_t i = 8; i < b.size() && i < 40; i += 3) b[i] ^= 0xa5;
      return true;
    case damage::wrongChecksum:
      b[b.size() - 1] ^= 0x01;
      b[b.size() - 3] ^= 0x40;
      return true;
    case damage::wrongVersion:
      if (k.versionOffset < 0) return false;
      b[k.versionOffset] += 1;
      b[k.versionOffset + 1] ^= 0x7f;
      return true;
  }
  return false;
}

TEST_F(BadFiles, EachIsRestoredOrReadAsDefaultsWithTheBadOneKept) {
  // What the next start finds: the value read back and whether the damaged file was kept aside.
  // The progress file comes back from its last good copy; the options and the economy start from
  // their defaults, except an economy record whose digest alone is wrong (used as read).
  struct expect {
    const char* kind;
    damage d;
    bool restored;  // the saved value 42, else the kind's default
    bool keptAside;
    size_t logLines = 1;
  };
  const expect rows[] = {
      {"options", damage::missing, false, false},       {"options", damage::empty, false, true},
      {"options", damage::oneByteShort, false, true},   {"options", damage::bytesFlipped, false, true},
      {"options", damage::wrongChecksum, false, true},  {"options", damage::wrongVersion, false, true},
      {"progress", damage::missing, true, false},       {"progress", damage::empty, true, true},
      {"progress", damage::oneByteShort, true, true},   {"progress", damage::bytesFlipped, true, true},
      {"progress", damage::wrongChecksum, true, true},  {"progress", damage::wrongVersion, true, true},
      {"economy", damage::missing, false, false},       {"economy", damage::empty, false, true},
      {"economy", damage::oneByteShort, false, true},   {"economy", damage::bytesFlipped, false, true, 2},
      {"economy", damage::wrongChecksum, true, false, 0},
  };
  const std::vector<fileKind> all = kinds();
  for (const expect& e : rows) {
    const fileKind& k = *std::find_if(all.begin(), all.end(), [&](const fileKind& f) { return f.label == std::string(e.kind); });
    SCOPED_TRACE(std::string(k.label) + ", " + name(e.d));
    for (const char* f : {k.file, stats::TMP_NAME, stats::START_NAME, "c/s.s"}) {
      ut_file::SC_deleteFile(f, ut_file::e_PATH_writable);
      ut_file::SC_deleteFile((std::string(f) + ".bad").c_str(), ut_file::e_PATH_writable);
    }
    // Two good saves, so that the last-good copy exists.
    k.save(11);
    k.save(42);
    ASSERT_EQ(k.load(), 42);
    std::vector<uint8_t> b = bytesOf(at(k.file));
    ASSERT_TRUE(applyDamage(e.d, k, b));
    if (e.d == damage::missing) ut_file::SC_deleteFile(k.file, ut_file::e_PATH_writable);
    else putBytes(at(k.file), b);

    LogCapture log;
    EXPECT_EQ(k.load(), e.restored ? 42 : k.defaultValue);
    // A line says what happened. A wrong economy digest is told once per run (the row of flipped
    // bytes told it, with the values out of their limits that follow).
    EXPECT_EQ(log.lines().size(), e.logLines) << (log.lines().empty() ? "" : log.lines().back());
    const std::string bad = std::string(k.file) + ".bad";
    EXPECT_EQ(exists(bad), e.keptAside);
    if (e.keptAside) EXPECT_EQ(bytesOf(at(bad)), b) << "the damaged bytes are kept as they were";
    // Saving and loading work again.
    k.save(77);
    EXPECT_EQ(k.load(), 77);
  }
}

// A valid file is used even when its last-good copy holds more; the copy follows it on the next save.
TEST_F(BadFiles, ASafetyCopyNewerThanTheFileIsNotTakenOverAValidFile) {
  stats s;
  s.readAllLevelsDataFromFile();
  s.getLevelDataFromCache(40)->stars = 1;
  ASSERT_TRUE(s.witeAllLevelsDataFromCache());
  const std::vector<uint8_t> older = bytesOf(at(stats::FILE_NAME));
  s.getLevelDataFromCache(40)->stars = 3;
  ASSERT_TRUE(s.witeAllLevelsDataFromCache());
  putBytes(at(stats::FILE_NAME), older);  // the copy now holds the newer state
  stats t;
  t.readAllLevelsDataFromFile();
  EXPECT_EQ(t.getLevelDataFromCache(40)->stars, 1);
  ASSERT_TRUE(t.witeAllLevelsDataFromCache());
  EXPECT_EQ(bytesOf(at(stats::TMP_NAME)), bytesOf(at(stats::FILE_NAME)));
  // Without a good main file and last-good copy, the start copy is the source.
  stats::makeSystemStartSafeCopy();
  putBytes(at(stats::FILE_NAME), {1, 2, 3});
  putBytes(at(stats::TMP_NAME), {4, 5});
  stats u;
  u.readAllLevelsDataFromFile();
  EXPECT_EQ(u.getLevelDataFromCache(40)->stars, 1);
  EXPECT_EQ(bytesOf(at(std::string(stats::FILE_NAME) + ".bad")), (std::vector<uint8_t>{1, 2, 3}));
}

// Children save the options, the progress and the economy in a loop and are killed at random
// moments: every file stays readable, holding the child's last save or one before, never less
// than what was saved before the child started.
TEST_F(BadFiles, SavesKilledAtRandomMomentsLeaveEveryFileReadable) {
  ut_sand::initialSystemCheck();
  auto saveAll = [](int i) {
    ut_optionsData o;
    o.sfxVolume = float(i % 1000) / 1000;
    o.writeToFile();
    stats s;
    s.readAllLevelsDataFromFile();
    s.getLevelDataFromCache(40)->wins = i;
    s.witeAllLevelsDataFromCache();
    ut_sand::userData_updateCrypted_energy(3, START_UTC + i);
  };
  int saved = 1, savedEconomy = 1;
  saveAll(saved);
  for (int round = 0; round < 12; ++round) {
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      for (int i = saved + 1;; ++i) saveAll(i);
    }
    usleep(20000 + 7919 * round % 40000);
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    SCOPED_TRACE("round " + std::to_string(round));
    LogCapture log;
    EXPECT_TRUE(stats::checkDataFile(stats::FILE_NAME) || stats::checkDataFile(stats::TMP_NAME));
    stats s;
    s.readAllLevelsDataFromFile();
    const int wins = s.getLevelDataFromCache(40)->wins;
    EXPECT_GE(wins, saved);
    ut_sand::ut_userData d;
    ASSERT_TRUE(ut_sand::userData_decrypt(d));
    EXPECT_EQ(d.energy, 3);
    // Each round saves the economy after the progress: it may be a save behind.
    EXPECT_GE(d.nextFreeEnergyUTC, START_UTC + savedEconomy);
    EXPECT_GE(wins, d.nextFreeEnergyUTC - START_UTC);
    const ut_optionsData o;
    EXPECT_FALSE(exists(std::string(ut_optionsData::FILE_NAME) + ".bad"));
    EXPECT_FALSE(exists(std::string(stats::FILE_NAME) + ".bad"));
    saved = wins;
    savedEconomy = int(d.nextFreeEnergyUTC - START_UTC);
  }
}

}  // namespace
}  // namespace qvt::test
