#pragma once
// The protected store of the player's economy in the folder "c/" of the writable folder: the
// user record "c/u.u" (diamonds, energy, time lock, counters), the check record "c/s.s" made at
// the first start, and one file per VIP card "c/iNNN.i". Records are scrambled so that they
// cannot simply be read or edited; every routine reads or writes the files at once and keeps no
// state of its own. ut_sand_ut holds the scrambling and digests.
#include <cstdint>
#include <string>

namespace qvt {

class ut_userPayState;

class ut_sand_ut {
 public:
  static constexpr int DIGEST_SZ = 16;
  // The same call scrambles and unscrambles: the user key pair, or the store key pair of the
  // check record and the card files.
  static void scrambleUser(uint8_t* data, int n);
  static void scrambleStore(uint8_t* data, int n);
  // The digest of a scrambled record: its first bytes.
  static void makeDigest(const uint8_t* scrambled, uint8_t* digest);
  static bool checkDisgestsEqual(const uint8_t* a, const uint8_t* b);
  // n bytes, each the low byte of one random number.
  static void fillRandBlock(uint8_t* out, int n);
  // The economy's random numbers (jitters, random bytes): the C library's 48-bit generator on a
  // state of its own, seeded once from the wall clock, so that the economy never shifts the
  // sequence that play draws from.
  static long rand48();
};

class ut_sand {
 public:
  static constexpr const char* FOLDER = "c/";
  static constexpr const char* USER_FILE = "c/u.u";
  static constexpr const char* CHECK_FILE = "c/s.s";
  static constexpr const char* CARD_PREFIX = "c/i";
  static constexpr const char* CARD_SUFFIX = ".i";
  static constexpr int USERDATA_SZ = 104;
  static constexpr int CHECKDATA_SZ = 60;
  static constexpr int ITEMDATA_SZ = 60;
  static constexpr int SIGNATURE_SZ = 32;
  // The end time of a never-ending card: a fixed instant, never compared as a deadline.
  static constexpr int64_t SC_CARD_NEVER_EXPIRES_UTC = 1434192935827;
  // A card ending sooner than this is deleted rather than applied.
  static constexpr int64_t CARD_MIN_REMAINING_MS = 1000;

  // The user record, in file order.
  struct ut_userData {
    uint8_t random[8] = {};
    int64_t createdUTC = 0;
    int32_t diamonds = 0;
    int32_t energy = 0;
    int64_t nextFreeEnergyUTC = 0;
    int64_t currentLevelOpensAtUTC = 0;  // 0: no time lock
    int64_t gemsForSharingAtUTC = 0;
    int32_t gemsForSharing = 0;
    int32_t reservedCounter = 0;
    int32_t cardRecordsMade = 0;
    int32_t freeDiamondsTotal = 0;
    int32_t bonusDiamondsTotal = 0;
    int32_t spentDiamondsTotal = 0;
    uint8_t signature[SIGNATURE_SZ] = {};
  };
  // A VIP card record, in file order.
  struct ut_itemData {
    uint8_t random[16] = {};
    int64_t createdUTC = 0;
    int32_t kind = 0;  // go_shopItem_base::e_shopItem 0 to 8
    int64_t activeFromUTC = 0;  // a timed card is paused before it
    int64_t endUTC = 0;
    uint8_t checkRandom[16] = {};  // the check record's random bytes when the card was made
  };
  // What the economy state takes from the user record.
  struct ut_out_userData {
    int32_t diamonds = 0;
    int32_t energy = 0;
    int64_t nextFreeEnergyUTC = 0;
    int64_t currentLevelOpensAtUTC = 0;
    int64_t gemsForSharingAtUTC = 0;
    int64_t gemsForSharing = 0;
  };

  // Makes the folder "c/".
  static void SC_init();
  static void SC_finish() {}
  // The wall clock, ms since 1970-01-01 UTC (the platform clock; virtual in tests and headless runs).
  static int64_t SC_getUTC();
  // later - earlier, held at the ends of int64: the stored times may hold any value.
  static int64_t SC_msBetween(int64_t later, int64_t earlier);

  // Once per start: a missing or out-of-limits user record becomes the new player's, and the
  // check record is made on the first start. 1 when the check file existed, 0 when made now.
  static int initialSystemCheck();
  // The user record's values with the free energy missed while away caught up (not stored).
  static void getUserData(ut_out_userData& out);
  // Read-modify-writes of the user record.
  static void userData_updateCrypted_energy(int energy, int64_t nextFreeEnergyUTC);
  static void userData_updateCrypted_currentLevelOpensAtUTC(int64_t at);
  static void userData_updateCrypted_consumeDiamonds(ut_out_userData& out, int n);
  static void userData_updateCrypted_addFreeDiamonds(ut_out_userData& out, int n);

  // False for a missing or short file (a short one is set aside with one log line).
  static bool userData_decrypt(ut_userData& d);
  static bool userData_cryptoStore(const ut_userData& d);
  static ut_userData userData_makeDefault();

  // Applies every stored card record to the economy, deleting those that have run out.
  static void itemData_processAll(ut_userPayState& s);
  static void itemData_process(const ut_itemData& r, ut_userPayState& s);
  // Reads one card file by its full path; false when it is missing or short.
  static bool itemData_decrypt(ut_itemData& d, const char* fullPath);

  // The plain record bytes (lowest byte first) and back.
  static void SC_packUser(const ut_userData& d, uint8_t* out);
  static ut_userData SC_unpackUser(const uint8_t* in);
  static void SC_packItem(const ut_itemData& d, uint8_t* out);
  static ut_itemData SC_unpackItem(const uint8_t* in);
  // Whether a file name of the folder names a card record.
  static bool SC_isCardFileName(const std::string& name);

 private:
  static ut_userData readUserOrDefault();
  static void serverCheck_server_request();
};

}  // namespace qvt
