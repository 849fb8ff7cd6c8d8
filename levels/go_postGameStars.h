#pragma once
// The counted-up result of a finished level and its stars: the score counter (level score,
// hero-flask bonus and their total counting up), the three stars that fill as the total passes
// the thresholds, the score bar with its three marks, and the best-score badge.
#include <string>

#include "framework/dy_base.h"
#include "framework/go_base.h"
#include "framework/ut_types.h"
#include "platform/audio/audio_channel.h"

namespace qvt {

class dr_bitmap;
class dr_bitmap_vFill;
class goGui_button;
class go_itemDiamond;
class sfx_loop;
class sfx_simple;
class ut_guiString;

class go_postGameScore : public go_base {
 public:
  static constexpr int SC_INGAME_STATDELAYMS = 1000;
  static constexpr int COUNT_MS = 4200;
  static constexpr float FAST_SHARE = 1.3f;
  static constexpr float HI_SPEED_FACTOR = 3;

  // Stars of a total with T the three-star score: 0 below T / 3, 1 below 2 (T / 3), 2 below T.
  static int SC_geFinalNumStars(int threeStarsScore, int total);
  // The total that earns n stars (1, 2 or 3).
  static int SC_getStarScore(int threeStarsScore, int n);

  // The labels stay right of labelsLeft (the panel's inner edge).
  go_postGameScore(const vecf2& pos, int threeStarsScore, float valueColumnOffset, bool newBest, int score, int bonus,
                   float labelsLeft);
  ~go_postGameScore() override;
  void prePaint() override;
  void preDelete() override;
  void preSceneEnd() override { deleteAtFrameEnd(); }
  // Once: the count runs three times faster.
  void speedFinishShow();
  float getHiSpeedFactor() const { return HI_SPEED_FACTOR; }
  void springFinish();
  int getShownTotal() const { return shownScore + shownBonus; }
  int getFinalTotal() const { return targetScore + targetBonus; }

  vecf2 pos;
  float valueColumnOffset;
  int threeStarsScore;
  float speed;  // points per ms
  int elapsedMs = 0;
  bool finished = false;
  bool spedUp = false;
  bool newBest;
  ut_guiString* labels[3] = {};
  ut_guiString* values[3] = {};
  int shownScore = 0, targetScore, shownBonus = 0, targetBonus;
  float carry = 0;  // the fraction of a point not yet added

 private:
  void releaseTexts();
};

class go_itemPostGameStar : public go_base {
 public:
  static constexpr float FILL_BOTTOM = 0.1f, FILL_TOP = 0.9f, SCALE = 0.67f;
  static constexpr int FULL_SPARKLES = 25, FULL_FLASH_MS = 800;
  go_itemPostGameStar(int index, const vecf2& pos);
  ~go_itemPostGameStar() override;
  void preDelete() override;
  void preSceneEnd() override { deleteAtFrameEnd(); }
  void setFill(float f);
  void springFinish(int delayMs);
  // The burst of a star that has just filled: a growing flash and white sparkles.
  void pfx_full();

  int index;
  float fill = -1;
  dy_base holder;
  dr_bitmap* empty = nullptr;         // owned
  dr_bitmap_vFill* filling = nullptr; // owned
  dr_bitmap* full = nullptr;          // owned

 private:
  void release();
};

class go_itemPostGameStarBar : public go_base {
 public:
  static constexpr vecf2 HALF_SIZE{320, 33};
  static constexpr float MARK_BELOW = 11, MARK_SCALE = 0.45f;
  static constexpr int STEP_SPARKLES = 36;
  go_itemPostGameStarBar(const vecf2& centre, float fullScale, const int marks[3]);
  ~go_itemPostGameStarBar() override;
  void preDelete() override;
  void preSceneEnd() override { deleteAtFrameEnd(); }
  float getScoreXPos(float v) const;
  // True when the fill changed.
  bool setScoreFill(float shown);
  void springFinish();
  // Sparkles leaving the fill's edge while it grows.
  void pfx_step();

  float fullScale;
  float fill = 0, prevFill = 0;
  dy_base holder;
  goGui_button* filled = nullptr;
  goGui_button* emptyBar = nullptr;
  dr_bitmap* marks[3] = {};     // owned; unlit
  dr_bitmap* litMarks[3] = {};  // owned; shown once the fill passes the mark
  dy_base markHolders[3];
  int markValues[3];
  bool lit[3] = {};

 private:
  void release();
};

class go_postGameStars : public go_base {
 public:
  static inline sfx_simple* SC_sfxStar = nullptr;
  static inline sfx_simple* SC_sfxBestScore = nullptr;
  static inline sfx_loop* SC_sfxLoop = nullptr;
  static inline int SC_users = 0;
  static void SC_init();
  static void SC_finish();

  go_postGameStars(const vecf2& pos, go_postGameScore* score);
  ~go_postGameStars() override;
  void prePaint() override;
  void preSceneEnd() override { deleteAtFrameEnd(); }
  void springFinish();
  // The fills of the three stars for a shown total.
  static void SC_starFills(int shown, int s1, int s2, int t, float out[3]);

  bool finished = false;
  go_postGameScore* score;  // not owned
  go_itemPostGameStar* stars[3] = {};
  go_itemPostGameStarBar* bar = nullptr;
  go_itemDiamond* badge = nullptr;
  vecf2 pos;
  eng::AudioChannel loop{};
  bool looping = false;

 private:
  void stopLoop();
};

}  // namespace qvt
