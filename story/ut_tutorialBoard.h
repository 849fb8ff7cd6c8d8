#pragma once
// The board of a scripted scene (the tutorials and the film): a ball controller with its generator
// off, a level file with its background, the rails and switches by their place in the file, and
// their release at the scene's end in the order the rails need.
#include <initializer_list>
#include <memory>

#include "rails/go_railSwitch.h"

namespace qvt {

class ut_levelLoad;
class gu_railSpline;
struct ut_railSpline;

class ut_tutorialBoard {
 public:
  ut_tutorialBoard();
  ~ut_tutorialBoard();
  ut_tutorialBoard(const ut_tutorialBoard&) = delete;
  ut_tutorialBoard& operator=(const ut_tutorialBoard&) = delete;

  // The ball controller (it becomes G_ballC) with these kinds and ball speed; the level ball speed
  // follows when asked (it scales the lifetime of special balls).
  static void SC_createBalls(std::initializer_list<int> kinds, float speed, bool levelSpeedToo);
  // The mask of a scripted scene never attacks.
  static void SC_maskNeverAttacks();
  void makeBallPictures();
  // Again, after kinds were added.
  void remakeBallPictures();
  // The level with switch mode `mode`, its switches drawn, its background (mask 0's recipe) and
  // song 2. False, with a log line, when the file lacks the rails or switches the scene picks.
  bool load(const char* file, go_railSwitch::e_mode mode, size_t rails, size_t n4, size_t n3);

  // By place in the file (null past the end).
  ut_railSpline* rail(size_t i) const;
  go_railSwitch* n4(size_t i) const;
  go_railSwitch* n3(size_t i) const;
  size_t railCount() const;

  // The scene's pre-end: the flasks, the mask and the bonus panel, the balls, the background, the
  // level objects.
  void preSceneEnd();
  // The scene's end: the ball pictures, the ball controller, the switch and mask sounds.
  void sceneEnd();

  std::unique_ptr<ut_levelLoad> loader;
  bool ready = false;  // the level has what the scene picks

 private:
  bool picturesMade = false;
  bool backMade = false;
};

// A switch's current state (n4 and n3 kinds), -1 for others.
int SC_switchState(const go_railSwitch* s);

}  // namespace qvt
