#pragma once
// The editor's panel: labels, push buttons of three sizes and one-line text fields, built from the
// game's own GUI buttons and strings and placed over the game view. A click on a text field gives
// it the keyboard focus; the keys typed then go into it, filtered by the kind of text it holds,
// and return (or a click elsewhere) ends the editing. One instance lives while the editor scene
// runs; G_ma_uiC points to it.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/sc_base.h"
#include "framework/ut_types.h"

namespace qvt {

class goGui_button;
class gui_stringList;
class ut_guiString;

class uiMa_controller {
 public:
  enum e_btnType { BTN_98x24 = 0, BTN_48x24 = 1, BTN_24x24 = 2 };
  // What a field accepts: numbers (digits, '.', '-') or level names (letters, digits, '_', '-').
  enum e_filter { FILTER_NUMBER = 0, FILTER_NAME = 1 };
  // The scene event a click on a field posts; the scene hands it to fieldClicked.
  static constexpr e_scEvent EV_FIELD = 9001;
  // The longest text a field holds (the buffer of 128 characters less its end mark).
  static constexpr size_t FIELD_MAX_CHARS = 127;

  struct textField {
    goGui_button* box = nullptr;
    std::string text;
    e_filter filter = FILTER_NUMBER;
    size_t maxChars = FIELD_MAX_CHARS;
  };

  uiMa_controller();
  ~uiMa_controller();
  uiMa_controller(const uiMa_controller&) = delete;
  uiMa_controller& operator=(const uiMa_controller&) = delete;

  // gameArea: the position is in the game area; otherwise it is in the view's column (see
  // SC_viewColumnPlace).
  ut_guiString* addLabel(const std::string& text, const vecf2& pos, bool gameArea);
  goGui_button* addButton(e_btnType kind, const std::string& caption, const vecf2& pos, bool gameArea,
                          e_scEvent event);
  textField* addTextField(const std::string& text, const vecf2& pos, bool gameArea,
                          e_filter filter = FILTER_NUMBER, size_t maxChars = FIELD_MAX_CHARS);

  void setCaption(ut_guiString* label, const std::string& text);
  void setCaption(goGui_button* button, const std::string& text);
  // The button's caption is drawn in this colour from now on.
  void setCaptionColour(goGui_button* button, const ut_color& colour);
  void setCaption(textField* field, const std::string& text);
  // Floats: "%.3f" on labels, "%.2f" on buttons and fields, and exactly 0 as "0"; ints "%d".
  void setCaption(ut_guiString* label, float v) { setCaption(label, SC_formatFloat(v, 3)); }
  void setCaption(textField* field, float v) { setCaption(field, SC_formatFloat(v, 2)); }
  void setCaption(textField* field, int v) { setCaption(field, std::to_string(v)); }
  const std::string& getCaption(const textField* field) const { return field->text; }

  bool getHasFocus(const textField* field) const { return focus_ == field; }
  textField* getFocus() const { return focus_; }
  void setFocus(textField* field);
  // A field's box was clicked (the scene passes its EV_FIELD sender on).
  void fieldClicked(void* sender);
  // A key while a field has the focus: true when the field took it. Return ends the editing and
  // then *ended is the field (null otherwise).
  bool keyPressed(int keyCode, bool shift, textField** ended);
  // Whether a point (game units) lies on a widget, where clicks belong to the panel.
  bool isOverWidget(const vecf2& p);

  // The panel's buttons (text fields' boxes included) and labels, in the order they were made.
  const std::vector<goGui_button*>& getButtons() const { return buttons_; }
  const std::vector<ut_guiString*>& getLabels() const { return labels_; }

  // After a screen change the labels stand again where the view puts them (the buttons and
  // fields place themselves).
  void placeLabels();
  void cleanAllItems();
  void update() {}
  void paint() {}

  static vecf2 SC_convertToEnginePos(const vecf2& p) { return p + vecf2(20, 20); }
  // How far right of the view's left edge the widgets of the view's column reach (they stand at
  // x 10, moved by 20, and are 48 wide).
  static constexpr float VIEW_COLUMN_REACH = 78;
  // Where a widget of the view's column stands: placed from the view's top-left corner by the
  // pixels-per-unit factor alone when the column fits left of the game area, else mirrored to the
  // view's right edge, clear of the game-area panel.
  static vecf2 SC_viewColumnPlace(const vecf2& p);
  // The corner of a widget of that size; it stays above the view's lower edge.
  static vecf2 SC_place(const vecf2& p, bool gameArea, const vecf2& size);
  static std::string SC_formatFloat(float v, int decimals);
  // A field's whole text read as a number from lo to hi: false for an empty text, a lone sign or
  // point, anything after the number, and a number beyond the range or beyond a float.
  static bool SC_readNumber(const std::string& text, float lo, float hi, float& out);
  static bool SC_readInt(const std::string& text, int lo, int hi, int& out);
  // The character a key gives in a field of this filter, or 0 when the field refuses it.
  static char SC_charForKey(int keyCode, bool shift, e_filter filter);

 private:
  void showFocus(textField* f, bool on);

  std::vector<ut_guiString*> labels_;
  std::vector<std::pair<vecf2, bool>> labelPlaces_;  // each label's position and whether in the game area
  std::vector<goGui_button*> buttons_;
  std::vector<std::unique_ptr<textField>> fields_;
  // Caption lists of other colours than the panel's white, one per colour, made on first use.
  std::vector<std::pair<ut_color, gui_stringList*>> colourLists_;
  textField* focus_ = nullptr;
};

extern uiMa_controller* G_ma_uiC;

}  // namespace qvt
