/*
 * Keeps the achievement records in memory, in an encrypted file and mirrored to the game service.
 * Records start from the catalogue and the file adds only progress, so the catalogue fill comes
 * before any read. Progress calls update a record, and reaching the goal marks it ready, saves and
 * notifies the flurry box; opening it marks it claimed and saves again. Reads go through a checked
 * file, with two backup copies to fall back on.
 */
#include "framework/ut_archievementsData.h"

#include <algorithm>

#include "framework/box_flurry.h"
#include "framework/ut_file.h"
#include "framework/ut_fileKeys.h"
#include "platform/log.h"
#include "platform/services/services.h"

namespace qvt {

ut_archievementsData* G_archData = nullptr;

namespace {

namespace keys = ut_fileKeys;
using C = ut_archivCatalog;
constexpr ut_file::e_PATH W = ut_file::e_PATH_writable;

}  // namespace

void ut_archievementsData::fillFromCatalogue(ut_archivData* r) {
  for (int i = 0; i < C::NUM; ++i) {
    r[i] = ut_archivData::SC_getArchTypeAndInfo(i);
    r[i].id = i;
    r[i].state = ut_archivData::STATE_INPROGRESS;
  }
}

ut_archievementsData::ut_archievementsData() {
  G_archData = this;
  // Filled before reading, so a failed read leaves a valid fresh start.
  fillFromCatalogue(records);
  try_readFromFile();
}

ut_archievementsData::~ut_archievementsData() {
  // Clears the global only if it still points here, so a newer instance stays registered.
  if (G_archData == this) G_archData = nullptr;
}

// The stored id is not read back: a record is the one of its place. Besides the size and the
// version, a state or a count that no play can make marks the file as not of this layout.
bool ut_archievementsData::readRecords(const char* name, ut_archivData* r, int32_t* storedChecksum) {
  ut_file f;
  f.openCopyInMemory(name, ut_file_mode_readBinary, W);
  // The fields below must match the order and widths saveToFile writes; a change to either needs
  // the other, FILE_SIZE and DATA_VERSION looked at too.
  const bool sized = f.getFileSize() == FILE_SIZE;
  f.criptDecryptFileInMemory(keys::ACHIEVEMENTS, keys::ACHIEVEMENTS_LEN);
  bool sane = sized && f.readDataVersion() == DATA_VERSION;
  // Stops at the first bad record, with the earlier ones already overwritten. That is why callers
  // pass a scratch array and use it only on success.
  for (int i = 0; i < C::NUM && sane; ++i) {
    f.readInt();
    r[i].state = f.readInt();
    r[i].current = f.readInt();
    if (r[i].isList())
      for (int k = 0; k < r[i].listCount; ++k) r[i].listFlags[k] = f.readBool();
    // The list length and target come from the catalogue values already in r, not from the file.
    const int32_t most = r[i].isList() ? r[i].listCount : r[i].target;
    sane = r[i].state >= ut_archivData::STATE_INPROGRESS && r[i].state <= ut_archivData::STATE_CLAIMED &&
           r[i].current >= 0 && r[i].current <= most;
  }
  *storedChecksum = sane ? f.readInt() : 0;
  // Asked after the last read, so that the checksum is covered as well.
  const bool eof = f.hadEndOfFile();
  f.close();
  return sane && !eof;
}

// The rotation makes the order count: for two records, checksums 1 then 2 fold to 8, but 2 then 1
// fold to 10. Unsigned arithmetic lets the sum wrap without undefined behaviour.
int32_t ut_archievementsData::foldChecksums(const ut_archivData* r) {
  uint32_t acc = 0;
  for (int i = 0; i < C::NUM; ++i) {
    acc += uint32_t(r[i].getCheckSum());
    acc = (acc << 1) | (acc >> 31);
  }
  return int32_t(acc);
}

// Recomputed from the records read, not the stored number; 0 when the file cannot be read as valid
// records.
int32_t ut_archievementsData::SC_computeFileChecksum(const char* name) {
  ut_archivData fresh[C::NUM];
  fillFromCatalogue(fresh);
  int32_t stored = 0;
  return readRecords(name, fresh, &stored) ? foldChecksums(fresh) : 0;
}

bool ut_archievementsData::SC_checkDataFile(const char* name) {
  ut_file::SC_makeDirectory("user/", W);
  if (!ut_file::SC_checkFileExists(name, W)) return false;
  ut_archivData fresh[C::NUM];
  fillFromCatalogue(fresh);
  int32_t stored = 0;
  return readRecords(name, fresh, &stored) && stored == foldChecksums(fresh);
}

// Does not compare the checksum itself; try_readFromFile has SC_checkDataFile do that first. The
// live records change only after the whole file was read.
bool ut_archievementsData::do_readFromFile(const char* name) {
  ut_archivData read[C::NUM];
  fillFromCatalogue(read);
  int32_t stored = 0;
  if (!readRecords(name, read, &stored)) return false;
  for (int i = 0; i < C::NUM; ++i) records[i] = read[i];
  return true;
}

// The newest valid copy replaces the missing or damaged file, which is kept aside.
bool ut_archievementsData::tryRestoreFromTmp() {
  const char* source = SC_checkDataFile(TMP_NAME) ? TMP_NAME : SC_checkDataFile(START_NAME) ? START_NAME : nullptr;
  // The caller has already found this file invalid, so if it exists at all it is damaged.
  const bool damaged = ut_file::SC_checkFileExists(FILE_NAME, W);
  // A first start has nothing to tell.
  if (!damaged && !source) return false;
  if (damaged) ut_file::SC_setAside(FILE_NAME, W);
  eng::log("achievements: %s %s, %s%s", FILE_NAME, damaged ? "is damaged (kept with .bad)" : "is missing",
           source ? "restored from " : "no valid copy: achievements start over", source ? source : "");
  // The restored file is checked again, so a faulty copy is not reported as success.
  return source && ut_file::SC_copyFile(source, FILE_NAME, W) && SC_checkDataFile(FILE_NAME);
}

bool ut_archievementsData::try_readFromFile() {
  if (!SC_checkDataFile(FILE_NAME) && !tryRestoreFromTmp()) return false;
  return do_readFromFile(FILE_NAME);
}

void ut_archievementsData::SC_makeSystemStartSafeCopy() {
  // A damaged file is not copied, so it cannot replace a good start copy.
  if (SC_checkDataFile(FILE_NAME)) ut_file::SC_copyFile(FILE_NAME, START_NAME, W);
}

bool ut_archievementsData::saveToFile() {
  // The last good file is kept before it is replaced, and the new one once it proves good.
  // Each copy replaces its target in one step, so there is never a moment without a copy.
  if (SC_checkDataFile(FILE_NAME)) ut_file::SC_copyFile(FILE_NAME, TMP_NAME, W);
  ut_file f;
  f.openCopyInMemory(FILE_NAME, ut_file_mode_writeBinary, W);
  f.writeDataVersion(DATA_VERSION);
  for (const ut_archivData& r : records) {
    f.writeInt(r.id);
    f.writeInt(r.state);
    f.writeInt(r.current);
    if (r.isList())
      for (int k = 0; k < r.listCount; ++k) f.writeBool(r.listFlags[k]);
  }
  // Written last, over the records as they stand in memory, to be compared with the fold of what
  // is read back.
  f.writeInt(foldChecksums(records));
  f.criptDecryptFileInMemory_write(keys::ACHIEVEMENTS, keys::ACHIEVEMENTS_LEN);
  const bool written = f.close();
  if (written && SC_checkDataFile(FILE_NAME)) ut_file::SC_copyFile(FILE_NAME, TMP_NAME, W);
  if (!written) eng::log("achievements: %s could not be written", FILE_NAME);
  return written;
}

int ut_archievementsData::getNumOpened() const {
  int n = 0;
  for (const ut_archivData& r : records) n += r.state == ut_archivData::STATE_CLAIMED;
  return n;
}

int ut_archievementsData::getNumReadyToOpen() const {
  int n = 0;
  for (const ut_archivData& r : records) n += r.state == ut_archivData::STATE_READY;
  return n;
}

void ut_archievementsData::multiStepArchievement(int ea, int n) {
  // An index outside the catalogue is ignored, which keeps records[ea] in bounds.
  if (!C::SC_isValid(ea)) return;
  ut_archivData& r = records[ea];
  // With current 8, target 10 and n = 5 the count stops at 10. A record already at its target is
  // not made ready again, but it is still mirrored to the service below.
  if (r.current != r.target && n > 0) {
    // In 64 bits: a huge step must not wrap past the target.
    r.current = int32_t(std::min<int64_t>(int64_t(r.current) + n, r.target));
    if (r.current == r.target) setReadyToOpen(ea);
  }
  plenix_stepAtchievement(ea);
}

void ut_archievementsData::setGoodInARowCharms(int n) {
  // Compared for equality, so a streak growing past a threshold does not step the same record
  // again.
  if (n == C::SC_AR_INAROW_N_A) stepArchievement(0);
  else if (n == C::SC_AR_INAROW_N_B) stepArchievement(1);
  else if (n == C::SC_AR_INAROW_N_C) stepArchievement(2);
}

void ut_archievementsData::setLevel2Stars(int displayNumber) {
  // The search ends at the first list whose number range holds the level.
  for (int ea = C::FIRST_2STARS; ea < C::FIRST_3STARS; ++ea)
    if (setLevel23Stars_ii(ea, displayNumber)) return;
}

void ut_archievementsData::setLevel3Stars(int displayNumber) {
  for (int ea = C::FIRST_3STARS; ea < C::NUM; ++ea)
    if (setLevel23Stars_ii(ea, displayNumber)) return;
}

int ut_archievementsData::setLevel23Stars_ii(int ea, int number) {
  ut_archivData& r = records[ea];
  // A list with first number 21 and 20 entries takes 21 to 40; level 25 uses flag 4. The result is
  // 1 even if the flag was already set, so the caller stops searching.
  if (number < r.listFirstNumber || number >= r.listFirstNumber + r.listCount) return 0;
  bool& flag = r.listFlags[number - r.listFirstNumber];
  if (!flag) {
    flag = true;
    setLevel23Stars_iii(ea);
  }
  plenix_stepAtchievement(ea);
  return 1;
}

void ut_archievementsData::setLevel23Stars_iii(int ea) {
  ut_archivData& r = records[ea];
  // A ready or claimed record keeps its state and count. Otherwise the count is taken afresh from
  // the flags, so it cannot drift from them.
  if (r.state != ut_archivData::STATE_INPROGRESS) return;
  r.current = r.countFlags();
  if (r.current == r.listCount) setReadyToOpen(ea);
}

void ut_archievementsData::setReadyToOpen(int ea) {
  // The state changes before the save and the counts, so both include this record.
  records[ea].state = ut_archivData::STATE_READY;
  saveToFile();
  if (G_boxFlurry) G_boxFlurry->flurry_archivReadyToOpen(ea, getNumReadyToOpen(), getNumOpened());
}

void ut_archievementsData::openArchievemnt(int ea) {
  if (!C::SC_isValid(ea)) return;
  records[ea].state = ut_archivData::STATE_CLAIMED;
  saveToFile();
  if (G_boxFlurry) G_boxFlurry->flurry_archivOpened(ea, getNumReadyToOpen(), getNumOpened());
}

// A record without progress has nothing to tell: in particular a one-shot is unlocked only once
// reached, never merely for being mirrored at sign-in.
void ut_archievementsData::plenix_stepAtchievement(int ea) {
  eng::GameServices& services = eng::Services::instance().gameServices;
  const ut_archivData& r = records[ea];
  if (!services.isSignedIn() || r.current <= 0) return;
  const char* name = C::SC_getName(ea);
  // A single-step record is unlocked outright. Targets above 99 send the percentage and smaller
  // ones the raw count: 20 of 50 is sent as 20.
  if (r.target == 1) services.unlockAchievement(name);
  else if (r.target > 99) services.setAchievementSteps(name, r.getPercentDone());
  else services.setAchievementSteps(name, r.current);
}

// Pushes the present state of each record with a target of at least 1; while signed out, each call
// returns without sending.
void ut_archievementsData::plenix_updateAllArchivs() {
  for (int ea = 0; ea < C::NUM; ++ea)
    if (records[ea].target >= 1) plenix_stepAtchievement(ea);
}

}  // namespace qvt
