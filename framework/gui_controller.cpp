/*
 * Keeps the list of GUI elements and paints those of one band whenever the draw controller calls
 * that band's hook. Elements enter and leave the list through their base constructor and
 * destructor, by way of G_guiC, so one made while no controller exists does not register itself.
 */
#include "framework/gui_controller.h"

#include <algorithm>

#include "framework/goGui_button.h"
#include "render/dr_controller.h"

namespace qvt {

gui_Controller* G_guiC = nullptr;

gui_Controller::gui_Controller() {
  G_guiC = this;
  if (G_drC) {
    dr_paintHooks& h = G_drC->hooks;
    h.guiBottom = [this] { paint_bottom(); };
    h.guiTop = [this] { paint_top(); };
    h.guiTopTop = [this] { paint_toptop(); };
    h.guiTopTopTop = [this] { paint_toptoptop(); };
  }
  goGui_button::SC_init();
}

gui_Controller::~gui_Controller() {
  goGui_button::SC_finish();
  if (G_drC) {
    dr_paintHooks& h = G_drC->hooks;
    // The hooks captured this, so they are cleared before the object goes.
    h.guiBottom = h.guiTop = h.guiTopTop = h.guiTopTopTop = nullptr;
  }
  // Elements are forgotten here, not deleted.
  elements.clear();
  if (G_guiC == this) G_guiC = nullptr;
}

void gui_Controller::addElement(gui_element_base* e) { elements.push_back(e); }

void gui_Controller::removeElement(gui_element_base* e) {
  elements.erase(std::remove(elements.begin(), elements.end(), e), elements.end());
}

void gui_Controller::deleteElement(gui_element_base* e) {
  if (!e) return;
  removeElement(e);
  delete e;
}

void gui_Controller::deleteAllElements() {
  // Persistent elements go back in their order; the others are emptied and deleted.
  std::vector<gui_element_base*> all = std::move(elements);
  // The destructors run below call removeElement on this list, not on the one being walked, so the
  // loop's iterators stay valid.
  elements.clear();
  for (gui_element_base* e : all) {
    if (e->persistent) {
      elements.push_back(e);
      continue;
    }
    e->deleteAll();
    delete e;
  }
}

void gui_Controller::paintLevel(e_guiDrawLevel level) {
  for (gui_element_base* e : elements)
    if (e->drawLevel == level) e->paint();
}

gui_element_base::gui_element_base(gui_Controller::e_guiDrawLevel level) : drawLevel(level) {
  if (G_guiC) G_guiC->addElement(this);
}

gui_element_base::~gui_element_base() {
  if (G_guiC) G_guiC->removeElement(this);
}

}  // namespace qvt
