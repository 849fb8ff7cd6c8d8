/*
 * Runs a button whose quad, caption, bitmap and item icon belong to one hit box around holder.
 * Touch callbacks change the quad's look and lead to click(), which selects the button in its
 * group and passes its event to the current scene. Animation is a small state machine:
 * startSpringFx() sets an effect and its delay, and evenPausedPrePaint() moves it on by frameMs,
 * also during a pause. The shared lists and click sounds exist between SC_init() and SC_finish();
 * a button only keeps pointers to the lists it was given.
 */
#include "framework/goGui_button.h"

#include <algorithm>

#include "framework/co_control.h"
#include "framework/ga_controller.h"
#include "framework/gen_mouse_controller.h"
#include "framework/go_controller.h"
#include "framework/go_item_base.h"
#include "framework/sc_controller.h"
#include "framework/sfx_simple.h"
#include "framework/ut_springFx.h"
#include "render/dr_bitmap.h"
#include "render/dr_controller.h"
#include "render/dr_sdfFont.h"

namespace qvt {

gui_buttonList* goGui_button::SC_guiButtonList = nullptr;
gui_buttonList* goGui_button::SC_guiButtonList_bottom = nullptr;
gui_buttonList* goGui_button::SC_guiButtonList_inGame = nullptr;
gui_buttonList* goGui_button::SC_guiButtonList_inGame_bottom = nullptr;
gui_stringList* goGui_button::SC_guiStringList_bold = nullptr;
gui_stringList* goGui_button::SC_guiStringList_normal = nullptr;
gui_stringList* goGui_button::SC_guiStringList_score = nullptr;
sfx_simple* goGui_button::SC_sfx_click = nullptr;
sfx_simple* goGui_button::SC_sfx_mouseDown = nullptr;

namespace {

constexpr uint32_t TEXT_WHITE = 0xffffffff, TEXT_WHITE_SOFT = 0xddffffff, OUTLINE_DARK = 0xdd000000;
constexpr float SOUND_PAN_FACTOR = 0.6f;

int realMs() { return G_gaC ? G_gaC->realMs : 0; }
int frameMs() { return G_gaC ? G_gaC->frameMs : 0; }
// A spring answers with this value in place of a zoom when the time lies outside its run; the
// steps below take it as that axis being finished.
bool out(float v) { return v == ut_springFx::MS_OUT_OF_RANGE; }
vecf2 viewCorner(int c) { return G_drC->getPosFromCorner({0, 0}, dr_controller::e_cornerPos(c)); }

template <typename L>
void deleteShared(L*& list) {
  // Takes the pointer by reference so that the static member itself becomes null. Without a gui
  // controller the list has to be deleted directly.
  if (!list) return;
  list->deleteAll();
  if (G_guiC) G_guiC->deleteElement(list);
  else delete list;
  list = nullptr;
}

gui_stringList* makeSharedStrings(CSDFFont* font, uint32_t text) {
  auto* l = new gui_stringList(gui_Controller::GUI_LEVEL_TOP, font, ut_color(text), ut_color(OUTLINE_DARK));
  l->persistent = true;
  return l;
}

gui_buttonList* makeSharedButtons(gui_Controller::e_guiDrawLevel level, dr_material* material) {
  auto* l = new gui_buttonList(level, material);
  l->persistent = true;
  return l;
}

}  // namespace

// --- ut_btnGroup -------------------------------------------------------------------------------

ut_btnGroup::~ut_btnGroup() {
  // The group does not own its buttons. Clearing their pointers keeps a later unsetBtnGroup() from
  // reaching into a destroyed group.
  for (goGui_button* b : buttons) b->group = nullptr;
}

// selected is stored first, because every member, the previously selected one included, then gets
// its look from the group's new state.
void ut_btnGroup::setSelected(goGui_button* b) {
  selected = b;
  for (goGui_button* m : buttons) m->setGroupState(getState(m));
}

// --- goGui_button ------------------------------------------------------------------------------

// The hit box refers to the holder member, which is set up right after the bases.
goGui_button::goGui_button(e_scEvent ev, const vecf2& centre, const vecf2& halfSize, float border,
                           const std::string& captionText, const vecf2& captionScale, gui_buttonList* bl,
                           gui_stringList* sl)
    : gen_mouse_dyBBox(&holder, -halfSize, halfSize), buttonList(bl), stringList(sl), event(ev) {
  holder.setPos(centre);
  if (buttonList) {
    quad = buttonList->addButton(centre, halfSize, normalLook, border);
    // Quad and caption start at zoom 0, so the button stays invisible until showNoSpring() or
    // SPRFX_BTN_APPEAR.
    quad->zoom = {0, 0};
  }
  if (!captionText.empty() && stringList) {
    caption = stringList->addString(captionText, centre, captionScale, gui_stringList::STATE_SHOWN,
                                    gui_stringList::ALIGN_CENTER);
    caption->zoom = {0, 0};
  }
  activateMouseCallback(MO_CB_CLICK | MO_CB_BUTTON | MO_CB_INOUT);
  activateCallback(GO_CB_EVENPAUSEDPREPAINT);
  // Presses made before this moment are ignored by click().
  shownTime = realMs();
}

// Quad and caption go back through the lists that made them. The group and the item icon were
// already let go in preDelete().
goGui_button::~goGui_button() {
  if (quad && buttonList) buttonList->deleteButton(quad);
  if (caption && stringList) stringList->deleteString(caption);
  if (icon && G_drC) G_drC->deleteObject(icon);
}

void goGui_button::preDelete() {
  unsetBtnGroup();
  deactivateCallback_safeRecall(GO_CB_EVENPAUSEDPREPAINT);
  keepItemIcon(nullptr);
}

// Only queues the deletion; the game controller's steps that follow preSceneEnd() carry it out.
void goGui_button::preSceneEnd() {
  if (!deleted) deleteAtFrameEnd();
}

void goGui_button::showNoSpring() {
  setZooms(1, 1, true);
  clickable = true;
}

void goGui_button::makeBmp(int level, const vecf2& size, dr_material* material, const vecf2& uv0, const vecf2& uv1) {
  if (icon && G_drC) G_drC->deleteObject(icon);
  icon = new dr_bitmap(holder, level, true, size, material, uv0, uv1);
}

void goGui_button::addItemDiamond(int mode, const vecf2& offset, float scale, int level, int delayMs) {
  keepItemIcon(new go_itemDiamond(mode, holder.getPos() + offset, "", delayMs, scale, level));
}

void goGui_button::addItemDiamond(const vecf2& size, dr_material* material, const vecf2& uv0, const vecf2& uv1,
                                  ut_springFx* spring, const vecf2& offset, float scale, int level, int delayMs) {
  keepItemIcon(new go_itemDiamond(size, material, uv0, uv1, spring, holder.getPos() + offset, "", delayMs, scale,
                                  level));
}

// The item icon is a game object that can go away on its own. Whether it still exists must be
// asked before its deleted flag is read, since the pointer may be stale.
go_itemDiamond* goGui_button::liveItemIcon() const {
  if (!itemIcon || !G_goC || !G_goC->doesObjectStillExists(itemIcon) || itemIcon->deleted) return nullptr;
  return itemIcon;
}

// A replaced item icon goes at the end of the frame.
void goGui_button::keepItemIcon(go_itemDiamond* item) {
  if (go_itemDiamond* old = liveItemIcon()) old->deleteAtFrameEnd();
  itemIcon = item;
}

// The quad keeps its role: its look is compared with the old numbers before they are replaced.
// With looks 1, 2, 3 and the quad showing 3, new looks 4, 5, 6 make it show 6. If two roles share
// a number, normal is matched before selected, and anything else counts as pressed.
void goGui_button::setCosmeticStates(int normal, int pressed, int selected) {
  if (quad) {
    if (quad->look == normalLook) quad->look = normal;
    else if (quad->look == selectedLook) quad->look = selected;
    else quad->look = pressed;
  }
  normalLook = normal;
  pressedLook = pressed;
  selectedLook = selected;
}

void goGui_button::setPos(const vecf2& p) {
  holder.setPos(p);
  if (quad) quad->centre = p;
  if (caption) caption->pos = p;
  // The distance is taken anew, so the next screen change keeps the new place. With a placement
  // function instead, a position set here lasts only until that change.
  if (heldCorner != NO_CORNER) fromHeldCorner = p - viewCorner(heldCorner);
}

void goGui_button::placeFromCorner(const vecf2& d, dr_controller::e_cornerPos c) {
  setPos(G_drC->getPosFromCorner(d, c));
  keepByCorner(c);
}

// A placement function and a held corner exclude each other. The corner is cleared first, so that
// setPos() records no distance for it; an empty function leaves the button where it is, with no
// rule for screen changes.
void goGui_button::setPlacement(std::function<vecf2()> place) {
  heldCorner = NO_CORNER;
  placement = std::move(place);
  if (placement) setPos(placement());
}

// With the corner at (800, 0) and the button at (760, 40), the kept distance is (-40, 40). If the
// corner later lies at (1000, 0), screenResized() moves the button to (960, 40).
void goGui_button::keepByCorner(dr_controller::e_cornerPos corner) {
  placement = nullptr;
  heldCorner = corner;
  fromHeldCorner = holder.getPos() - viewCorner(corner);
}

void goGui_button::screenResized() {
  if (deleted) return;
  if (placement) setPos(placement());
  else if (heldCorner != NO_CORNER) setPos(viewCorner(heldCorner) + fromHeldCorner);
}

// Changes the hit box and the quad together, and also ends alwaysInside, which setWidth() and
// setHeight() do not.
void goGui_button::setHalfSz(const vecf2& h) {
  setMouseSize_halfSize(h);
  if (quad) quad->halfSize = h;
}

void goGui_button::setWidth(float w) {
  setMouseSize_halfWidth(w / 2);
  if (quad) quad->halfSize.x = w / 2;
}

void goGui_button::setHeight(float h) {
  setMouseSize_halfHeight(h / 2);
  if (quad) quad->halfSize.y = h / 2;
}

float goGui_button::getWidth() const { return quad ? 2 * quad->halfSize.x : maxOffset.x - minOffset.x; }
float goGui_button::getTextPaintWidth() const { return caption ? caption->paintWidth : 0; }

// Leaves the former group first, so a button is never a member of two. Null only leaves.
void goGui_button::setBtnGroup(ut_btnGroup* g) {
  unsetBtnGroup();
  group = g;
  if (g) g->buttons.push_back(this);
}

void goGui_button::unsetBtnGroup() {
  if (!group) return;
  auto& v = group->buttons;
  v.erase(std::remove(v.begin(), v.end(), this), v.end());
  // A group must not keep pointing to a button that has left it, as the button may be about to be
  // deleted.
  if (group->selected == this) group->selected = nullptr;
  group = nullptr;
}

void goGui_button::setGroupState(ut_btnGroup::e_groupState s) {
  if (quad) quad->look = s == ut_btnGroup::GROUP_SELECTED ? selectedLook : normalLook;
}

int goGui_button::restingLook() const {
  if (group) return group->getState(this) == ut_btnGroup::GROUP_SELECTED ? selectedLook : normalLook;
  return normalLook;
}

void goGui_button::setBtnSpringFx(float freqIn, float dampIn, float freqOut, float dampOut) {
  // The box's height divided by its width: half sizes of 50 and 20 give 0.4. A box without width
  // uses 1 to avoid dividing by zero.
  const float switchPos = maxOffset.x != 0 ? maxOffset.y / maxOffset.x : 1;
  springs.setSpringFx(freqIn, dampIn, freqOut, dampOut, switchPos);
}

void goGui_button::setBtnSpringFx(ut_springFx* inX, ut_springFx* inY, ut_springFx* outX, ut_springFx* outY) {
  springs.setSpringFx(inX, inY, outX, outY);
}

void goGui_button::setBtnSpringFx(const goGui_button* other) {
  if (other) springs.setSpringFx(&other->springs);
}

void goGui_button::setStrSpringFx(float freqIn, float dampIn, float freqOut, float dampOut) {
  if (caption) caption->setSpringFx(freqIn, dampIn, freqOut, dampOut);
}

void goGui_button::setStrSpringFx(ut_springFx* in, ut_springFx* out) {
  if (caption) caption->setSpringFx(in, out);
}

void goGui_button::setStrSpringFx(const goGui_button* other) {
  if (caption && other) caption->setSpringFx(other->caption);
}

// INT_MAX is a time the clock does not reach in practice, and so means off.
void goGui_button::setAutoHighight(bool on) { nextHighlightTime = on ? realMs() + AUTOHIGHLIGHT_MS : INT_MAX; }

void goGui_button::setNewCaptionAtBounce(const std::string& text, bool resize) {
  pendingCaption = text;
  resizeWithCaption = resize;
  // The margin is measured now, while the old text still fits the old width. A button 120 wide
  // with text 80 wide keeps 40, so a new text 100 wide makes it 140.
  if (resize) captionMargin = getWidth() - getTextPaintWidth();
}

void goGui_button::playSound(sfx_simple* s, int volume, float pitch) const {
  // A button without an event stays silent.
  if (event == 0 || !s) return;
  s->play_volRel_pitch_pan_from(volume, pitch, sfx_base::SC_getPanFromXScreenPos(holder.getX(), SOUND_PAN_FACTOR), 0);
}

void goGui_button::setZooms(float x, float y, bool quadToo) {
  if (quadToo && quad) quad->zoom = {x, y};
  if (quadToo && icon) icon->setZoom(x);
  if (caption) caption->zoom = {x, y};
}

// --- input -------------------------------------------------------------------------------------

void goGui_button::mouseButton(bool, int, const gen_mouse_controller::mouse_data& m, e_mo_button) {
  // A press starts the watch for a lost release by setting the counter to 0; -1 means nothing is
  // being watched.
  if (m.buttonState == co_control::TOUCH_PRESSED) {
    if (quad) quad->look = pressedLook;
    lostReleaseCounter = 0;
    pressTime = realMs();
    playSound(SC_sfx_click, 200, 1.1f);
  } else if (m.buttonState == co_control::TOUCH_RELEASED && isInside(m.pressPos)) {
    if (quad) quad->look = restingLook();
    // A grouped button's counter is reset by the click that follows in the same step.
    if (!group) lostReleaseCounter = -1;
    playSound(SC_sfx_mouseDown, 255, 0.7f);
  }
}

void goGui_button::mouseInOut(bool, int, const gen_mouse_controller::mouse_data& m, e_mo_inOut io) {
  // Only while this button holds the latest press.
  if (pressTime < m.releaseRealMs) return;
  // Dragging the finger off drops the pressed look and the watch for a lost release; dragging it
  // back on restores both.
  if (io == MO_IN) {
    if (quad) quad->look = pressedLook;
    lostReleaseCounter = 0;
  } else {
    if (quad) quad->look = restingLook();
    lostReleaseCounter = -1;
    playSound(SC_sfx_click, 70, 0.6f);
  }
}

void goGui_button::mouseClick(bool, int, const gen_mouse_controller::mouse_data& m, e_mo_button) { click(m); }

// Reached from a real release and from the lost-release watch. The group changes its selection
// before the scene hears of the event, so the handler sees the new one. A button shown at 5000
// ignores a press at 5000 and accepts one at 5001.
void goGui_button::click(const gen_mouse_controller::mouse_data& m) {
  lostReleaseCounter = -1;
  // Only presses made after the button was last shown count.
  if (!clickable || shownTime >= m.pressRealMs) return;
  if (group) group->setSelected(this);
  if (event != 0 && G_scC && G_scC->currentScene) G_scC->currentScene->doEvent(event, value, this);
}

// --- effects -----------------------------------------------------------------------------------

void goGui_button::startCaptionPopIn(int extraDelayMs) {
  if (!caption) return;
  caption->zoom = {1, 1};
  // Negative delays count as 0 here; the value -1 matters only to the automatic highlight, which
  // it turns off.
  caption->startSpringFx(SPRFX_STR_ZOOMIN, extraDelayMs + std::max(0, captionDelay), std::max(0, captionCharDelay));
}

void goGui_button::swapCaption(bool allowResize) {
  if (!pendingCaption.empty() && caption) {
    caption->prepareString(pendingCaption);
    if (allowResize && resizeWithCaption) setWidth(caption->paintWidth + captionMargin);
  }
  // The pending text is dropped even when there is no caption to take it.
  pendingCaption.clear();
}

// Sets up the effect and replaces one that is still running; the movement itself happens in
// evenPausedPrePaint().
void goGui_button::startSpringFx(int type, int delayMs) {
  switch (type) {
    case SPRFX_BTN_HIDE:
    case SPRFX_BTN_HIDE_DELETE:
      clickable = false;
      // Hiding scales down from the zoom reached so far, so a button caught halfway through
      // growing does not jump to full size first.
      startZoom = quad ? quad->zoom : vecf2(1, 1);
      if (type == SPRFX_BTN_HIDE_DELETE) {
        // The item icon plays its own ending. Forgetting the pointer keeps preDelete() from
        // cutting that short.
        if (go_itemDiamond* item = liveItemIcon()) item->springFinish(0);
        itemIcon = nullptr;
        // The button leaves the touch controller at once, while it is still visibly shrinking.
        finishMouse();
      }
      break;
    case SPRFX_BTN_DISABLE:
    case SPRFX_BTN_CAPTION_BOUNCE:
    case SPRFX_BTN_CAPTION_SWAP:
      // SPRFX_BTN_DISABLE has no step of its own: the button stays unclickable until
      // showNoSpring() or an effect that makes it clickable again.
      clickable = false;
      break;
    case SPRFX_BTN_APPEAR:
      if (quad) {
        quad->zoom = {0, 0};
        quad->look = restingLook();
      }
      startCaptionPopIn(delayMs);
      if (icon) icon->setZoom(0);
      shownTime = realMs();
      clickable = false;
      break;
    default:
      break;
  }
  effect = type;
  // Negative time is the delay still to wait. With a delay of 100 and frames of 16 ms, seven
  // frames bring it from -100 to 12, and the movement starts there.
  effectTime = -delayMs;
}

// Done when both axes have passed their duration or both springs report their end. Each factor is
// multiplied by startZoom: a spring value of 0.5 from a start of 0.6 gives 0.3. At the end both
// are set to exactly 0, so nothing stays visible.
bool goGui_button::stepHide() {
  const int t = effectTime;
  float x = ut_guiSpringGroup::SC_zoomOff(springs.zoomOutX, t), y = ut_guiSpringGroup::SC_zoomOff(springs.zoomOutY, t);
  const bool passed = t > ut_guiSpringGroup::SC_duration(springs.zoomOutX) &&
                      t > ut_guiSpringGroup::SC_duration(springs.zoomOutY);
  const bool done = passed || (out(x) && out(y));
  x = out(x) ? 0 : x * startZoom.x;
  y = out(y) ? 0 : y * startZoom.y;
  if (done) x = y = 0;
  setZooms(x, y, true);
  // A hidden button must not pop its caption, so the automatic highlight goes off until it is set
  // again.
  nextHighlightTime = INT_MAX;
  return done;
}

// An axis that ends first rests at 1 while the other goes on. The caption is left out, because its
// pop-in runs on its own spring.
bool goGui_button::stepGrow() {
  const int t = effectTime;
  float x = ut_guiSpringGroup::SC_zoomOn(springs.zoomInX, t), y = ut_guiSpringGroup::SC_zoomOn(springs.zoomInY, t);
  const bool done = out(x) && out(y);
  if (out(x)) x = 1;
  if (out(y)) y = 1;
  if (quad) quad->zoom = {x, y};
  if (icon) icon->setZoom(x);
  return done;
}

// Works like stepHide() but always from full size, and keeps the automatic highlight. With quadToo
// false only the caption shrinks.
bool goGui_button::stepShrink(bool quadToo) {
  const int t = effectTime;
  float x = ut_guiSpringGroup::SC_zoomOff(springs.zoomOutX, t), y = ut_guiSpringGroup::SC_zoomOff(springs.zoomOutY, t);
  const bool passed = t > ut_guiSpringGroup::SC_duration(springs.zoomOutX) &&
                      t > ut_guiSpringGroup::SC_duration(springs.zoomOutY);
  const bool done = passed || (out(x) && out(y));
  if (out(x)) x = 0;
  if (out(y)) y = 0;
  setZooms(x, y, quadToo);
  return done;
}

void goGui_button::evenPausedPrePaint() {
  // A press whose release never arrived becomes a click on the fourth frame with the touch up.
  if (lostReleaseCounter >= 0 && G_mouseC && G_mouseC->buttonState == co_control::TOUCH_UP) {
    if (lostReleaseCounter < LOST_RELEASE_FRAMES) {
      ++lostReleaseCounter;
    } else {
      // The press time is moved to now so that click() does not reject the press as older than the
      // button. click() then sets the counter to -1, so this happens once per lost release.
      G_mouseC->pressRealMs = realMs();
      click(*G_mouseC);
    }
  }

  if (realMs() >= nextHighlightTime) {
    // Another effect has priority: the highlight is then skipped, not postponed, and the next one
    // is due a full interval later.
    if (effect == SPRFX_NONE && captionDelay != -1 && captionCharDelay != -1) startSpringFx(SPRFX_BTN_CAPTION_POP, 0);
    nextHighlightTime += AUTOHIGHLIGHT_MS;
    return;
  }

  const bool waiting = effectTime < 0;
  switch (effect) {
    case SPRFX_BTN_HIDE:
    case SPRFX_BTN_HIDE_DELETE:
      if (waiting) break;
      if (stepHide()) {
        if (effect == SPRFX_BTN_HIDE_DELETE) deleteAtFrameEnd();
        effect = SPRFX_NONE;
      }
      break;
    case SPRFX_BTN_APPEAR:
      if (waiting) break;
      // Clickable from the first moment of growing, not only at full size.
      clickable = true;
      if (stepGrow()) effect = SPRFX_NONE;
      break;
    case SPRFX_BTN_CAPTION_BOUNCE:
      if (waiting) break;
      if (stepShrink(true)) {
        // The text changes while the button is shrunk, which hides the swap and any new width.
        // From here the effect passes through BOUNCE_POP, which starts the caption, and
        // BOUNCE_GROW, which brings the quad back.
        effectTime = 0;
        effect = SPRFX_BTN_CAPTION_BOUNCE_POP;
        clickable = true;
        swapCaption(true);
      }
      break;
    case SPRFX_BTN_CAPTION_BOUNCE_POP:
      startCaptionPopIn(0);
      effect = SPRFX_BTN_CAPTION_BOUNCE_GROW;
      break;
    case SPRFX_BTN_CAPTION_BOUNCE_GROW:
      if (stepGrow()) effect = SPRFX_NONE;
      break;
    case SPRFX_BTN_CAPTION_SWAP:
      if (waiting) break;
      if (stepShrink(false)) {
        // Only the caption has shrunk here, so the quad needs no growing back and the width stays
        // as it is.
        effectTime = 0;
        effect = SPRFX_BTN_CAPTION_POP;
        clickable = true;
        swapCaption(false);
      }
      break;
    case SPRFX_BTN_CAPTION_POP:
      startCaptionPopIn(0);
      // The effect is over for the button at once; the caption finishes the pop-in by itself.
      effect = SPRFX_NONE;
      break;
    default:
      break;
  }
  // Advanced after the step, so an effect without delay gets its first step at time 0.
  effectTime += frameMs();
}

// --- shared lists and sounds -------------------------------------------------------------------

void goGui_button::SC_init() {
  // Clears what an earlier call made, so calling this twice leaks nothing. The materials and fonts
  // used below must already be loaded.
  SC_finish();
  gui_buttonList::SC_fillSlotsUVs();
  SC_guiButtonList = makeSharedButtons(gui_Controller::GUI_LEVEL_TOP, dr_controller::SC_systemGui_mat);
  SC_guiButtonList_bottom = makeSharedButtons(gui_Controller::GUI_LEVEL_BOTTOM, dr_controller::SC_systemGui_mat);
  SC_guiButtonList_inGame = makeSharedButtons(gui_Controller::GUI_LEVEL_TOP, dr_controller::SC_systemGame_mat);
  SC_guiButtonList_inGame_bottom = makeSharedButtons(gui_Controller::GUI_LEVEL_BOTTOM, dr_controller::SC_systemGame_mat);
  SC_guiStringList_bold = makeSharedStrings(dr_sdfFont::SC_font_guiBold, TEXT_WHITE_SOFT);
  SC_guiStringList_normal = makeSharedStrings(dr_sdfFont::SC_font_guiNormal, TEXT_WHITE);
  SC_guiStringList_score = makeSharedStrings(dr_sdfFont::SC_font_score, TEXT_WHITE);
  SC_sfx_click = new sfx_simple("gui/genbtn.ogg");
  SC_sfx_click->volume = 120;
  SC_sfx_mouseDown = new sfx_simple("gui/genbtn_down.ogg");
  SC_sfx_mouseDown->volume = 60;
}

void goGui_button::SC_finish() {
  deleteShared(SC_guiButtonList);
  deleteShared(SC_guiButtonList_bottom);
  deleteShared(SC_guiButtonList_inGame);
  deleteShared(SC_guiButtonList_inGame_bottom);
  deleteShared(SC_guiStringList_bold);
  deleteShared(SC_guiStringList_normal);
  deleteShared(SC_guiStringList_score);
  delete SC_sfx_click;
  SC_sfx_click = nullptr;
  delete SC_sfx_mouseDown;
  SC_sfx_mouseDown = nullptr;
}

// Buttons keep the list pointer they were built with, so those using the old list must be gone
// before this call, and new ones must read the static member again.
void goGui_button::SC_recreate_guiStringList_normal() {
  deleteShared(SC_guiStringList_normal);
  SC_guiStringList_normal = makeSharedStrings(dr_sdfFont::SC_font_guiNormal, TEXT_WHITE);
}

void goGui_button::SC_recreate_guiStringList_bold() {
  deleteShared(SC_guiStringList_bold);
  SC_guiStringList_bold = makeSharedStrings(dr_sdfFont::SC_font_guiBold, TEXT_WHITE);
}

}  // namespace qvt
