/*
 * Counts what the player does in one array of ints, words, and sends it as named events to the
 * Flurry service. An event method collects its parameters with the add methods, sends them with
 * flyrry_do and then usually raises its counters, so most events report the state before
 * themselves. Some words last for one session and others are kept in an encrypted file. The
 * constructor loads that file; the destructor sends the session's closing events and then saves.
 * Player and economy facts come from G_gaC and fall back to defaults without it.
 */
#include "framework/box_flurry.h"

#include <cstring>
#include <memory>

#include "framework/ga_controller.h"
#include "framework/ma_math.h"
#include "framework/ut_archivCatalog.h"
#include "framework/ut_file.h"
#include "framework/ut_fileKeys.h"
#include "framework/ut_optionsData.h"
#include "platform/log.h"
#include "platform/services/services.h"

namespace qvt {

namespace {
// SC_levelDisplayNumber is a hook that may be unset; levels are then reported as -1.
int levelDisplayNumber(int levelId) {
  return box_flurry::SC_levelDisplayNumber ? box_flurry::SC_levelDisplayNumber(levelId) : -1;
}
}  // namespace

box_flurry* G_boxFlurry = nullptr;

namespace {

// The saved words in file order: (first word, count).
constexpr int SAVED_RUNS[][2] = {{8, 13}, {27, 7}, {21, 6}, {34, 13}, {47, 13}};

// The name of value v in names, or the error name when v is outside 0..n-1.
template <size_t N>
const char* nameOf(const char* const (&names)[N], int v, const char* error) {
  return v >= 0 && v < int(N) ? names[v] : error;
}

// The order is the charm id, and the session report also reads the names by index beside the charm
// counters.
constexpr const char* CHARM_NAMES[] = {"MOREENERGY", "SPMORETIME",         "MORESPBALLS", "ANTIATTACK", "SLOWBALLS",
                                       "SLOWGENERATOR", "MOREOFONECOLOR", "ONECOLORMOREDAMAGE", "MORESCORE", "NOCHARM"};

int realNowMs() { return G_gaC ? G_gaC->realMs : 0; }

// Counters per provider and per charm exist only for the known ids.
bool isProvider(int p) { return p >= 0 && p < 3; }
bool hasCharmCounter(int charm) { return charm >= 0 && charm < box_flurry::NUM_CHARM_COUNTERS; }

// Gives a copy, and a default record when there are no stats or the id is outside 0 to 240, so the
// event methods can read the fields without testing for null.
box_flurry::levelFacts levelRecord(const box_flurry::levelFacts* stats, int levelId) {
  if (!stats || levelId < 0 || levelId > 240) return {};
  return *stats;
}

// Asked anew for each value, so an event reports the economy at the moment it is sent.
ga_controller::economySummary economy() { return G_gaC ? G_gaC->getEconomySummary() : ga_controller::economySummary{}; }
int numDiamonds() { return economy().diamonds; }
int numEnergy() { return economy().energy; }
bool isLevelTimeLocked() { return economy().levelTimeLocked; }
const ut_optionsData* options() { return G_gaC ? G_gaC->optionsData : nullptr; }
bool boxPlayEnabled() { return options() && options()->boxPlayEnabled; }
bool boxPlayNever() { return options() && options()->boxPlayNever; }

// The game's file object is used when there is one; otherwise one is made (it is G_file while it lives).
std::unique_ptr<ut_file> gameFileOrOwn() { return G_file ? nullptr : std::make_unique<ut_file>(); }

}  // namespace

box_flurry::box_flurry() {
  // The start time is set before anything else, as getSessionSecs measures from it. loadData
  // leaves this word alone.
  words[W_CREATION_MS] = realNowMs();
  words[W_CURRENT_LEVEL] = NO_LEVEL;
  G_boxFlurry = this;
  loadData();
}

box_flurry::~box_flurry() {
  // The closing report raises the session count and the seconds played, so it must come before the
  // save or this session would be missing from the file.
  flurry_logEndSession();
  saveData();
  if (G_boxFlurry == this) G_boxFlurry = nullptr;
}

// --- names ---

const char* box_flurry::SC_getAdFromName(int v) {
  static const char* const n[] = {"NO_ENERGY", "CHOOSE_CHARM"};
  return nameOf(n, v, "ADFROM_ERROR");
}

const char* box_flurry::SC_getAdProviderName(int v) {
  static const char* const n[] = {"ADMOB", "ADCOLONY", "CHARTBOOST"};
  return nameOf(n, v, "ADPROVIDER_ERROR");
}

const char* box_flurry::SC_getShareFromName(int v) {
  static const char* const n[] = {"LEVEL PAUSE", "PRELEVEL", "POSTLEVEL", "ARCHIV",
                                  "MAP",         "CREDITS",  "HISCORE",   "INITMENU"};
  return nameOf(n, v, "SHAREFROM_ERROR");
}

const char* box_flurry::SC_getWatchItemName(int v) {
  static const char* const n[] = {"CREDITS", "DRAVIKSITE", "PRIVACY", "TOS", "FAQ", "SCORES", "ARCHIVS",
                                  "PLENIX_SCORES", "PLENIX_ARCHIVS"};
  // The items count from 1: item 1 is "CREDITS", while 0 becomes -1 and gives the error name.
  return nameOf(n, v - 1, "WATCHITEM_ERROR");
}

const char* box_flurry::SC_getLevelFinishName(int v) {
  static const char* const n[] = {"HERO_WON", "MASK_WON", "USER_EXIT"};
  return nameOf(n, v, "LEVELFINISH_ERROR");
}

const char* box_flurry::SC_geSpentDiamondAthName(int v) {
  static const char* const n[] = {"REFILL_ENERGY", "CUSTOM_CHARM", "CONTINUE_LEVEL", "UNLOCK_TIMELOCKED"};
  return nameOf(n, v, "SPENTAT_ERROR");
}

const char* box_flurry::SC_getCharmIdName(int charmState, int charm) {
  // Disabled charms win over the id, whatever the id is.
  if (charmState == 0) return "DISABLED";
  return nameOf(CHARM_NAMES, charm, "CHARMID_ERROR");
}

// The states leave a gap: 1 to 8 have no name and give the error text.
const char* box_flurry::SC_getCharmStateName(int charmState) {
  switch (charmState) {
    case 0: return "CHARMS_DISABLED";
    case 9: return "FREECHARM";
    case 10: return "CUSTOM_FREEJOKER";
    case 11: return "CUSTOM_DIAMOND";
    case 12: return "CUSTOM_VIPCARD";
    case 13: return "CUSTOM_AD";
    default: return "CHARMSTATE_ERROR";
  }
}

const char* box_flurry::getVipCardType() const {
  static const char* const n[] = {"ENERGY", "LUCK", "MASTER", "NONE"};
  return nameOf(n, economy().vipInfinityType, "VIPTYPE_ERROR");
}

// --- parameters ---

void box_flurry::addStr(const char* key, const std::string& v) { params_.emplace(key, v); }

// The value is divided by the unit in the key's prefix and rounded towards zero: 250 under
// "100_totalSessions" is sent as "2", under "1_totalSessions" as "250". A key without such a
// prefix is sent unchanged. The underscore is part of the prefix, so "100_" does not match a
// "1000_" key.
void box_flurry::addInt(const char* key, int n) {
  // The prefix of a key tells in which unit the counter is reported.
  static const std::pair<const char*, int> units[] = {{"1000_", 1000}, {"100_", 100}, {"10_", 10}, {"1_", 1}};
  for (const auto& [prefix, div] : units) {
    if (std::strncmp(key, prefix, std::strlen(prefix)) == 0) {
      n /= div;
      break;
    }
  }
  addStr(key, std::to_string(n));
}

void box_flurry::addBool(const char* key, bool b) { addStr(key, b ? "true" : "false"); }

// The same count goes out twice, exact and in hundreds.
void box_flurry::addSessions() {
  addInt("1_totalSessions", words[W_SESSIONS]);
  addInt("100_totalSessions", words[W_SESSIONS]);
}

void box_flurry::addCurrLevelId() { addStr("currLevelId", geCurrLevelId()); }

std::string box_flurry::geCurrLevelId() const {
  // Without a level yet, the id is the same "-1" that an unset display hook gives.
  if (words[W_CURRENT_LEVEL] == NO_LEVEL) return "-1";
  return std::to_string(levelDisplayNumber(words[W_CURRENT_LEVEL]));
}

int box_flurry::getSessionSecs() const {
  const int ms = realNowMs() - words[W_CREATION_MS];
  // A clock that stands still or ran backwards counts as no time, so the total of seconds played
  // cannot shrink.
  return ms > 0 ? ms / 1000 : 0;
}

// The parameters gathered so far belong to this event. They are cleared after sending, since
// anything left over would go out with the next event.
void box_flurry::flyrry_do(const char* name) {
  eng::Services::instance().flurry.logEvent(name, params_);
  std::string line = std::string("Flurry:: ") + name + ":: ";
  for (const auto& [k, v] : params_) line += k + ": " + v + " - ";
  eng::log("%s", line.c_str());
  params_.clear();
}

// --- events ---

void box_flurry::flurry_tryPlayAd(int adFrom, int adProvider) {
  addStr("adFrom", SC_getAdFromName(adFrom));
  addStr("adProvider", SC_getAdProviderName(adProvider));
  addInt("1_adsViewed", words[W_ADS_STARTED]);
  addInt("100_adsViewed", words[W_ADS_STARTED]);
  addInt("1_adsViewedSession", words[W_S_ADS_STARTED]);
  addStr("vipCardType", getVipCardType());
  addInt("numDiamonds", numDiamonds());
  addInt("numEnergy", numEnergy());
  flyrry_do("TRY_PLAY_AD");
  bump(W_ADS_STARTED);
  bump(W_S_ADS_STARTED);
  // The provider id is added to the index of the first provider's word, so the three counters must
  // stay side by side in id order.
  if (isProvider(adProvider)) bump(W_ADS_STARTED_BY + adProvider);
}

void box_flurry::flurry_adFinished(int adFrom, int adProvider) {
  addStr("adFrom", SC_getAdFromName(adFrom));
  addStr("adProvider", SC_getAdProviderName(adProvider));
  addInt("1_adsFinished", words[W_ADS_FINISHED]);
  addInt("100_adsFinished", words[W_ADS_FINISHED]);
  addInt("1_adsFinishSession", words[W_S_ADS_FINISHED]);
  addStr("vipCardType", getVipCardType());
  addInt("numDiamonds", numDiamonds());
  addInt("numEnergy", numEnergy());
  flyrry_do("AD_FINISHED");
  bump(W_ADS_FINISHED);
  bump(W_S_ADS_FINISHED);
  if (isProvider(adProvider)) bump(W_ADS_FINISHED_BY + adProvider);
}

// The order of the three flags differs from that of the provider names (ADMOB, ADCOLONY,
// CHARTBOOST), and swapped bools would compile without a warning. An event is sent only when no
// provider has an ad; otherwise the check is just counted.
void box_flurry::update_adRequest(bool admob, bool chartboost, bool adcolony) {
  bump(W_AD_CHECKS);
  if (!admob) bump(W_AD_CHECKS_UNAVAILABLE + ADPROVIDER_ADMOB);
  if (!chartboost) bump(W_AD_CHECKS_UNAVAILABLE + ADPROVIDER_CHARTBOOST);
  if (!adcolony) bump(W_AD_CHECKS_UNAVAILABLE + ADPROVIDER_ADCOLONY);
  if (admob || chartboost || adcolony) return;
  // Raised before sending, unlike in the ad events above, so the number reported includes this
  // failure.
  bump(W_AD_CHECKS_NONE);
  addInt("1_adsSession", words[W_S_ADS_STARTED]);
  addInt("1_adsViewed", words[W_ADS_STARTED]);
  addInt("100_adsViewed", words[W_ADS_STARTED]);
  addInt("1_adsRequestedFailAll", words[W_AD_CHECKS_NONE]);
  addInt("100_adsRequestedFailAll", words[W_AD_CHECKS_NONE]);
  flyrry_do("NO_AVAILABLE_AD");
}

void box_flurry::flurry_shareRquested(int shareMode) {
  addStr("shareFrom", SC_getShareFromName(shareMode));
  addInt("1_shareRequests", words[W_SHARE_REQUESTS]);
  addInt("100_shareRequests", words[W_SHARE_REQUESTS]);
  addSessions();
  addCurrLevelId();
  addStr("vipCardType", getVipCardType());
  addBool("boxPlayEnabled", boxPlayEnabled());
  flyrry_do("SHARE_REQUEST");
  bump(W_SHARE_REQUESTS);
}

void box_flurry::flurry_watchItem(int item) {
  addStr("item", SC_getWatchItemName(item));
  addInt("totalTurorials", words[W_PAGES_WATCHED]);
  addSessions();
  addCurrLevelId();
  addStr("vipCardType", getVipCardType());
  addBool("boxPlayEnabled", boxPlayEnabled());
  flyrry_do("WATCH_ITEM");
  // The event above therefore gives the number of pages watched before this one.
  bump(W_PAGES_WATCHED);
}

// The part shared by tutorials and story chapters. countWord is the index of a counter, not its
// value; the caller raises that same word once the event is sent.
void box_flurry::addChapter(const char* idKey, int id, bool finished, bool alreadyOpened, int countWord) {
  addInt(idKey, id);
  addBool("finished", finished);
  addBool("alreadyOpened", alreadyOpened);
  addCurrLevelId();
  addInt("totalTurorials", words[countWord]);
  addSessions();
  addStr("vipCardType", getVipCardType());
}

void box_flurry::flurry_tutorial(int id, bool finished, bool alreadyOpened) {
  addChapter("tutorialId", id, finished, alreadyOpened, W_TUTORIALS);
  flyrry_do("TUTORIAL");
  bump(W_TUTORIALS);
}

void box_flurry::flurry_storyChapter(int id, bool finished, bool alreadyOpened) {
  addChapter("storyChapterId", id, finished, alreadyOpened, W_STORY_CHAPTERS);
  flyrry_do("STORY_CHAPTER");
  bump(W_STORY_CHAPTERS);
}

// The caller gives both counts, and their sum is sent beside them; no word of the counters is read
// or changed here.
void box_flurry::addArchiv(int ea, int ready, int opened) {
  addInt("orderPos", ut_archivCatalog::SC_getArchivOrderPos(ea));
  addStr("archivName", ut_archivCatalog::SC_getName(ea));
  addInt("priceDiamonds", ut_archivCatalog::SC_getNumPriceDiamonds(ea));
  addInt("readyToOpen", ready);
  addInt("opened", opened);
  addInt("ready_and_opened", ready + opened);
}

void box_flurry::flurry_archivReadyToOpen(int ea, int ready, int opened) {
  addArchiv(ea, ready, opened);
  flyrry_do("ARCHIV_READYTOOPEN");
}

void box_flurry::flurry_archivOpened(int ea, int ready, int opened) {
  addArchiv(ea, ready, opened);
  flyrry_do("ARCHIV_OPENED");
}

void box_flurry::flurry_levelOpened(int levelId, const levelFacts* stats, int charm, int charmState) {
  // Set before addCurrLevelId, so the level being opened and the current level are the same in
  // this event.
  words[W_CURRENT_LEVEL] = levelId;
  const levelFacts r = levelRecord(stats, levelId);
  addInt("level", levelDisplayNumber(levelId));
  addCurrLevelId();
  addInt("1_tryesBeforeOpen", r.lossesBeforeFirstWin);
  addInt("100_tryesBeforeOpen", r.lossesBeforeFirstWin);
  addInt("1000_totalScore", r.bestTotal);
  addInt("maxBallsInARow", r.longestRun);
  addStr("charmId", SC_getCharmIdName(charmState, charm));
  addStr("charmState", SC_getCharmStateName(charmState));
  flyrry_do("LEVEL_OPENED");
  bump(W_LEVELS_OPENED);
  bump(W_S_LEVELS_OPENED);
}

void box_flurry::flurry_levelFinished(int levelId, int finish, const levelFacts* stats, int score, int charm,
                                      int charmState) {
  // Here the current level becomes the frontier level from the stats, which can differ from the
  // level just finished: "level" and "currLevelId" may show two numbers. Without stats the earlier
  // value stays.
  if (stats) words[W_CURRENT_LEVEL] = stats->frontierLevel;
  const levelFacts r = levelRecord(stats, levelId);
  addStr("levelFinish", SC_getLevelFinishName(finish));
  addInt("level", levelDisplayNumber(levelId));
  addCurrLevelId();
  addInt("totalTryesWon", r.wins);
  addInt("totalTryesLost", r.losses);
  addInt("gamePlaySecs", stats ? r.playMs / 1000 : 0);
  // The score is sent in thousands, so 12500 becomes "12".
  addInt("1000_totalScore", score);
  addStr("charmId", SC_getCharmIdName(charmState, charm));
  addStr("charmState", SC_getCharmStateName(charmState));
  flyrry_do("LEVEL_FINISHED");
  switch (finish) {
    // A win and a loss both count as a level played in this session; leaving early has counters of
    // its own. An unknown finish is sent with the error name and raises nothing.
    case LEVELFINISH_HERO_WON: bump(W_HERO_WON); bump(W_S_LEVELS_PLAYED); break;
    case LEVELFINISH_MASK_WON: bump(W_MASK_WON); bump(W_S_LEVELS_PLAYED); break;
    case LEVELFINISH_USER_EXIT: bump(W_LEVELS_LEFT); bump(W_S_LEVELS_LEFT); break;
    default: break;
  }
  // With charms disabled the charm id means nothing, so no charm counter is raised.
  if (charmState == 0) return;
  if (!hasCharmCounter(charm)) {
    eng::log("Flurry:: no counter for charm %d", charm);
    return;
  }
  // The custom and the free charms have a block of counters each, and the charm id is the offset
  // in the block.
  bump((SC_isCharmStateCustom(charmState) ? W_CUSTOM_CHARM : W_FREE_CHARM) + charm);
}

void box_flurry::flurry_diamondsSpent(int spentAt, int amount) {
  addStr("spentAt", SC_geSpentDiamondAthName(spentAt));
  addInt("1_this_spentDiamonds", amount);
  addInt("1_session_spentDiamonds", words[W_S_DIAMONDS_SPENT]);
  addInt("10_total_spentDiamonds", words[W_DIAMONDS_SPENT]);
  addStr("vipCardType", getVipCardType());
  addInt("1_totalSessions", words[W_SESSIONS]);
  addCurrLevelId();
  // The lock is read from the economy summary and does not depend on the place the diamonds went
  // to.
  addBool("isLevelTimeLocked", isLevelTimeLocked());
  flyrry_do("SPENT_DIAMOND");
  bump(W_DIAMONDS_SPENT);
  bump(W_S_DIAMONDS_SPENT);
}

// The index is not tested here, so a caller that computes one must keep it in range.
void box_flurry::bump(int w, int n) { words[w] = ma_addSaturated(words[w], n); }

// Sends the session's closing report as six events, none with more than ten parameters. It also
// counts the session as done, so a second call would count it twice.
void box_flurry::flurry_logEndSession() {
  // Read once at the start, so the minutes reported and the seconds added at the end come from the
  // same value.
  const int secs = getSessionSecs();
  addSessions();
  // Whole minutes: 150 seconds are reported as 2. The hours in the next line do not yet include
  // this session.
  addInt("SessionMins", secs / 60);
  addInt("totalHour", words[W_SECONDS_PLAYED] / 3600);
  addStr("vipCardType", getVipCardType());
  addBool("boxPlayEnabled", boxPlayEnabled());
  addBool("boxPlayNever", boxPlayNever());
  flyrry_do("SESSION_END_VAL");

  addSessions();
  addInt("1_adsRequestedTotal", words[W_AD_CHECKS]);
  addInt("100_adsRequestedTotal", words[W_AD_CHECKS]);
  addInt("1_adsRequestedFailAll", words[W_AD_CHECKS_NONE]);
  addInt("100_adsRequestedFailAll", words[W_AD_CHECKS_NONE]);
  addInt("10_adsRequestedFail_admob", words[W_AD_CHECKS_UNAVAILABLE + ADPROVIDER_ADMOB]);
  addInt("10_adsRequestedFail_adcolony", words[W_AD_CHECKS_UNAVAILABLE + ADPROVIDER_ADCOLONY]);
  addInt("10_adsRequestedFail_chartboost", words[W_AD_CHECKS_UNAVAILABLE + ADPROVIDER_CHARTBOOST]);
  flyrry_do("SESSION_END_ADS_A");

  addSessions();
  addInt("session_adsViewed", words[W_S_ADS_STARTED]);
  addInt("session_adsFinished", words[W_S_ADS_FINISHED]);
  addInt("1_adsStarted_admob", words[W_ADS_STARTED_BY + ADPROVIDER_ADMOB]);
  addInt("1_adsFinished_admob", words[W_ADS_FINISHED_BY + ADPROVIDER_ADMOB]);
  addInt("1_adsStarted_adcolony", words[W_ADS_STARTED_BY + ADPROVIDER_ADCOLONY]);
  addInt("1_adsFinished_adcolony", words[W_ADS_FINISHED_BY + ADPROVIDER_ADCOLONY]);
  addInt("1_adsStarted_chartboost", words[W_ADS_STARTED_BY + ADPROVIDER_CHARTBOOST]);
  addInt("1_adsFinished_chartboost", words[W_ADS_FINISHED_BY + ADPROVIDER_CHARTBOOST]);
  flyrry_do("SESSION_END_ADS_B");

  addCurrLevelId();
  addInt("numDiamonds", numDiamonds());
  addInt("numEnergy", numEnergy());
  addInt("thisSession_diamondsSpent", words[W_S_DIAMONDS_SPENT]);
  addInt("thisSession_adsViewed", words[W_S_ADS_STARTED]);
  addInt("thisSession_playedLevels", words[W_S_LEVELS_PLAYED]);
  addInt("thisSession_canceledLevels", words[W_S_LEVELS_LEFT]);
  addInt("thisSession_openedLevels", words[W_S_LEVELS_OPENED]);
  addBool("isLevelTimeLocked", isLevelTimeLocked());
  flyrry_do("SESSION_END_SESSION");

  // The loop bound must match both the ten names and the counters reported. The letter in front
  // tells free charms from custom ones and keeps addInt from finding a unit prefix.
  for (int c = 0; c < 10; ++c) addInt((std::string("F_") + CHARM_NAMES[c]).c_str(), words[W_FREE_CHARM + c]);
  flyrry_do("SESSION_FREECHARM");
  for (int c = 0; c < 10; ++c) addInt((std::string("C_") + CHARM_NAMES[c]).c_str(), words[W_CUSTOM_CHARM + c]);
  flyrry_do("SESSION_CUSTOMCHARM");

  // Raised after all the events, so the very first session reports 0 earlier sessions.
  bump(W_SESSIONS);
  bump(W_SECONDS_PLAYED, secs);
}

// --- file ---

void box_flurry::loadData() {
  // No file is the normal case on a first start, so it is passed over without a message.
  if (!ut_file::SC_checkFileExists(FILE_NAME, ut_file::e_PATH_writable)) return;
  // Held to the end of the method, because f may refer to this object.
  std::unique_ptr<ut_file> own = gameFileOrOwn();
  ut_file& f = *G_file;
  f.openCopyInMemory(FILE_NAME, ut_file_mode_readBinary, ut_file::e_PATH_writable);
  // The whole file is encrypted, its version included, so this has to come before the first read.
  f.criptDecryptFileInMemory(ut_fileKeys::ANALYTICS, ut_fileKeys::ANALYTICS_LEN);
  const int version = f.readDataVersion();
  // The values are read into a local array first, so a file that turns out to be damaged changes
  // no counter.
  int32_t read[NUM_WORDS] = {};
  for (const auto& run : SAVED_RUNS)
    for (int i = 0; i < run[1]; ++i) read[run[0] + i] = f.readInt();
  const int check = f.readInt();
  // Asked before the file is closed. A file cut short shows up here, and one decrypted with
  // another key should fail at the version or the check value.
  const bool complete = !f.hadEndOfFile();
  f.close();
  if (version != DATA_VERSION || check != CHECK_VALUE || !complete) {
    eng::log("Flurry:: %s is damaged, the counters start again from zero", FILE_NAME);
    return;
  }
  // The copy starts at W_SESSIONS because the lower entries of read were never filled; copying
  // them would set the session's start time to zero.
  for (int w = W_SESSIONS; w < NUM_WORDS; ++w) words[w] = read[w];
}

void box_flurry::saveData() {
  // The directory has to exist before the file in it can be written.
  if (!ut_file::SC_checkDirectoryExists("user", ut_file::e_PATH_writable))
    ut_file::SC_makeDirectory("user", ut_file::e_PATH_writable);
  std::unique_ptr<ut_file> own = gameFileOrOwn();
  ut_file& f = *G_file;
  f.openCopyInMemory(FILE_NAME, ut_file_mode_writeBinary, ut_file::e_PATH_writable);
  f.writeDataVersion(DATA_VERSION);
  // The same walk as in loadData. A change to the runs, or to what stands before or after them,
  // must be made on both sides, with a new DATA_VERSION so that older files are refused.
  for (const auto& run : SAVED_RUNS)
    for (int i = 0; i < run[1]; ++i) f.writeInt(words[run[0] + i]);
  f.writeInt(CHECK_VALUE);
  // Encrypts what was written so far, so it must follow the last writeInt and come before the
  // close.
  f.criptDecryptFileInMemory_write(ut_fileKeys::ANALYTICS, ut_fileKeys::ANALYTICS_LEN);
  // Success is known only from the close. A failure is logged and nothing more, as the counters
  // are about to go with the object.
  if (!f.close()) eng::log("Flurry:: %s could not be saved", FILE_NAME);
}

}  // namespace qvt
