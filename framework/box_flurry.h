#pragma once
// The analytics session: named events with text parameters for the analytics service (each also
// written to the log) and the counters they report. Counters of the session live as long as the
// object; the persistent ones are kept in "user/fllr.dat" from one session to the next. One
// object per session: made at start-up and on return from the background, deleted when the
// session ends, which sends the end-of-session events and saves the counters.
#include <cstdint>
#include <functional>
#include <map>
#include <string>


namespace qvt {

class box_flurry {
 public:
  // The number the world map shows for a level id (-1 for none), which events report; the levels'
  // catalogue fills it in before the game starts.
  static inline std::function<int(int levelId)> SC_levelDisplayNumber;
  enum e_adFrom { ADFROM_NO_ENERGY = 0, ADFROM_CHOOSE_CHARM = 1 };
  enum e_adProvider { ADPROVIDER_ADMOB = 0, ADPROVIDER_ADCOLONY = 1, ADPROVIDER_CHARTBOOST = 2 };
  enum e_watchItem {
    WATCH_CREDITS = 1, WATCH_DRAVIKSITE = 2, WATCH_PRIVACY = 3, WATCH_TOS = 4, WATCH_FAQ = 5,
    WATCH_SCORES = 6, WATCH_ARCHIVS = 7, WATCH_PLENIX_SCORES = 8, WATCH_PLENIX_ARCHIVS = 9,
  };
  enum e_levelFinish { LEVELFINISH_HERO_WON = 0, LEVELFINISH_MASK_WON = 1, LEVELFINISH_USER_EXIT = 2 };

  // Counter words; 8 to 59 are saved.
  static constexpr int W_CREATION_MS = 0, W_S_DIAMONDS_SPENT = 1, W_S_ADS_STARTED = 2, W_S_ADS_FINISHED = 3,
                       W_S_LEVELS_PLAYED = 4, W_S_LEVELS_LEFT = 5, W_S_LEVELS_OPENED = 6, W_CURRENT_LEVEL = 7;
  static constexpr int W_SESSIONS = 8, W_SECONDS_PLAYED = 9, W_RESERVED_A = 10, W_RESERVED_B = 11,
                       W_DIAMONDS_SPENT = 12, W_SHARE_REQUESTS = 13, W_ADS_STARTED = 14, W_ADS_FINISHED = 15,
                       W_AD_CHECKS = 16, W_AD_CHECKS_NONE = 17;
  static constexpr int W_AD_CHECKS_UNAVAILABLE = 18;  // + e_adProvider
  static constexpr int W_ADS_STARTED_BY = 21;         // + e_adProvider
  static constexpr int W_ADS_FINISHED_BY = 24;        // + e_adProvider
  static constexpr int W_PAGES_WATCHED = 27, W_TUTORIALS = 28, W_STORY_CHAPTERS = 29, W_LEVELS_OPENED = 30,
                       W_HERO_WON = 31, W_MASK_WON = 32, W_LEVELS_LEFT = 33;
  static constexpr int W_FREE_CHARM = 34;    // + charm 0 to 12
  static constexpr int W_CUSTOM_CHARM = 47;  // + charm 0 to 12
  static constexpr int NUM_WORDS = 60;
  static constexpr int NUM_CHARM_COUNTERS = 13;
  static constexpr int NO_LEVEL = 241;

  static constexpr const char* FILE_NAME = "user/fllr.dat";
  static constexpr int DATA_VERSION = 1000;
  // Marks a complete record at the end of the file.
  static constexpr int CHECK_VALUE = 0x5ab1e7c3;

  // A level's stored progress as the level events report it; the level code fills it in.
  struct levelFacts {
    int lossesBeforeFirstWin = -1;
    int bestTotal = -1;  // best score plus its hero-flask bonus
    int longestRun = -1;
    int wins = -1;
    int losses = -1;
    int playMs = -1;
    int frontierLevel = NO_LEVEL;
  };

  box_flurry();
  ~box_flurry();
  box_flurry(const box_flurry&) = delete;
  box_flurry& operator=(const box_flurry&) = delete;

  int word(int w) const { return words[w]; }

  // Events.
  void flurry_tryPlayAd(int adFrom, int adProvider);
  void flurry_adFinished(int adFrom, int adProvider);
  void update_adRequest(bool admob, bool chartboost, bool adcolony);
  void flurry_shareRquested(int shareMode);
  void flurry_watchItem(int item);
  void flurry_tutorial(int id, bool finished, bool alreadyOpened);
  void flurry_storyChapter(int id, bool finished, bool alreadyOpened);
  void flurry_archivReadyToOpen(int ea, int ready, int opened);
  void flurry_archivOpened(int ea, int ready, int opened);
  void flurry_levelOpened(int levelId, const levelFacts* stats, int charm, int charmState);
  void flurry_levelFinished(int levelId, int finish, const levelFacts* stats, int score, int charm, int charmState);
  void flurry_diamondsSpent(int spentAt, int amount);
  void flurry_logEndSession();

  void loadData();
  void saveData();

  // Analytics names of the game's values (an error name for a value outside each list).
  static const char* SC_getAdFromName(int v);
  static const char* SC_getAdProviderName(int v);
  static const char* SC_getShareFromName(int v);
  static const char* SC_getWatchItemName(int v);
  static const char* SC_getLevelFinishName(int v);
  static const char* SC_geSpentDiamondAthName(int v);
  static const char* SC_getCharmIdName(int charmState, int charm);
  static const char* SC_getCharmStateName(int charmState);
  static bool SC_isCharmStateCustom(int charmState) { return charmState >= 10 && charmState <= 13; }
  const char* getVipCardType() const;

 private:
  void addInt(const char* key, int n);
  void addBool(const char* key, bool b);
  void addStr(const char* key, const std::string& v);
  void addSessions();
  void addCurrLevelId();
  void addArchiv(int ea, int ready, int opened);
  void addChapter(const char* idKey, int id, bool finished, bool alreadyOpened, int countWord);
  void flyrry_do(const char* name);
  std::string geCurrLevelId() const;
  int getSessionSecs() const;
  // Counts up, held at the largest int: the stored counters may stand there already.
  void bump(int w, int n = 1);

  int32_t words[NUM_WORDS] = {};
  std::map<std::string, std::string> params_;
};

extern box_flurry* G_boxFlurry;

}  // namespace qvt
