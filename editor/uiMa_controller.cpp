/*
 * Builds and runs the editor's widgets on top of the game's GUI buttons and string lists. Each
 * widget is made from a panel position that SC_place turns into a view position, once at creation
 * and again after a screen change. A text field is a button plus its own text; the one in focus_
 * receives typed characters through keyPressed, which rewrites text and caption together. The
 * controller keeps lists of what it made, and cleanAllItems gives everything back in an order that
 * leaves no button with a deleted caption.
 */
#include "editor/uiMa_controller.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "framework/goGui_button.h"
#include "framework/gui_controller.h"
#include "framework/gui_stringList.h"
#include "platform/engine/node.h"
#include "render/dr_controller.h"

namespace qvt {

uiMa_controller* G_ma_uiC = nullptr;

namespace {

// Looks of the system GUI sheet: teal buttons, the navy panel for fields, gold for the focus.
constexpr int LOOK_BUTTON = 1, LOOK_BUTTON_DOWN = 2, LOOK_FIELD = 7, LOOK_FIELD_FOCUS = 3;
// Indexed by e_btnType, so the order here must match the enum.
constexpr vecf2 BUTTON_SIZES[] = {{98, 24}, {48, 24}, {24, 24}};
constexpr vecf2 FIELD_SIZE{48, 22};
constexpr float BORDER = 6;
constexpr vecf2 CAPTION_SCALE{0.36f, 0.36f};
constexpr vecf2 LABEL_SCALE{0.4f, 0.4f};
constexpr uint32_t CAPTION_OUTLINE = 0xdd000000;
constexpr float CAPTION_MARGIN = 4;

// A caption wider than its box (a long level name, a long word) shrinks until it fits.
void fitCaption(goGui_button* b) {
  ut_guiString* c = b->caption;
  if (!c || !b->stringList) return;
  // Measuring starts from the full scale each time, so a caption that was shrunk for a long text
  // grows back for a short one.
  const vecf2 full = b->stringList->fontScale(CAPTION_SCALE);
  c->scale = full;
  c->prepareString(c->text);
  const float room = b->getWidth() - CAPTION_MARGIN;
  if (c->paintWidth <= room || c->paintWidth <= 0) return;
  // On a 48 wide button the room is 44; a caption 55 wide is scaled by 44 / 55 = 0.8. The test
  // above also keeps a zero width out of this division.
  c->scale = full * (room / c->paintWidth);
  c->prepareString(c->text);
}

// A box placed by the view as the panel places its widgets, now and after every screen change.
goGui_button* newBox(e_scEvent event, const vecf2& pos, bool gameArea, const vecf2& size, const std::string& caption,
                     int look, int pressedLook) {
  auto* b = new goGui_button(event, {}, size * 0.5f, BORDER, caption, CAPTION_SCALE, goGui_button::SC_guiButtonList,
                             goGui_button::SC_guiStringList_normal);
  // The placement is called again later, so it holds copies of its values. SC_place gives a corner
  // while the button wants its centre, hence the added half size.
  b->setPlacement([pos, gameArea, size] { return uiMa_controller::SC_place(pos, gameArea, size) + size * 0.5f; });
  b->setCosmeticStates(look, pressedLook, pressedLook);
  b->showNoSpring();
  fitCaption(b);
  return b;
}

}  // namespace

uiMa_controller::uiMa_controller() { G_ma_uiC = this; }

uiMa_controller::~uiMa_controller() {
  cleanAllItems();
  // Another controller may have taken the pointer over in the meantime; then it stays.
  if (G_ma_uiC == this) G_ma_uiC = nullptr;
}

vecf2 uiMa_controller::SC_viewColumnPlace(const vecf2& p) {
  const vecf2 e = SC_convertToEnginePos(p);
  if (!G_drC) return e;
  // By the pixels-per-unit factor alone a widget stands at e from the view's top-left corner:
  // there when the whole column fits in the strip left of the game area. Otherwise it would
  // cover the game-area panel, and the column stands mirrored at the view's right edge.
  if (G_drC->viewMinX + VIEW_COLUMN_REACH <= 0) return {G_drC->viewMinX + e.x, G_drC->viewMinY + e.y};
  // The mirrored place counts on a 48 wide widget: with viewMaxX 520 and x 10 it stands at 442 and
  // ends 30 before the edge.
  return {G_drC->viewMaxX - e.x - BUTTON_SIZES[BTN_48x24].x, G_drC->viewMinY + e.y};
}

vecf2 uiMa_controller::SC_place(const vecf2& p, bool gameArea, const vecf2& size) {
  vecf2 c = gameArea ? SC_convertToEnginePos(p) : SC_viewColumnPlace(p);
  // A widget reaching past the view's lower edge (on screens no taller than the game area) is
  // lifted into the view.
  if (G_drC) c.y = std::max(G_drC->viewMinY, std::min(c.y, G_drC->viewMaxY - size.y));
  return c;
}

ut_guiString* uiMa_controller::addLabel(const std::string& text, const vecf2& pos, bool gameArea) {
  ut_guiString* s = goGui_button::SC_guiStringList_normal->addString(
      text, SC_place(pos, gameArea, {0, 0}), LABEL_SCALE, gui_stringList::STATE_SHOWN, gui_stringList::ALIGN_LEFT);
  labels_.push_back(s);
  // Kept in step with labels_: placeLabels pairs the two by index.
  labelPlaces_.emplace_back(pos, gameArea);
  return s;
}

void uiMa_controller::placeLabels() {
  for (size_t i = 0; i < labels_.size(); ++i) labels_[i]->pos = SC_place(labelPlaces_[i].first, labelPlaces_[i].second, {0, 0});
}

goGui_button* uiMa_controller::addButton(e_btnType kind, const std::string& caption, const vecf2& pos, bool gameArea,
                                         e_scEvent event) {
  goGui_button* b = newBox(event, pos, gameArea, BUTTON_SIZES[kind], caption, LOOK_BUTTON, LOOK_BUTTON_DOWN);
  buttons_.push_back(b);
  return b;
}

uiMa_controller::textField* uiMa_controller::addTextField(const std::string& text, const vecf2& pos, bool gameArea,
                                                          e_filter filter, size_t maxChars) {
  auto f = std::make_unique<textField>();
  f->filter = filter;
  f->maxChars = std::min(maxChars, FIELD_MAX_CHARS);
  f->text = text.substr(0, f->maxChars);
  const vecf2 size = filter == FILTER_NAME ? vecf2(98, FIELD_SIZE.y) : FIELD_SIZE;
  f->box = newBox(EV_FIELD, pos, gameArea, size, f->text, LOOK_FIELD, LOOK_FIELD);
  // The box also counts as a button, so isOverWidget and cleanAllItems cover fields without a case
  // of their own.
  buttons_.push_back(f->box);
  fields_.push_back(std::move(f));
  // The fields are held by pointer, so the address returned stays valid while fields_ grows; it
  // ends with cleanAllItems.
  return fields_.back().get();
}

void uiMa_controller::setCaption(ut_guiString* label, const std::string& text) {
  if (label) label->prepareString(text);
}

void uiMa_controller::setCaption(goGui_button* button, const std::string& text) {
  if (!button || !button->caption) return;
  button->caption->text = text;
  fitCaption(button);
}

void uiMa_controller::setCaption(textField* field, const std::string& text) {
  if (!field) return;
  field->text = text.substr(0, field->maxChars);
  setCaption(field->box, field->text);
}

// A string list is made with one colour, so a caption changes colour by moving to another list.
// The new string is made from the old one before that is deleted, and the button must then point
// to both the new string and its list.
void uiMa_controller::setCaptionColour(goGui_button* button, const ut_color& colour) {
  gui_stringList* white = goGui_button::SC_guiStringList_normal;
  if (!button || !button->caption || !white) return;
  gui_stringList* to = nullptr;
  for (const auto& [c, list] : colourLists_) {
    if (c == colour) to = list;
  }
  if (!to) {
    to = new gui_stringList(gui_Controller::GUI_LEVEL_TOP, white->font, colour, ut_color::fromPacked(CAPTION_OUTLINE));
    to->persistent = true;
    colourLists_.emplace_back(colour, to);
  }
  if (button->stringList == to) return;
  ut_guiString* was = button->caption;
  ut_guiString* now = to->addString(was->text, was->pos, CAPTION_SCALE, was->state, was->align);
  now->zoom = was->zoom;
  button->stringList->deleteString(was);
  button->caption = now;
  button->stringList = to;
  fitCaption(button);
}

bool uiMa_controller::SC_readNumber(const std::string& text, float lo, float hi, float& out) {
  // strtod would also take leading blanks, a plus sign, "inf" and "nan"; testing the first
  // character refuses these. "-inf" gets past it and is stopped by isfinite.
  if (text.empty() || !(std::isdigit(static_cast<unsigned char>(text[0])) || text[0] == '-' || text[0] == '.'))
    return false;
  char* end = nullptr;
  errno = 0;
  const double v = std::strtod(text.c_str(), &end);
  // The whole text must be used up: "1.5x" stops at the x and is refused. out is written only on
  // success.
  if (end == text.c_str() || *end != '\0' || errno == ERANGE || !std::isfinite(v) || v < lo || v > hi) return false;
  out = float(v);
  return true;
}

bool uiMa_controller::SC_readInt(const std::string& text, int lo, int hi, int& out) {
  if (text.empty() || !(std::isdigit(static_cast<unsigned char>(text[0])) || text[0] == '-')) return false;
  char* end = nullptr;
  errno = 0;
  const long v = std::strtol(text.c_str(), &end, 10);
  // The range is tested while the value is still a long, so the cast to int loses nothing. "1.5"
  // is refused, because strtol stops at the point.
  if (end == text.c_str() || *end != '\0' || errno == ERANGE || v < lo || v > hi) return false;
  out = int(v);
  return true;
}

std::string uiMa_controller::SC_formatFloat(float v, int decimals) {
  // Only zero itself is shortened: with 2 decimals 0.001 still gives "0.00".
  if (v == 0) return "0";
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*f", decimals, double(v));
  return buf;
}

void uiMa_controller::showFocus(textField* f, bool on) {
  if (!f) return;
  f->box->setCosmeticStates(on ? LOOK_FIELD_FOCUS : LOOK_FIELD, on ? LOOK_FIELD_FOCUS : LOOK_FIELD,
                            on ? LOOK_FIELD_FOCUS : LOOK_FIELD);
}

void uiMa_controller::setFocus(textField* field) {
  // The old field is reset before the new one is lit, so focusing the same field again leaves it
  // lit. Null on either side is fine.
  showFocus(focus_, false);
  focus_ = field;
  showFocus(focus_, true);
}

void uiMa_controller::fieldClicked(void* sender) {
  for (const auto& f : fields_) {
    if (f->box == sender) {
      setFocus(f.get());
      return;
    }
  }
}

char uiMa_controller::SC_charForKey(int keyCode, bool shift, e_filter filter) {
  // Digits are accepted under both filters. With shift held the key falls through and ends up
  // refused.
  if (keyCode >= eng::KEY_0 && keyCode <= eng::KEY_0 + 9 && !shift) return char('0' + keyCode - eng::KEY_0);
  if (filter == FILTER_NUMBER) {
    if (keyCode == eng::KEY_PERIOD) return '.';
    if (keyCode == eng::KEY_MINUS && !shift) return '-';
    return 0;
  }
  if (keyCode >= eng::KEY_A && keyCode < eng::KEY_A + 26) return char((shift ? 'A' : 'a') + keyCode - eng::KEY_A);
  if (keyCode == eng::KEY_MINUS) return shift ? '_' : '-';
  return 0;
}

bool uiMa_controller::keyPressed(int keyCode, bool shift, textField** ended) {
  *ended = nullptr;
  textField* f = focus_;
  if (!f) return false;
  if (keyCode == eng::KEY_RETURN) {
    *ended = f;
    // The focus goes, but the text stays in the field for the scene to read through *ended.
    setFocus(nullptr);
    return true;
  }
  if (keyCode == eng::KEY_BACKSPACE) {
    if (!f->text.empty()) setCaption(f, f->text.substr(0, f->text.size() - 1));
    return true;
  }
  const char c = SC_charForKey(keyCode, shift, f->filter);
  // A refused key is reported as not taken, so the scene can still use it.
  if (!c) return false;
  // A full field drops the character but still takes the key, so typing on does not set off the
  // scene's own keys.
  if (f->text.size() < f->maxChars) setCaption(f, f->text + c);
  return true;
}

bool uiMa_controller::isOverWidget(const vecf2& p) {
  for (goGui_button* b : buttons_) {
    if (b->isInside(p)) return true;
  }
  return false;
}

void uiMa_controller::cleanAllItems() {
  // Cleared first, since the field it points to is destroyed below.
  focus_ = nullptr;
  for (goGui_button* b : buttons_) {
    // The colour lists go now, the buttons at the frame's end: their captions go with the lists.
    for (const auto& [c, list] : colourLists_) {
      if (b->stringList != list) continue;
      list->deleteString(b->caption);
      // The button lives on until the frame's end, so it must not keep a pointer to the string
      // just deleted.
      b->caption = nullptr;
    }
    b->deleteAtFrameEnd();
  }
  for (const auto& [c, list] : colourLists_) {
    list->deleteAll();
    if (G_guiC) G_guiC->deleteElement(list);
    else delete list;
  }
  colourLists_.clear();
  buttons_.clear();
  fields_.clear();
  if (goGui_button::SC_guiStringList_normal) {
    // The normal list is shared with other GUI buttons, so the panel deletes only its own strings
    // from it.
    for (ut_guiString* s : labels_) goGui_button::SC_guiStringList_normal->deleteString(s);
  }
  labels_.clear();
  labelPlaces_.clear();
}

}  // namespace qvt
