// The GUI controller: shared lists made at start, elements painted in their bands every frame,
// the clean-up that keeps persistent elements.
#include <gtest/gtest.h>

#include "framework/goGui_button.h"
#include "framework/gui_controller.h"
#include "gui_fixture.h"

namespace qvt::test {

namespace {

// Steps a real GUI controller frame by frame and counts what it does to its elements. Elements
// join the controller's list as they are constructed. The probe class tallies its paint calls in
// itself, but its deleteAll calls in a counter owned by the test, so that number can still be read
// after the element has left the list. The tests compare the list before and after a clean-up and
// check its order, where the newest element stands at the back.
class CountingElement : public gui_element_base {
 public:
  explicit CountingElement(gui_Controller::e_guiDrawLevel l, int* deleted = nullptr)
      : gui_element_base(l), deletedItems(deleted) {}
  void paint() override { ++paints; }
  void deleteAll() override {
    if (deletedItems) ++*deletedItems;
  }
  int paints = 0;
  int* deletedItems;
};

}  // namespace

using GuiController = GuiFixture;

TEST_F(GuiController, SharedListsArePersistentAndHookedIntoTheBands) {
  ASSERT_NE(G_guiC, nullptr);
  for (gui_element_base* e : {static_cast<gui_element_base*>(goGui_button::SC_guiButtonList),
                              static_cast<gui_element_base*>(goGui_button::SC_guiButtonList_bottom),
                              static_cast<gui_element_base*>(goGui_button::SC_guiStringList_bold),
                              static_cast<gui_element_base*>(goGui_button::SC_guiStringList_score)}) {
    ASSERT_NE(e, nullptr);
    EXPECT_TRUE(e->persistent);
  }
  EXPECT_EQ(goGui_button::SC_guiButtonList_bottom->drawLevel, gui_Controller::GUI_LEVEL_BOTTOM);
  EXPECT_TRUE(G_drC->hooks.guiTop && G_drC->hooks.guiBottom && G_drC->hooks.guiTopTop && G_drC->hooks.guiTopTopTop);

  // Every element is painted once per frame in the band of its level.
  CountingElement levels[4] = {CountingElement(gui_Controller::GUI_LEVEL_TOP), CountingElement(gui_Controller::GUI_LEVEL_BOTTOM),
                               CountingElement(gui_Controller::GUI_LEVEL_TOPTOP),
                               CountingElement(gui_Controller::GUI_LEVEL_TOPTOPTOP)};
  // Three frames must give exactly three paints per level, so a band that is run twice or left out
  // shows up as a wrong count.
  frames(3);
  for (const CountingElement& e : levels) EXPECT_EQ(e.paints, 3);
}

TEST_F(GuiController, DeleteAllElementsKeepsPersistentOnesInOrder) {
  // The shared lists are already registered, so sizes are compared with this baseline instead of
  // fixed numbers.
  const size_t before = G_guiC->elements.size();
  goGui_button::SC_guiButtonList->addButton({10, 10}, {5, 5}, 1, 2);
  int emptied = 0;
  new CountingElement(gui_Controller::GUI_LEVEL_TOP, &emptied);
  auto* kept = new CountingElement(gui_Controller::GUI_LEVEL_TOP);
  kept->persistent = true;
  new CountingElement(gui_Controller::GUI_LEVEL_BOTTOM, &emptied);
  ASSERT_EQ(G_guiC->elements.size(), before + 3);

  // Two of the three new elements go, each after one deleteAll call, so the size falls from before
  // + 3 to before + 1.
  G_guiC->deleteAllElements();
  EXPECT_EQ(emptied, 2);
  ASSERT_EQ(G_guiC->elements.size(), before + 1);
  EXPECT_EQ(G_guiC->elements.back(), kept);
  EXPECT_EQ(goGui_button::SC_guiButtonList->buttons.size(), 1u);  // contents kept too
  goGui_button::SC_guiButtonList->deleteAll();

  // The persistent flag only holds off the sweep: a direct deleteElement still removes the
  // element, and a null pointer changes nothing.
  G_guiC->deleteElement(kept);
  G_guiC->deleteElement(nullptr);
  EXPECT_EQ(G_guiC->elements.size(), before);
}

TEST_F(GuiController, RecreatedSharedListPaintsLast) {
  goGui_button::SC_recreate_guiStringList_bold();
  EXPECT_EQ(G_guiC->elements.back(), goGui_button::SC_guiStringList_bold);
  EXPECT_TRUE(goGui_button::SC_guiStringList_bold->persistent);
  frames(2);
}

}  // namespace qvt::test
