#pragma once
// An older test bed for a level file of the writable folder: it keeps only the rails and the
// four-way and three-way switches of the file, builds them with a ball controller of a random
// set of colours and a delay table of its own, a mask and the two flasks. The editor fills its
// statics before it plays a level; "test5" opens it (with the level the editor saved last when
// no name is set), and E goes from it to the editor.
#include <memory>
#include <string>

#include "framework/sc_base.h"

namespace qvt {

class ball_controller;
class go_flask;
class go_mask;
class ut_levelFile;
class ut_levelLoad;

class sc_test5 : public sc_base {
 public:
  static constexpr const char* DEFAULT_LEVEL = "stest15";
  // The name of the level the editor saved last, in the writable folder.
  static constexpr const char* LAST_SAVED_FILE = "scn_last_saved.txt";
  // The colour kinds there are to make available.
  static constexpr int MAX_BALL_COLORS = 9;

  sc_test5();
  ~sc_test5() override;
  int getSceneType() override { return 0; }
  void prePaint() override;
  void makeBackground() override;
  void sceneStart() override;
  void preSceneEnd() override;
  void sceneEnd() override;
  void keyReleased(int keyCode) override;

  // The level played (without folder and extension), the colour kinds made available and the
  // delay table (1 to 4) given to the ball generator.
  static inline std::string fileName;
  static inline int numBallColors = 4;
  static inline int ballControllerSpeed = 4;

  static void SC_keepLastSaved(const std::string& name);
  // The level the editor saved last, or empty when none was (or the file holds no level name).
  static std::string SC_lastSaved();

  // What the test bed understands of a level file: rails and the n4 and n3 switches.
  static ut_levelFile SC_keepKnownRecords(const ut_levelFile& f);
  // The delay table of a speed as (upToCount, delayMs) pairs; false for a speed without table.
  static bool SC_delayTable(int speed, int& pairCount, int& size, const int*& pairs);
  // The editor takes the name less its last four characters, when that leaves something.
  void onclick_bu_edit_edit();

  std::unique_ptr<ut_levelLoad> loader;
  std::unique_ptr<ball_controller> balls;
  go_mask* mask = nullptr;
  go_flask* heroFlask = nullptr;
  go_flask* maskFlask = nullptr;
};

}  // namespace qvt
