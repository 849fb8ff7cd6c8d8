/*
 * Runs the pause and share dialog around a screenshot of the game. SC_openShare starts the capture
 * and then makes the dialog; evenPausedPrePaint holds the GUI back until its second call, adds
 * dots while SC_takingShot is set, and then brings in the picture and the share button. The
 * capture reports through static members, so it may end after its dialog has gone. G_pauseShare
 * points at the open dialog, and closing passes through closeOnce, which gives back the touches
 * taken in the constructor.
 */
#include "levels/go_pauseShare.h"

#include <algorithm>

#include "framework/box_flurry.h"
#include "framework/co_control.h"
#include "framework/ga_controller.h"
#include "framework/gen_mouse_controller.h"
#include "framework/goGui_button.h"
#include "framework/go_controller.h"
#include "framework/gofx_delayedDelete.h"
#include "framework/gui_buttonList.h"
#include "framework/gui_controller.h"
#include "framework/gui_stringList.h"
#include "framework/la_controller.h"
#include "framework/ut_file.h"
#include "framework/ut_springFx.h"
#include "levels/ga_levels.h"
#include "levels/go_gameDialog.h"
#include "levels/sc_level.h"
#include "platform/engine/director.h"
#include "platform/image.h"
#include "platform/log.h"
#include "platform/services/activity.h"
#include "render/dr_controller.h"
#include "render/dr_material.h"
#include "render/dr_sdfFont.h"

namespace qvt {

namespace {

constexpr uint32_t BOLD_WHITE = 0xddffffff;
constexpr vecf2 CAPTION_SCALE{1.2f, 1.2f}, MESSAGE_SCALE{1.05f, 1.05f};
constexpr vecf2 PAUSE_HALF{490, 260}, SHARE_HALF{490, 205};
constexpr float MESSAGE_WIDTH = 420;
constexpr int DOT_EVERY_MS = 500, NUM_DOTS = 10;
// The two limits are in the proportion 16:9, so a screenshot of that shape fills both.
constexpr float SHOT_MAX_W = 515, SHOT_MAX_H = 289.6875f, SHOT_FRAME = 26;
constexpr vecf2 SHOT_FROM_CORNER{315, 210};  // the picture's centre from the panel's bottom-right corner
constexpr int SHOT_DRAW_LEVEL = 132;
// The message keeps this far from the screenshot's frame and the panel's edge; the share button
// stands under it.
constexpr float MESSAGE_GAP = 20, MESSAGE_MIN_SCALE = 0.75f;
constexpr float SHARE_BUTTON_BELOW_MESSAGE = 65, SHARE_BUTTON_HALF = 54;

// The screenshot's size in the dialog: in its own proportions, as big as the room allows.
vecf2 shotSize(float aspect) {
  // A 2:1 picture becomes 515 x 257.5. A 3:2 one would be about 343 high at full width, so it
  // takes the full height instead, about 434.5 x 289.7. The aspect has to be above 0.
  const vecf2 wide{SHOT_MAX_W, SHOT_MAX_W / aspect};
  return wide.y > SHOT_MAX_H ? vecf2{SHOT_MAX_H * aspect, SHOT_MAX_H} : wide;
}

// The controller is asked before the object is read, as a button may have been deleted by its hide
// spring while the dialog still points at it.
bool alive(go_base* o) { return o && G_goC && G_goC->doesObjectStillExists(o) && !o->deleted; }

goGui_button* newButton(e_scEvent event, const vecf2& centre, const vecf2& half, float border, const std::string& caption,
                        float captionScale, int normal, int pressed) {
  auto* b = new goGui_button(event, centre, half, border, caption, {captionScale, captionScale},
                             go_pauseShare::SC_guiButtonList, go_pauseShare::SC_guiStringList_bold);
  b->setCosmeticStates(normal, pressed, pressed);
  return b;
}

void springButtonIn(goGui_button* b, int delayMs) {
  b->setBtnSpringFx(ut_springFx::SC_spr_freq15_damp09, ut_springFx::SC_spr_freq15_damp09,
                    ut_springFx::SC_spr_freq22_damp09, ut_springFx::SC_spr_freq22_damp09);
  b->setTextSpringDelay(300);
  b->setTextSpringCharToCharDelay(30);
  b->startSpringFx(SPRFX_BTN_APPEAR, delayMs);
}

}  // namespace

// ---- statics --------------------------------------------------------------------------------

void go_pauseShare::SC_init() {
  // Each dialog's constructor calls this, so existing lists are kept. The button list stands for
  // all three.
  if (SC_guiButtonList) return;
  SC_guiButtonList = new gui_buttonList(gui_Controller::GUI_LEVEL_TOPTOP, dr_controller::SC_systemGui_mat);
  SC_guiButtonList->persistent = true;
  SC_guiStringList_bold = go_gameDialog::SC_newStringList(dr_sdfFont::SC_font_guiBold, BOLD_WHITE);
  SC_guiStringList_normal = go_gameDialog::SC_newStringList(dr_sdfFont::SC_font_guiNormal);
}

void go_pauseShare::SC_finish() {
  // A capture still running when the game ends never reports.
  SC_takingShot = false;
  go_gameDialog::SC_deleteList(SC_guiButtonList);
  go_gameDialog::SC_deleteList(SC_guiStringList_bold);
  go_gameDialog::SC_deleteList(SC_guiStringList_normal);
}

// Accepts only a path to a name directly inside the screenshot folder: it has to begin with the
// folder, be longer than it and have no separator after it. The folder plus "a.png" passes; the
// folder alone, or followed by "sub/a.png" or "..", does not.
bool go_pauseShare::SC_isShotPath(const std::string& path) {
  const std::string folder = ut_file::SC_getWritablePath() + SHOTS_FOLDER;
  if (path.size() <= folder.size() || path.compare(0, folder.size(), folder) != 0) return false;
  const std::string rest = path.substr(folder.size());
  return rest.find('/') == std::string::npos && rest.find('\\') == std::string::npos && rest != "." && rest != "..";
}

// The name asked for by the platform layer is used only if it passes SC_isShotPath. Otherwise the
// result is OWN_SHOT_NAME, so either way the picture goes into the screenshot folder.
std::string go_pauseShare::SC_getShotFullFineName() {
  const std::string folder = ut_file::SC_getWritablePath() + SHOTS_FOLDER;
  const std::string asked = eng::qvt__getImageSahreFullFileName();
  if (SC_isShotPath(asked)) return asked;
  eng::log("go_pauseShare: the screenshot name \"%s\" lies outside %s: the game's own name", asked.c_str(),
           folder.c_str());
  return folder + OWN_SHOT_NAME;
}

void go_pauseShare::SC_takeShot() {
  // One capture at a time, because the static flags and file name can describe only one.
  if (SC_takingShot) return;
  if (!ut_file::SC_checkDirectoryExists(SHOTS_FOLDER, ut_file::e_PATH_writable))
    ut_file::SC_makeDirectory(SHOTS_FOLDER, ut_file::e_PATH_writable);
  // Old pictures are cleared before the capture is requested, so the new one cannot be among those
  // deleted.
  ut_file::SC_deleteOldestInDir(SHOTS_FOLDER, MAX_SHOTS, ut_file::e_PATH_writable);
  const std::string name = SC_getShotFullFineName();
  // Set before the request: if the callback ran inside captureScreen, setting the flags afterwards
  // would overwrite its result.
  SC_takingShot = true;
  SC_takingShot_success = false;
  eng::Director::getInstance()->captureScreen(
      [](bool ok, const std::string& path) { sc_take_shot_callback(path, ok); }, name);
}

// Writes static members only, so the dialog that asked need not exist any more. After a failure
// SC_lastShotFile is empty and createShotImg stops at the success flag.
void go_pauseShare::sc_take_shot_callback(const std::string& fileName, bool success) {
  SC_takingShot = false;
  SC_takingShot_success = success;
  SC_lastShotFile = success ? fileName : std::string();
  if (!success) eng::log("go_pauseShare: the screenshot %s could not be taken", fileName.c_str());
}

// ---- the dialog -----------------------------------------------------------------------------

void go_pauseShare::SC_openShare(int mode) {
  // The constructor enters the new object in G_pauseShare, which is why the pointer from new is
  // not kept here and a second call returns.
  if (G_pauseShare) return;
  SC_takeShot();
  new go_pauseShare(mode);
}

void go_pauseShare::SC_screenEvent(e_scEvent e) {
  if (!G_pauseShare || !SC_isScreenEvent(e)) return;
  // The dialog's own events go to doEvent; other screen events close it.
  if (SC_isDialogEvent(e)) G_pauseShare->doEvent(e);
  else G_pauseShare->springFinish();
}

go_pauseShare::go_pauseShare(int m) : mode(m) {
  SC_init();
  G_pauseShare = this;
  // Paired with checkPoint_restore in closeOnce.
  if (G_mouseC) G_mouseC->checkPoint_deactivateAll();
  // The dots begin 260 ms after the delay of the end or close button: 650 + 260 = 910 ms in pause
  // mode, 260 + 260 = 520 in share mode. The 650 and 260 repeat d in createGui and have to change
  // with it.
  dotsStartRealMs = G_gaC->realMs + (mode == MODE_LEVELPAUSE ? 650 : 260) + 260;
  activateCallback(GO_CB_EVENPAUSEDPREPAINT);
}

go_pauseShare::~go_pauseShare() {
  releaseTexts();
  // Kept until here because shotButton still draws with it while springing out.
  delete shotMaterial;
}

vecf2 go_pauseShare::panelHalf() const { return mode == MODE_LEVELPAUSE ? PAUSE_HALF : SHARE_HALF; }

// Pause mode starts the message 185 below the panel's top instead of 80, clear of the title row
// and the strip, whose lower edge is at 147.
vecf2 go_pauseShare::messageAnchor() const {
  const vecf2 c = sc_level::SC_screenCentre(), h = panelHalf();
  return {c.x - h.x + 56, c.y - h.y + (mode == MODE_LEVELPAUSE ? 185 : 80)};
}

float go_pauseShare::panelBottom() const { return sc_level::SC_screenCentre().y + panelHalf().y; }

// From the screen's centre this is 490 - 315 = 175 to the right and, in pause mode, 260 - 210 = 50
// down; in share mode it is 5 up.
vecf2 go_pauseShare::shotCentre() const {
  const vecf2 c = sc_level::SC_screenCentre(), h = panelHalf();
  return c + h - SHOT_FROM_CORNER;
}

void go_pauseShare::createGui() {
  // Without the lists or the language no part is made here and the pointers stay null, which
  // springFinish and preDelete allow for.
  if (!SC_guiButtonList || !G_langC) return;
  const vecf2 c = sc_level::SC_screenCentre(), h = panelHalf();
  const float left = c.x - h.x, right = c.x + h.x, top = c.y - h.y, bottom = c.y + h.y;
  panel = newButton(0, c, h, 52, "", 1, 72, 72);
  panel->setBtnSpringFx(1.5f, 0.9f, 1.5f, 0.9f);
  panel->startSpringFx(SPRFX_BTN_APPEAR, 0);
  // The delay of the end or close button; the message follows 130 ms after it.
  int d;
  if (mode == MODE_LEVELPAUSE) {
    const std::string endCaption = G_langC->getGT(gt_PAUSESHARE_BTN_PAUSE_ENDGAME);
    endOrCloseButton = newButton(EV_ENDGAME, {0, top + 75}, {100, 40}, 40, endCaption, CAPTION_SCALE.x, 1, 2);
    endOrCloseButton->setWidth(endOrCloseButton->getTextPaintWidth() + 68);
    const float endHalf = endOrCloseButton->getWidth() / 2;
    // The row is filled from the right, since each place depends on measured widths. With right at
    // 1000, an end button 200 wide is centred at 855 and spans 755 to 955; a resume button 240
    // wide is then centred at 610 and ends at 730, leaving the gap of 25.
    endOrCloseButton->setPos({right - 45 - endHalf, top + 75});
    resumeButton = newButton(EV_RESUME, {0, top + 75}, {100, 40}, 40, G_langC->getGT(gt_BTN_RESUME), CAPTION_SCALE.x, 3, 4);
    resumeButton->setWidth(resumeButton->getTextPaintWidth() + 68);
    resumeButton->setPos({right - 45 - 2 * endHalf - 25 - resumeButton->getWidth() / 2, top + 75});
    resumeButton->setAutoHighight(true);
    springButtonIn(resumeButton, 390);
    const int number = ga_levels::SC_getLevelMapDisplayNumber(sc_level::SC_NL.levelId);
    title = SC_guiStringList_bold->addString(G_langC->getGT(gt_PAUSESHARE_PAUSEMSG, "__NUMBER__", number),
                                             {left + 60, top + 75}, CAPTION_SCALE, 1, gui_stringList::ALIGN_LEFT_MIDDLE);
    title->startSpringFx(SPRFX_STR_ZOOMIN, 390, 20);
    frameStrip = newButton(0, {c.x, top + 127}, {h.x + 6, 20}, 32, "", 1, 69, 69);
    frameStrip->startSpringFx(SPRFX_BTN_APPEAR, 520);
    d = 650;
  } else {
    endOrCloseButton = newButton(EV_CLOSE, {left + 85, bottom - 85}, {40, 40}, 40, G_langC->getGT(gt_CANCEL),
                                 CAPTION_SCALE.x, 1, 2);
    d = 260;
  }
  springButtonIn(endOrCloseButton, d);
  const vecf2 at = messageAnchor();
  // The screenshot to come is of the screen: its frame's left edge bounds the message's lines.
  const float aspect = G_drC->screenH > 0 ? float(G_drC->screenW) / float(G_drC->screenH) : 1.5f;
  const float frameLeft = shotCentre().x - shotSize(aspect).x / 2 - SHOT_FRAME;
  // For a 16:9 screen centred at x 510, the message starts at 76 and the frame at 685 - 257.5 - 26
  // = 401.5, so the width is 401.5 - 20 - 76 = 305.5 and not 420.
  const float width = std::min(MESSAGE_WIDTH, frameLeft - MESSAGE_GAP - at.x);
  // The lines shrink where they would push the share button below the panel.
  const float room = panelBottom() - SHARE_BUTTON_BELOW_MESSAGE - SHARE_BUTTON_HALF - MESSAGE_GAP - at.y;
  const std::string text = G_langC->getGT(gt_PAUSESHARE_LBL_SHARE_GEMS_NO);
  // The room is 520 - 185 - 139 = 196 in pause mode and 410 - 80 - 139 = 191 in share mode, 139
  // being the button's offset, its half height and the gap.
  const float fit = SC_guiStringList_normal->fitScale(text, MESSAGE_SCALE.x, MESSAGE_MIN_SCALE, width, room);
  message = SC_guiStringList_normal->addStringMultiLine(text, at, {fit, fit}, 1, gui_stringList::ALIGN_LEFT, width);
  message->startSpringFx(SPRFX_STR_ZOOMIN, d + 130, 10);
  const float scale = MESSAGE_SCALE.x * 2.5f;
  // The dots wait below the message, about where the share button will stand; createShotImg
  // removes them before it makes that button.
  dots = SC_guiStringList_bold->addString("", {at.x + width / 2 + 35, at.y + message->totalHeight + 25},
                                          {scale, scale}, 1, gui_stringList::ALIGN_CENTER);
}

void go_pauseShare::stepDots() {
  if (!dots || G_gaC->realMs < dotsStartRealMs) return;
  // One dot at once and another every 500 ms: 1200 ms gives 1 + 2 = 3, and from 4500 ms on it
  // stays at 10. The string is prepared only when the number changes.
  const int n = std::min(NUM_DOTS, 1 + (G_gaC->realMs - dotsStartRealMs) / DOT_EVERY_MS);
  if (n != dotsShown) dots->prepareString(std::string(size_t(n), '.'));
  dotsShown = n;
}

void go_pauseShare::evenPausedPrePaint() {
  if (closing || deleted) return;
  // The screenshot is of the frame in which the dialog opened: its GUI comes a frame later, so
  // that the picture shows the game and not the dialog.
  if (++framesSeen == 2) createGui();
  if (framesSeen < 2) return;
  if (SC_takingShot) {
    stepDots();
    return;
  }
  // Reached once, when the capture has ended either way. Switching the callback off keeps the
  // picture and the share button from being made twice.
  createShotImg();
  deactivateCallback(GO_CB_EVENPAUSEDPREPAINT);
}

// Needs createGui to have run, as the share button is placed by the message's measured size. If
// the capture failed or the file cannot be read, it returns early and the dialog stays without
// picture and share button.
void go_pauseShare::createShotImg() {
  if (!SC_takingShot_success) return;  // the capture said why
  auto* image = new eng::Image();
  if (!image->initWithImageFile(SC_lastShotFile) || image->getWidth() <= 0 || image->getHeight() <= 0) {
    eng::log("go_pauseShare: the screenshot %s cannot be read", SC_lastShotFile.c_str());
    image->release();
    return;
  }
  shotMaterial = new dr_material(&dr_material::SC_GLPROGRAM__TEXTURE);
  shotMaterial->setTexture(*image, false);
  // The size comes from the picture itself, not from the screen, and has to be read before the
  // image is released.
  const vecf2 size = shotSize(float(image->getWidth()) / float(image->getHeight()));
  image->release();
  // The frame adds 26 on each side: a picture of 515 x 289.7 gives half sizes of 283.5 and about
  // 170.8.
  shotButton = newButton(0, shotCentre(), size / 2 + vecf2(SHOT_FRAME, SHOT_FRAME), 32, "", 1, 68, 68);
  shotButton->makeBmp(SHOT_DRAW_LEVEL, size, shotMaterial, {0, 0}, {1, 1});
  shotButton->setBtnSpringFx(1.5f, 0.9f, 1.5f, 0.9f);
  shotButton->startSpringFx(SPRFX_BTN_APPEAR, 0);
  if (dots) SC_guiStringList_bold->deleteString(dots);
  dots = nullptr;
  const vecf2 m = messageAnchor();
  // The message's measured width is used rather than the one allowed, so the button stands under
  // the lines as they were broken.
  const float mh = message ? message->totalHeight : 0, mw = message ? message->maxWidth : MESSAGE_WIDTH;
  shareButton = newButton(EV_SHARE, {m.x + mw / 2 - 15, m.y + mh + SHARE_BUTTON_BELOW_MESSAGE},
                          {SHARE_BUTTON_HALF, SHARE_BUTTON_HALF}, SHARE_BUTTON_HALF,
                          G_langC ? G_langC->getGT(gt_SHARE) : std::string(), 1.55f, 70, 71);
  if (ut_springFx* s = ut_springFx::SC_spr_freq15_damp035_POSTGAMESTARS) {
    shareButton->setBtnSpringFx(s, s, s, s);
    shareButton->setStrSpringFx(s, s);
  }
  shareButton->setTextSpringDelay(120);
  shareButton->setTextSpringCharToCharDelay(10);
  shareButton->startSpringFx(SPRFX_BTN_APPEAR, 100);
}

void go_pauseShare::doEvent(e_scEvent event) {
  // The resume, end and close events do nothing here; this method only shares.
  if (event == EV_SHARE) plenix_share();
}

void go_pauseShare::plenix_share() {
  // The limit is moved on before the share intent is started, and it is counted in gameMs, unlike
  // the dialog's own times, which use realMs.
  co_control::SC_plenix_disableFlyrryEndSessionTillMs = G_gaC->gameMs + co_control::SC_plenix_disableFlyrryEndSessionTillMs_normalMs;
  if (G_boxFlurry) G_boxFlurry->flurry_shareRquested(mode);
  eng::qvt__shareIntent();
}

// Shared by springFinish and preDelete; the flag makes sure that the touches are restored once.
// Clearing G_pauseShare here lets a new dialog open while this one is still springing out, and the
// comparison keeps a newer dialog's entry.
void go_pauseShare::closeOnce() {
  if (closing) return;
  closing = true;
  if (G_mouseC) G_mouseC->checkPoint_restore();
  if (G_pauseShare == this) G_pauseShare = nullptr;
  SC_lastFinishedAtMsEp = G_gaC ? G_gaC->realMs : 0;
}

void go_pauseShare::layoutParts(gui_layoutParts& parts) const {
  for (const go_base* o : std::initializer_list<const go_base*>{panel, frameStrip, resumeButton, endOrCloseButton,
                                                                 shareButton, shotButton})
    parts.add(o);
  for (const ut_guiString* t : std::initializer_list<const ut_guiString*>{title, dots, message}) parts.add(t);
}

void go_pauseShare::springFinish() {
  if (deleted || closing) return;
  if (framesSeen < 2) createGui();  // closed at once: its parts still spring out
  const bool pause = mode == MODE_LEVELPAUSE;
  // The panel starts 250 ms after the parts on it, in both modes, so that they do not lose their
  // background first.
  if (alive(panel)) panel->startSpringFx(SPRFX_BTN_HIDE_DELETE, pause ? 400 : 500);
  for (goGui_button* b : {frameStrip, resumeButton, endOrCloseButton, shareButton, shotButton})
    if (alive(b)) b->startSpringFx(SPRFX_BTN_HIDE_DELETE, pause ? 150 : 250);
  if (title) title->startSpringFx(SPRFX_STR_ZOOMOUT, 0, 10);
  if (message) message->startSpringFx(SPRFX_STR_ZOOMOUT, 0, 5);
  // The dots have no closing spring and go at once; the other texts stay until releaseTexts, so
  // that they can zoom out.
  if (dots && SC_guiStringList_bold) SC_guiStringList_bold->deleteString(dots);
  dots = nullptr;
  closeOnce();
  // The object has to outlive the springs, as its texts and the picture's material are released
  // with it.
  new gofx_delayedDelete(this, DELETE_AFTER_CLOSE_MS);
}

// Each text goes back to the list that made it: title and dots to the bold one, message to the
// normal one. The pointers are nulled, so the destructor's call after preDelete does nothing.
void go_pauseShare::releaseTexts() {
  if (title && SC_guiStringList_bold) SC_guiStringList_bold->deleteString(title);
  if (dots && SC_guiStringList_bold) SC_guiStringList_bold->deleteString(dots);
  if (message && SC_guiStringList_normal) SC_guiStringList_normal->deleteString(message);
  title = dots = nullptr;
  message = nullptr;
}

void go_pauseShare::preDelete() {
  // Deleted without springFinish, for instance directly by its owner: no hide spring will remove
  // the buttons, so they are deleted here and the touches restored. When already closing, the
  // buttons go by their own springs.
  if (!closing) {
    for (goGui_button* b : {panel, frameStrip, resumeButton, endOrCloseButton, shareButton, shotButton})
      if (alive(b)) b->deleteAtFrameEnd();
    closeOnce();
  }
  releaseTexts();
}

}  // namespace qvt
