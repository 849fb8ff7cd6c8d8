/*
 * Loads, checks, repairs and saves the table of level records, which is worked on in memory and
 * written back whole. readAllLevelsDataFromFile must run first: it validates the file, falls back
 * to a safety copy or to defaults, fills the cache and derives the frontier from the record
 * states. The queries and openNextLevel index that cache directly, so they need it loaded. Changes
 * stay in memory until witeAllLevelsDataFromCache writes them. checkDataFile is the gate for each
 * copy: only a file that passes it becomes, or is restored from, a safety copy.
 */
#include "levels/ut_levelStats.h"

#include <algorithm>

#include "framework/ga_controller.h"
#include "framework/ut_file.h"
#include "framework/ut_fileKeys.h"
#include "framework/ma_math.h"
#include "levels/ut_userPayState.h"
#include "platform/log.h"

namespace qvt {

namespace keys = ut_fileKeys;

namespace {

constexpr ut_file::e_PATH W = ut_file::e_PATH_writable;
constexpr int N = ga_levels::NUM_LEVELS;

void toFields(const ut_levelStats::da_levelData& r, int32_t f[ut_levelStats::NUM_FIELDS]) {
  // The order here is the file layout and must match fromFields. The charm is stored like the rest
  // although addChkSum leaves it out.
  const int32_t v[] = {r.levelId, r.state, r.stars, r.bestScore, r.bestBonus, r.playMs,
                       r.longestRun, r.charm, r.lossesBeforeFirstWin, r.wins, r.losses};
  for (int i = 0; i < ut_levelStats::NUM_FIELDS; ++i) f[i] = v[i];
}

ut_levelStats::da_levelData fromFields(const int32_t f[ut_levelStats::NUM_FIELDS]) {
  // Filled by position, so reordering the members of da_levelData would silently swap values.
  return {f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7], f[8], f[9], f[10]};
}

// One step of the checksum: the running value turned left by a bit plus the record's weighted
// fields (the charm takes no part) and its weighted index, all in 32-bit wrap-around.
uint32_t addChkSum(uint32_t sum, const ut_levelStats::da_levelData& r, int index) {
  // The index stands in the eleventh place, so two swapped records change the sum even if their
  // fields are alike in weight.
  const int32_t summed[] = {r.levelId, r.state, r.stars, r.bestScore, r.bestBonus,
                            r.playMs, r.longestRun, r.lossesBeforeFirstWin, r.wins, r.losses, index};
  uint32_t add = 0;
  for (int i = 0; i < 11; ++i) add += uint32_t(keys::PROGRESS_CHECKSUM_WEIGHTS[i]) * uint32_t(summed[i]);
  // The turn keeps the top bit: 0x80000001 becomes 0x00000003 before the new part is added.
  // Earlier records are turned more often, which makes the sum depend on order.
  return ((sum << 1) | (sum >> 31)) + add;
}

std::unique_ptr<ut_levelStats::da_levelData[]> defaultRecords() {
  auto r = std::make_unique<ut_levelStats::da_levelData[]>(N);
  for (int i = 0; i < N; ++i) {
    r[i].levelId = i;
    r[i].state = ga_levels::SC_getDefaultState(i);
  }
  return r;
}

// Reads a whole file into records; false when it is not of this layout.
bool readRecords(const char* name, ut_levelStats::da_levelData* records, int32_t* storedChecksum) {
  ut_file f;
  f.openCopyInMemory(name, ut_file_mode_readBinary, W);
  // With 241 slots the size is 4 + 241 * 44 + 4 = 10612 bytes. Any other size skips the record
  // loop, so records then keeps what the caller put there.
  const bool sized = f.getFileSize() == ut_levelStats::FILE_SIZE;
  // The whole buffer is unscrambled before the first read, as the version is scrambled too.
  f.criptDecryptFileInMemory(keys::PROGRESS, keys::PROGRESS_LEN);
  const int version = f.readDataVersion();
  for (int i = 0; i < N && sized; ++i) {
    int32_t v[ut_levelStats::NUM_FIELDS];
    for (int32_t& x : v) x = f.readInt();
    records[i] = fromFields(v);
  }
  *storedChecksum = sized ? f.readInt() : 0;
  // Asked before the file is closed, so that it covers all the reads above.
  const bool eof = f.hadEndOfFile();
  f.close();
  return sized && !eof && version == ut_levelStats::DATA_VERSION;
}

}  // namespace

// Works on record values rather than on file bytes, so the writer and the checker share it.
int32_t ut_levelStats::computeFileChecksum(const da_levelData* records) {
  uint32_t sum = 0;
  for (int i = 0; i < N; ++i) sum = addChkSum(sum, records[i], i);
  return int32_t(sum);
}

bool ut_levelStats::checkDataFile(const char* name) {
  if (!ut_file::SC_checkFileExists(name, W)) return false;
  auto records = std::make_unique<da_levelData[]>(N);
  int32_t stored = 0;
  return readRecords(name, records.get(), &stored) && stored == computeFileChecksum(records.get());
}

// Mirrors readRecords: version, records, checksum, and scrambling only once all of them are in the
// buffer. The result is that of the final close.
bool ut_levelStats::writeRecords(const char* name, const da_levelData* records) {
  ut_file f;
  f.openCopyInMemory(name, ut_file_mode_writeBinary, W);
  f.writeDataVersion(DATA_VERSION);
  for (int i = 0; i < N; ++i) {
    int32_t v[NUM_FIELDS];
    toFields(records[i], v);
    for (int32_t x : v) f.writeInt(x);
  }
  f.writeInt(computeFileChecksum(records));
  f.criptDecryptFileInMemory_write(keys::PROGRESS, keys::PROGRESS_LEN);
  return f.close();
}

bool ut_levelStats::createNewDataFile() {
  ut_file::SC_makeDirectory("user/", W);
  return writeRecords(FILE_NAME, defaultRecords().get());
}

// The newest valid copy replaces the missing or damaged file, which is kept aside.
bool ut_levelStats::tryRestoreFromTmp() {
  // The last valid file is preferred to the start-up copy, which may be older by a whole session.
  const char* source = checkDataFile(TMP_NAME) ? TMP_NAME : checkDataFile(START_NAME) ? START_NAME : nullptr;
  // A folder in the file's place is as damaged as a bad file.
  const bool damaged = ut_file::SC_checkFileExists(FILE_NAME, W) || ut_file::SC_checkDirectoryExists(FILE_NAME, W);
  const bool firstRun =
      !damaged && !ut_file::SC_checkFileExists(TMP_NAME, W) && !ut_file::SC_checkFileExists(START_NAME, W);
  if (firstRun) {
    eng::log("progress: a new game");  // nothing was lost: nothing was ever saved
    return false;
  }
  // Moved away before the copy below needs the name.
  if (damaged) ut_file::SC_setAside(FILE_NAME, W);
  eng::warn("progress: %s %s, %s%s", FILE_NAME, damaged ? "is damaged (kept with .bad)" : "is missing",
           source ? "restored from " : "no valid copy: progress starts over", source ? source : "");
  return source && ut_file::SC_copyFile(source, FILE_NAME, W) && checkDataFile(FILE_NAME);
}

void ut_levelStats::readAllLevelsDataFromFile() {
  if (!checkDataFile(FILE_NAME) && !tryRestoreFromTmp()) {
    if (!createNewDataFile()) {
      // The game goes on with the defaults, in memory only.
      static bool told = false;
      if (!told) eng::log("progress: %s cannot be written, playing on without saving progress", FILE_NAME);
      told = true;
      cache = defaultRecords();
      setFrontier();
      return;
    }
  }
  // The file is read a second time here, since checkDataFile used records of its own. If this read
  // fails, the partly filled cache is dropped for defaults.
  if (!do_readAllLevelsDataFromFile()) cache = defaultRecords();
  setFrontier();
}

bool ut_levelStats::do_readAllLevelsDataFromFile() {
  cache = std::make_unique<da_levelData[]>(N);
  int32_t stored = 0;
  return readRecords(FILE_NAME, cache.get(), &stored);
}

// If several records are open, the highest id wins; with none open the frontier is NONE and
// openNextLevel refuses every id.
void ut_levelStats::setFrontier() {
  frontier = ga_levels::NONE;
  for (int i = 0; i < N; ++i)
    if (cache[i].state == STATE_OPEN) frontier = i;
}

bool ut_levelStats::witeAllLevelsDataFromCache() {
  // The last good file is kept before it is replaced, and the new one once it proves good.
  // Each copy replaces its target in one step, so there is never a moment without a copy.
  if (checkDataFile(FILE_NAME)) ut_file::SC_copyFile(FILE_NAME, TMP_NAME, W);
  // The check above keeps a damaged file from overwriting a good safety copy; the check below does
  // the same for what was just written.
  const bool written = writeRecords(FILE_NAME, cache.get());
  if (written && checkDataFile(FILE_NAME)) ut_file::SC_copyFile(FILE_NAME, TMP_NAME, W);
  if (!written) eng::log("progress: %s could not be written", FILE_NAME);
  return written;
}

void ut_levelStats::makeSystemStartSafeCopy() {
  if (checkDataFile(FILE_NAME)) ut_file::SC_copyFile(FILE_NAME, START_NAME, W);
}

int ut_levelStats::getLevelTypeState(e_levelId id) const {
  // Rows: open, locked, completed; columns: game level, story node, tutorial.
  static constexpr int CODES[3][3] = {{3, 5, 4}, {0, 2, 1}, {6, 8, 7}};
  const int state = cache[id].state;
  if (state < 0 || state > 2) return 0;
  // A completed tutorial gives CODES[2][2] = 7. A locked game level gives 0, the same code as an
  // unknown state.
  return CODES[state][ga_levels::SC_getLevelType(id)];
}

int ut_levelStats::SC_stars(const da_levelData& r) { return std::clamp(r.stars, 0, MAX_STARS); }

// The sum is held at the int limits before negative totals are raised to 0, so huge stored values
// cannot wrap.
int ut_levelStats::SC_bestTotal(const da_levelData& r) { return std::max(ma_addSaturated(r.bestScore, r.bestBonus), 0); }

void ut_levelStats::getTotalAndOpenedStars(int& total, int& earned) const {
  total = earned = 0;
  for (int i = 0; i < N; ++i) {
    if (ga_levels::SC_getLevelType(cache[i].levelId) != ga_levels::e_levelType_game) continue;
    // Locked levels count as well: 215 game levels make a total of 645.
    total += MAX_STARS;
    earned += SC_stars(cache[i]);
  }
}

int ut_levelStats::getTotalScoreForMask(int mask) const {
  const e_levelId first = ga_levels::SC_getMaskFirstLevel(mask);
  const int n = ga_levels::SC_getMaskNumLevels(mask);
  int total = 0;
  for (e_levelId id = first; id < first + n && id < N; ++id) total = ma_addSaturated(total, SC_bestTotal(cache[id]));
  return total;
}

box_flurry::levelFacts ut_levelStats::getFlurryFacts(e_levelId id) const {
  const da_levelData& r = cache[id];
  return {r.lossesBeforeFirstWin, SC_bestTotal(r), r.longestRun, r.wins, r.losses, r.playMs, frontier};
}

bool ut_levelStats::SC_openNextLevelInMap(e_levelId id) {
  // Uses an instance of its own, so a cache already loaded elsewhere does not see the change until
  // it is read again.
  ut_levelStats s;
  s.readAllLevelsDataFromFile();
  if (!s.openNextLevel(id)) return false;
  s.witeAllLevelsDataFromCache();
  return true;
}

bool ut_levelStats::openNextLevel(e_levelId id) {
  if (id < 0 || id >= N || id != frontier) return false;
  // The successor is taken by map position, which need not be id + 1. Nothing is changed until it
  // is known to be in range.
  const e_levelId next = ga_levels::SC_getLevelInMapPos(ga_levels::SC_getMapPosOfLevel(id) + 1);
  if (next < 0 || next >= N) return false;
  cache[next].state = STATE_OPEN;
  cache[id].state = STATE_COMPLETED;
  // Must follow both state changes, or the old level could still be found open.
  setFrontier();
  if (ga_levels::SC_getLevelMakesUserWait(next) && G_gaC && G_gaC->userPayState)
    G_gaC->userPayState->blockCurrentLevel_userDelayed();
  return true;
}

}  // namespace qvt
