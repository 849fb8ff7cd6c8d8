#pragma once
// The player's settings for the whole run (G_gaC->optionsData): language, sound and music with
// their volumes, colour-blind mode, the map's hidden thumbnails, whether the game was rated, the
// game-services sign-in preference and the stored state of the data connections. Read from
// "user/options.dat" when it is made, written back by whoever changes it.
#include <cstdint>

namespace qvt {

class ut_optionsData {
 public:
  static constexpr const char* FILE_NAME = "user/options.dat";
  static constexpr int DATA_VERSION = 1001;
  // Files of this version and older (or without a version) have no retry and never flags.
  static constexpr int DATA_VERSION_NO_RETRY = 1000;
  static constexpr int NUM_CON_TYPES = 4;
  static constexpr int CON_TYPE_NONE = 4;

  // The defaults, the platform's language, then the file.
  ut_optionsData();

  // False (with a log line) when the file could not be written.
  bool writeToFile() const;
  // Applies a complete, sane file; a missing one keeps the defaults, a damaged one is set aside.
  void readFromFile();

  int32_t language = 0;  // 0 English, 1 Spanish
  bool sfxOn = true;
  float sfxVolume = 1.0f;
  bool musicOn = true;
  float musicVolume = 0.6f;
  bool colourBlind = false;  // the ball tables take the patterned skins
  bool mapThumbsHidden = true;
  bool gameRated = false;
  int32_t gameDataConType = CON_TYPE_NONE;  // 0 Facebook, 1 Twitter, 2 game services, 3 e-mail, 4 none
  bool conEnabled[NUM_CON_TYPES] = {};
  bool boxPlayEnabled = true;  // sign in to the game services at start
  bool boxPlayRetry = false;   // a failed sign-in is tried once more
  bool boxPlayNever = true;    // never signed in successfully yet

  // The platform's language as an options value: Spanish for a Spanish locale, else English.
  static int32_t SC_platformLanguage();
};

}  // namespace qvt
