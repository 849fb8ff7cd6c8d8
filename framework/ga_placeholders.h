#pragma once
// Stand-ins for the controllers the game controller builds that are not written yet. Each keeps
// only the calls the frame loop and the services glue make, doing nothing (or the least they
// need), and is replaced by the real controller of the same name without the ph_ prefix when
// that lands.
#include <cstdint>
#include <string>

#include "framework/ut_types.h"

namespace qvt {

// The options record (ut_optionsData): the fields the framework reads.
struct ph_optionsData {
  ph_optionsData();
  int32_t language = 0;  // 0 English, 1 Spanish
  bool sfxOn = true;
  float sfxVolume = 1.0f;
  bool musicOn = true;
  float musicVolume = 0.6f;
  bool colourBlind = false;  // the ball tables take the patterned skins
  bool platformSignIn = true;
  bool signInRetryPending = false;
  bool neverSignIn = false;
  void writeToFile() {}
};

// The progress file (ut_levelStats): one record per level slot and the frontier level.
struct ph_levelStats {
  struct record {
    int bestScore = 0, flaskBonus = 0, playMs = 0, maxBalls = 0, lossesBeforeFirstWin = 0, wins = 0, losses = 0;
  };
  void makeSystemStartSafeCopy() {}
  const record& getLevelDataFromCache(int levelId) const { return records[levelId]; }
  record records[241];
  int frontierLevel = 241;
};
// The economy state (ut_userPayState): what the analytics report of it.
struct ph_userPayState {
  void step() {}
  int get_vip_infinityType() const { return 3; }  // 0 energy, 1 luck, 2 master card, 3 none
  int diamonds = 0;
  int energy = 0;
  int64_t currentTimeMs = 0;
  int64_t timeLockedLevelOpenMs = 0;
};

// The placeholders the game controller made, reachable while they stand in.
struct ph_controllers {
  ph_optionsData* options = nullptr;
  ph_userPayState* payState = nullptr;
};
extern ph_controllers G_ph;

}  // namespace qvt
