// The economy store: the first start, the start-up limits, the scrambling, and the card records
// applied or dropped.
#include "economy_support.h"
#include "framework/ut_fileKeys.h"
#include "levels/ut_userPayState.h"
#include "support/game_fixture.h"

namespace qvt::test {
namespace {

class Store : public PlayerFilesTest {};

TEST_F(Store, TheFirstStartMakesTheUserAndCheckFiles) {
  // 0 means that the files were made, 1 that they were found.
  EXPECT_EQ(ut_sand::initialSystemCheck(), 0);
  EXPECT_EQ(bytesOf(at(ut_sand::USER_FILE)).size(), 120u);
  EXPECT_EQ(bytesOf(at(ut_sand::CHECK_FILE)).size(), 76u);
  const ut_sand::ut_userData d = storedUser();
  EXPECT_EQ(d.diamonds, 30);
  EXPECT_EQ(d.energy, 5);
  EXPECT_EQ(d.freeDiamondsTotal, 30);
  EXPECT_EQ(d.gemsForSharing, 5);
  // The match is exact because the virtual clock stays where SetUp put it.
  EXPECT_EQ(d.createdUTC, START_UTC);
  EXPECT_EQ(std::memcmp(d.signature, ut_fileKeys::ECONOMY_SIGNATURE, ut_sand::SIGNATURE_SZ), 0);
  // The next start finds both.
  EXPECT_EQ(ut_sand::initialSystemCheck(), 1);
  EXPECT_EQ(storedUser().diamonds, 30);
}

TEST_F(Store, ARecordOutOfItsLimitsIsSetAsideAndTheNewPlayersWritten) {
  struct row {
    int diamonds, energy, gems, reserved, freeTotal;
    bool kept;
  };
  // The rows sit on both sides of each upper limit: 10000 diamonds, 6 energy, 20 gems, 300
  // reserved and 500 free in total are kept, one more is refused. Negative diamonds or energy are
  // refused too. Each refused row breaks a single limit, so a failure points to the check that
  // caused it.
  const row rows[] = {
      {10000, 5, 5, 0, 30, true},   {10001, 5, 5, 0, 30, false}, {-1, 5, 5, 0, 30, false},
      {30, 6, 5, 0, 30, true},      {30, 7, 5, 0, 30, false},    {30, -1, 5, 0, 30, false},
      {30, 5, 20, 300, 500, true},  {30, 5, 21, 0, 30, false},   {30, 5, 5, 301, 30, false},
      {30, 5, 5, 0, 501, false},
  };
  for (const row& r : rows) {
    // Starting from the default record leaves the fields not set here valid, so they cannot be the
    // cause of a refusal.
    ut_sand::ut_userData d = ut_sand::userData_makeDefault();
    d.diamonds = r.diamonds;
    d.energy = r.energy;
    d.gemsForSharing = r.gems;
    d.reservedCounter = r.reserved;
    d.freeDiamondsTotal = r.freeTotal;
    storeUser(d);
    // A .bad file left by an earlier row would make a kept row look refused, as with 6 energy
    // straight after the two refused diamond counts.
    ut_file::SC_deleteFile("c/u.u.bad", ut_file::e_PATH_writable);
    ut_sand::initialSystemCheck();
    const ut_sand::ut_userData after = storedUser();
    EXPECT_EQ(after.diamonds, r.kept ? r.diamonds : 30) << r.diamonds << " " << r.energy;
    EXPECT_EQ(after.energy, r.kept ? r.energy : 5) << r.diamonds << " " << r.energy;
    // In rows such as 21 gems, diamonds and energy equal the new player's values either way; only
    // the .bad file tells the two outcomes apart.
    EXPECT_EQ(exists("c/u.u.bad"), !r.kept) << r.diamonds << " " << r.energy;
  }
}

TEST_F(Store, ScramblingTwiceGivesTheBytesBackAndZerosShowTheKeys) {
  std::vector<uint8_t> b(ut_sand::USERDATA_SZ);
  // 37 is odd, so the pattern repeats only after 256 bytes; values past 255 wrap, as at i = 7,
  // where 264 becomes 8.
  for (size_t i = 0; i < b.size(); ++i) b[i] = uint8_t(i * 37 + 5);
  const std::vector<uint8_t> plain = b;
  ut_sand_ut::scrambleUser(b.data(), int(b.size()));
  // Without this check a scramble that changed nothing would pass the round trip.
  EXPECT_NE(b, plain);
  ut_sand_ut::scrambleUser(b.data(), int(b.size()));
  EXPECT_EQ(b, plain);
  std::vector<uint8_t> zeros(ut_sand::USERDATA_SZ, 0);
  // XOR with zero leaves the key bytes themselves, so the output shows how the two keys combine.
  // Each wraps at its own length: byte 100 takes index 100 of the first and index 11 of the
  // second.
  ut_sand_ut::scrambleUser(zeros.data(), int(zeros.size()));
  for (size_t i = 0; i < zeros.size(); ++i)
    EXPECT_EQ(zeros[i], uint8_t(ut_fileKeys::ECONOMY_USER_FIRST[i % 239] ^ ut_fileKeys::ECONOMY_USER_SECOND[i % 89]))
        << i;
  // The two pairs differ.
  std::vector<uint8_t> s(ut_sand::USERDATA_SZ, 0);
  ut_sand_ut::scrambleStore(s.data(), int(s.size()));
  EXPECT_NE(s, zeros);
}

TEST_F(Store, ADigestThatDiffersIsLoggedOnceAndTheRecordIsUsedAsRead) {
  ut_sand::initialSystemCheck();
  std::vector<uint8_t> b = bytesOf(at(ut_sand::USER_FILE));
  // XOR with a nonzero value is sure to change the byte, whatever the digest was.
  b[110] ^= 0x5a;  // inside the digest
  putBytes(at(ut_sand::USER_FILE), b);
  LogCapture log;
  ut_sand::ut_userData d;
  ASSERT_TRUE(ut_sand::userData_decrypt(d));
  // The second read is there to catch a message logged on every read; both must succeed in spite
  // of the digest.
  ASSERT_TRUE(ut_sand::userData_decrypt(d));
  EXPECT_EQ(d.diamonds, 30);
  int lines = 0;
  for (const std::string& l : log.lines()) lines += l.find("digest") != std::string::npos;
  EXPECT_LE(lines, 1);  // once per run: an earlier test of this program may have used it up
}

// Cards by their end: run out (or nearly) they are deleted, otherwise applied and kept.
TEST_F(Store, CardRecordsAreAppliedOrDeletedByTheirEnd) {
  ut_sand::initialSystemCheck();
  const int64_t now = START_UTC;
  storeCard(dir.path(), "c/i001.i", 4, 0, now + 500);       // half a second left: deleted
  storeCard(dir.path(), "c/i002.i", 3, 0, now + 2000);      // two seconds: applied
  storeCard(dir.path(), "c/i003.i", 2, 0, ut_sand::SC_CARD_NEVER_EXPIRES_UTC);
  storeCard(dir.path(), "c/j004.i", 8, 0, ut_sand::SC_CARD_NEVER_EXPIRES_UTC);  // not a card name
  storeCard(dir.path(), "c/i005.i.bad", 8, 0, ut_sand::SC_CARD_NEVER_EXPIRES_UTC);
  putBytes(at("c/i006.i"), std::vector<uint8_t>(59, 1));  // too short: set aside
  // The constructor goes through the card files, so all of them have to be in place before this
  // line.
  ut_userPayState s;
  EXPECT_FALSE(exists("c/i001.i"));
  EXPECT_TRUE(exists("c/i002.i"));
  EXPECT_TRUE(exists("c/i003.i"));
  EXPECT_FALSE(exists("c/i006.i"));
  // A record that cannot be read is renamed and its bytes kept, while one that has run out is
  // deleted.
  EXPECT_TRUE(exists("c/i006.i.bad"));
  EXPECT_EQ(s.vipCardKind[ut_userPayState::CARD_LUCK], 3);
  // Exactly the 2000 ms given above, as the clock has not moved since.
  EXPECT_EQ(s.get_vip_luck_remainingMs(), 2000);
  EXPECT_EQ(s.vipCardKind[ut_userPayState::CARD_ENERGY], 2);
  EXPECT_EQ(s.vipCardKind[ut_userPayState::CARD_MASTER], ut_userPayState::NO_CARD);
  EXPECT_EQ(s.get_vip_infinityType(), 0);
  // The check takes the bare name without "c/", as a folder listing gives it, and so must also
  // refuse "." and "..".
  EXPECT_TRUE(ut_sand::SC_isCardFileName("i999.i"));
  for (const char* n : {"u.u", "s.s", ".", "..", "i001.i.bad", "i001.i.part", ""})
    EXPECT_FALSE(ut_sand::SC_isCardFileName(n)) << n;
}

TEST_F(Store, TwoTimedRecordsOfOneClassAddUp) {
  ut_sand::initialSystemCheck();
  storeCard(dir.path(), "c/i001.i", 0, 0, START_UTC + 10 * MINUTE);
  storeCard(dir.path(), "c/i002.i", 1, 0, START_UTC + 20 * MINUTE);
  // This record and the next have time left, so it is their kind, not their end, that keeps them
  // out.
  storeCard(dir.path(), "c/i003.i", 42, 0, START_UTC + 20 * MINUTE);  // no such card: ignored
  storeCard(dir.path(), "c/i004.i", -3, 0, START_UTC + 20 * MINUTE);
  ut_userPayState s;
  // Kinds 0 and 1 both count as energy. The times left are added, 10 + 20 minutes, rather than the
  // later end being taken, which would give 20.
  EXPECT_EQ(s.get_vip_energy_remainingMs(), 30 * MINUTE);
  EXPECT_EQ(s.vipCardKind[ut_userPayState::CARD_LUCK], ut_userPayState::NO_CARD);
  EXPECT_EQ(s.vipCardKind[ut_userPayState::CARD_MASTER], ut_userPayState::NO_CARD);
}

}  // namespace
}  // namespace qvt::test
