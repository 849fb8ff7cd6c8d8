#pragma once
// The draw controller: the one object that draws the game. It keeps the retained drawables in
// paint order and sends them to GL in batches each frame, painting the bands of the other
// controllers (rail strips, particles, GUI, mask eyes, fade overlay) at fixed draw levels between
// them. It also fits the 1020 x 680 game area and its menu strip into the screen, converts between
// screen pixels and game units, owns the clear colour and reacts to screen-size changes.
#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <memory_resource>
#include <set>
#include <string>

#include "framework/ut_types.h"
#include "render/dr_backBmp.h"
#include "render/dr_base.h"

namespace qvt {

class dr_material;
class dr_material_controller_md;

// What other controllers paint between the drawables. Each is set by its controller while it
// exists and cleared when it goes; an empty hook paints nothing.
struct dr_paintHooks {
  std::function<void()> background;          // the screen background; set while there is one
  std::function<void()> backgroundBlackStrips;
  std::function<void()> rebuildBackground;   // remakes the background for the new screen size
  std::function<void()> switchRails;         // band 15
  std::function<void()> refillSwitchRails;   // after a screen-size change
  std::function<void()> particlesBottom, guiBottom;      // band 31
  std::function<void()> maskEyes;                        // the current mask's eyes, if any
  std::function<void()> particlesTop, guiTop;            // band 103
  std::function<void()> particlesTopTop, guiTopTop;      // band 131
  std::function<void()> guiTopTopTop;                    // band 141
};

class dr_controller {
 public:
  dr_controller(float width, float height, float menuPercent);
  ~dr_controller();
  dr_controller(const dr_controller&) = delete;
  dr_controller& operator=(const dr_controller&) = delete;

  enum e_cornerPos { CORNER_MINX_MINY = 0, CORNER_MAXX_MINY = 1, CORNER_MINX_MAXY = 2, CORNER_MAXX_MAXY = 3 };
  enum e_fadeState { FADE_NONE = 0, FADE_OUT = 1, FADE_LOADING = 2, FADE_BLACK = 3, FADE_IN = 4, FADE_EXIT = 5 };
  // The fixed band thresholds of the paint pass, in band order.
  enum e_band { BAND_RAILS = 0, BAND_BOTTOM, BAND_EYES, BAND_TOPTOP, BAND_TOPTOPTOP, BAND_FADE, BAND_COUNT };
  static constexpr int BAND_LEVEL[BAND_COUNT] = {15, 31, 103, 131, 141, 301};
  static constexpr int MAX_BATCH_VERTICES = 2048;

  // Registry and paint set.
  void addObject(dr_base* d, bool shown);
  void setDrState(int state, dr_base* d);
  void deleteObject(dr_base* d);
  void updateTotalVertex();
  void markTotalsDirty() { totalsDirty = true; }
  size_t getNumShown() const { return paintSet.size(); }
  size_t getNumRegistered() const { return registry.size(); }
  // The shown drawables in paint order.
  template <typename F>
  void forEachShown(F f) const {
    for (dr_base* d : paintSet) f(d);
  }

  // View fitting and conversions.
  void setView();
  // The view's size in game units for a frame of that shape (width / height), and the pixels per
  // game unit a frame of that size would have, at the current zoom and menu share.
  vecf2 viewSizeFor(float aspect) const;
  float pixelsPerUnitFor(veci2 frame) const;
  void setViewZoomOut(float z);
  vecf2 getScreenCoordinatesToGameArea(int x, int y) const;
  vecf2 getGameAreaCoordinatesToScreen(const vecf2& p) const;
  float getGameAreaAndMenuWidth_gameCoords() const;
  float getGameAreaAndMenuHeight_gameCoords() const;
  vecf2 getPosFromCorner(const vecf2& d, e_cornerPos c) const;

  void setColClear(const ut_color& c);
  void resetColClear();
  void init_md() { resetColClear(); }

  // The clock a fade is timed by. Scene fades follow the game's time and stand still with it; the
  // fade-in of a background made again for a new screen size follows the real time, which also
  // runs while the game is paused, so a paused game resized does not stay black.
  enum e_fadeClock { FADE_CLOCK_GAME = 0, FADE_CLOCK_REAL = 1 };
  void fadeStartSystem();
  void fadeOutStart(int ms);
  void fadeInStart(int ms, e_fadeClock clock = FADE_CLOCK_GAME);
  void fadeStartLoading();
  void fadeFinishedLoading();
  void fadeExitSystem();
  int getFadeState() const { return fadeState; }
  // Alpha of the fade overlay at the current game time (0 when none is drawn).
  int fadeAlpha() const;
  // The fade band: draws the overlay and ends finished fades.
  void doFading();

  // Frame hooks of the game step.
  void prePrePaint();
  void paint();
  void postPostPaint();
  void finishedSceneCreation() {}
  void screenResized();
  void recreateBackground();

  // The screen background (replacing the one there is): generated from the current rails and a
  // recipe (skip: the quick generation without rails), or from a picture file (flag: with its
  // copy drawn at level 75). The first is false when the rails are beyond what a background can
  // be generated of (see dr_backBmp::makeAll).
  // contentKey: the digest of the level file the rails come from, which the cache files are kept
  // under with the name (empty when the rails come from no file).
  bool createBackBitmap(dr_backBmp::e_mode mode, const char* levelName, const char* recipePath, bool skip,
                        const std::string& contentKey = {});
  void createBackBitmap(dr_backBmp::e_mode mode, const char* picturePath, bool flag);
  void deleteBackBitmap();
  dr_backBmp* getBackBmp() const { return backBmp.get(); }
  // Renders and saves a level's thumbnail of w x h pixels (its name starts with the level's map
  // position mapPos); the screen's view is restored after.
  void createBackThubNail(int w, int h, const char* levelName, int mapPos, const std::string& contentKey = {});
  void setPaintTopParticlesOverTopGui(bool on) { paintTopParticlesOverTopGui = on; }
  void paintLevel_MASKEYES_PARTICLES_GUI();

  dr_material_controller_md* getMaterialController() const { return materialController; }

  // Reads the GL view's frame size (1020 x 680 when there is no view, as in unit tests).
  static veci2 SC_readFrameSize();

  static const ut_color SC_DEFAULT_CLEAR;

  // Shared materials, made by the constructor and deleted by the destructor.
  static dr_material* SC_systemGui_mat;
  static dr_material* SC_systemGame_mat;
  // The game atlas's size in texels; its frames are given in texels of it.
  static constexpr vecf2 SC_systemGame_textureSz{1024, 1024};
  static dr_material* SC_gameSystem_mat_archivlocked;
  static dr_material* SC_mat_particlesAdd;
  static dr_material* SC_mat_particlesBlend;
  static dr_material* SC_mat_railSwitch;
  static dr_material* SC_mat_railSwitch_colored;
  static dr_material* SC_mat_sdfFont;

  dr_paintHooks hooks;

  dr_material_controller_md* materialController = nullptr;
  bool paintTopParticlesOverTopGui = false;
  int totalVertex = 0, totalVertexUv1 = 0, totalVertexColor = 0;
  bool totalsDirty = true;
  // Statistics of the drawing helpers (they wrap).
  uint32_t statDrawCalls = 0, statVertices = 0;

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
  e_fadeClock fadeClock = FADE_CLOCK_GAME;
  dr_material* colorMaterial = nullptr;  // colour-only: rectangles, fade overlay, black strips
  dr_vertexPos fadeQuadPos[4] = {};
  ut_color fadeQuadCol[4];

 private:
  struct PaintOrder {
    bool operator()(const dr_base* a, const dr_base* b) const;
  };
  struct Batch;
  void paintBandsUpTo(int level);
  void paintBand(int band);
  void createSharedMaterials();
  void deleteSharedMaterials();
  void setBackgroundHooks();
  void rebuildBackBitmap();
  int fadeNowMs() const;

  std::unique_ptr<dr_backBmp> backBmp;
  // The nodes of the two lists below come back to this pool when a drawable is hidden or goes:
  // showing, hiding and registering drawables in a steady frame reuse them, not the heap.
  std::pmr::unsynchronized_pool_resource nodes;
  std::pmr::set<dr_base*, PaintOrder> paintSet{&nodes};
  std::pmr::list<dr_base*> registry{&nodes};
  bool bandDone[BAND_COUNT] = {};
};

extern dr_controller* G_drC;

}  // namespace qvt
