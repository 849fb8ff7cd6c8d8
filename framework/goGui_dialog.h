#pragma once
// A message box: a word-wrapped text on an optional nine-slice background with margins and an
// optional close button. It grows in, changes its message with a shrink-and-pop while the
// background follows the new height, and shrinks away before it deletes itself. It animates in
// evenPausedPrePaint, so it works while the game is paused.
#include <string>

#include "framework/dy_base.h"
#include "framework/go_base.h"
#include "framework/gui_buttonList.h"
#include "framework/gui_springGroup.h"
#include "framework/gui_stringList.h"
#include "framework/sc_base.h"

namespace qvt {

class goGui_button;

class goGui_dialog : public go_base {
 public:
  // The background look that means "no background".
  static constexpr int LOOK_NONE = 999;
  // The usual margin, passed by callers for both margins.
  static constexpr vecf2 SC_defaultMargin{30, 20};
  // The close button's half size and border.
  static constexpr float CLOSE_BUTTON_SIZE = 1.2f * gui_buttonList::SC_BLUBACK_PAINTRADI;
  // Delay of the new message's pop-in after the old one has shrunk.
  static constexpr int NEW_MESSAGE_DELAY_MS = 300;

  // closeEvent 0: no close button; look LOOK_NONE: no background. Text and background show at
  // once at zoom 1; the close button starts hidden (its owner shows it).
  goGui_dialog(e_scEvent closeEvent, const vecf2& pos, float textWidth, const std::string& text, int value,
               const vecf2& textScale, gui_buttonList* buttonList, gui_stringList* stringList, int look, float border,
               const vecf2& margin1, const vecf2& margin2, int align);
  ~goGui_dialog() override;

  void evenPausedPrePaint() override;
  void preSceneEnd() override;
  void preDelete() override;

  void setPos(const vecf2& p);
  // Top, bottom, left edge, half height and width of the background (of the text box without one).
  float getTopPos() const;
  float getBottomYPos() const;
  float getLeftPos() const;
  float getHalfYSz() const;
  float getWidth() const;
  // Resizes the box for a new width around the text as it is wrapped now.
  void setTextWidth(float w);
  // Wraps the text anew to a new width and fits the box around it (a screen change that gives the
  // box another width); what is typed so far stays typed.
  void rewrapToWidth(float w);
  void setSpringFx(float freqIn, float dampIn, float freqOut, float dampOut);
  void setSpringFx(ut_springFx* inX, ut_springFx* inY, ut_springFx* outX, ut_springFx* outY);
  // 14 appear, 15 change to the pending message, 17 disappear; others only set the effect.
  void startSpringFx(int type, int delayMs);
  // Shrinks the old text away and pops the new one in.
  void setMessage(const std::string& text, int value);

  ut_guiButton* background = nullptr;
  ut_guiStringMultiLine* text = nullptr;
  goGui_button* closeButton = nullptr;
  vecf2 pos;
  int align;
  gui_buttonList* buttonList;
  gui_stringList* stringList;
  dy_base holder;
  vecf2 boxRef;   // centre of the text block
  vecf2 boxSize;  // text plus margins
  vecf2 margin1, margin2;  // (left, top), (right, bottom)
  std::string pendingMessage;
  int value;
  float textWidth;
  ut_guiSpringGroup springs;
  int effect = SPRFX_NONE;
  int effectTime = 0;
  float heightFrom = 0, heightTo = 0;

 private:
  void computeBox(float width);
  // Places the background for a text height h (and the close button on its corner).
  void placeBackground(float h, float marginFactor);
  bool closeButtonAlive() const;
  void stepShrinkText();
};

}  // namespace qvt
