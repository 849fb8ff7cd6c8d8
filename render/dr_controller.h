#pragma once
// The draw controller: fits the 1020 x 680 game area and its menu strip into the screen, converts
// between screen pixels and game units, runs the fade overlay that covers scene changes and
// loading, owns the clear colour and reacts to screen-size changes.
#include "framework/ut_types.h"

namespace qvt {

class dr_controller {
 public:
  dr_controller(float width, float height, float menuPercent);
  ~dr_controller();

  enum e_cornerPos { CORNER_MINX_MINY = 0, CORNER_MAXX_MINY = 1, CORNER_MINX_MAXY = 2, CORNER_MAXX_MAXY = 3 };
  enum e_fadeState { FADE_NONE = 0, FADE_OUT = 1, FADE_LOADING = 2, FADE_BLACK = 3, FADE_IN = 4, FADE_EXIT = 5 };

  void setView();
  void setViewZoomOut(float z);
  vecf2 getScreenCoordinatesToGameArea(int x, int y) const;
  vecf2 getGameAreaCoordinatesToScreen(const vecf2& p) const;
  float getGameAreaAndMenuWidth_gameCoords() const;
  float getGameAreaAndMenuHeight_gameCoords() const;
  vecf2 getPosFromCorner(const vecf2& d, e_cornerPos c) const;

  void setColClear(const ut_color& c);
  void resetColClear();
  void init_md() { resetColClear(); }

  void fadeStartSystem();
  void fadeOutStart(int ms);
  void fadeInStart(int ms);
  void fadeStartLoading();
  void fadeFinishedLoading();
  void fadeExitSystem();
  int getFadeState() const { return fadeState; }
  // Alpha of the fade overlay at the current game time (0 when none is drawn).
  int fadeAlpha() const;
  // The fade band of the paint pass: draws the overlay and ends finished fades.
  void doFading();

  // Frame hooks of the game step.
  void prePrePaint();
  void paint();
  void postPostPaint() {}
  void finishedSceneCreation() {}
  void screenResized();

  // Reads the GL view's frame size (1020 x 680 when there is no view, as in unit tests).
  static veci2 SC_readFrameSize();

  static const ut_color SC_DEFAULT_CLEAR;

  float gameW = 0, gameH = 0;      // configured size times the zoom
  float confW = 0, confH = 0;      // configured size
  float menuPct = 0;
  float zoom = 1;
  int screenH = 0, screenW = 0;    // pixels
  float pixelsPerUnit = 1;
  int menuOrientation = 0;
  float menuStart = 0;
  float ox = 0, oy = 0;
  float viewW = 0, viewH = 0;
  float viewMinX = 0, viewMinY = 0, viewMaxX = 0, viewMaxY = 0;
  int fadeState = FADE_BLACK;
  int fadeStart = 0, fadeEnd = 0;
};

extern dr_controller* G_drC;

}  // namespace qvt
