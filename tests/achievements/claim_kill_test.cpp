// A claim killed at any moment: before each one of the file replacements it makes (and once not
// at all), a child claims a ready achievement and is killed there. The next start finds either its
// diamonds paid or the achievement still ready to claim, never claimed without its diamonds.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "framework/ut_archievementsData.h"
#include "framework/ut_archivCatalog.h"
#include "levels/ut_userPayState.h"
#include "playerfiles/economy_support.h"
#include "screens/sc_archiv.h"
#include "support/log_capture.h"

namespace qvt::test {
namespace {

namespace fs = std::filesystem;
using R = ut_archivData;

int replacementsLeft = 0;
void killAtTheLastReplacement(const char*) {
  if (--replacementsLeft == 0) raise(SIGKILL);
}

class ClaimUnderKills : public PlayerFilesTest {
 protected:
  // The player's files as they are now, and back to them.
  void keep() { fs::copy(dir.path(), kept.path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing); }
  void restore() {
    for (const char* sub : {"user", "c"}) {
      fs::remove_all(at(sub));
      fs::copy(kept.path() + sub, at(sub), fs::copy_options::recursive);
    }
  }
  TempDir kept;
};

TEST_F(ClaimUnderKills, AKilledClaimLeavesTheDiamondsPaidOrTheAchievementReady) {
  constexpr int EA = 12;
  LogCapture quiet;
  ut_sand::initialSystemCheck();
  {
    ut_archievementsData a;
    a.multiStepArchievement(EA, 5);
    ASSERT_EQ(a.getArchivData(EA)->state, R::STATE_READY);
  }
  const int before = ut_userPayState().diamonds;
  const int price = ut_archivCatalog::SC_getNumPriceDiamonds(EA);
  ASSERT_GT(price, 0);
  keep();
  bool finished = false;
  int kills = 0;
  for (int killAt = 1; !finished && killAt < 40; ++killAt) {
    SCOPED_TRACE("killed before replacement " + std::to_string(killAt));
    restore();
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      replacementsLeft = killAt;
      eng::ReplacingFile::beforeReplace = killAtTheLastReplacement;
      ut_archievementsData a;
      ut_userPayState pay;
      sc_archiv::SC_claimReward(a, &pay, EA);
      _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    finished = WIFEXITED(status);
    kills += WIFSIGNALED(status);
    // As the next start reads them.
    ut_archievementsData::SC_makeSystemStartSafeCopy();
    ut_archievementsData a;
    const int diamonds = ut_userPayState().diamonds;
    const int state = a.getArchivData(EA)->state;
    EXPECT_TRUE(state == R::STATE_READY || diamonds == before + price)
        << "claimed with " << diamonds << " diamonds, " << before << " before it";
    EXPECT_TRUE(diamonds == before || diamonds == before + price) << diamonds;
    if (finished) {
      EXPECT_EQ(state, R::STATE_CLAIMED);
      EXPECT_EQ(diamonds, before + price);
    }
  }
  EXPECT_TRUE(finished);
  EXPECT_GE(kills, 3);  // the claim and its diamonds take several writes
}

}  // namespace
}  // namespace qvt::test
