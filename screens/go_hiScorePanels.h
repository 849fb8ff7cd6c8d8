#pragma once
// The hi-scores scene's two columns of a mask's levels: a header plate above each and one line per
// level with its number, best time, longest run, best total and stars, springing in one after
// another; springFinish springs everything out and deletes it.
#include <string>
#include <vector>

#include "framework/dy_base.h"
#include "framework/go_base.h"
#include "framework/ut_types.h"

namespace qvt {

class dr_bitmap;
class goGui_button;
class ut_guiString;

class go_hiScoreLine : public go_base {
 public:
  static constexpr int NUM_TEXTS = 4, NUM_STARS = 3;
  static constexpr int TEXT_STEP_MS = 100, STARS_DELAY_MS = 400, DELETE_AFTER_MS = 1100;
  static constexpr float STAR_SIZE = 26;

  go_hiScoreLine(const vecf2& position, int levelId, int delayMs);
  ~go_hiScoreLine() override;
  void evenPausedPrePaint() override;
  void preSceneEnd() override;
  virtual void springFinish(int delayMs);
  void moveTo(const vecf2& position);

  // The line's texts for a level's record: number, time ("---" when never won), run, total.
  static void SC_texts(int levelId, std::string out[NUM_TEXTS]);

  int levelId;
  vecf2 position;
  ut_guiString* texts[NUM_TEXTS] = {};
  dy_base starHolders[NUM_STARS];
  dr_bitmap* stars[NUM_STARS] = {};
  int starsStartMs = 0;
  bool starsOut = false;
  int deleteAtMs = -1;

 private:
  void makeTheLine(int delayMs);
};

// The column headings on a plate: a picture above each of the line's columns.
class go_hiScoreHeadings : public go_base {
 public:
  static constexpr int NUM_PICTURES = go_hiScoreLine::NUM_TEXTS + 1;  // the texts and the stars

  go_hiScoreHeadings(const vecf2& position, int delayMs);
  ~go_hiScoreHeadings() override;
  void evenPausedPrePaint() override;
  void preSceneEnd() override;
  void springFinish(int delayMs);
  void moveTo(const vecf2& position);

  dy_base holders[NUM_PICTURES];
  dr_bitmap* pictures[NUM_PICTURES] = {};
  int startMs = 0;
  bool out = false;
  int deleteAtMs = -1;
};

class go_hiScorePanels : public go_base {
 public:
  static constexpr float FIRST_LINE_Y = 365, LINE_STEP = 46, PLATE_ABOVE = 50;
  // The lines keep clear of the corner buttons below them and of the block text above their
  // plates: where the view is too short for the whole column they move up, then close ranks.
  static constexpr float BOTTOM_ROOM = 88, TOP_ROOM = 202;
  static constexpr int LINE_DELAY_MS = 70;

  go_hiScorePanels(int mask, int delayMs);
  void preSceneEnd() override;
  virtual void springFinish(int delayMs);
  // Lays the plates, headings and lines out again in the view as it is now.
  void place();

  // How many of a mask's levels stand in the first column.
  static int SC_firstColumnCount(int numLevels);
  // The first line's y and the step between lines for a column of `rows` lines in the view.
  static void SC_columnPlacement(int rows, float viewMinY, float viewMaxY, float& firstY, float& step);

  int mask;
  std::vector<go_hiScoreLine*> lines;
  goGui_button* plates[2] = {};
  go_hiScoreHeadings* headings[2] = {};

 private:
  // Where the two columns stand in the view now.
  struct columns {
    float x[2] = {};
    float firstY = FIRST_LINE_Y, step = LINE_STEP;
    int inFirst = 0;
  };
  columns columnsInView() const;
  static vecf2 linePos(const columns& c, int k);
  void makeThePanels(int delayMs);
};

}  // namespace qvt
