#pragma once
// What a menu screen uses of the talking character beside it: one chapter of the tutorial file
// played by the story's chapter player. The player lives in a room above the screens, so it
// fills in the makers below when the game is put together; without them a screen runs without
// its character.
#include <functional>
#include <string>

#include "framework/go_base.h"
#include "framework/ut_types.h"

namespace qvt {

class goGui_dialog;

class go_menuChapter : public go_base {
 public:
  // The chapter type of the menu screens' characters in the language files.
  static constexpr int CHAPTER_TYPE_MENU = 2;

  static inline std::function<go_menuChapter*(int chapterType, int chapterId, float baseY)> SC_make;
  // The GUI that draws the borders of every chapter dialog: made when a screen that plays a
  // chapter is built, removed when it ends.
  static inline std::function<void()> SC_createDialogsGui, SC_deleteDialogsGui;

  // A chapter of the menu type, or null when no chapter player is installed.
  static go_menuChapter* SC_create(int chapterId, float baseY) {
    return SC_make ? SC_make(CHAPTER_TYPE_MENU, chapterId, baseY) : nullptr;
  }

  virtual void showStart() = 0;
  virtual void event_userContinueButton() = 0;
  virtual bool getIsLastLine() const = 0;
  virtual void disableContinueButton() = 0;
  virtual void enableContinueButton() = 0;
  virtual void forceNextLineShow() = 0;
  // The first line whose text is oldText gets newText.
  virtual void updateStoryLine(const char* oldText, const char* newText) = 0;
  // The open dialog box of the line shown now, where a screen may put its own messages; null
  // until the chapter has shown its first line.
  virtual goGui_dialog* getSpeakerDialogBox() const = 0;
  // A dialog box with a character's border look at a place of the caller's that the chapter does
  // not track.
  virtual goGui_dialog* createUtilityDialogBox(int personage, const std::string& text, int delayMs,
                                               int typingDelayMs, const vecf2& pos, float width) = 0;
};

}  // namespace qvt
