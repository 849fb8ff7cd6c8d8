/*
 * Runs a message box as a small state machine. The constructor lays out the text first, then
 * derives the box, background and close button from its height. startSpringFx picks an effect and
 * sets effectTime, and evenPausedPrePaint steps that effect once per call. Changing the message
 * and disappearing share stepShrinkText, which then hands over to a second effect that moves the
 * background from heightFrom to heightTo or down to nothing. Text and background belong to the
 * lists that made them, while the close button is a separate game object that may vanish first.
 */
#include "framework/goGui_dialog.h"

#include "framework/ga_controller.h"
#include "framework/goGui_button.h"
#include "framework/go_controller.h"
#include "framework/la_controller.h"
#include "framework/ut_springFx.h"

namespace qvt {

namespace {

constexpr vecf2 CLOSE_CAPTION_SCALE{0.9f, 0.9f};

// Without a game controller the time step is 0, so effects stand still.
int frameMs() { return G_gaC ? G_gaC->frameMs : 0; }
// The exact float comparison works because the curves hand back this sentinel itself, not a
// computed value.
bool out(float v) { return v == ut_springFx::MS_OUT_OF_RANGE; }

}  // namespace

goGui_dialog::goGui_dialog(e_scEvent closeEvent, const vecf2& p, float tw, const std::string& message, int v,
                           const vecf2& textScale, gui_buttonList* bl, gui_stringList* sl, int look, float border,
                           const vecf2& m1, const vecf2& m2, int al)
    : pos(p), align(al), buttonList(bl), stringList(sl), margin1(m1), margin2(m2), value(v), textWidth(tw) {
  holder.setPos(p);
  if (stringList)
    text = stringList->addStringMultiLine(message, p, textScale, gui_stringList::STATE_SHOWN, align, textWidth);
  // Needs the text to exist already, since the box height comes from its totalHeight.
  computeBox(textWidth);
  if (look != LOOK_NONE && buttonList) {
    // Unequal margins shift the centre by half their difference: left 30 and right 50 move it 10
    // to the right.
    const vecf2 centre{boxRef.x + (margin2.x - margin1.x) / 2, boxRef.y + (margin2.y - margin1.y) / 2};
    background = buttonList->addButton(centre, boxSize / 2, look, border);
  }
  if (closeEvent != 0) {
    const std::string caption = G_langC ? G_langC->getGT(gt_PLAY) : std::string();
    closeButton = new goGui_button(closeEvent, boxRef + boxSize / 2, {CLOSE_BUTTON_SIZE, CLOSE_BUTTON_SIZE},
                                   CLOSE_BUTTON_SIZE, caption, CLOSE_CAPTION_SCALE, goGui_button::SC_guiButtonList,
                                   goGui_button::SC_guiStringList_bold);
  }
  activateCallback(GO_CB_EVENPAUSEDPREPAINT);
}

// Both lists must outlive the dialog, because the background and text are given back through them
// here.
goGui_dialog::~goGui_dialog() {
  if (background && buttonList) buttonList->deleteButton(background);
  if (text && stringList) stringList->deleteString(text);
}

// Left-aligned at pos (100, 50) with width 200, text height 40 and margins of (30, 20) twice,
// boxRef is (200, 70) and boxSize (260, 80).
void goGui_dialog::computeBox(float width) {
  const float th = text ? text->totalHeight : 0;
  switch (align) {
    // A right-aligned block spans pos.x to pos.x + width like a left-aligned one.
    case gui_stringList::ALIGN_LEFT:
    case gui_stringList::ALIGN_RIGHT: boxRef = {pos.x + width / 2, pos.y + th / 2}; break;
    case gui_stringList::ALIGN_CENTER: boxRef = pos; break;
    default: boxRef = {0, 0}; break;
  }
  boxSize = {width + margin1.x + margin2.x, margin1.y + th + margin2.y};
}

void goGui_dialog::preSceneEnd() {
  if (!deleted) deleteAtFrameEnd();
}

void goGui_dialog::preDelete() {
  deactivateCallback_safeRecall(GO_CB_EVENPAUSEDPREPAINT);
  if (closeButtonAlive()) closeButton->deleteAtFrameEnd();
  closeButton = nullptr;
}

// The existence check must come before reading the deleted flag, as the pointer may refer to a
// button that is already gone.
bool goGui_dialog::closeButtonAlive() const {
  return closeButton && G_goC && G_goC->doesObjectStillExists(closeButton) && !closeButton->deleted;
}

void goGui_dialog::setPos(const vecf2& p) {
  pos = p;
  holder.setPos(p);
  // The same place the constructor gives the background: the margins differ on the two sides.
  computeBox(textWidth);
  if (background) background->centre = {boxRef.x + (margin2.x - margin1.x) / 2, boxRef.y + (margin2.y - margin1.y) / 2};
  if (text) text->pos = p;
}

// The getters prefer the background because placeBackground changes it without updating boxRef or
// boxSize. Zoom is not counted.
float goGui_dialog::getTopPos() const {
  return background ? background->centre.y - background->halfSize.y : boxRef.y - boxSize.y / 2;
}
float goGui_dialog::getBottomYPos() const {
  return background ? background->centre.y + background->halfSize.y : boxRef.y + boxSize.y / 2;
}
float goGui_dialog::getLeftPos() const {
  return background ? background->centre.x - background->halfSize.x : boxRef.x - boxSize.x / 2;
}
float goGui_dialog::getHalfYSz() const { return background ? background->halfSize.y : boxSize.y / 2; }
float goGui_dialog::getWidth() const { return background ? 2 * background->halfSize.x : boxSize.x; }

void goGui_dialog::setTextWidth(float w) {
  computeBox(w);
  if (!background) return;
  background->centre = {boxRef.x + (margin2.x - margin1.x) / 2, boxRef.y + (margin2.y - margin1.y) / 2};
  background->halfSize = boxSize / 2;
}

// Unlike setTextWidth this stores w, so later setPos calls use it too. maxWidth must be set before
// prepareString, and the box computed after it, from the new height.
void goGui_dialog::rewrapToWidth(float w) {
  textWidth = w;
  if (text) {
    text->maxWidth = w;
    text->prepareString(text->text);
  }
  setTextWidth(w);
}

void goGui_dialog::setSpringFx(float freqIn, float dampIn, float freqOut, float dampOut) {
  // The last argument is the box's height over its width, 0.5 for 300 by 150; a zero width gives 1
  // instead of a division by zero.
  springs.setSpringFx(freqIn, dampIn, freqOut, dampOut, boxSize.x != 0 ? boxSize.y / boxSize.x : 1);
}

void goGui_dialog::setSpringFx(ut_springFx* inX, ut_springFx* inY, ut_springFx* outX, ut_springFx* outY) {
  springs.setSpringFx(inX, inY, outX, outY);
}

void goGui_dialog::startSpringFx(int type, int delayMs) {
  switch (type) {
    case SPRFX_DLG_APPEAR:
      // Zeroed at once so the background stays unseen during the delay.
      if (background) background->zoom = {0, 0};
      break;
    case SPRFX_DLG_CHANGE_MESSAGE:
      // A change already under way simply takes the newer pending text.
      if (effect == SPRFX_DLG_CHANGE_MESSAGE) return;
      break;
    case SPRFX_DLG_DISAPPEAR:
      // The button starts hiding immediately, even when the dialog itself waits for delayMs.
      if (closeButtonAlive()) closeButton->startSpringFx(SPRFX_BTN_HIDE, 0);
      break;
    default:
      effect = type;
      return;
  }
  effect = type;
  // Negative time is the delay: with 200 ms and 16 ms frames, the first step runs at t = 8.
  effectTime = -delayMs;
}

void goGui_dialog::setMessage(const std::string& message, int v) {
  pendingMessage = message;
  value = v;
  startSpringFx(SPRFX_DLG_CHANGE_MESSAGE, 0);
  // An appear cut short by this change would otherwise leave the background at part of its width.
  if (background) background->zoom.x = 1;
}

void goGui_dialog::placeBackground(float h, float marginFactor) {
  if (!background) return;
  if (align == gui_stringList::ALIGN_LEFT || align == gui_stringList::ALIGN_RIGHT)
    background->centre.y = pos.y + (h - margin1.y + margin2.y) / 2;
  else if (align == gui_stringList::ALIGN_CENTER)
    background->centre.y = pos.y;
  // marginFactor scales the margins, so the closing background can shrink to nothing instead of
  // stopping at their height.
  background->halfSize.y = (h + (margin1.y + margin2.y) * marginFactor) / 2;
  if (closeButtonAlive())
    closeButton->setPos({closeButton->holder.getX(), background->centre.y + background->halfSize.y});
}

void goGui_dialog::stepShrinkText() {
  if (!text) {
    effect = SPRFX_NONE;
    return;
  }
  const int t = effectTime;
  float v = ut_guiSpringGroup::SC_zoomOff(text->zoomOut, t);
  const bool done = out(v) || t > ut_guiSpringGroup::SC_duration(text->zoomOut);
  text->zoom.y = out(v) ? 0 : v;
  if (!done) return;
  // Must be read before prepareString lays out the new message and replaces the height.
  heightFrom = text->totalHeight;
  effectTime = 0;
  if (effect == SPRFX_DLG_CHANGE_MESSAGE) {
    text->prepareString(pendingMessage);
    text->startSpringFx(SPRFX_STR_ZOOMIN, NEW_MESSAGE_DELAY_MS, text->charDelay);
    // The shrink left the zoom near 0, which would flatten the new message.
    text->zoom.y = 1;
    heightTo = text->totalHeight;
    effect = SPRFX_DLG_FOLLOW_MESSAGE;
  } else {
    heightTo = 0;
    text->zoom.y = 0;
    effect = SPRFX_DLG_CLOSE_BACKGROUND;
  }
}

void goGui_dialog::evenPausedPrePaint() {
  const int t = effectTime;
  if (t >= 0) {
    switch (effect) {
      case SPRFX_DLG_APPEAR: {
        float x = ut_guiSpringGroup::SC_zoomOn(springs.zoomInX, t), y = ut_guiSpringGroup::SC_zoomOn(springs.zoomInY, t);
        // The axes may finish at different times, so the effect ends only when both are out. This
        // test must precede the next two lines, which overwrite the sentinel with 1.
        if (out(x) && out(y)) effect = SPRFX_NONE;
        if (out(x)) x = 1;
        if (out(y)) y = 1;
        if (background) background->zoom = {x, y};
        break;
      }
      case SPRFX_DLG_CHANGE_MESSAGE:
      case SPRFX_DLG_DISAPPEAR: stepShrinkText(); break;
      case SPRFX_DLG_FOLLOW_MESSAGE: {
        float h = ut_guiSpringGroup::SC_zoomRange(springs.zoomOutY, t, heightFrom, heightTo);
        if (out(h)) {
          // Past the curve's end the height snaps to the text's real one.
          h = text ? text->totalHeight : 0;
          effect = SPRFX_NONE;
        }
        placeBackground(h, 1);
        break;
      }
      case SPRFX_DLG_CLOSE_BACKGROUND: {
        if (!background) {
          deleteAtFrameEnd();
          effect = SPRFX_NONE;
          break;
        }
        // The text height and the margin factor e fall together along the same spring.
        float h = ut_guiSpringGroup::SC_zoomRange(springs.zoomOutY, t, heightFrom, 0);
        float e = ut_guiSpringGroup::SC_zoomOff(springs.zoomOutY, t);
        if (out(e)) e = 0;
        if (out(h) || t > ut_guiSpringGroup::SC_duration(springs.zoomOutY)) {
          deleteAtFrameEnd();
          effect = SPRFX_NONE;
          h = 0;
        }
        placeBackground(h, e);
        break;
      }
      default: break;
    }
  }
  // Advances after the step, so an effect started without delay sees t = 0 first. It also runs
  // while idle, which is why starting an effect has to reset it.
  effectTime += frameMs();
}

}  // namespace qvt
