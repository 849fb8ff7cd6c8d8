#pragma once
// The one modal dialog that pauses a level (resume or end it) or shares a screenshot of another
// screen. It takes a screenshot when it opens and shows it, with a share button, once the capture
// has finished; a failed capture leaves it without picture and share button. While it is open
// (G_pauseShare) only its own buttons take touches. Screenshots go only into "vennoral_shots/"
// of the writable folder, which keeps the newest ones (at most MAX_SHOTS).
#include <string>

#include "framework/go_base.h"
#include "framework/gui_layoutProbe.h"
#include "framework/sc_base.h"
#include "framework/ut_types.h"

namespace qvt {

class dr_material;
class goGui_button;
class gui_buttonList;
class gui_stringList;
class ut_guiString;
class ut_guiStringMultiLine;

class go_pauseShare : public go_base, public gui_layoutGroup {
 public:
  enum e_mode : int {
    MODE_LEVELPAUSE = 0,
    MODE_PRELEVEL = 1,
    MODE_POSTLEVEL = 2,
    MODE_ARCHIV = 3,
    MODE_MAP = 4,
    MODE_CREDITS = 5,
    MODE_HISCORE = 6,
    MODE_INITMENU = 7,
  };
  static constexpr e_scEvent EV_CLOSE = 53, EV_ENDGAME = 54, EV_RESUME = 55, EV_SHARE = 56;
  // The events scenes hand to the open dialog.
  static bool SC_isDialogEvent(e_scEvent e) { return e >= 56 && e <= 59; }
  // The events a screen showing the dialog hands on: its closing ones and the dialog's own.
  static bool SC_isScreenEvent(e_scEvent e) { return e >= EV_CLOSE && e <= 59; }
  static constexpr const char* SHOTS_FOLDER = "vennoral_shots/";
  static constexpr const char* OWN_SHOT_NAME = "vennoral.png";
  static constexpr int MAX_SHOTS = 2;
  static constexpr int DELETE_AFTER_CLOSE_MS = 1900;

  // The dialog's lists, kept for the whole run.
  static void SC_init();
  static void SC_finish();
  // Starts a capture of the next frame unless one runs; prunes the shots folder first.
  static void SC_takeShot();
  // The file the next screenshot goes to: the platform's answer when it lies in the shots
  // folder, else the game's own file there.
  static std::string SC_getShotFullFineName();
  // A file right inside the shots folder of the writable folder (no sub-folder, no way out).
  static bool SC_isShotPath(const std::string& fullPath);
  static void sc_take_shot_callback(const std::string& fileName, bool success);
  // What a screen does with its share button: a fresh screenshot and the dialog in the screen's
  // mode, unless a dialog is open already.
  static void SC_openShare(int mode);
  // A screen's dialog events: 53 to 55 spring the open dialog out, 56 to 59 go to it; others
  // are left alone.
  static void SC_screenEvent(e_scEvent e);

  static inline bool SC_takingShot = false;
  static inline bool SC_takingShot_success = false;
  static inline std::string SC_lastShotFile;
  static inline int SC_lastFinishedAtMsEp = 0;
  static inline gui_buttonList* SC_guiButtonList = nullptr;
  static inline gui_stringList* SC_guiStringList_bold = nullptr;
  static inline gui_stringList* SC_guiStringList_normal = nullptr;

  explicit go_pauseShare(int mode);
  ~go_pauseShare() override;
  void evenPausedPrePaint() override;
  void preDelete() override;
  void preSceneEnd() override { deleteAtFrameEnd(); }
  // One frame: the panel with its strip, texts, picture and buttons (the screen under it is hidden).
  const char* layoutName() const override { return "pauseShare"; }
  void layoutParts(gui_layoutParts& parts) const override;
  void doEvent(e_scEvent event);
  void plenix_share();
  void springFinish();

  int mode;
  bool closing = false;
  goGui_button* panel = nullptr;
  goGui_button* frameStrip = nullptr;
  goGui_button* resumeButton = nullptr;
  goGui_button* endOrCloseButton = nullptr;
  goGui_button* shareButton = nullptr;
  ut_guiString* title = nullptr;
  ut_guiString* dots = nullptr;
  ut_guiStringMultiLine* message = nullptr;
  dr_material* shotMaterial = nullptr;  // owned
  goGui_button* shotButton = nullptr;
  int dotsShown = 0;
  int framesSeen = 0;
  int dotsStartRealMs = 0;

 private:
  void createGui();
  void createShotImg();
  void stepDots();
  void releaseTexts();
  void closeOnce();
  vecf2 panelHalf() const;
  vecf2 messageAnchor() const;
  // The screenshot's centre in the panel, and the panel's bottom edge.
  vecf2 shotCentre() const;
  float panelBottom() const;
};

// The open dialog, or null.
inline go_pauseShare* G_pauseShare = nullptr;

}  // namespace qvt
