#include "story/go_storyChapter.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "framework/co_control.h"
#include "framework/ga_controller.h"
#include "framework/gen_mouse_controller.h"
#include "framework/goGui_button.h"
#include "framework/goGui_dialog.h"
#include "framework/go_controller.h"
#include "framework/gofx_delayedDelete.h"
#include "framework/gui_buttonList.h"
#include "framework/gui_controller.h"
#include "framework/gui_stringList.h"
#include "framework/la_gt.h"
#include "framework/sc_base.h"
#include "framework/sc_controller.h"
#include "platform/log.h"
#include "render/dr_controller.h"

namespace qvt {

go_storyChapter* G_storyChapter = nullptr;

namespace {

// Where the pachinko screen shows its prize; its chapter's character and dialog stand by it.
constexpr float PACHINKO_PRICE_X = 200;
// Look of a box whose character has no case of its own in dialogLook.
constexpr int LOOK_OTHER = 9;
constexpr float DIALOG_BORDER = 44;
constexpr vecf2 DIALOG_MARGIN1{40, 30}, DIALOG_MARGIN2{30, 30};
constexpr int DIALOG_TYPING_DELAY_MS = 500;
// The continue button stands this far above the view's bottom with this half height; dialogs
// keep clear of it (and of the skip button beside it, which is lower).
constexpr float CONTINUE_FROM_BOTTOM = 50, CONTINUE_HALF_HEIGHT = 35;
// Kept between a box and the buttons below it, and between a raised column and the view's top
// edge.
constexpr float BUTTON_CLEARANCE = 10;
// Between a box and the one stacked below it.
constexpr float STACK_GAP = 25;
// How far two stacked boxes may rise together to clear the buttons; beyond it they would cover
// the faces of the characters above them.
constexpr float MAX_COLUMN_RAISE = 20;
// A view wider than 3:2 (this wide in game units at 3:2) leaves room beside the two columns: their
// boxes grow outwards into it, by at most this much, so that long lines take fewer rows and the
// boxes need not climb over the figures in the lower view.
constexpr float VIEW_WIDTH_3_2 = 1122, MAX_SIDE_BOX_GROWTH = 160;

}  // namespace

go_storyChapter::go_storyChapter(la_controller::e_chapterType type, int id, float baseY)
    : chapterId(id), chapterType(type) {
  BASE_YPOS = baseY;
  // Set before the text is read and parsed, so the global already points here during the rest of
  // the construction.
  G_storyChapter = this;
  std::vector<std::string> source;
  if (G_langC) {
    // The language object is opened on one chapter at a time here: its lines are readable between
    // init and finish, so they are copied into source first.
    G_langC->storyChapter_init(type, id);
    for (int i = 0; i < G_langC->storyChapter_getNumLines(); ++i) source.push_back(G_langC->storyChapter_getLine(i));
    G_langC->storyChapter_finish();
  }
  if (source.empty()) eng::log("chapter: chapter %d (type %d) has no lines", id, int(type));
  ut_parsedChapter parsed;
  // parseStory is static and knows nothing of this object; it fills a plain structure, and the
  // loops below turn its cast requests into real characters.
  parseStory(source, parsed);
  lines = std::move(parsed.lines);
  events = std::move(parsed.events);
  for (int p = 0; p < go_cast::NUM_PERSONAGES; ++p) {
    const ut_castRequest& r = parsed.cast[size_t(p)];
    // Characters the chapter does not use keep a null slot, which is why the loops over personages
    // test for null.
    if (!r.present) continue;
    addPersonage(p, r.mask, r.level);
    personages[size_t(p)]->pos = r.pos;
    // NORMAL is skipped because addPersonage has enabled it already.
    for (int e = 0; e < go_cast::NUM_EXPR; ++e)
      if (r.exprs[size_t(e)] && e != go_cast::NORMAL) personages[size_t(p)]->cast->enableExpression(e, r.level);
  }
  // Characters at the two right-hand places are mirrored; the two masks keep their drawing as it
  // is on either side.
  for (int p = 0; p < go_cast::NUM_PERSONAGES; ++p) {
    ut_personageInfo* info = personages[size_t(p)];
    if (!info || p == go_cast::ENEMY || p == go_cast::ENEMY2) continue;
    if (info->pos == POS_R || info->pos == POS_RB) info->cast->setHorizontalFlip(true);
  }
  createContinueButton();
  activateCallback(GO_CB_PREPAINT);
}

// Frees the records alone. The casts they point to are handed over in preDelete, which has to run
// while the records still exist.
go_storyChapter::~go_storyChapter() {
  for (ut_personageInfo*& info : personages) {
    delete info;
    info = nullptr;
  }
  if (G_storyChapter == this) G_storyChapter = nullptr;
}

void go_storyChapter::addPersonage(int personage, int mask, e_dr_level level) {
  auto* info = new ut_personageInfo;
  // A provisional point with x from 100 to 1000 and y from 100 to 600; showStart overrides it with
  // the real place.
  const vecf2 at{100 + float(drand48()) * 900, 100 + float(drand48()) * 500};
  info->cast = new go_cast(personage, mask, at);
  info->level = level;
  info->cast->enableExpression(go_cast::NORMAL, level);
  personages[size_t(personage)] = info;
}

void go_storyChapter::createContinueButton() {
  const bool menu = chapterType == la_controller::e_chapterType_menu;
  // Kept as a function and not a point, so the button can be placed again from the current view
  // edges. It captures menu by value and so does not depend on this call's locals.
  const auto place = [menu] {
    return menu ? vecf2{G_drC->viewMaxX - 190, G_drC->viewMaxY - 70} : vecf2{561, G_drC->viewMaxY - 50};
  };
  const std::string caption = G_langC ? G_langC->getGT(gt_BTN_CONTINUE) : std::string("Continue");
  continueButton = new goGui_button(EV_CONTINUE, place(), {100, 35}, 35, caption, {1, 1}, goGui_button::SC_guiButtonList,
                                    goGui_button::SC_guiStringList_bold);
  continueButton->setPlacement(place);
  // Leaves 35 units on each side of the caption: a caption 130 wide gives (130 + 70) / 2 = 100, a
  // longer one widens the button.
  continueButton->setHalfSz({(continueButton->getTextPaintWidth() + 70) / 2, 35});
  continueButton->setBtnSpringFx(2.8f, 1.6f, 1.0f, 0.5f);
  continueButton->setStrSpringFx(2.0f, 1.0f, 2.0f, 1.3f);
  continueButton->setAutoHighight(true);
}

bool go_storyChapter::dialogAlive(goGui_dialog* d) const {
  // The existence test has to come before d->deleted is read, since the pointer may refer to a box
  // that is already gone.
  return d && G_goC->doesObjectStillExists(d) && !d->deleted;
}

// Boxes end on their own once their closing effect is over, so both pointers are cleared here
// before code that follows them directly.
void go_storyChapter::forgetDeadDialogs() {
  for (ut_personageInfo* info : personages) {
    if (!info) continue;
    if (info->dialog && !dialogAlive(info->dialog)) info->dialog = nullptr;
    if (info->lastDialog && !dialogAlive(info->lastDialog)) info->lastDialog = nullptr;
  }
}

// --- places --------------------------------------------------------------------------------

vecf2 go_storyChapter::getPersonageBasePos(int personage) const {
  // An index out of range or a character not in the chapter counts as POS_NONE and gets the middle
  // place.
  const ut_personageInfo* info = personage >= 0 && personage < go_cast::NUM_PERSONAGES ? personages[size_t(personage)] : nullptr;
  const int pos = info ? info->pos : POS_NONE;
  const bool mask = personage == go_cast::ENEMY || personage == go_cast::ENEMY2;
  // Masks stand 60 units higher than the others: with a base of 360 they are at 270, the rest at
  // 330.
  const float y = BASE_YPOS - (mask ? 90.0f : 30.0f);
  switch (pos) {
    case POS_L: return {261, y};
    case POS_R: return {861, y};
    case POS_LB: return {111, y};
    case POS_RB: return {1011, y};
    case POS_LOTO_PERSO: return {G_drC->viewMaxX - 190, y};
    case POS_LOTO_PRICE: return {PACHINKO_PRICE_X + 120, y};
    case POS_OPTIONS_PERSO: return {910, y - 10};
    case POS_ARCHIEVEMENTS: return {900, y - 10};
    default: return {561, y};
  }
}

float go_storyChapter::sideBoxGrowth() const {
  // Half of the extra width goes to each side. A view 1322 wide gives (1322 - 1122) / 2 = 100; at
  // 1122 or less the result is 0, from 1442 on it stays at 160.
  const float room = (G_drC->viewMaxX - G_drC->viewMinX - VIEW_WIDTH_3_2) / 2;
  return std::clamp(room, 0.0f, MAX_SIDE_BOX_GROWTH);
}

// Has to agree with dialogX for the side places: what the left column gains in width, dialogX
// takes off its x.
float go_storyChapter::dialogWidth(int pos) const {
  switch (pos) {
    case POS_L:
    case POS_LB:
    case POS_R:
    case POS_RB: return 440 + sideBoxGrowth();
    case POS_LOTO_PERSO: return 260;
    case POS_LOTO_PRICE: return 350;
    case POS_OPTIONS_PERSO: return 460;
    case POS_ARCHIEVEMENTS: return 350;
    default: return 440;
  }
}

float go_storyChapter::dialogX(int pos) const {
  switch (pos) {
    case POS_L:
    // The left column's x plus its width stays 511 for any growth: with 100 it is -29 + 540. The
    // right column keeps its x and grows to the right.
    case POS_LB: return 71 - sideBoxGrowth();
    case POS_R:
    case POS_RB: return 611;
    case POS_LOTO_PERSO: return G_drC->viewMaxX - 320;
    case POS_LOTO_PRICE: return PACHINKO_PRICE_X + 120;
    case POS_OPTIONS_PERSO: return 610;
    // Clear of the achievements' signs on its left, inside a 3:2 view on its right.
    case POS_ARCHIEVEMENTS: return 737;
    default: return 561;
  }
}

float go_storyChapter::dialogFloor() const {
  // This comes to 95 units above the view's bottom, so a viewMaxY of 700 gives 605. A floor set by
  // setDialogRowAtTop can lift the limit but not lower it below the buttons.
  const float buttons = G_drC->viewMaxY - CONTINUE_FROM_BOTTOM - CONTINUE_HALF_HEIGHT - BUTTON_CLEARANCE;
  return rowFloor >= 0 ? std::min(rowFloor, buttons) : buttons;
}

// A negative value means unset for either number; dialogTop and dialogFloor then fall back to the
// base row and the buttons.
void go_storyChapter::setDialogRowAtTop(float belowViewTop, float floor) {
  rowTop = belowViewTop;
  rowFloor = floor;
}

float go_storyChapter::dialogTop() const { return rowTop >= 0 ? G_drC->viewMinY + rowTop : BASE_YPOS; }

namespace {

// How far a dialog's box reaches below its text's top once its text is laid out.
float boxBelowTextTop(const goGui_dialog* d) { return (d->text ? d->text->totalHeight : 0) + d->margin2.y; }

// Skips setPos for differences up to 0.01, so a box that is laid out again each frame at the same
// place is left alone.
void moveDialog(goGui_dialog* d, float x, float y) {
  if (std::abs(d->pos.x - x) > 0.01f || std::abs(d->pos.y - y) > 0.01f) d->setPos({x, y});
}

}  // namespace

// Finds the column's boxes, computes where the stack would end, and then either closes one box,
// raises the stack, or leaves it at dialogTop. When two characters share a place, the one with the
// higher index is taken. A lower of -1 means a column with a single place.
void go_storyChapter::layoutColumn(int upper, int lower) {
  int upP = -1, lowP = -1;
  for (int p = 0; p < go_cast::NUM_PERSONAGES; ++p) {
    const ut_personageInfo* info = personages[size_t(p)];
    if (!info) continue;
    // The upper place is searched by lastDialog and the lower one by dialog: a closing upper box
    // still takes up room, a closing lower one has nothing below it to push.
    if (info->pos == upper && dialogAlive(info->lastDialog)) upP = p;
    if (lower >= 0 && info->pos == lower && dialogAlive(info->dialog)) lowP = p;
  }
  if (upP < 0 && lowP < 0) return;
  ut_personageInfo* up = upP >= 0 ? personages[size_t(upP)] : nullptr;
  ut_personageInfo* low = lowP >= 0 ? personages[size_t(lowP)] : nullptr;
  const float x = dialogX(upper);
  // Closing a box clears dialog but leaves lastDialog, so the two differ exactly while the last
  // box is on its way out.
  const bool upOpen = up && up->lastDialog == up->dialog;
  // A closing upper box stays where it is; the lower one still keeps below it while it shrinks.
  float top = up && !upOpen ? up->lastDialog->pos.y : dialogTop();
  float lowOffset = 0;  // from the upper box's text top to the lower box's
  if (up && low) {
    const goGui_dialog* u = up->lastDialog;
    // Under a closing box the gap shrinks with it: at a half height of 10 it is 10 and not 25, so
    // the lower box follows smoothly and does not jump when the upper one is gone.
    const float gap = upOpen ? STACK_GAP : std::min(u->getHalfYSz(), STACK_GAP);
    // Positions are those of the text's top, so the lower box's own upper margin is added to keep
    // the gap between the borders.
    lowOffset = (u->getBottomYPos() - u->pos.y) + gap + low->dialog->margin1.y;
  }
  // Where the lowest box of the column would end if nothing were raised.
  const float bottom = low ? top + lowOffset + boxBelowTextTop(low->dialog) : top + boxBelowTextTop(up->lastDialog);
  const float floor = dialogFloor();
  // With a floor of 605, a stack ending at 620 is raised by 15 below, while one ending at 630
  // overflows by 25 and loses a box.
  if (upOpen && low && bottom - floor > MAX_COLUMN_RAISE) {
    // Two open boxes that fit only over the faces above them: the one whose line is not the
    // current one goes.
    const bool lowerSpeaks = currLineIndex >= 0 && currLineIndex < int(lines.size()) &&
                             lines[size_t(currLineIndex)].speaker == lowP;
    // Closing clears that character's dialog, so the next layout does not come here again for the
    // same pair. If neither of the two has the current line, the lower box goes.
    closeDialog_persoNoZoom(lowerSpeaks ? upP : lowP);
    return;
  }
  // Not applied while the upper box is closing, because that box is to stay where it is.
  if (bottom > floor && (upOpen || !up)) {
    const goGui_dialog* first = up ? up->lastDialog : low->dialog;
    // Raises by just the overflow, but no further than leaves the first box's border
    // BUTTON_CLEARANCE below the view's top edge.
    top = std::max(top - (bottom - floor), G_drC->viewMinY + first->margin1.y + BUTTON_CLEARANCE);
  }
  if (upOpen) moveDialog(up->dialog, x, top);
  // The lower box has its own limit as well: it holds the box above the floor when the upper one
  // is closing and top was not raised.
  if (low) moveDialog(low->dialog, x, std::min(top + lowOffset, floor - boxBelowTextTop(low->dialog)));
}

int go_storyChapter::dialogLook(int personage) const {
  switch (personage) {
    case go_cast::HERO: return 33;
    case go_cast::SALESMAN: return 34;
    case go_cast::MASTER: return 35;
    case go_cast::SHE: return 36;
    // Riot keeps one colour of its own in every chapter, whichever look it wears, apart from the
    // masks' red and the master's blue.
    case go_cast::RIOT: return 31;
    case go_cast::MAGUE:
    case go_cast::ENEMY: return 37;
    case go_cast::ENEMY2: return 38;
    default: return LOOK_OTHER;
  }
}

// --- the show ------------------------------------------------------------------------------

void go_storyChapter::showStart() {
  nextEvent = 0;
  currLineIndex = 0;
  for (int p = 0; p < go_cast::NUM_PERSONAGES; ++p)
    if (ut_personageInfo* info = personages[size_t(p)]) {
      // Remembered so that screenResized can tell whether the place itself has moved.
      info->basePos = getPersonageBasePos(p);
      info->cast->forcePos_bigMove(info->basePos);
    }
  // showCurrLine indexes lines without a check, so an empty chapter has to end here.
  if (lines.empty()) {
    state = ST_DONE;
    return;
  }
  state = ST_SHOWING;
  showCurrLine();
}

void go_storyChapter::closeDialogsOfTheGone() {
  for (int p = 0; p < go_cast::NUM_PERSONAGES; ++p) {
    ut_personageInfo* info = personages[size_t(p)];
    // The seen test spares a character that has not appeared yet: it is invisible too, but its box
    // may stay.
    if (info && info->seen && !info->cast->isVisible()) closeDialog_persoNoZoom(p);
  }
}

void go_storyChapter::showCurrLine() {
  // Reset before processEvents, so the new line's events at time 0 are due at once while its later
  // ones wait.
  lineClock = 0;
  closeDialogsOfTheGone();
  processEvents();
  const ut_lineInfo& line = lines[size_t(currLineIndex)];
  // A line without speaker or text opens nothing and leaves the open boxes as they are.
  if (line.speaker != go_cast::NO_SPEAKER && !line.text.empty()) {
    ut_personageInfo* info = line.speaker >= 0 && line.speaker < go_cast::NUM_PERSONAGES
                                 ? personages[size_t(line.speaker)]
                                 : nullptr;
    if (!info) {
      eng::log("chapter %d: line %d has no character to speak it", chapterId, line.lineNumber);
    } else if (dialogAlive(info->dialog)) {
      // A speaker whose box is still open gets the new text in that box; a new one is built below
      // only when there is none.
      info->dialog->setMessage(line.text, 0);
    } else {
      const int look = dialogLook(line.speaker);
      const vecf2 at{dialogX(info->pos), dialogTop()};
      auto* d = new goGui_dialog(0, at, dialogWidth(info->pos), line.text, 0, dialogTextScale,
                                 heroBordersGuiList, goGui_button::SC_guiStringList_normal, look, DIALOG_BORDER,
                                 DIALOG_MARGIN1, DIALOG_MARGIN2, gui_stringList::ALIGN_LEFT);
      d->setSpringFx(2.5f, 1.8f, 1.0f, 0.5f);
      d->startSpringFx(SPRFX_DLG_APPEAR, 0);
      if (d->text) {
        d->text->setSpringFx(1.4f, 0.4f, 1.9f, 0.5f);
        // The box needs a moment to unfold, so its text begins typing 500 ms after the box starts
        // to appear.
        d->text->startSpringFx(SPRFX_STR_ZOOMIN, DIALOG_TYPING_DELAY_MS, msPerChar);
      }
      // Both pointers start equal, which is what layoutColumn takes as open.
      info->dialog = info->lastDialog = d;
    }
  }
  // Drops any request to advance that was made while this line was being set up, for example by
  // one of its events.
  advance = false;
  // Text of 50 glyphs has a lineTime of 50 * 10 + 200 = 700 and is held for 1300 ms; 200 glyphs
  // give 2200. A line without text lasts 0 ms, so one that carries just events passes on the next
  // showShow unless it waits for the button.
  lineDuration = line.text.empty() ? 0 : std::max(line.lineTime, MIN_LINE_MS);
}

// One step of the chapter: ST_SHOWING turns to ST_WAITING when the button is offered, and advance
// leads from either to the next line or to ST_DONE.
void go_storyChapter::showShow() {
  if (state == ST_NOTSTARTED || state == ST_DONE) return;
  processEvents();
  lineClock += G_gaC->frameMs;
  if (state == ST_SHOWING && lineClock >= lineDuration && !advance) {
    const ut_lineInfo& line = lines[size_t(currLineIndex)];
    // A line without a button token sets advance itself, which is consumed further down in the
    // same call.
    if (!line.waitsButton) {
      advance = true;
    } else if (!buttonDisabled && speakerTextShown()) {
      // Reached once per line, as the state changes below. While the button is disabled or the
      // text still types, the state stays ST_SHOWING and the test is repeated on the next frame.
      continueButton->setTextSpringDelay(220);
      continueButton->setTextSpringCharToCharDelay(100);
      continueButton->startSpringFx(SPRFX_BTN_APPEAR, 0);
      continueButton->setAutoHighight(true);
      state = ST_WAITING;
    }
  }
  if (!advance) return;
  // Consumed before the line changes, so one request moves the chapter by one line.
  advance = false;
  if (currLineIndex + 1 < int(lines.size())) {
    currLineIndex += 1;
    state = ST_SHOWING;
    showCurrLine();
    return;
  }
  // After the last line the open boxes close but the characters stay, unlike in closeDialog.
  for (ut_personageInfo* info : personages)
    if (info && dialogAlive(info->dialog)) {
      info->dialog->startSpringFx(SPRFX_DLG_DISAPPEAR, 0);
      info->dialog = nullptr;
    }
  state = ST_DONE;
}

bool go_storyChapter::speakerTextShown() const {
  const goGui_dialog* d = getSpeakerDialogBox();
  // Without a box there is nothing to wait for; answering false would hold a silent line with a
  // button forever.
  if (!d || !d->text) return true;
  return d->effect != SPRFX_DLG_CHANGE_MESSAGE && d->text->isTyped();
}

// A place by the view's edge moves with it, and the boxes by such a place with it; the boxes of
// the side columns are laid out again every frame anyway. The chapter's line and the characters'
// moves go on as they were.
void go_storyChapter::screenResized() {
  // Before the start there are no places to correct, as showStart computes them from the view it
  // finds.
  if (deleted || state == ST_NOTSTARTED) return;
  forgetDeadDialogs();
  for (int p = 0; p < go_cast::NUM_PERSONAGES; ++p) {
    ut_personageInfo* info = personages[size_t(p)];
    if (!info) continue;
    const vecf2 base = getPersonageBasePos(p);
    // A character whose place did not move is left alone, so forcePos_bigMove does not break into
    // a move in progress.
    if (base.x != info->basePos.x || base.y != info->basePos.y) {
      info->basePos = base;
      info->cast->forcePos_bigMove(base);
    }
    if (!info->lastDialog) continue;
    // The side columns' boxes are wider on a wider view: the text wraps as a start there would.
    if (dialogWidth(info->pos) != info->lastDialog->textWidth) info->lastDialog->rewrapToWidth(dialogWidth(info->pos));
    // Moves x alone and keeps y. Column places are excluded because layoutColumn sets both on the
    // next prePaint.
    if (dialogX(info->pos) != info->lastDialog->pos.x && !inColumn(info->pos))
      moveDialog(info->lastDialog, dialogX(info->pos), info->lastDialog->pos.y);
  }
}

bool go_storyChapter::inColumn(int pos) {
  return pos == POS_L || pos == POS_LB || pos == POS_R || pos == POS_RB || pos == POS_NONE;
}

void go_storyChapter::setDialogsPos() {
  forgetDeadDialogs();
  layoutColumn(POS_L, POS_LB);
  layoutColumn(POS_R, POS_RB);
  layoutColumn(POS_NONE, -1);
}

void go_storyChapter::speedUpCurrentLines() {
  if (state != ST_SHOWING) return;
  for (ut_personageInfo* info : personages) {
    if (!info || !dialogAlive(info->dialog) || !info->dialog->text) continue;
    // Finishes text that is typing in; text under another effect is left to run.
    if (info->dialog->text->effect == SPRFX_STR_ZOOMIN) info->dialog->text->fastFinishSpringFx();
  }
  // Jumps to 100 ms before the line's end, but not backwards: with a duration of 2200 a clock at
  // 300 becomes 2100. Event times leave out the 200 ms added at a line's end, so every event of
  // the current line is due by then and processEvents runs them in order.
  lineClock = std::max(lineClock, lineDuration - 100);
  processEvents();
}

// Works through the list in its parsed order and stops at the first event not yet due, which holds
// back those behind it. Events left over from an earlier line run as soon as the line has changed.
void go_storyChapter::processEvents() {
  while (nextEvent < int(events.size())) {
    const ut_eventInfo& e = events[size_t(nextEvent)];
    const bool due = e.line < currLineIndex || (e.line == currLineIndex && e.time <= lineClock);
    if (!due) return;
    // Moved on before the event runs, so an act that leads back into this function does not meet
    // the same event again.
    nextEvent += 1;
    runEvent(e);
    // An act may have ended the scene's chapter (closeAllAndDelete) or the scene itself.
    if (deleted) return;
  }
}

void go_storyChapter::runEvent(const ut_eventInfo& e) {
  if (e.kind == EVENT_EXPRESSION) {
    go_cast* c = getPersonage(e.personage);
    if (!c) return;
    // Read before setExpression changes it; a character that had no expression zooms in, one that
    // is already showing just changes its picture.
    const bool wasHidden = c->getExpression() == go_cast::EXPR_NONE;
    c->setExpression(e.expr);
    if (wasHidden) c->springZoomIn(2, 0.25f);
  } else if (e.kind == EVENT_CLOSEDIALOG) {
    closeDialog(e.personage);
  } else if (e.kind >= EVENT_FIRST_ACT && e.kind <= EVENT_LAST_ACT) {
    // The chapter passes itself to the scene, which may close it from within this call;
    // processEvents checks for that afterwards.
    if (G_scC && G_scC->currentScene) G_scC->currentScene->doEvent(SC_actEvent(e.kind), 0, this);
  }
}

void go_storyChapter::prePaint() {
  // Recorded before showShow, because a line change in there asks closeDialogsOfTheGone which
  // characters have been visible.
  for (ut_personageInfo* info : personages)
    if (info && info->cast->isVisible()) info->seen = true;
  showShow();
  if (deleted) return;
  // Comes after showShow, so a box opened in this frame is at its place in the column before it is
  // painted.
  setDialogsPos();
  if (!G_mouseC) return;
  if (G_mouseC->buttonState == co_control::TOUCH_PRESSED) pressLine = currLineIndex;
  else if (G_mouseC->buttonState == co_control::TOUCH_RELEASED && pressLine == currLineIndex) speedUpCurrentLines();
}

// --- the scene's operations --------------------------------------------------------------------

void go_storyChapter::event_userContinueButton() {
  // Just a request: the line changes in the next showShow, not within this call.
  advance = true;
  continueButton->startSpringFx(SPRFX_BTN_HIDE, 0);
  continueButton->setAutoHighight(true);
}

bool go_storyChapter::getIsLastLine() const {
  return currLineIndex >= 0 && currLineIndex < int(lines.size()) && lines[size_t(currLineIndex)].lastLine;
}

bool go_storyChapter::isButtonShown() const { return continueButton && continueButton->clickable; }

void go_storyChapter::disableContinueButton() {
  // The flag also keeps showShow from offering the button, so a line that needs it stays in
  // ST_SHOWING until enableContinueButton is called.
  buttonDisabled = true;
  if (!continueButton) return;
  continueButton->setAutoHighight(false);
  continueButton->deactivateMouseCallback(MO_CB_CLICK | MO_CB_BUTTON | MO_CB_INOUT);
}

void go_storyChapter::enableContinueButton() {
  buttonDisabled = false;
  if (!continueButton) return;
  continueButton->activateMouseCallback(MO_CB_CLICK | MO_CB_BUTTON | MO_CB_INOUT);
  continueButton->setAutoHighight(true);
}

void go_storyChapter::closeDialog(int personage) {
  ut_personageInfo* info = personage >= 0 && personage < go_cast::NUM_PERSONAGES ? personages[size_t(personage)] : nullptr;
  // A character without an open box is left entirely alone, so the zoom out below happens once per
  // closed box.
  if (!info || !dialogAlive(info->dialog)) return;
  info->dialog->startSpringFx(SPRFX_DLG_DISAPPEAR, 0);
  // lastDialog is kept, so layoutColumn can go on reckoning with the box while it shrinks.
  info->dialog = nullptr;
  info->cast->springZoomOut(1, 0.8f);
}

void go_storyChapter::closeDialog_persoNoZoom(int personage) {
  ut_personageInfo* info = personage >= 0 && personage < go_cast::NUM_PERSONAGES ? personages[size_t(personage)] : nullptr;
  if (!info || !dialogAlive(info->dialog)) return;
  info->dialog->startSpringFx(SPRFX_DLG_DISAPPEAR, 0);
  info->dialog = nullptr;
}

void go_storyChapter::closeAllAndDelete() {
  for (int p = 0; p < go_cast::NUM_PERSONAGES; ++p) closeDialog(p);
  if (continueButton) {
    continueButton->setAutoHighight(false);
    continueButton->startSpringFx(SPRFX_BTN_HIDE_DELETE, 0);
    // The effect started above removes the button, so the pointer is dropped at once and later
    // calls find null.
    continueButton = nullptr;
  }
  // The delay of 1500 ms leaves the closing effects time to play before the chapter goes.
  new gofx_delayedDelete(this, 1500);
}

go_cast* go_storyChapter::getPersonage(int personage) const {
  if (personage < 0 || personage >= go_cast::NUM_PERSONAGES || !personages[size_t(personage)]) return nullptr;
  return personages[size_t(personage)]->cast;
}

goGui_dialog* go_storyChapter::getPersonageDialogBox(int personage) const {
  if (personage < 0 || personage >= go_cast::NUM_PERSONAGES || !personages[size_t(personage)]) return nullptr;
  goGui_dialog* d = personages[size_t(personage)]->dialog;
  return dialogAlive(d) ? d : nullptr;
}

goGui_dialog* go_storyChapter::getSpeakerDialogBox() const {
  // Covers the time before showStart, when currLineIndex is -1, and a chapter without lines.
  if (currLineIndex < 0 || size_t(currLineIndex) >= lines.size()) return nullptr;
  return getPersonageDialogBox(lines[size_t(currLineIndex)].speaker);
}

void go_storyChapter::setPersonageExpression(int personage, int expr) {
  if (go_cast* c = getPersonage(personage)) c->setExpression(expr);
}

goGui_dialog* go_storyChapter::createUtilityDialogBox(int personage, const std::string& text, int delayMs,
                                                      int typingDelayMs) {
  // Has to come first: it checks the range and the slot that the next line uses unchecked.
  if (!getPersonage(personage)) return nullptr;
  const int pos = personages[size_t(personage)]->pos;
  return createUtilityDialogBox(personage, text, delayMs, typingDelayMs, {dialogX(pos), dialogTop()}, dialogWidth(pos));
}

goGui_dialog* go_storyChapter::createUtilityDialogBox(int personage, const std::string& text, int delayMs,
                                                      int typingDelayMs, const vecf2& pos, float width) {
  // The box is returned but not stored with the character, so the column layout, closeDialog and
  // closeAllAndDelete do not touch it; the caller has to look after it.
  auto* d = new goGui_dialog(0, pos, width, text, 0, dialogTextScale, heroBordersGuiList,
                             goGui_button::SC_guiStringList_normal, dialogLook(personage), DIALOG_BORDER,
                             DIALOG_MARGIN1, DIALOG_MARGIN2, gui_stringList::ALIGN_LEFT);
  d->setSpringFx(2.5f, 1.8f, 1.0f, 0.5f);
  d->startSpringFx(SPRFX_DLG_APPEAR, delayMs);
  if (d->text) {
    d->text->setSpringFx(1.4f, 0.4f, 1.9f, 0.5f);
    // The typing delay counts from the box's appearance: a delayMs of 300 and a typingDelayMs of
    // 500 start the text at 800 ms.
    d->text->startSpringFx(SPRFX_STR_ZOOMIN, delayMs + typingDelayMs, msPerChar);
  }
  return d;
}

// Compares with the parsed text, that is without tag and tokens but with pause glyphs, and
// replaces the first equal line. The line's time is not recomputed, and a box that already shows
// the old text keeps it.
void go_storyChapter::updateStoryLine(const char* oldText, const char* newText) {
  if (!oldText || !newText) return;
  for (ut_lineInfo& l : lines)
    if (l.text == oldText) {
      l.text = newText;
      return;
    }
}

// --- life ------------------------------------------------------------------------------------

void go_storyChapter::preSceneEnd() { deleteAtFrameEnd(); }

void go_storyChapter::preDelete() {
  // Stops the per-frame calls first, since prePaint uses the casts that are given up below.
  deactivateCallback_safeRecall(GO_CB_PREPAINT);
  for (ut_personageInfo* info : personages)
    if (info && info->cast) info->cast->deleteAtFrameEnd();
}

void go_storyChapter::SC_createHeroDialogsGui() {
  // Drops an earlier list first, so repeated calls do not pile up lists.
  SC_deleteHeroDialogsGui();
  heroBordersGuiList = new gui_buttonList(gui_Controller::GUI_LEVEL_TOP, dr_controller::SC_systemGui_mat);
  goGui_button::SC_recreate_guiStringList_normal();
}

void go_storyChapter::SC_deleteHeroDialogsGui() {
  if (!heroBordersGuiList) return;
  heroBordersGuiList->deleteAll();
  // While the GUI controller exists the list is removed through it; without one it is deleted
  // directly.
  if (G_guiC) G_guiC->deleteElement(heroBordersGuiList);
  else delete heroBordersGuiList;
  heroBordersGuiList = nullptr;
}

}  // namespace qvt
