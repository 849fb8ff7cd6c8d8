#pragma once
// The layout probe: what the GUI draws in the current frame, read from the GUI objects themselves
// rather than from pixels. Every visible text and icon comes with its drawn rectangle in view
// units, the order it is drawn in and its owner: one id shared by the pieces of one button,
// dialog, item icon or group. Tests check the list for texts that overlap, run out of the view
// or out of their panel, and icons drawn over texts that are not theirs; the headless runner
// writes it to a file for a frame.
//
// Buttons, message boxes and item icons are owners on their own. An object made of several of
// them (a game dialog, a HUD row) can gather them into one owner by also deriving from
// gui_layoutGroup; so can the current scene, for what it draws itself.
#include <string>
#include <vector>

#include "framework/ut_types.h"

namespace qvt {

class dr_base;
class go_base;
class ut_guiButton;
class ut_guiString;
struct gui_layoutCollector;

struct gui_layoutRect {
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  float width() const { return x1 - x0; }
  float height() const { return y1 - y0; }
  bool empty() const { return x1 <= x0 || y1 <= y0; }
  // The overlap of both (empty when they do not overlap).
  gui_layoutRect intersect(const gui_layoutRect& o) const;
  // Whether o lies inside this one, allowing `slack` units on each side.
  bool contains(const gui_layoutRect& o, float slack = 0) const;
};

struct gui_layoutItem {
  enum e_kind { KIND_TEXT = 0, KIND_ICON = 1 };
  e_kind kind = KIND_TEXT;
  gui_layoutRect rect;
  // Paint order: drawables paint at their draw level; the GUI elements of a band paint between the
  // level below the band's and the band's own, in list order (the fraction).
  double level = 0;
  int owner = 0;           // 0: no owner
  std::string ownerName;   // "-" without owner, else KIND#N, e.g. "button#3"
  // A nine-slice quad: a button's or dialog's background, or any panel a screen draws. Panels
  // are opaque: what lies under them is hidden, and they do not count as icons over texts.
  bool panel = false;
  // The owner is a button that posts an event when tapped.
  bool ownerIsButton = false;
  // Content that scrolls through the view on purpose (map labels, a credits roll): it may stand
  // partly or wholly outside the view.
  bool scrolls = false;
  // How much a picture hides of what lies under it: its colour's alpha, 0 to 1 (1 for the rest).
  float opacity = 1;
  std::string text;        // texts: the text; icons: a short description
};

struct gui_layoutSnapshot {
  gui_layoutRect view;  // the visible view
  std::vector<gui_layoutItem> items;

  // First line "view X0 Y0 X1 Y1", then one line an item:
  // "text|icon X0 Y0 X1 Y1 LEVEL OWNER [text or description]".
  std::string toText() const;
  // The panels of an owner, united into one rectangle (empty when the owner has none).
  gui_layoutRect ownerPanel(int owner) const;
};

// The layout of the frame as it would be painted now (the GUI at rest: texts and buttons that
// are springing in are taken at their final size).
gui_layoutSnapshot gui_takeLayoutSnapshot();

// What an object gathers into its owner.
class gui_layoutParts {
 public:
  explicit gui_layoutParts(gui_layoutCollector& c, int owner) : collector(c), owner(owner) {}
  // A button, message box or item icon with everything it shows (a null or deleted one is skipped).
  void add(const go_base* part);
  void add(const ut_guiString* text);
  void add(const ut_guiButton* quad);
  void add(const dr_base* picture);
  // A text that scrolls through the view with its screen's content.
  void addScrolling(const ut_guiString* text);
  // A part that shows on a button (an icon, a clock) joins the button's owner instead.
  void attach(const go_base* button, const go_base* part);
  // A new owner of its own within the group, e.g. one figure of a scene ("cast-hero").
  gui_layoutParts newOwner(const char* kind);

 private:
  gui_layoutCollector& collector;
  int owner;
};

class gui_layoutGroup {
 public:
  virtual ~gui_layoutGroup() = default;
  // The kind of owner in the probe's list, e.g. "gameDialog".
  virtual const char* layoutName() const = 0;
  virtual void layoutParts(gui_layoutParts& parts) const = 0;
};

}  // namespace qvt
