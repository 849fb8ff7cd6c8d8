#pragma once
// The one button widget of the game: a game object that is also a touch hit area. It shows a
// nine-slice quad with an optional caption, icon and item icon, changes its look while pressed, plays its
// sounds, animates in, out and between captions along spring curves and, when clicked, posts its
// scene event to the current scene. Buttons animate in evenPausedPrePaint, so menus work while
// the game is paused. Buttons can form radio groups (ut_btnGroup).
#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "framework/dy_base.h"
#include "framework/gen_mouse_dyBBox.h"
#include "framework/go_base.h"
#include "framework/gui_buttonList.h"
#include "framework/gui_springGroup.h"
#include "framework/gui_stringList.h"
#include "framework/sc_base.h"
#include "render/dr_controller.h"

namespace qvt {

class dr_bitmap;
class dr_material;
class goGui_button;
class go_itemDiamond;
class sfx_simple;
class ut_springFx;

// A radio group; it does not own its buttons.
class ut_btnGroup {
 public:
  enum e_groupState { GROUP_NOT_SELECTED = 0, GROUP_SELECTED = 1 };

  ut_btnGroup() = default;
  ~ut_btnGroup();  // its buttons forget it
  ut_btnGroup(const ut_btnGroup&) = delete;
  ut_btnGroup& operator=(const ut_btnGroup&) = delete;

  e_groupState getState(const goGui_button* b) const { return b && b == selected ? GROUP_SELECTED : GROUP_NOT_SELECTED; }
  // Selects b and gives every member its group look.
  void setSelected(goGui_button* b);

  std::vector<goGui_button*> buttons;  // insertion order
  goGui_button* selected = nullptr;
};

class goGui_button : public go_base, public gen_mouse_dyBBox {
 public:
  // Invisible and not clickable until showNoSpring or an appear effect (8).
  goGui_button(e_scEvent event, const vecf2& centre, const vecf2& halfSize, float border, const std::string& caption,
               const vecf2& captionScale, gui_buttonList* buttonList, gui_stringList* stringList);
  ~goGui_button() override;

  void preDelete() override;
  void evenPausedPrePaint() override;
  void preSceneEnd() override;
  void screenResized() override;
  void mouseInOut(bool paused, int steps, const gen_mouse_controller::mouse_data& m, e_mo_inOut io) override;
  void mouseButton(bool paused, int steps, const gen_mouse_controller::mouse_data& m, e_mo_button b) override;
  void mouseClick(bool paused, int steps, const gen_mouse_controller::mouse_data& m, e_mo_button b) override;

  void showNoSpring();
  // A picture shown on the button's centre, drawn by the draw controller at `level`.
  void makeBmp(int level, const vecf2& size, dr_material* material, const vecf2& uv0, const vecf2& uv1);
  // An item icon (go_itemDiamond of the given kind, or a custom picture) at the centre + offset,
  // without label; it stays where it was made, springs out with effect 6 and goes with the button.
  void addItemDiamond(int mode, const vecf2& offset, float scale, int level, int delayMs);
  void addItemDiamond(const vecf2& size, dr_material* material, const vecf2& uv0, const vecf2& uv1,
                      ut_springFx* spring, const vecf2& offset, float scale, int level, int delayMs);
  void setCosmeticStates(int normal, int pressed, int selected);
  // Also keeps a corner-held button's distance from its corner.
  void setPos(const vecf2& p);
  // A button that stands by the view (a corner, the view's middle) gets where it stands from
  // `place`: now, and again whenever the screen changes size.
  void setPlacement(std::function<vecf2()> place);
  // Keeps the button as far from the view's corner as it stands now (and after a later setPos).
  void keepByCorner(dr_controller::e_cornerPos corner);
  // Places the button d inward from view corner c and keeps it by that corner.
  void placeFromCorner(const vecf2& d, dr_controller::e_cornerPos c);
  void setHalfSz(const vecf2& h);
  void setWidth(float w);
  void setHeight(float h);
  float getWidth() const;
  float getTextPaintWidth() const;

  void setBtnGroup(ut_btnGroup* g);
  void unsetBtnGroup();
  void setGroupState(ut_btnGroup::e_groupState s);

  void setBtnSpringFx(float freqIn, float dampIn, float freqOut, float dampOut);
  void setBtnSpringFx(ut_springFx* inX, ut_springFx* inY, ut_springFx* outX, ut_springFx* outY);
  void setBtnSpringFx(const goGui_button* other);
  void setStrSpringFx(float freqIn, float dampIn, float freqOut, float dampOut);
  void setStrSpringFx(ut_springFx* in, ut_springFx* out);
  void setStrSpringFx(const goGui_button* other);
  void setTextSpringDelay(int ms) { captionDelay = ms; }
  void setTextSpringCharToCharDelay(int ms) { captionCharDelay = ms; }
  // Replays the caption's pop-in every 5 s (real time) while nothing else runs.
  void setAutoHighight(bool on);
  // The caption that the next bounce (9) or caption swap (12) puts in; with resize the quad keeps
  // its margin around the new caption.
  void setNewCaptionAtBounce(const std::string& text, bool resize);
  void startSpringFx(int type, int delayMs);

  // The shared lists and sounds of every button; SC_init first fills the look tables.
  static void SC_init();
  static void SC_finish();
  // Makes the shared list anew, last in paint order (called while it holds no strings).
  static void SC_recreate_guiStringList_normal();
  static void SC_recreate_guiStringList_bold();

  static gui_buttonList* SC_guiButtonList;
  static gui_buttonList* SC_guiButtonList_bottom;
  static gui_buttonList* SC_guiButtonList_inGame;
  static gui_buttonList* SC_guiButtonList_inGame_bottom;
  static gui_stringList* SC_guiStringList_bold;
  static gui_stringList* SC_guiStringList_normal;
  static gui_stringList* SC_guiStringList_score;
  static sfx_simple* SC_sfx_click;
  static sfx_simple* SC_sfx_mouseDown;

  static constexpr int AUTOHIGHLIGHT_MS = 5000;
  // Up frames after which a press whose release never came counts as a click.
  static constexpr int LOST_RELEASE_FRAMES = 3;

  dr_bitmap* icon = nullptr;  // owned
  gui_buttonList* buttonList;
  gui_stringList* stringList;
  int normalLook = 1, pressedLook = 2, selectedLook = 2;
  ut_btnGroup* group = nullptr;
  int value = -1;  // handed to doEvent with the click
  dy_base holder;
  e_scEvent event;  // 0: a silent button that posts nothing
  ut_guiButton* quad = nullptr;
  ut_guiString* caption = nullptr;
  go_itemDiamond* itemIcon = nullptr;  // a game object of its own
  ut_guiSpringGroup springs;
  int effect = SPRFX_NONE;
  int effectTime = 0;
  vecf2 startZoom;
  int captionDelay = -1, captionCharDelay = -1;
  bool clickable = false;
  std::string pendingCaption;
  bool resizeWithCaption = false;
  float captionMargin = 0;
  int pressTime = INT_MIN;  // real ms of the last press
  int shownTime = 0;        // real ms of creation or of the last appear
  int nextHighlightTime = INT_MAX;
  int lostReleaseCounter = -1;
  std::function<vecf2()> placement;
  static constexpr int NO_CORNER = -1;
  int heldCorner = NO_CORNER;  // the view corner the button keeps to
  vecf2 fromHeldCorner;        // its centre minus that corner

 private:
  int restingLook() const;
  void keepItemIcon(go_itemDiamond* item);
  // The item icon unless someone else deleted it in the meantime.
  go_itemDiamond* liveItemIcon() const;
  void playSound(sfx_simple* s, int volume, float pitch) const;
  void setZooms(float x, float y, bool quadToo);
  void startCaptionPopIn(int extraDelayMs);
  void swapCaption(bool allowResize);
  // Each frame of the effects; true when the effect ended in this frame.
  bool stepHide();
  bool stepGrow();
  bool stepShrink(bool quadToo);
  void click(const gen_mouse_controller::mouse_data& m);
};

}  // namespace qvt
