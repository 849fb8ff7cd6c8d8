#pragma once
// Plays one chapter of a language file: the chapter's characters at their places, each line in a
// typed dialog box beside its speaker, the timed events (expression changes, closed dialogs, acts
// posted to the current scene) and the continue button. One chapter plays at a time
// (G_storyChapter).
//
// A chapter line is a four-character speaker tag ("[HE]", "[01]", "[01_", "[__]" ...) followed by
// text with bracket tokens anywhere in it and pause markup in parentheses; see parseStory.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "framework/go_base.h"
#include "framework/la_controller.h"
#include "framework/ut_types.h"
#include "render/dr_base.h"
#include "screens/go_menuChapter.h"
#include "story/go_cast.h"

namespace qvt {

class goGui_button;
class goGui_dialog;
class gui_buttonList;

class go_storyChapter : public go_menuChapter {
 public:
  enum e_pos : int32_t {
    POS_L = 0, POS_R = 1, POS_LB = 2, POS_RB = 3, POS_LOTO_PERSO = 5, POS_LOTO_PRICE = 6, POS_OPTIONS_PERSO = 7,
    POS_ARCHIEVEMENTS = 8, POS_NONE = 9,
  };
  enum e_state : int32_t { ST_NOTSTARTED = 0, ST_SHOWING = 1, ST_WAITING = 2, ST_DONE = 3 };
  enum e_eventKind : int32_t { EVENT_EXPRESSION = 0, EVENT_CLOSEDIALOG = 1, EVENT_FIRST_ACT = 2, EVENT_LAST_ACT = 80 };

  static constexpr int EV_CONTINUE = 146;
  static constexpr int MS_PER_CHAR = 10;
  static constexpr int LINE_END_MS = 200;
  static constexpr int MIN_LINE_MS = 1300;
  static constexpr int DRAW_LEVEL = 81, DRAW_LEVEL_TOP = 82, DRAW_LEVEL_BOTTOM = 80;
  // The pause glyph: drawn as nothing, typed like a character.
  static constexpr char PAUSE_GLYPH = char(0xBE);
  // Bounds of what a chapter line may ask for; beyond them the line is cut with a log line.
  static constexpr int MAX_PAUSE = 200;          // glyphs of one pause markup
  static constexpr size_t MAX_TEXT = 1023;       // characters of a line's text, pauses included
  static constexpr int MAX_MASK_TAG = 15;

  struct ut_lineInfo {
    int lineNumber = 0;
    int speaker = go_cast::UNKNOWN;
    int mask = 999;
    std::string text;
    bool waitsButton = false;
    bool lastLine = false;
    int lineTime = 0;
  };
  struct ut_eventInfo {
    int kind = 0;
    int line = 0;
    int time = 0;
    int personage = go_cast::UNKNOWN;
    int expr = go_cast::EXPR_NONE;
  };
  // What the parse asks of a character: whether it takes part, its mask, draw level, place and
  // the expressions whose pictures it needs.
  struct ut_castRequest {
    bool present = false;
    int mask = 999;
    e_dr_level level = DRAW_LEVEL;
    int pos = POS_NONE;
    std::array<bool, go_cast::NUM_EXPR> exprs{};
  };
  struct ut_parsedChapter {
    std::vector<ut_lineInfo> lines;
    std::vector<ut_eventInfo> events;
    std::array<ut_castRequest, go_cast::NUM_PERSONAGES> cast{};
  };
  struct ut_personageInfo {
    go_cast* cast = nullptr;
    goGui_dialog* dialog = nullptr;      // open dialog
    goGui_dialog* lastDialog = nullptr;  // shown last, while it exists
    int pos = POS_NONE;
    vecf2 basePos;  // where its place put it last
    e_dr_level level = DRAW_LEVEL;
    bool seen = false;  // its figure has been visible in this chapter
  };

  // Act names in kind order from kind 2, and the scene event an act kind posts.
  static const char* SC_actName(int kind);
  static int SC_actEvent(int kind) { return kind <= 43 ? 146 + kind : 147 + kind; }
  // The act kind of a scene event, or -1.
  static int SC_actKindOfEvent(int event);

  // Expands the pause markup of a line (bounded; problems are logged against the line number).
  static std::string preProcessStoryLine(const std::string& line, int lineNumber);
  // Parses chapter lines into lines, events and the characters they need.
  static void parseStory(const std::vector<std::string>& source, ut_parsedChapter& out);

  go_storyChapter(la_controller::e_chapterType type, int chapterId, float baseY);
  ~go_storyChapter() override;

  void preDelete() override;
  void prePaint() override;
  void preSceneEnd() override;
  void screenResized() override;

  void showStart() override;
  void event_userContinueButton() override;
  bool getIsLastLine() const override;
  void disableContinueButton() override;
  void enableContinueButton() override;
  void forceNextLineShow() override { advance = true; }
  void closeDialog(int personage);
  void closeDialog_persoNoZoom(int personage);
  void closeAllAndDelete();
  go_cast* getPersonage(int personage) const;
  vecf2 getPersonageBasePos(int personage) const;
  goGui_dialog* getPersonageDialogBox(int personage) const;
  goGui_dialog* getSpeakerDialogBox() const override;
  void setPersonageExpression(int personage, int expr);
  goGui_dialog* createUtilityDialogBox(int personage, const std::string& text, int delayMs, int typingDelayMs);
  goGui_dialog* createUtilityDialogBox(int personage, const std::string& text, int delayMs, int typingDelayMs,
                                       const vecf2& pos, float width) override;
  void updateStoryLine(const char* oldText, const char* newText) override;
  // Puts the boxes at the top of the view instead of the base row, for a scene whose figures
  // stand at the base row: a column's first text starts this far below the view's top, and no
  // box reaches below floor (the figures' heads) unless it cannot fit above.
  void setDialogRowAtTop(float belowViewTop, float floor);
  bool isEmpty() const { return lines.empty(); }
  int getState() const { return state; }
  int getCurrLineIndex() const { return currLineIndex; }
  bool isButtonShown() const;
  goGui_button* getContinueButton() const { return continueButton; }

  static void SC_createHeroDialogsGui();
  static void SC_deleteHeroDialogsGui();

  static inline float BASE_YPOS = 360;
  static inline gui_buttonList* heroBordersGuiList = nullptr;

  std::vector<ut_lineInfo> lines;
  std::vector<ut_eventInfo> events;
  int chapterId;
  int chapterType;
  int state = ST_NOTSTARTED;
  int currLineIndex = -1;
  vecf2 dialogTextScale{0.8f, 0.8f};
  int msPerChar = MS_PER_CHAR;
  int lineClock = 0;
  int lineDuration = 0;
  int nextEvent = 0;
  bool advance = false;
  float rowTop = -1, rowFloor = -1;
  goGui_button* continueButton = nullptr;
  bool buttonDisabled = false;
  // The line that was current when the touch went down: only a touch that began on a line speeds
  // that line up, so the press that brings a line in never finishes its typing.
  int pressLine = -1;
  std::array<ut_personageInfo*, go_cast::NUM_PERSONAGES> personages{};

 private:
  void addPersonage(int personage, int mask, e_dr_level level);
  void createContinueButton();
  void showCurrLine();
  void showShow();
  void setDialogsPos();
  // The places whose boxes stand in the side and middle columns.
  static bool inColumn(int pos);
  // Lays out the open dialogs of one side: the upper place's box, the lower place's box below it,
  // both raised together when the lower one would reach the buttons at the bottom of the view.
  void layoutColumn(int upper, int lower);
  float dialogFloor() const;
  float dialogTop() const;
  // Whether the current line's text stands fully typed in its box: only then can the line be
  // passed (a box that changes its message first shrinks the old one away).
  bool speakerTextShown() const;
  void speedUpCurrentLines();
  // A character whose figure was seen and has gone (faded, blown away, zoomed out) takes its box
  // with it when the next line comes.
  void closeDialogsOfTheGone();
  void processEvents();
  void runEvent(const ut_eventInfo& e);
  float dialogX(int pos) const;
  float dialogWidth(int pos) const;
  // How far the side columns' boxes grow outwards in a view wider than 3:2.
  float sideBoxGrowth() const;
  int dialogLook(int personage) const;
  bool dialogAlive(goGui_dialog* d) const;
  void forgetDeadDialogs();
};

extern go_storyChapter* G_storyChapter;

}  // namespace qvt
