// The achievement records and "user/arch.dat": the catalogue's facts, the file's layout, the
// round trip, the order of the safety copies, damaged files, and the progress operations.
#include <functional>

#include "framework/ut_archievementsData.h"
#include "framework/ut_fileKeys.h"
#include "levels/ga_levels.h"
#include "playerfiles/playerfiles_support.h"
#include "support/log_capture.h"

namespace qvt::test {
namespace {

using C = ut_archivCatalog;
using A = ut_archievementsData;
using R = ut_archivData;

TEST(AchievementCatalogue, RowsOfTheTable) {
  struct row {
    int ea;
    const char* name;
    int type, target, reward, orderPos, icon, showType, listCount, firstNumber;
    e_gt title;
  };
  // Star lists have target 0 and are measured by listCount instead. Ids 15 to 29 are the two-star
  // lists and 30 to 44 the three-star lists of the same masks; their positions interleave, as in
  // 15, 16, 17 for ids 15, 30, 16. The last two rows pin that an id past either end gives the
  // undefined entry.
  const row rows[] = {
      {0, "ea_15inarow", C::TYPE_ONESHOT, 1, 1, 6, 60, 0, 0, 0, gta_15INAROW},
      {2, "ea_40inarow", C::TYPE_ONESHOT, 1, 1, 8, 62, 1, 0, 0, gta_50INAROW},
      {5, "ea_switches_c", C::TYPE_COUNTER, 200000, 1, 5, 71, 1, 0, 0, gta_100000SWITCHES},
      {6, "ea_matches_a", C::TYPE_COUNTER, 500, 1, 0, 72, 0, 0, 0, gta_1000MATCHES},
      {11, "ea_5bsamecolour", C::TYPE_COUNTER, 25, 1, 11, 64, 1, 0, 0, gta_5BSAMECOLOUR},
      {14, "ea_2bombball", C::TYPE_COUNTER, 5, 1, 14, 66, 1, 0, 0, gta_2BOMBBALL},
      {15, "ea_2stars_01", C::TYPE_2STARS_LIST, 0, 1, 15, 0, 0, 10, 1, gta_2STARS_01},
      {16, "ea_2stars_02", C::TYPE_2STARS_LIST, 0, 1, 17, 2, 0, 10, 11, gta_2STARS_02},
      {17, "ea_2stars_03", C::TYPE_2STARS_LIST, 0, 1, 19, 4, 0, 15, 21, gta_2STARS_03},
      {29, "ea_2stars_15", C::TYPE_2STARS_LIST, 0, 1, 43, 28, 0, 15, 201, gta_2STARS_15},
      {30, "ea_3stars_01", C::TYPE_3STARS_LIST, 0, 2, 16, 1, 1, 10, 1, gta_3STARS_01},
      {44, "ea_3stars_15", C::TYPE_3STARS_LIST, 0, 2, 44, 29, 1, 15, 201, gta_3STARS_15},
      {45, "ea_UNDEFINED", C::TYPE_ONESHOT, 1, 0, -1, 0, 0, 0, 0, gt_UNDEFINED},
      {-1, "ea_UNDEFINED", C::TYPE_ONESHOT, 1, 0, -1, 0, 0, 0, 0, gt_UNDEFINED},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.ea);
    EXPECT_STREQ(C::SC_getName(r.ea), r.name);
    const R info = R::SC_getArchTypeAndInfo(r.ea);
    EXPECT_EQ(info.type, r.type);
    EXPECT_EQ(info.target, r.target);
    EXPECT_EQ(info.listCount, r.listCount);
    EXPECT_EQ(info.listFirstNumber, r.firstNumber);
    EXPECT_EQ(C::SC_getNumPriceDiamonds(r.ea), r.reward);
    EXPECT_EQ(C::SC_getArchivOrderPos(r.ea), r.orderPos);
    EXPECT_EQ(C::SC_getIconCell(r.ea), r.icon);
    EXPECT_EQ(C::SC_getShowType(r.ea), r.showType);
    EXPECT_EQ(C::SC_getTitleKey(r.ea), r.title);
  }
  // The title key of id 2 is only a name: its description asks for 40.
  EXPECT_EQ(C::SC_getDescriptionNumber(2), 40);
}

TEST(AchievementCatalogue, ListOrderIsAPermutationAndTheListsFollowTheMasks) {
  // Going from position to id and back must return the same position, so no two positions can
  // share an id. An undefined id would fail here too, as its position is -1.
  for (int p = 0; p < C::NUM; ++p) EXPECT_EQ(C::SC_getArchivOrderPos(C::SC_getOrderedId(p)), p);
  EXPECT_EQ(C::SC_getOrderedId(45), 45);
  EXPECT_EQ(C::SC_getOrderedId(-1), 45);
  // The list shapes are built in; they must agree with the level catalogue.
  for (int k = 0; k < C::NUM_MASKS; ++k) {
    // A mask's two-star and three-star lists cover the same levels, so both are held against the
    // same catalogue numbers.
    for (int ea : {C::FIRST_2STARS + k, C::FIRST_3STARS + k}) {
      EXPECT_EQ(C::SC_getListCount(ea), ga_levels::SC_getMaskNumLevels(k)) << ea;
      EXPECT_EQ(C::SC_getListFirstNumber(ea), ga_levels::SC_getLevelMapDisplayNumber(ga_levels::SC_getMaskFirstLevel(k)))
          << ea;
    }
  }
}

TEST(AchievementRecord, PercentDone) {
  struct row {
    int type, target, current, listCount, flags, pct;
  };
  // The ends of the range are kept honest: 1 of 2000 is 0.05% but shows 1, and 1999 of 2000 is
  // 99.95% but shows 99, so 0 means untouched and 100 means done. Lists divide by their length, 3
  // of 15 giving 20, and an unfilled record stays at 0 whatever its count.
  const row rows[] = {{C::TYPE_COUNTER, 2000, 0, 0, 0, 0},    {C::TYPE_COUNTER, 2000, 1, 0, 0, 1},
                      {C::TYPE_COUNTER, 2000, 1999, 0, 0, 99}, {C::TYPE_COUNTER, 2000, 2000, 0, 0, 100},
                      {C::TYPE_COUNTER, 25, 5, 0, 0, 20},      {C::TYPE_2STARS_LIST, 0, 3, 15, 3, 20},
                      {C::TYPE_3STARS_LIST, 0, 10, 10, 10, 100}, {C::TYPE_UNFILLED, 10, 5, 0, 0, 0}};
  for (const row& r : rows) {
    R d(C::e_type(r.type), r.listCount, 1);
    d.target = r.target;
    d.current = r.current;
    // As many flags as the row's count, so that flags and count agree as they do in a list filled
    // by play.
    for (int i = 0; i < r.flags; ++i) d.listFlags[i] = true;
    EXPECT_EQ(d.getPercentDone(), r.pct) << r.type << " " << r.current;
  }
}

class AchievementsFile : public PlayerFilesTest {
 protected:
  std::vector<uint8_t> file(const char* name) { return bytesOf(at(name)); }
  // An int32 of a file's unscrambled image.
  int32_t plainIntAt(const char* name, int offset) {
    // The file is unscrambled in a copy in memory, so the bytes on disk stay as they were for
    // later comparisons.
    ut_file f;
    f.openCopyInMemory(name, ut_file_mode_readBinary, ut_file::e_PATH_writable);
    f.criptDecryptFileInMemory(ut_fileKeys::ACHIEVEMENTS, ut_fileKeys::ACHIEVEMENTS_LEN);
    f.seekAdvance(offset);
    const int32_t v = f.readInt();
    f.close();
    return v;
  }
};

TEST_F(AchievementsFile, AFreshStartHasEveryRecordInProgressAndTheFirstSaveMakesTheFiles) {
  LogCapture log;
  A a;
  EXPECT_TRUE(log.lines().empty()) << "a first start has nothing to tell";
  // Constructing the records also registers them as the global ones.
  EXPECT_EQ(G_archData, &a);
  EXPECT_FALSE(exists(A::FILE_NAME));
  for (int ea = 0; ea < C::NUM; ++ea) {
    const R& r = *a.getArchivData(ea);
    EXPECT_EQ(r.id, ea);
    EXPECT_EQ(r.state, R::STATE_INPROGRESS);
    EXPECT_EQ(r.current, 0);
    EXPECT_EQ(r.target, C::SC_getTarget(ea));
  }
  ASSERT_TRUE(a.saveToFile());
  EXPECT_EQ(file(A::FILE_NAME).size(), size_t(A::FILE_SIZE));
  EXPECT_EQ(file(A::TMP_NAME), file(A::FILE_NAME));
  EXPECT_FALSE(exists(A::START_NAME));
  // The layout: version, then records of 12 bytes plus one byte per list flag, checksum last.
  EXPECT_EQ(plainIntAt(A::FILE_NAME, 0), 1000);
  EXPECT_EQ(plainIntAt(A::FILE_NAME, 4), 0);
  // Each record starts with its id. Ids 0 to 14 have no list flags, so id 15 starts at 4 + 15 * 12
  // = 184.
  EXPECT_EQ(plainIntAt(A::FILE_NAME, 184), 15);
  // The fifteen two-star lists take 15 * 12 bytes plus 215 flags, 395 in all, and 184 + 395 = 579
  // is where id 30 starts. The three-star lists take another 395, which puts the checksum at 974.
  EXPECT_EQ(plainIntAt(A::FILE_NAME, 579), 30);
  EXPECT_EQ(plainIntAt(A::FILE_NAME, 974), A::SC_computeFileChecksum(A::FILE_NAME));
  // Joins the first two raw bytes, low byte first; an unscrambled file would give the version
  // here.
  EXPECT_NE(file(A::FILE_NAME)[0] | file(A::FILE_NAME)[1] << 8, 1000) << "scrambled";
}

TEST_F(AchievementsFile, EveryStoredFieldRoundTrips) {
  {
    A a;
    a.getArchivData(3)->current = 1234;
    a.getArchivData(0)->state = R::STATE_CLAIMED;
    a.getArchivData(0)->current = 1;
    R& list = *a.getArchivData(44);
    // The first and last flags of a fifteen-level list, so a record read too short or shifted by a
    // byte shows up.
    list.listFlags[0] = list.listFlags[14] = true;
    list.current = 2;
    a.getArchivData(30)->state = R::STATE_READY;
    ASSERT_TRUE(a.saveToFile());
  }
  // The first object is gone by now, so these values can only come from the file.
  A b;
  EXPECT_EQ(b.getArchivData(3)->current, 1234);
  EXPECT_EQ(b.getArchivData(0)->state, R::STATE_CLAIMED);
  const R& list = *b.getArchivData(44);
  EXPECT_TRUE(list.listFlags[0] && list.listFlags[14]);
  EXPECT_FALSE(list.listFlags[1]);
  EXPECT_EQ(list.current, 2);
  EXPECT_EQ(list.listCount, 15);
  // Claimed and ready are counted apart: id 0 is the claimed one, id 30 the ready one.
  EXPECT_EQ(b.getNumOpened(), 1);
  EXPECT_EQ(b.getNumReadyToOpen(), 1);
}

TEST_F(AchievementsFile, TheLastGoodFileIsKeptBeforeEachSaveAndTheStartCopyOnce) {
  A a;
  a.getArchivData(7)->current = 1;
  ASSERT_TRUE(a.saveToFile());
  A::SC_makeSystemStartSafeCopy();
  EXPECT_EQ(file(A::START_NAME), file(A::FILE_NAME));
  const std::vector<uint8_t> first = file(A::FILE_NAME);
  a.getArchivData(7)->current = 2;
  // From here the start copy holds count 1 and the other copy count 2, so the count read back
  // tells which one a restore used.
  ASSERT_TRUE(a.saveToFile());
  EXPECT_EQ(file(A::TMP_NAME), file(A::FILE_NAME));
  EXPECT_EQ(file(A::START_NAME), first);
  // The last-good copy is taken before the start copy.
  putBytes(at(A::FILE_NAME), {1, 2, 3});
  A b;
  EXPECT_EQ(b.getArchivData(7)->current, 2);
  putBytes(at(A::FILE_NAME), {1, 2, 3});
  putBytes(at(A::TMP_NAME), {4});
  // With the main file and the last-good copy both damaged, only the start copy with count 1 is
  // left.
  A c;
  EXPECT_EQ(c.getArchivData(7)->current, 1);
}

// What a damaged file leads to on the next start, with the safety copies in three states.
TEST_F(AchievementsFile, DamagedFilesAreRestoredFromTheNewestValidCopyOrStartOver) {
  enum class damage { missing, empty, oneByteShort, oneByteLonger, bytesFlipped, wrongChecksum, wrongVersion, absurdState,
                      countPastTarget };
  enum class copies { both, startOnly, none };
  const std::function<void(std::vector<uint8_t>&)> noChange = [](std::vector<uint8_t>&) {};
  struct row {
    damage d;
    copies c;
    int expected;  // the count of id 6 read back
  };
  // The expected count names the source: 42 is in the last-good copy, 11 in the start copy, and 0
  // means that no copy was left and the records started over.
  const row rows[] = {
      {damage::missing, copies::both, 42},      {damage::empty, copies::both, 42},
      {damage::oneByteShort, copies::both, 42}, {damage::oneByteLonger, copies::both, 42},
      {damage::bytesFlipped, copies::both, 42}, {damage::wrongChecksum, copies::both, 42},
      {damage::wrongVersion, copies::both, 42}, {damage::absurdState, copies::both, 42},
      {damage::countPastTarget, copies::both, 42}, {damage::wrongChecksum, copies::startOnly, 11},
      {damage::missing, copies::startOnly, 11}, {damage::wrongChecksum, copies::none, 0},
  };
  for (const row& r : rows) {
    // The trace number is the damage's place times ten plus that of the copies: 51 is a wrong
    // checksum with only the start copy left.
    SCOPED_TRACE(int(r.d) * 10 + int(r.c));
    // The rows share one player directory, so files of the row before would otherwise serve as
    // copies or as the kept damaged file.
    for (const char* f : {A::FILE_NAME, A::TMP_NAME, A::START_NAME, "user/arch.dat.bad"})
      ut_file::SC_deleteFile(f, ut_file::e_PATH_writable);
    {
      A a;
      a.getArchivData(6)->current = 11;
      ASSERT_TRUE(a.saveToFile());
      A::SC_makeSystemStartSafeCopy();
      a.getArchivData(6)->current = 42;
      ASSERT_TRUE(a.saveToFile());
      // Values no play makes, written with a matching checksum.
      if (r.d == damage::absurdState) a.getArchivData(6)->state = 7;
      // One past the target of 500 for id 6, the smallest count that is out of range.
      if (r.d == damage::countPastTarget) a.getArchivData(6)->current = 501;
      if (r.d == damage::absurdState || r.d == damage::countPastTarget) {
        // Holds count 42. The save below puts the absurd value into the main file only, so the
        // next start has a good copy to go back to.
        const std::vector<uint8_t> good = file(A::TMP_NAME);
        ASSERT_TRUE(a.saveToFile());
        EXPECT_EQ(file(A::TMP_NAME), good) << "a file of absurd values is never taken as the last good one";
      }
    }
    std::vector<uint8_t> b = file(A::FILE_NAME);
    switch (r.d) {
      case damage::empty: b.clear(); break;
      case damage::oneByteShort: b.pop_back(); break;
      case damage::oneByteLonger: b.push_back(0); break;
      case damage::bytesFlipped:
        // Changes eleven bytes, 8 to 38 in steps of three, all within the first three records.
        for (size_t i = 8; i < 40; i += 3) b[i] ^= 0xa5;
        break;
      // The checksum is the last four bytes, so this touches it alone and leaves the records
      // whole.
      case damage::wrongChecksum: b[b.size() - 2] ^= 0x10; break;
      case damage::wrongVersion: b[0] ^= 0x01; break;
      default: break;
    }
    // Copies are removed only after the saves above, which would have written them again.
    if (r.c != copies::both) ut_file::SC_deleteFile(A::TMP_NAME, ut_file::e_PATH_writable);
    if (r.c == copies::none) ut_file::SC_deleteFile(A::START_NAME, ut_file::e_PATH_writable);
    if (r.d == damage::missing) ut_file::SC_deleteFile(A::FILE_NAME, ut_file::e_PATH_writable);
    else putBytes(at(A::FILE_NAME), b);

    // Capturing starts after the damage is done, so the single line expected below comes from the
    // next start alone.
    LogCapture log;
    A next;
    EXPECT_EQ(next.getArchivData(6)->current, r.expected);
    EXPECT_EQ(next.getArchivData(6)->state, R::STATE_INPROGRESS);
    EXPECT_EQ(log.lines().size(), 1u);
    // Even an empty file is set aside; only a missing one leaves nothing to keep.
    EXPECT_EQ(exists("user/arch.dat.bad"), r.d != damage::missing);
    if (r.d != damage::missing) {
      EXPECT_EQ(file("user/arch.dat.bad"), b) << "the damaged bytes are kept";
    }
    // Saving works again, and so does the next start.
    next.getArchivData(6)->current = 77;
    ASSERT_TRUE(next.saveToFile());
    // A temporary object reads the file afresh, so this checks what was stored and not what next
    // holds.
    EXPECT_EQ(A().getArchivData(6)->current, 77);
  }
}

class AchievementProgress : public PlayerFilesTest {
 protected:
  // Members are constructed after the base class, so the records are read once the base fixture's
  // constructor has run.
  A a;
};

TEST_F(AchievementProgress, StepsStopAtTheTargetAndTheAchievementBecomesReadyOnce) {
  a.multiStepArchievement(12, 3);
  EXPECT_EQ(a.getArchivData(12)->current, 3);
  EXPECT_FALSE(exists(A::FILE_NAME)) << "progress alone is not saved";
  // 3 + 1000 is cut to the target of 5, and reaching it changes the state.
  a.multiStepArchievement(12, 1000);
  EXPECT_EQ(a.getArchivData(12)->current, 5);
  EXPECT_EQ(a.getArchivData(12)->state, R::STATE_READY);
  ASSERT_TRUE(exists(A::FILE_NAME)) << "ready is saved at once";
  EXPECT_EQ(A().getArchivData(12)->state, R::STATE_READY);
  // A step on an achievement that is already ready must neither raise its count nor bring it back
  // into progress.
  a.stepArchievement(12);
  a.multiStepArchievement(5, 2147483647);  // a huge step cannot wrap past the target
  EXPECT_EQ(a.getArchivData(5)->current, 200000);
  EXPECT_EQ(a.getArchivData(12)->current, 5);
  EXPECT_EQ(a.getNumReadyToOpen(), 2);
  a.openArchievemnt(12);
  EXPECT_EQ(a.getArchivData(12)->state, R::STATE_CLAIMED);
  a.stepArchievement(12);
  EXPECT_EQ(a.getArchivData(12)->state, R::STATE_CLAIMED);
  // Read from the file by a new object, so claiming has to save by itself.
  EXPECT_EQ(A().getNumOpened(), 1);
}

TEST_F(AchievementProgress, ARunIsCountedOnceForEachThreshold) {
  // Every length is reported in turn, as a growing run does. At 16 only id 0 has been reached, and
  // id 1 has no partial count; by 40 ids 1 and 2 are ready as well.
  for (int n = 1; n <= 16; ++n) a.setGoodInARowCharms(n);
  EXPECT_EQ(a.getArchivData(0)->state, R::STATE_READY);
  EXPECT_EQ(a.getArchivData(1)->current, 0);
  for (int n = 17; n <= 40; ++n) a.setGoodInARowCharms(n);
  EXPECT_EQ(a.getArchivData(1)->state, R::STATE_READY);
  EXPECT_EQ(a.getArchivData(2)->state, R::STATE_READY);
}

TEST_F(AchievementProgress, StarListsSetTheirLevelsFlagsAndBecomeReadyWhenFull) {
  // Mask 0's levels are display numbers 1 to 10, mask 1's 11 to 20.
  for (int n = 1; n <= 9; ++n) a.setLevel2Stars(n);
  EXPECT_EQ(a.getArchivData(15)->current, 9);
  EXPECT_EQ(a.getArchivData(15)->state, R::STATE_INPROGRESS);
  a.setLevel2Stars(9);  // again: nothing new
  EXPECT_EQ(a.getArchivData(15)->current, 9);
  a.setLevel2Stars(10);
  EXPECT_EQ(a.getArchivData(15)->state, R::STATE_READY);
  EXPECT_EQ(a.getArchivData(15)->current, 10);
  // A level on a list already ready: its flag is set, the count stays.
  R& ready = *a.getArchivData(16);
  // Forced to ready with an empty list, so that a count wrongly raised afterwards would be seen.
  ready.state = R::STATE_READY;
  a.setLevel3Stars(12);
  a.setLevel2Stars(12);
  // Level 12 is the second of mask 1's list, which starts at 11, so its flag is at 12 - 11 = 1 in
  // ids 16 and 31.
  EXPECT_TRUE(a.getArchivData(31)->listFlags[1]);
  EXPECT_EQ(a.getArchivData(31)->current, 1);
  EXPECT_TRUE(ready.listFlags[1]);
  EXPECT_EQ(ready.current, 0);
  // Numbers of no list change nothing.
  std::vector<int> before;
  // Count and state are folded into one number per record, so a single comparison covers both.
  for (int ea = 0; ea < C::NUM; ++ea) before.push_back(a.getArchivData(ea)->current + 100 * a.getArchivData(ea)->state);
  // The last list starts at 201 and has 15 levels, so 215 is the highest number on a list and 216
  // the first beyond it.
  for (int n : {0, -3, 216, 100000}) {
    a.setLevel2Stars(n);
    a.setLevel3Stars(n);
  }
  for (int ea = 0; ea < C::NUM; ++ea)
    EXPECT_EQ(a.getArchivData(ea)->current + 100 * a.getArchivData(ea)->state, before[ea]) << ea;
}

}  // namespace
}  // namespace qvt::test
