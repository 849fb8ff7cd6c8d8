/*
 * Shows one button per chapter and turns a press into a scene change. The constructor names this
 * scene as the one to return to, sceneStart builds the buttons from a table, and doEvent passes a
 * button's value to the hand-over of the story base.
 */
#include "story/sc_st_book.h"

#include "framework/ga_controller.h"
#include "framework/goGui_button.h"
#include "framework/gui_buttonList.h"
#include "framework/gui_controller.h"
#include "framework/sc_controller.h"
#include "render/dr_controller.h"
#include "story/sc_st_base.h"

namespace qvt {

namespace {
// The position in the table decides the chapter, not the caption: the button "2" is the fourth
// entry and starts chapter 4, while "END" starts chapter 26.
struct ut_bookEntry {
  const char* caption;
  vecf2 centre;
};
// Chapter i + 1 of the book; each comes in 60 ms after the one before.
constexpr ut_bookEntry ENTRIES[sc_st_book::NUM_CHAPTERS] = {
    {"IN A", {110, 60}},  {"TUT 1", {250, 60}}, {"TUT 2", {110, 140}}, {"2", {110, 220}},    {"3 A", {110, 300}},
    {"3 B", {250, 300}},  {"4 A", {110, 380}},  {"4 B", {250, 380}},   {"5", {110, 460}},    {"6 A", {110, 540}},
    {"6 B", {250, 540}},  {"7 A", {110, 620}},  {"7 B", {250, 620}},   {"8 A", {490, 60}},   {"8 B", {630, 60}},
    {"9", {490, 140}},    {"10", {490, 220}},   {"11", {490, 300}},    {"12 A", {490, 380}}, {"12 B", {630, 380}},
    {"13 A", {490, 460}}, {"13 B", {630, 460}}, {"14", {490, 540}},    {"15 A", {490, 620}}, {"15 B", {630, 620}},
    {"END", {870, 60}},
};
}  // namespace

sc_st_book::sc_st_book() {
  G_drC->setColClear({48, 34, 68, 255});
  // storyFinished loads the scene of this name, which is how a finished or skipped chapter leads
  // back here.
  G_scC->getBackToSceneName() = NAME;
}

sc_st_book::~sc_st_book() {
  if (G_drC) G_drC->resetColClear();
}

void sc_st_book::sceneStart() {
  auto* exit = new goGui_button(EV_EXIT, {970, 620}, {110, 40}, gui_buttonList::SC_YELBTN_PAINTRADI, "EXIT",
                                {1.2f, 1.2f}, goGui_button::SC_guiButtonList, goGui_button::SC_guiStringList_bold);
  exit->setBtnSpringFx(1.2f, 0.4f, 1, 0.5f);
  exit->setStrSpringFx(2.1f, 0.7f, 2, 1.3f);
  exit->setTextSpringDelay(800);
  exit->setTextSpringCharToCharDelay(0);
  exit->startSpringFx(SPRFX_BTN_APPEAR, 500);
  // The delays run from 60 ms for the first button to 1560 ms for the 26th.
  for (int i = 0; i < NUM_CHAPTERS; ++i) createScStoryButton(ENTRIES[i].centre, ENTRIES[i].caption, i + 1, 60 * (i + 1));
}

void sc_st_book::createScStoryButton(const vecf2& centre, const char* caption, int chapter, int delayMs) {
  auto* b = new goGui_button(EV_CHAPTER, centre, {70, 35}, gui_buttonList::SC_YELBTN_PAINTRADI, caption, {1, 1},
                             goGui_button::SC_guiButtonList, goGui_button::SC_guiStringList_bold);
  b->value = chapter;
  // The first button sets up the springs by numbers and the later ones take theirs from it, so a
  // change here reaches every chapter button.
  if (!firstButton) {
    firstButton = b;
    b->setBtnSpringFx(1.2f, 0.4f, 1, 0.5f);
    b->setStrSpringFx(2.1f, 0.7f, 2, 1.3f);
  } else {
    b->setBtnSpringFx(firstButton);
    b->setStrSpringFx(firstButton);
  }
  b->setTextSpringDelay(300);
  b->setTextSpringCharToCharDelay(50);
  b->startSpringFx(SPRFX_BTN_APPEAR, delayMs);
}

void sc_st_book::sceneEnd() {
  if (G_guiC) G_guiC->deleteAllElements();
}

void sc_st_book::doEvent(e_scEvent event, int value, void* sender) {
  if (event == EV_EXIT) G_gaC->loadScene("initMenu");
  else if (event == EV_CHAPTER) loadStoryChapter(value);
}

// The hand-over must be written before the new scene is constructed, since the story scenes read
// it in their constructor; as an argument it is evaluated before loadScene runs.
void sc_st_book::loadStoryChapter(int id) { G_gaC->loadScene(sc_st_base::SC_handOverChapter(id)); }

}  // namespace qvt
