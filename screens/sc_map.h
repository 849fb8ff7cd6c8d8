#pragma once
// The world map ("map"): the map picture with the 241 level markers, scrolled and zoomed by
// swipes, over a strip of level thumbnails that can be hidden, with the economy HUD and the
// corner buttons. A first tap on a marker or thumbnail selects its level, a second tap on the
// selected one starts it: a game level, a story chapter or a tutorial. The next level to play may
// be time-locked; tapping it then opens the time-locked dialog.
#include <memory>
#include <string>

#include "framework/dy_base.h"
#include "framework/go_base.h"
#include "framework/sc_base.h"
#include "framework/ut_types.h"
#include "levels/ga_levels.h"

namespace qvt {

class dr_bitmap;
class dr_material;
class goGui_button;
class go_gameDialog;
class go_levelMarkers;
class go_levelThubs;
class go_levelWait;
class go_userPayItems;
class sfx_simple;
class ut_flowButtons;
class ut_levelStats;
class ut_springFx;
class ut_swipper;

class sc_map : public sc_base {
 public:
  enum e_event {
    EV_OPEN_NOW = 46,
    EV_WAIT_CLOSE = 49,
    EV_NOGEMS_CANCEL = 51,
    EV_WAIT_PASSED = 52,
    EV_MARKER = 67,
    EV_THUB = 68,
    EV_TOGGLE_THUBS = 69,
    EV_BACK = 70,
    EV_SHARE = 72,
    EV_ARCHIV = 73,
    EV_HISCORES = 74,
    EV_OPTIONS = 75,
  };
  enum e_action { ACT_NONE = 0, ACT_MARKER = 1, ACT_THUB = 2, ACT_OPEN_NOW = 3, ACT_CLOSE_WAIT = 4, ACT_CLOSE_NOGEMS = 6 };
  enum e_strip { STRIP_SHOWN = 0, STRIP_HIDDEN = 1, STRIP_HIDING = 2, STRIP_SHOWING = 3 };

  static constexpr vecf2 MAP_SIZE{2400.0513f, 1794.1790f};
  static constexpr float STRIP_HEIGHT = 340;
  static constexpr int MUSIC_AFTER_MS = 18000;
  static constexpr int INPUT_BLOCK_FRAMES = 2;
  static constexpr int SNAP_POSITIONS =
      ga_levels::NUM_LEVELS / 5 - 3 + 2;  // rows of five, three shown, two to spare

  sc_map();
  ~sc_map() override;
  int getSceneType() override { return 1; }
  void prePaint() override;
  void doEvent(e_scEvent event, int value, void* sender) override;
  void keyReleased(int keyCode) override;
  void makeBackground() override;
  void sceneStart() override;
  void preSceneEnd() override;
  void sceneEnd() override;
  void screenResized() override;

  // Starts a game level as the map does: its parameters for the level scene, then "level";
  // false (nothing loaded) for a slot that is not a playable game level.
  static bool SC_loadLevel_game(e_levelId level);

  // Puts the map (glides it) so that the map point p (zoomed, from the map's centre) lies at
  // the map's focus point.
  void moveMap(const vecf2& p);
  void moveMapAnimate(const vecf2& p);
  vecf2 getMapSwipperDestPos() const;

  static inline e_levelId SC_lastLoad_currentLevel = ga_levels::NONE;
  static inline e_levelId SC_lastLoad_playedLevel = ga_levels::NONE;
  static inline int SC_lastLoad_playedLevel_numStars = 0;
  static inline vecf2 SC_LEVELSELECTORCLICKPOS{0, 0};
  static inline float SC_YLIMIT_MARKERSTHUBS = 340;
  static constexpr vecf2 SC_GUIMATERIALBMP_SZ{2048, 2048};
  static constexpr vecf2 SC_THUBSBMP_SZ{2048, 2048};
  static inline sfx_simple* SC_sfx_selectLevel = nullptr;
  static inline sfx_simple* SC_sfx_goLevel = nullptr;
  static inline sfx_simple* SC_sfx_thubsSlide = nullptr;
  // The story chapter the next story scene plays, its characters' base line and whether the map
  // slot after it was closed until now; the story room fills it in.
  static inline void (*SC_handOverChapter)(int chapter, float baseY, bool wasClosed) = nullptr;

  e_levelId selected = ga_levels::NONE;
  e_levelId tapped = ga_levels::NONE;
  dy_base mapAt, stripAt;
  vecf2 mapFocus;  // the map area's middle the map was last placed for
  std::unique_ptr<ut_swipper> mapSwipper, thubsSwipper;
  dr_bitmap* mapPicture = nullptr;
  std::unique_ptr<ut_levelStats> stats;
  dr_material* mapMaterial = nullptr;
  dr_material* atlasMaterial = nullptr;
  go_levelMarkers* markers = nullptr;
  go_levelThubs* thubs = nullptr;
  goGui_button* toggleButton = nullptr;
  go_userPayItems* hud = nullptr;
  std::unique_ptr<ut_flowButtons> flowButtons;
  go_levelWait* waitDialog = nullptr;
  go_gameDialog* noGemsDialog = nullptr;
  int stripState = STRIP_SHOWN;
  int stripStep = 0;
  int stripElapsedMs = 0;
  bool hideAtOnce = false;
  ut_springFx* stripCurve = nullptr;
  int pendingAction = ACT_NONE;
  int pendingShare = 0;  // the share button's or the dialog's event, for the next prePaint
  int inputBlock = 0;
  int startMs = 0;
  bool musicStarted = false;
  bool optionsChanged = false;

 private:
  void makeGui();
  void levelTap(int mapPos, int action);
  void runAction(int action);
  void selectLevel(e_levelId level, bool fromThub);
  void loadLevel();
  void loadLevel_story();
  void loadLevel_tutorial();
  void openNow();
  void closeWait();
  void toggleStrip();
  void stepStrip();
  void placeStrip(float panelTop, float bandCentre);
  void setAreas(bool stripShown);
  bool alive(const go_base* o) const;
  // The middle of the map area above the shown strip.
  vecf2 mapAreaMiddle() const;
};

}  // namespace qvt
