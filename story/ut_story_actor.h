/*
 * Holds one sprite's state: mode decides which members step reads, the spline and spring group for
 * the two moving modes or link for the linked one. The static pair starts and finishes the scene's
 * actors together, as they share one material.
 */
#pragma once
// A light sprite of the bookshop scene: one picture cut from a shared atlas, moved along one
// cubic spline or a chain of them by a speed-limited spring, or glued to another moving holder.
#include <memory>
#include <vector>

#include "framework/dy_base.h"
#include "framework/dy_displaced.h"
#include "framework/ut_types.h"

namespace qvt {

class dr_bitmapColored;
class dr_material;
class sh_spline;
class ut_springFx_speedLimited;

class ut_story_actor {
 public:
  enum e_mode { MODE_STILL = 0, MODE_SPLINE = 1, MODE_CHAIN = 2, MODE_LINKED = 3, MODE_FINISHED = 4 };
  static constexpr int NUM_ACTORS = 7;
  static constexpr const char* ATLAS = "img/story/bookshop_actors.png";
  static constexpr float SC_A_BMPZOOM[NUM_ACTORS] = {0.775f, 0.775f, 0.39f, 0.45f, 0.495f, 0.504f, 0.495f};
  // Used by the actors' bitmaps, so it must outlive them.
  static inline dr_material* SC_material = nullptr;

  ut_story_actor() = default;
  ~ut_story_actor();
  // An actor deletes its own spline and bitmap, so a copy would free them twice.
  ut_story_actor(const ut_story_actor&) = delete;
  ut_story_actor& operator=(const ut_story_actor&) = delete;

  static void SC_startBookShop(ut_story_actor* actors);
  static void SC_finishBookShop(ut_story_actor* actors);

  void show();
  void hide();
  void flipHorizontal();
  void changeDrawLevel(int level);
  void setSplineSpringMove(const vecf2& p0, const vecf2& p1, const vecf2& p2, const vecf2& p3, float freq, float damp,
                           float switchPos, float maxSpeed, float posTol, float speedTol);
  // p holds eight floats: four control points as x, y pairs.
  void setSplineSpringMove(const float* p, float freq, float damp, float switchPos, float maxSpeed, float posTol,
                           float speedTol);
  void setMultiSplineSpringMove(int n, const float* points, float freq, float damp, float switchPos, float maxSpeed,
                                float posTol, float speedTol);
  void linkToDy(dy_base* other, const vecf2& offset);
  void setLinkedDyDisp(const vecf2& offset);
  void unlinkFromDy();
  void step(int ms);
  void finish();
  bool isMoving() const { return mode == MODE_SPLINE || mode == MODE_CHAIN; }

  int mode = MODE_STILL;
  dy_base pos;
  dr_bitmapColored* bmp = nullptr;
  sh_spline* spline = nullptr;
  ut_springFx_speedLimited* spring = nullptr;
  // Milliseconds since the move began; the spring is evaluated at this time.
  int clock = 0;
  int chainSegments = 0;
  std::vector<float> chain;
  // Spring value above which step loads a segment; -1 forces a load, 2 marks the last one.
  float nextSegmentAt = -1.0f;
  // Spring value at which the loaded segment begins, a multiple of 1 / chainSegments.
  float segmentStart = 0;
  std::unique_ptr<dy_displaced> link;

 private:
  void startSpring(float freq, float damp, float switchPos, float maxSpeed, float posTol, float speedTol);
  void dropMove();
};

}  // namespace qvt
