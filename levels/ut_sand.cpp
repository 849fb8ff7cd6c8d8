/*
 * Keeps the player's economy in small scrambled files of fixed layout. A record is packed field by
 * field, scrambled and written; reading runs the same steps backwards. Each update of the user
 * record reads the file, changes a few fields and stores the whole record again, so nothing is
 * cached between calls. SC_init has to make the folder first, then initialSystemCheck puts a
 * usable user record in place before the game asks for values. Card files are read separately, and
 * itemData_processAll turns them into the card state of ut_userPayState.
 */
#include "levels/ut_sand.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "framework/ha_strings.h"
#include "framework/ma_math.h"
#include "framework/ut_file.h"
#include "framework/ut_fileEndian.h"
#include "framework/ut_fileKeys.h"
#include "levels/ut_userPayState.h"
#include "platform/clock.h"
#include "platform/log.h"

namespace qvt {

namespace keys = ut_fileKeys;

namespace {

constexpr ut_file::e_PATH W = ut_file::e_PATH_writable;

// New-player values and the start-up limits of the user record.
constexpr int32_t NEW_DIAMONDS = 30, NEW_ENERGY = 5, NEW_GEMS_FOR_SHARING = 5;
// Unsigned because of the comparison at start-up: a stored -1 becomes 4294967295 and exceeds every
// limit. The new player's values must stay within these limits, or a fresh record would be
// rejected at the next start.
constexpr uint32_t MAX_GEMS_FOR_SHARING = 20, MAX_ENERGY = 6, MAX_RESERVED = 300, MAX_DIAMONDS = 10000,
                   MAX_FREE_DIAMONDS = 500;

// XOR with both keys is its own inverse, so a second call restores the data. Key positions count
// from data[0], so a record must be passed from its first byte and with the same keys both times.
void scramble(uint8_t* data, int n, const char* first, const char* second) {
  for (int i = 0; i < n; ++i)
    data[i] ^= uint8_t(second[i % keys::ECONOMY_SECOND_LEN]) ^ uint8_t(first[i % keys::ECONOMY_FIRST_LEN]);
}

// Fixed-layout packing, lowest byte first.
struct packer {
  // The write position, moved on by each call. There is no bounds check: the buffer must hold the
  // full record size.
  uint8_t* p;
  void bytes(const uint8_t* b, int n) { std::memcpy(p, b, size_t(n)), p += n; }
  void i32(int32_t v) {
    ut_endianFree_int32 e;
    e.value = v;
    e.writeToBytes(p);
    p += 4;
  }
  void i64(int64_t v) {
    ut_endianFree_int64 e;
    e.value = v;
    e.writeToBytes(p);
    p += 8;
  }
};
// The counterpart of packer: calls must come in the same order and with the same widths as when
// the record was packed.
struct unpacker {
  const uint8_t* p;
  void bytes(uint8_t* b, int n) { std::memcpy(b, p, size_t(n)), p += n; }
  int32_t i32() {
    ut_endianFree_int32 e;
    e.setFromBytes(p);
    p += 4;
    return e.value;
  }
  int64_t i64() {
    ut_endianFree_int64 e;
    e.setFromBytes(p);
    p += 8;
    return e.value;
  }
};

bool endsWith(const std::string& s, const char* tail) {
  const size_t n = std::strlen(tail);
  // The length test comes first, because the subtraction would wrap for a name shorter than the
  // tail.
  return s.size() >= n && s.compare(s.size() - n, n, tail) == 0;
}

void logDigestMismatchOnce() {
  // The user record is read again for almost every operation, so without this flag one mismatch
  // would fill the log.
  static bool logged = false;
  if (logged) return;
  logged = true;
  eng::log("economy: the digest of %s differs from its record; the record is used as read", ut_sand::USER_FILE);
}

}  // namespace

// ---- scrambling -----------------------------------------------------------------------------

void ut_sand_ut::scrambleUser(uint8_t* data, int n) {
  scramble(data, n, keys::ECONOMY_USER_FIRST, keys::ECONOMY_USER_SECOND);
}

void ut_sand_ut::scrambleStore(uint8_t* data, int n) {
  scramble(data, n, keys::ECONOMY_STORE_FIRST, keys::ECONOMY_STORE_SECOND);
}

// Takes at least DIGEST_SZ bytes and must run on scrambled data: after scrambling when writing,
// before unscrambling when reading.
void ut_sand_ut::makeDigest(const uint8_t* scrambled, uint8_t* digest) { std::memcpy(digest, scrambled, DIGEST_SZ); }

bool ut_sand_ut::checkDisgestsEqual(const uint8_t* a, const uint8_t* b) { return std::memcmp(a, b, DIGEST_SZ) == 0; }

long ut_sand_ut::rand48() {
  static unsigned short state[3] = {0, 0, 0};
  static bool seeded = false;
  if (!seeded) {
    const uint64_t s = uint64_t(eng::clock().wallNs());
    // The state is laid out as srand48 does it: the fixed low word, then 32 bits of seed, here the
    // low bits of the clock in nanoseconds.
    state[0] = 0x330e;
    state[1] = uint16_t(s);
    state[2] = uint16_t(s >> 16);
    seeded = true;
  }
  // nrand48 advances the array passed to it and leaves the generator behind lrand48 untouched. The
  // result lies between 0 and 2^31 - 1.
  return nrand48(state);
}

void ut_sand_ut::fillRandBlock(uint8_t* out, int n) {
  for (int i = 0; i < n; ++i) out[i] = uint8_t(rand48());
}

// ---- records --------------------------------------------------------------------------------

void ut_sand::SC_packUser(const ut_userData& d, uint8_t* out) {
  // The fields add up to USERDATA_SZ: 8 + 8 + 2 * 4 + 3 * 8 + 6 * 4 + 32 = 104 bytes. A new field
  // changes the size, the unpacking and every stored file.
  packer w{out};
  w.bytes(d.random, 8);
  w.i64(d.createdUTC);
  w.i32(d.diamonds);
  w.i32(d.energy);
  w.i64(d.nextFreeEnergyUTC);
  w.i64(d.currentLevelOpensAtUTC);
  w.i64(d.gemsForSharingAtUTC);
  w.i32(d.gemsForSharing);
  w.i32(d.reservedCounter);
  w.i32(d.cardRecordsMade);
  w.i32(d.freeDiamondsTotal);
  w.i32(d.bonusDiamondsTotal);
  w.i32(d.spentDiamondsTotal);
  w.bytes(d.signature, SIGNATURE_SZ);
}

ut_sand::ut_userData ut_sand::SC_unpackUser(const uint8_t* in) {
  ut_userData d;
  // Any bytes unpack without error; limits are checked later, in initialSystemCheck.
  unpacker r{in};
  r.bytes(d.random, 8);
  d.createdUTC = r.i64();
  d.diamonds = r.i32();
  d.energy = r.i32();
  d.nextFreeEnergyUTC = r.i64();
  d.currentLevelOpensAtUTC = r.i64();
  d.gemsForSharingAtUTC = r.i64();
  d.gemsForSharing = r.i32();
  d.reservedCounter = r.i32();
  d.cardRecordsMade = r.i32();
  d.freeDiamondsTotal = r.i32();
  d.bonusDiamondsTotal = r.i32();
  d.spentDiamondsTotal = r.i32();
  r.bytes(d.signature, SIGNATURE_SZ);
  return d;
}

void ut_sand::SC_packItem(const ut_itemData& d, uint8_t* out) {
  // 16 + 8 + 4 + 8 + 8 + 16 = 60 bytes, which is ITEMDATA_SZ.
  packer w{out};
  w.bytes(d.random, 16);
  w.i64(d.createdUTC);
  w.i32(d.kind);
  w.i64(d.activeFromUTC);
  w.i64(d.endUTC);
  w.bytes(d.checkRandom, 16);
}

ut_sand::ut_itemData ut_sand::SC_unpackItem(const uint8_t* in) {
  ut_itemData d;
  unpacker r{in};
  r.bytes(d.random, 16);
  d.createdUTC = r.i64();
  d.kind = r.i32();
  d.activeFromUTC = r.i64();
  d.endUTC = r.i64();
  r.bytes(d.checkRandom, 16);
  return d;
}

// ---- the user record ------------------------------------------------------------------------

void ut_sand::SC_init() {
  if (!ut_file::SC_checkDirectoryExists(FOLDER, W)) ut_file::SC_makeDirectory(FOLDER, W);
}

int64_t ut_sand::SC_getUTC() { return eng::clock().utcMs(); }

int64_t ut_sand::SC_msBetween(int64_t later, int64_t earlier) {
  int64_t d;
  if (!__builtin_sub_overflow(later, earlier, &d)) return d;
  // Overflow needs operands of opposite sign, so their order alone tells the end: INT64_MAX minus
  // -1 is held at INT64_MAX, INT64_MIN minus 1 at INT64_MIN.
  return later < earlier ? INT64_MIN : INT64_MAX;
}

ut_sand::ut_userData ut_sand::userData_makeDefault() {
  ut_userData d;
  ut_sand_ut::fillRandBlock(d.random, 8);
  // The next free point is due at once, so getUserData adds one on the first read if the cap lies
  // above the starting energy.
  d.createdUTC = d.nextFreeEnergyUTC = SC_getUTC();
  // The starting diamonds also count as free ones, which keeps the balance in step with the
  // totals.
  d.diamonds = d.freeDiamondsTotal = NEW_DIAMONDS;
  d.energy = NEW_ENERGY;
  d.gemsForSharing = NEW_GEMS_FOR_SHARING;
  return d;
}

// Packs into a local buffer, so the caller's record stays plain. The file is the 104 scrambled
// bytes followed by their 16-byte digest.
bool ut_sand::userData_cryptoStore(const ut_userData& d) {
  uint8_t data[USERDATA_SZ], digest[ut_sand_ut::DIGEST_SZ];
  SC_packUser(d, data);
  ut_sand_ut::scrambleUser(data, USERDATA_SZ);
  ut_sand_ut::makeDigest(data, digest);
  if (ut_file::SC_dump2DataToFile(USER_FILE, data, USERDATA_SZ, digest, ut_sand_ut::DIGEST_SZ, W)) return true;
  eng::log("economy: cannot write %s", USER_FILE);
  return false;
}

// Changes d only on success; on false the caller's record is as it was.
bool ut_sand::userData_decrypt(ut_userData& d) {
  if (!ut_file::SC_checkFileExists(USER_FILE, W)) return false;
  uint8_t data[USERDATA_SZ], digest[ut_sand_ut::DIGEST_SZ], own[ut_sand_ut::DIGEST_SZ];
  // Both parts must be read in full, 120 bytes together.
  if (ut_file::SC_dumpFileTo2Data(USER_FILE, data, USERDATA_SZ, digest, ut_sand_ut::DIGEST_SZ, W) !=
      USERDATA_SZ + ut_sand_ut::DIGEST_SZ) {
    ut_file::SC_setAside(USER_FILE, W);
    eng::log("economy: %s is too short for its record (kept as %s%s), taken as missing", USER_FILE, USER_FILE,
             ut_file::BAD_SUFFIX);
    return false;
  }
  ut_sand_ut::makeDigest(data, own);
  // A mismatch is only logged and the record is still used, so a true result does not mean that
  // the digest matched.
  if (!ut_sand_ut::checkDisgestsEqual(own, digest)) logDigestMismatchOnce();
  ut_sand_ut::scrambleUser(data, USERDATA_SZ);
  d = SC_unpackUser(data);
  return true;
}

// A record that cannot be read is replaced, in memory, by the new player's.
ut_sand::ut_userData ut_sand::readUserOrDefault() {
  ut_userData d;
  // The default is not written here. The update routines store it with their change, while
  // getUserData leaves the disk alone.
  if (!userData_decrypt(d)) d = userData_makeDefault();
  return d;
}

void ut_sand::getUserData(ut_out_userData& out) {
  const ut_userData d = readUserOrDefault();
  out.diamonds = d.diamonds;
  out.energy = d.energy;
  out.nextFreeEnergyUTC = d.nextFreeEnergyUTC;
  out.currentLevelOpensAtUTC = d.currentLevelOpensAtUTC;
  out.gemsForSharingAtUTC = d.gemsForSharingAtUTC;
  out.gemsForSharing = d.gemsForSharing;
  // The free points earned while the game was not running.
  const int64_t now = SC_getUTC();
  // Adds one point per elapsed interval up to the cap. With 2 points and the next one due two and
  // a half intervals ago, three are added if the cap allows 5, and the following one is due in
  // half an interval. Stepping from the due time instead of from now keeps that remainder.
  while (out.energy < ut_userPayState::ENERGY_CAP && now >= out.nextFreeEnergyUTC) {
    out.energy += 1;
    out.nextFreeEnergyUTC += ut_userPayState::FREE_ENERGY_MS;
  }
}

void ut_sand::userData_updateCrypted_energy(int energy, int64_t nextFreeEnergyUTC) {
  // Read afresh so that diamonds, time lock and counters keep their stored values.
  ut_userData d = readUserOrDefault();
  d.energy = energy;
  d.nextFreeEnergyUTC = nextFreeEnergyUTC;
  userData_cryptoStore(d);
}

void ut_sand::userData_updateCrypted_currentLevelOpensAtUTC(int64_t at) {
  ut_userData d = readUserOrDefault();
  d.currentLevelOpensAtUTC = at;
  userData_cryptoStore(d);
}

void ut_sand::userData_updateCrypted_consumeDiamonds(ut_out_userData& out, int n) {
  ut_userData d = readUserOrDefault();
  // Needs n no larger than the balance: 30 minus 50 would store -20, which the next start-up check
  // rejects as out of limits.
  d.diamonds = ma_addSaturated(d.diamonds, -n);
  d.spentDiamondsTotal = ma_addSaturated(d.spentDiamondsTotal, n);
  userData_cryptoStore(d);
  // Only the diamonds of out are refreshed, and they are set even if the write failed, so play
  // goes on with the new balance.
  out.diamonds = d.diamonds;
}

void ut_sand::userData_updateCrypted_addFreeDiamonds(ut_out_userData& out, int n) {
  ut_userData d = readUserOrDefault();
  d.diamonds = ma_addSaturated(d.diamonds, n);
  // This total only grows with gifts and has its own limit of 500 at start-up, apart from the
  // balance.
  d.freeDiamondsTotal = ma_addSaturated(d.freeDiamondsTotal, n);
  userData_cryptoStore(d);
  out.diamonds = d.diamonds;
}

// ---- the start-up check ---------------------------------------------------------------------

int ut_sand::initialSystemCheck() {
  ut_userData d;
  // Asked before reading, because userData_decrypt moves a short file away and it would then look
  // like a first start.
  const bool missing = !ut_file::SC_checkFileExists(USER_FILE, W);
  if (!userData_decrypt(d)) {
    if (missing) eng::log("economy: no %s, a new player's record is made", USER_FILE);
    d = userData_makeDefault();
    userData_cryptoStore(d);
  }
  // Limits compared unsigned, so that a negative value fails them too.
  if (uint32_t(d.gemsForSharing) > MAX_GEMS_FOR_SHARING || uint32_t(d.energy) > MAX_ENERGY ||
      uint32_t(d.reservedCounter) > MAX_RESERVED || uint32_t(d.diamonds) > MAX_DIAMONDS ||
      uint32_t(d.freeDiamondsTotal) > MAX_FREE_DIAMONDS) {
    // Set aside first, since the new record is written under the same name.
    ut_file::SC_setAside(USER_FILE, W);
    eng::log("economy: %s holds values out of their limits (kept as %s%s), the player starts again", USER_FILE,
             USER_FILE, ut_file::BAD_SUFFIX);
    userData_cryptoStore(userData_makeDefault());
  }
  // The check file, once made, accepts every user record.
  if (ut_file::SC_checkFileExists(CHECK_FILE, W)) return 1;
  // Comes last because it reads the user record back from the file, which by now holds accepted
  // values or fresh defaults.
  serverCheck_server_request();
  return 0;
}

// The check record of the user record as it stands, and the signature it answers with.
void ut_sand::serverCheck_server_request() {
  // Read again so that the check record describes what is stored, not a copy from before a
  // replacement.
  ut_userData d = readUserOrDefault();
  uint8_t data[CHECKDATA_SZ + ut_sand_ut::DIGEST_SZ] = {};
  uint8_t random[16];
  ut_sand_ut::fillRandBlock(random, 16);
  packer w{data};
  w.bytes(random, 16);
  w.i64(SC_getUTC());
  w.i64(d.createdUTC);
  w.i32(d.reservedCounter);
  w.i32(d.diamonds);
  w.i32(d.cardRecordsMade);
  w.i32(d.freeDiamondsTotal);
  w.i32(d.bonusDiamondsTotal);
  w.i32(d.spentDiamondsTotal);
  // Completes the layout: 16 + 2 * 8 + 7 * 4 = 60 bytes, which is CHECKDATA_SZ.
  w.i32(0);
  ut_sand_ut::scrambleStore(data, CHECKDATA_SZ);
  // The digest goes right behind the record, so one write of 76 bytes stores both.
  ut_sand_ut::makeDigest(data, data + CHECKDATA_SZ);
  if (!ut_file::SC_dumpDataToFile(CHECK_FILE, data, sizeof data, W)) eng::log("economy: cannot write %s", CHECK_FILE);
  std::memcpy(d.signature, keys::ECONOMY_SIGNATURE, SIGNATURE_SZ);
  // Stored even if the check file could not be written. That file is then still missing at the
  // next start, and the request is made again.
  userData_cryptoStore(d);
}

// ---- the card records -----------------------------------------------------------------------

bool ut_sand::SC_isCardFileName(const std::string& name) {
  // Damaged cards set aside and unfinished writes are no cards.
  return !name.empty() && name[0] == 'i' && !endsWith(name, ut_file::BAD_SUFFIX) &&
         !endsWith(name, ut_file::PART_SUFFIX);
}

bool ut_sand::itemData_decrypt(ut_itemData& d, const char* fullPath) {
  uint8_t data[ITEMDATA_SZ];
  // The path comes complete from the folder listing, so it is used as it is and not joined to the
  // writable folder.
  if (ut_file::SC_dumpFileToData(fullPath, data, ITEMDATA_SZ, ut_file::e_PATH_full) != ITEMDATA_SZ) {
    ut_file::SC_setAside(fullPath, ut_file::e_PATH_full);
    eng::log("economy: the card file %s is too short for its record (kept with %s), taken as missing",
             ha_getFileNameFromPath(fullPath, false).c_str(), ut_file::BAD_SUFFIX);
    return false;
  }
  ut_sand_ut::scrambleStore(data, ITEMDATA_SZ);
  d = SC_unpackItem(data);
  return true;
}

void ut_sand::itemData_processAll(ut_userPayState& s) {
  // Cards are rebuilt from nothing, so one whose file has run out or gone does not linger in the
  // state.
  s.resetVipCards();
  std::vector<std::string> files;
  ut_file::SC_getListOfFiles(files, FOLDER, W);
  // A listing has no dependable order; sorting applies the cards in the same sequence on each run,
  // which matters when one card's setting follows another's.
  std::sort(files.begin(), files.end());
  const int64_t now = SC_getUTC();
  for (const std::string& path : files) {
    if (!SC_isCardFileName(ha_getFileNameFromPath(path, false))) continue;
    ut_itemData d;
    if (!itemData_decrypt(d, path.c_str())) continue;
    // The never-ending mark is tested first, as its fixed instant would otherwise be judged as a
    // deadline. The comparison is strict: a card with exactly 1000 ms left is deleted, one with
    // 1001 ms is applied.
    if (d.endUTC == SC_CARD_NEVER_EXPIRES_UTC || now + CARD_MIN_REMAINING_MS < d.endUTC) {
      itemData_process(d, s);
    } else {
      ut_file::SC_deleteFile(path.c_str(), ut_file::e_PATH_full);
    }
  }
}

void ut_sand::itemData_process(const ut_itemData& r, ut_userPayState& s) {
  // At least a second, and no more than 32 bits hold (an absurd end time must not wrap).
  const int64_t left = std::clamp<int64_t>(SC_msBetween(r.endUTC, SC_getUTC()), CARD_MIN_REMAINING_MS, INT32_MAX);
  // INT32_MAX ms is about 24.8 days, so a card with 30 days left is passed on as 2147483647. A
  // never-ending card whose mark lies in the past gets the lower bound, 1000. The kind then picks
  // the setter in groups of three, and a kind outside 0 to 8 changes nothing.
  const int32_t remaining = int32_t(left);
  if (r.kind >= 6 && r.kind <= 8) s.set_vip_allCard(r.kind, r.activeFromUTC, remaining);
  else if (r.kind >= 3 && r.kind <= 5) s.set_vip_luckCard(r.kind, r.activeFromUTC, remaining);
  else if (r.kind >= 0 && r.kind <= 2) s.set_vip_energyCard(r.kind, r.activeFromUTC, remaining);
}

}  // namespace qvt
