#pragma once
// The widget effects that strings, buttons and dialogs run along spring curves, and the group of
// four curves (zoom in and out, x and y) a quad animates with.
namespace qvt {

class ut_springFx;

// Widget effects; strings use 1-4, buttons 5-13, dialogs 14-18.
enum e_springFxType : int {
  SPRFX_NONE = 0,
  SPRFX_STR_ZOOMOUT = 1,           // characters shrink away one after another
  SPRFX_STR_ZOOMIN = 2,            // characters pop in one after another
  SPRFX_STR_ZOOMIN_REVERSED = 3,   // one line: the zoom-in curve played backwards (to 0)
  SPRFX_STR_ZOOMOUT_REVERSED = 4,  // one line: the zoom-out curve played backwards (to 1)
  SPRFX_BTN_HIDE = 5,
  SPRFX_BTN_HIDE_DELETE = 6,
  SPRFX_BTN_DISABLE = 7,
  SPRFX_BTN_APPEAR = 8,
  SPRFX_BTN_CAPTION_BOUNCE = 9,    // shrink, swap the caption, grow back (10, 11 follow)
  SPRFX_BTN_CAPTION_BOUNCE_POP = 10,
  SPRFX_BTN_CAPTION_BOUNCE_GROW = 11,
  SPRFX_BTN_CAPTION_SWAP = 12,     // only the caption shrinks and is swapped (13 follows)
  SPRFX_BTN_CAPTION_POP = 13,
  SPRFX_DLG_APPEAR = 14,
  SPRFX_DLG_CHANGE_MESSAGE = 15,
  SPRFX_DLG_FOLLOW_MESSAGE = 16,   // the background follows the new message's height
  SPRFX_DLG_DISAPPEAR = 17,
  SPRFX_DLG_CLOSE_BACKGROUND = 18,
};

class ut_guiSpringGroup {
 public:
  ut_guiSpringGroup() = default;
  ~ut_guiSpringGroup();  // removes owned curves from G_springFx
  ut_guiSpringGroup(const ut_guiSpringGroup&) = delete;
  ut_guiSpringGroup& operator=(const ut_guiSpringGroup&) = delete;

  // Four new curves of G_springFx: zoom-in x (freqIn, dampIn, 1), zoom-in y (freqIn, dampIn,
  // switchPos), zoom-out x and y (freqOut, dampOut, 1); owned.
  void setSpringFx(float freqIn, float dampIn, float freqOut, float dampOut, float switchPos);
  // Shared curves, not owned.
  void setSpringFx(ut_springFx* inX, ut_springFx* inY, ut_springFx* outX, ut_springFx* outY);
  // The other group's curves; they stay the other's.
  void setSpringFx(const ut_guiSpringGroup* other);

  ut_springFx* zoomInX = nullptr;
  ut_springFx* zoomInY = nullptr;
  ut_springFx* zoomOutX = nullptr;
  ut_springFx* zoomOutY = nullptr;
  bool owned = false;

  // A curve of G_springFx computed with the default tolerances and no damping of its own.
  static ut_springFx* SC_makeCurve(float frequency, float damping, float switchPos);
  // Removes c from G_springFx when both exist.
  static void SC_removeCurve(ut_springFx* c);
  // Curve queries that take a missing curve as one that has already ended.
  static float SC_zoomOn(ut_springFx* c, int ms);
  static float SC_zoomOff(ut_springFx* c, int ms);
  static float SC_zoomRange(ut_springFx* c, int ms, float from, float to);
  static int SC_duration(const ut_springFx* c);

 private:
  void release();
};

}  // namespace qvt
