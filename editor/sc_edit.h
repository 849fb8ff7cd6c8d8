#pragma once
// The rail editor, scene "edit": a panel of buttons and fields, and the editor objects of one
// level file (rails, switches of the five kinds, portal pairs) with their draggable control points
// and joins. Keys and clicks add objects; the panel saves and loads level files of the writable
// folder's "scn/" folder (and opens the bundle's when the writable folder has none of that name);
// "GO!" plays the level in the level scene.
#include <string>
#include <vector>

#include "editor/uiMa_controller.h"
#include "framework/gen_mouse.h"
#include "framework/sc_base.h"

namespace qvt {

class ed_base;
class ed_controller;
class ed_railPortal;
class ed_spline;
class goGui_button;
class ut_guiString;
class ut_levelFile;

class sc_edit : public sc_base, public gen_mouse {
 public:
  enum e_editState {
    ST_NORMAL = 0,
    ST_ADD_N4 = 1,
    ST_ADD_N3 = 3,
    ST_ADD_N6A = 5,
    ST_ADD_N6B = 7,
    ST_ADD_N2 = 9,
    ST_ADD_PORTAL = 11,
    ST_DIRECTEDJOIN = 13,
  };
  enum e_event : int {
    EV_EXIT = 1, EV_NEWSPLINE, EV_NEWRS4, EV_NEWRS3, EV_JOIN, EV_DETACH, EV_DELETE, EV_GROUP_UP, EV_GROUP_DOWN,
    EV_LOAD, EV_SAVE, EV_RESET, EV_SPAWN, EV_SETDIF, EV_GO, EV_NEXT, EV_PREV, EV_BLOCK,
  };
  static constexpr int SPLINE_DRAWSTEPS = 20;
  // A level name holds up to this many characters (80 with the end mark).
  static constexpr size_t NAME_MAX_CHARS = 79;
  static constexpr float PORTAL_PAIR_DX = 100;
  // A level is written here first and read back before it replaces the file in "scn/".
  static constexpr const char* SAVE_CHECK_DIR = "tmp_scn/";
  // The message and state labels stand in the view's column when it has this much room left of
  // the game area for their texts, else at these places of the game area.
  static constexpr float MESSAGE_ROOM = 300;
  static constexpr vecf2 MESSAGE_FITTED_POS{150, 640}, STATE_FITTED_POS{150, 660};
  // The caption colours of the chosen difficulty button and of the one chosen before.
  static constexpr ut_color DIF_CHOSEN_COLOUR{255, 0, 0}, DIF_OTHER_COLOUR{0, 0, 0};

  sc_edit();
  ~sc_edit() override;

  int getSceneType() override { return 2; }
  void makeBackground() override;
  void sceneStart() override;
  void screenResized() override;
  void prePaint() override;
  void postPaint() override;
  void doEvent(e_scEvent event, int value, void* sender) override;
  void keyPressed(int keyCode) override;
  // Escape (the back key) returns to the level picker.
  void keyReleased(int keyCode) override;
  void preSceneEnd() override;

  bool isInside(const vecf2&) override { return true; }
  void mouseClick(bool paused, int steps, const gen_mouse_controller::mouse_data& m, e_mo_button b) override;

  // Whether a typed level name may become a file name: 3 to 79 letters, digits, '_' or '-'.
  static bool SC_isValidLevelName(const std::string& name);
  static void SC_setMessage(const std::string& text);
  // The size in bytes of a level file of the current version with these records.
  static int SC_fileSize(const ut_levelFile& f);

  // The file name shown when the editor opens, and the last one loaded or saved.
  static inline std::string toLoadSceneName = "01_4_simple_a_03";
  static inline ut_guiString* SC_labelEditMsg = nullptr;
  // What the message label shows.
  static inline std::string SC_lastMessage;

  // Button and key actions (also driven by tests).
  void onclick_bu_edit_newspline();
  void onclick_bu_edit_delete();
  void onclick_bu_edit_load();
  void onclick_bu_edit_save();
  void onclick_bu_edit_reset();
  void onclick_bu_edit_go();
  void onclick_bu_edit_ballspawner();
  void onclick_bu_group_change(int by);
  void onclick_bu_edit_loadnextprevlevel(int by);
  void onclick_bu_edit_loadFirstOfBlock(const std::string& caption);
  void onclick_bu_edit_setdif(goGui_button* pressed);
  void onTextFieldEvent_tfs_rpanel(uiMa_controller::textField* field);
  void splitSpline();
  void rotateN6(bool back);
  // Orders the groups of the rails at each switch by where they meet it.
  void reorderGroups(bool shift, bool ctrl);
  void setEditState(int s);
  // Adds what the add state asks for at a position (what a click in that state does next frame).
  void addAt(int state, const vecf2& pos);
  ed_spline* addSpline(const vecf2& p0, const vecf2& p3);
  // The level file of the objects as they stand.
  void fillLevelFile(ut_levelFile& f) const;

  int editState = ST_NORMAL;
  std::vector<ed_base*> objects;
  int currNumSplineGroups = 0;
  std::vector<std::string> scnFileNames;
  int scnFileNamesPos = 0;
  goGui_button* selectedDifButton = nullptr;
  uiMa_controller::textField* fileNameField = nullptr;
  uiMa_controller::textField* colourCountField = nullptr;
  ut_guiString* stateLabel = nullptr;
  // The last two presses on the game view (not on the panel).
  vecf2 lastPress{510, 340}, prevPress{410, 340};

 private:
  void buildPanel();
  void fitMessages();
  // The name in the file-name field when it may name a level file (else a message and false).
  bool takeFileName(std::string& name);
  void fillScnFileNames();
  void deleteAllObjects();
  void loadRecords(const ut_levelFile& f);
  void moveAll(const vecf2& step, bool byOwnPos, bool xOnly, bool yOnly);
  bool moveObject(ed_base* o, const vecf2& delta);
  void directedJoin();
  void compute_currNumSplineGroups();
  void compact_currSplineGroupsUsed();
  void autoMake_currSplineGroupsUsed();
  std::vector<ed_spline*> splines() const;
  void changeBackLayer(int key, bool shift, bool ctrl);
  void rebuildBackground();

  ed_controller* edC_ = nullptr;
  uiMa_controller* uiC_ = nullptr;
  ed_railPortal* waitingPortal_ = nullptr;
  int pendingAdd_ = -1;
  vecf2 pendingAddPos_;
};

}  // namespace qvt
