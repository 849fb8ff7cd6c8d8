#include "editor/uiMa_controller.h"

#include <algorithm>
#include <cstdio>

#include "framework/goGui_button.h"
#include "framework/gui_stringList.h"
#include "platform/engine/node.h"
#include "render/dr_controller.h"

namespace qvt {

uiMa_controller* G_ma_uiC = nullptr;

namespace {

// Looks of the system GUI sheet: teal buttons, the navy panel for fields, gold for the focus.
constexpr int LOOK_BUTTON = 1, LOOK_BUTTON_DOWN = 2, LOOK_FIELD = 7, LOOK_FIELD_FOCUS = 3;
constexpr vecf2 BUTTON_SIZES[] = {{98, 24}, {48, 24}, {24, 24}};
constexpr vecf2 FIELD_SIZE{48, 22};
constexpr float BORDER = 6;
constexpr vecf2 CAPTION_SCALE{0.36f, 0.36f};
constexpr vecf2 LABEL_SCALE{0.4f, 0.4f};

goGui_button* newBox(e_scEvent event, const vecf2& corner, const vecf2& size, const std::string& caption, int look,
                     int pressedLook) {
  auto* b = new goGui_button(event, corner + size * 0.5f, size * 0.5f, BORDER, caption, CAPTION_SCALE,
                             goGui_button::SC_guiButtonList, goGui_button::SC_guiStringList_normal);
  b->setCosmeticStates(look, pressedLook, pressedLook);
  b->showNoSpring();
  return b;
}

}  // namespace

uiMa_controller::uiMa_controller() { G_ma_uiC = this; }

uiMa_controller::~uiMa_controller() {
  cleanAllItems();
  if (G_ma_uiC == this) G_ma_uiC = nullptr;
}

vecf2 uiMa_controller::place(const vecf2& p, bool gameArea) const {
  const vecf2 e = SC_convertToEnginePos(p);
  if (gameArea || !G_drC) return e;
  return {G_drC->viewMaxX - e.x - BUTTON_SIZES[BTN_48x24].x, G_drC->viewMinY + e.y};
}

ut_guiString* uiMa_controller::addLabel(const std::string& text, const vecf2& pos, bool gameArea) {
  ut_guiString* s = goGui_button::SC_guiStringList_normal->addString(
      text, place(pos, gameArea), LABEL_SCALE, gui_stringList::STATE_SHOWN, gui_stringList::ALIGN_LEFT);
  labels_.push_back(s);
  return s;
}

goGui_button* uiMa_controller::addButton(e_btnType kind, const std::string& caption, const vecf2& pos, bool gameArea,
                                         e_scEvent event) {
  goGui_button* b = newBox(event, place(pos, gameArea), BUTTON_SIZES[kind], caption, LOOK_BUTTON, LOOK_BUTTON_DOWN);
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
  f->box = newBox(EV_FIELD, place(pos, gameArea), size, f->text, LOOK_FIELD, LOOK_FIELD);
  buttons_.push_back(f->box);
  fields_.push_back(std::move(f));
  return fields_.back().get();
}

void uiMa_controller::setCaption(ut_guiString* label, const std::string& text) {
  if (label) label->prepareString(text);
}

void uiMa_controller::setCaption(goGui_button* button, const std::string& text) {
  if (button && button->caption) button->caption->prepareString(text);
}

void uiMa_controller::setCaption(textField* field, const std::string& text) {
  if (!field) return;
  field->text = text.substr(0, field->maxChars);
  setCaption(field->box, field->text);
}

std::string uiMa_controller::SC_formatFloat(float v, int decimals) {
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
    setFocus(nullptr);
    return true;
  }
  if (keyCode == eng::KEY_BACKSPACE) {
    if (!f->text.empty()) setCaption(f, f->text.substr(0, f->text.size() - 1));
    return true;
  }
  const char c = SC_charForKey(keyCode, shift, f->filter);
  if (!c) return false;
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
  focus_ = nullptr;
  for (goGui_button* b : buttons_) b->deleteAtFrameEnd();
  buttons_.clear();
  fields_.clear();
  if (goGui_button::SC_guiStringList_normal) {
    for (ut_guiString* s : labels_) goGui_button::SC_guiStringList_normal->deleteString(s);
  }
  labels_.clear();
}

}  // namespace qvt
