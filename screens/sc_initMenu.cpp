/*
 * Builds the title menu from a small table and turns presses into scene changes. makeBackground
 * creates the picture, the four menu buttons, the share button and the version text; the buttons
 * report through doEvent, and prePaint loads the chosen scene or opens sharing. The version list
 * is owned by the scene and doubles as the sign that the menu is standing: it is created in
 * makeBackground, deleted and set to null in preSceneEnd, and screenResized does nothing without
 * it.
 */
#include "screens/sc_initMenu.h"

#include "framework/ga_controller.h"
#include "framework/goGui_button.h"
#include "framework/gui_controller.h"
#include "framework/gui_stringList.h"
#include "framework/la_controller.h"
#include "framework/music_controller.h"
#include "framework/sc_controller.h"
#include "framework/ut_archievementsData.h"
#include "framework/ut_springFx.h"
#include "levels/go_pauseShare.h"
#include "render/dr_backBmp.h"
#include "render/dr_controller.h"
#include "render/dr_sdfFont.h"

namespace qvt {

namespace {

struct menuButton {
  e_scEvent event;
  float y;  // below the anchor
  // Also gives the half height of the four menu buttons, through HALF_HEIGHT_PER_BORDER.
  float border;
  e_gt caption;
  float captionScale;
  int look, pressedLook;
  // Added to the painted width of the caption to get the button's full width, so longer
  // translations make wider buttons.
  float padding;
  int delayMs;
};
constexpr vecf2 ANCHOR{510, 130};
constexpr float BUTTONS_X = 290, HALF_HEIGHT_PER_BORDER = 1;
// The order matters: makeBackground copies it into buttons and then addresses play as 0 and
// achievements as 1. With the anchor at 510, 130 the play button is centred at 800, 320.
constexpr menuButton BUTTONS[4] = {
    {sc_initMenu::EV_PLAY, 190, 52, gt_INITMENU_PLAY, 1.7f, 3, 4, 104, 0},
    {sc_initMenu::EV_ARCHIV, 320, 40, gt_INITMENU_ARCHIEVEMENTS, 1.2f, 1, 2, 80, 120},
    {sc_initMenu::EV_HISCORES, 400, 40, gt_BTN_LOCALHISCORES, 1.2f, 1, 2, 80, 240},
    {sc_initMenu::EV_OPTIONS, 480, 40, gt_INITMENU_OPTIONS, 1.2f, 1, 2, 80, 360},
};
// Uses the same struct for makeButton, but is placed by the view's corner with a fixed size, so
// its y and padding are not read.
constexpr menuButton SHARE = {sc_initMenu::EV_SHARE, 0, 50, gt_SHARE, 1.55f, 70, 71, 0, 600};
constexpr vecf2 SHARE_FROM_CORNER{170, 90}, SHARE_HALF{50, 50};
constexpr vecf2 VERSION_FROM_CORNER{10, 18};
constexpr float VERSION_SCALE = 0.6f;
constexpr const char* BACKGROUND = "img/system/initmenu_back.jpg";

goGui_button* makeButton(const menuButton& m, vecf2 centre, vecf2 half) {
  auto* b = new goGui_button(m.event, centre, half, m.border, G_langC->getGT(m.caption),
                             {m.captionScale, m.captionScale}, goGui_button::SC_guiButtonList,
                             goGui_button::SC_guiStringList_bold);
  b->setCosmeticStates(m.look, m.pressedLook, m.pressedLook);
  b->setBtnSpringFx(ut_springFx::SC_spr_freq10_damp09, ut_springFx::SC_spr_freq10_damp09,
                    ut_springFx::SC_spr_freq22_damp09, ut_springFx::SC_spr_freq22_damp09);
  b->setStrSpringFx(ut_springFx::SC_spr_freq20_damp03, ut_springFx::SC_spr_freq10_damp09);
  b->setTextSpringDelay(300);
  b->setTextSpringCharToCharDelay(100);
  b->startSpringFx(SPRFX_BTN_APPEAR, m.delayMs);
  return b;
}

}  // namespace

// The name is returned by reference and written here, so scenes that look it up, such as the
// hi-scores, lead back to this menu.
sc_initMenu::sc_initMenu() { G_scC->getBackToSceneName() = "initMenu"; }

void sc_initMenu::makeBackground() {
  G_drC->createBackBitmap(dr_backBmp::BMP_SHOWFULL_MENU, BACKGROUND, false);
  for (int i = 0; i < 4; ++i) {
    const menuButton& m = BUTTONS[i];
    buttons[i] = makeButton(m, ANCHOR + vecf2{BUTTONS_X, m.y}, {100, m.border * HALF_HEIGHT_PER_BORDER});
    // The 100 passed as half width above is provisional: the caption's painted width can be asked
    // for only once the button exists.
    buttons[i]->setWidth(buttons[i]->getTextPaintWidth() + m.padding);
  }
  shareButton = makeButton(SHARE, G_drC->getPosFromCorner(SHARE_FROM_CORNER, dr_controller::CORNER_MINX_MAXY),
                           SHARE_HALF);
  buttons[0]->setAutoHighight(true);
  // The achievements button pulses while one waits to be claimed.
  buttons[1]->setAutoHighight(G_archData && G_archData->getNumReadyToOpen() > 0);

  versionLine = new gui_stringList(gui_Controller::GUI_LEVEL_TOP, dr_sdfFont::SC_font_guiNormal, ut_color(0xffffffff),
                                   ut_color(0xff888888));
  versionLine->persistent = true;
  const std::string text = G_langC->getGT(gt_COPYRIGHT) + ". " + G_langC->getGT(gt_VERSION_PRETXT) + " " +
                           G_langC->getGT(gt_VERSION_VER);
  versionLine->addString(text, G_drC->getPosFromCorner(VERSION_FROM_CORNER, dr_controller::CORNER_MINX_MAXY),
                         {VERSION_SCALE, VERSION_SCALE}, 1, gui_stringList::ALIGN_LEFT_MIDDLE);
  if (G_musicC) G_musicC->playSong(0);
}

// The picture is fitted to the screen's shape when it is made, and the share button and the
// version line stand by the view's corners: all three follow a new screen size. Before the menu is
// made or once it is leaving (its version line gone) there is nothing to lay out.
void sc_initMenu::screenResized() {
  // Also keeps a late resize from creating the picture again after preSceneEnd has deleted it.
  if (!versionLine) return;
  G_drC->createBackBitmap(dr_backBmp::BMP_SHOWFULL_MENU, BACKGROUND, false);
  const auto corner = [](vecf2 from) { return G_drC->getPosFromCorner(from, dr_controller::CORNER_MINX_MAXY); };
  if (shareButton) shareButton->setPos(corner(SHARE_FROM_CORNER));
  // The list holds a single string, so the front one is the version text. The four menu buttons
  // have fixed coordinates and are not moved.
  if (!versionLine->strings.empty()) versionLine->strings.front()->pos = corner(VERSION_FROM_CORNER);
}

void sc_initMenu::doEvent(e_scEvent event, int, void*) { pending = event; }

void sc_initMenu::prePaint() {
  // A press stored in any other state is not lost, as pending is read and cleared only below this
  // test.
  if (G_gaC->state != ga_controller::ST_RUNNING && G_gaC->state != ga_controller::ST_FADINGIN) return;
  const int event = pending;
  pending = 0;
  switch (event) {
    case EV_PLAY: G_gaC->loadScene("map"); break;
    case EV_OPTIONS: G_gaC->loadScene("options"); break;
    case EV_ARCHIV: G_gaC->loadScene("archiv"); break;
    case EV_HISCORES: G_gaC->loadScene("hiScores"); break;
    case EV_SHARE: go_pauseShare::SC_openShare(go_pauseShare::MODE_INITMENU); break;
    default: go_pauseShare::SC_screenEvent(event); break;
  }
}

void sc_initMenu::preSceneEnd() {
  G_drC->deleteBackBitmap();
  if (versionLine) {
    versionLine->deleteAll();
    // With a GUI controller the list is removed through it; deleting it directly is left for when
    // there is none, so it is released by one path only.
    if (G_guiC) G_guiC->deleteElement(versionLine);
    else delete versionLine;
  }
  versionLine = nullptr;
}

}  // namespace qvt
