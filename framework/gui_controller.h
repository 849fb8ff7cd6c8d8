#pragma once
// The GUI draws its widgets in batches: a GUI element is a list of like items (button quads or
// text strings) that share one material and go to GL in one draw call. The GUI controller (global
// G_guiC) keeps every element in creation order and paints, in each of the draw controller's four
// GUI bands, the elements of that band.
#include <vector>

namespace qvt {

class gui_element_base;

class gui_Controller {
 public:
  enum e_guiDrawLevel {
    GUI_LEVEL_TOP = 0,        // with the top particles, before draw level 103
    GUI_LEVEL_BOTTOM = 1,     // after the bottom particles, before level 31
    GUI_LEVEL_TOPTOP = 2,     // after the top-top particles, before level 131
    GUI_LEVEL_TOPTOPTOP = 3,  // before level 141
  };

  // Becomes G_guiC, hooks its painters into the draw controller's bands and makes the shared
  // button looks, lists and sounds.
  gui_Controller();
  ~gui_Controller();
  gui_Controller(const gui_Controller&) = delete;
  gui_Controller& operator=(const gui_Controller&) = delete;

  // Called by every element's constructor.
  void addElement(gui_element_base* e);
  // Removes every entry of e, then deletes it (null: nothing). The owner empties it first.
  void deleteElement(gui_element_base* e);
  // Empties and deletes every element that is not persistent, in list order.
  void deleteAllElements();
  // Forgets e without deleting it (an element's destructor calls it).
  void removeElement(gui_element_base* e);

  void paint_top() { paintLevel(GUI_LEVEL_TOP); }
  void paint_bottom() { paintLevel(GUI_LEVEL_BOTTOM); }
  void paint_toptop() { paintLevel(GUI_LEVEL_TOPTOP); }
  void paint_toptoptop() { paintLevel(GUI_LEVEL_TOPTOPTOP); }

  std::vector<gui_element_base*> elements;  // creation order

 private:
  void paintLevel(e_guiDrawLevel level);
};

// Base of the batched elements: registers itself with the GUI controller when made.
class gui_element_base {
 public:
  explicit gui_element_base(gui_Controller::e_guiDrawLevel level);
  virtual ~gui_element_base();  // leaves the controller's list
  gui_element_base(const gui_element_base&) = delete;
  gui_element_base& operator=(const gui_element_base&) = delete;

  virtual void paint() = 0;
  // Deletes every item of the element.
  virtual void deleteAll() = 0;
  virtual void deviceResized() {}

  bool persistent = false;  // survives deleteAllElements
  gui_Controller::e_guiDrawLevel drawLevel;
};

extern gui_Controller* G_guiC;

}  // namespace qvt
