/*
 * Edits a level as a list of splines, switches and portals, and reads and writes it as a
 * ut_levelFile. Clicks, panel buttons and keys arrive separately but share editState, the
 * selection and hover held by the editor controller, and the objects list. Objects placed by a
 * click are only queued and are created in postPaint. Saving turns the list into records in list
 * order, and loading rebuilds the list from the records, then restores joins and spline groups.
 * Spline groups are numbers from 0 to currNumSplineGroups - 1, and the group methods at the end
 * keep them that way.
 */
#include "editor/sc_edit.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <map>

#include "editor/ed_controller.h"
#include "editor/ed_railPortal.h"
#include "editor/ed_railSwitch.h"
#include "editor/ed_spline.h"
#include "editor/sc_test5.h"
#include "framework/co_control.h"
#include "framework/ga_controller.h"
#include "framework/goGui_button.h"
#include "framework/gui_stringList.h"
#include "framework/ha_system.h"
#include "framework/ut_file.h"
#include "levels/ga_levels.h"
#include "levels/sc_level.h"
#include "levels/ut_levelFile.h"
#include "play/go_mask.h"
#include "platform/engine/node.h"
#include "platform/log.h"
#include "rails/go_railSwitch.h"
#include "render/dr_controller.h"
#include "render/dr_sg_layer_background.h"

namespace qvt {

namespace {

using btn = uiMa_controller::e_btnType;

// Indexed by prePaint from editState, so the order has to follow the order of the states.
const char* const STATE_TEXTS[] = {"State: Normal",          "State: Add RSwitch N4", "State: Add RSwitch N3",
                                   "State: Add RSwitch N6A", "State: Add RSwitch N6B", "State: Add RSwitch N2",
                                   "State: Add RPortal",     "State: Add Directed Joint"};

std::string levelPath(const std::string& name) { return sc_base::SC_getFullFileName(name); }

// Without a control object the modifier counts as not held.
bool shiftHeld() { return G_coC && G_coC->modShift; }
bool ctrlHeld() { return G_coC && G_coC->modCtrl; }

}  // namespace

sc_edit::sc_edit() {
  uiC_ = new uiMa_controller();
  edC_ = new ed_controller();
  activateMouseCallback(MO_CB_CLICK | MO_CB_MOVE);
}

sc_edit::~sc_edit() {
  // The editor controller goes first, since its rPanel points at fields owned by the panel
  // controller.
  delete edC_;
  delete uiC_;
  // The label pointer is static and would outlive the panel; SC_setMessage tests it.
  SC_labelEditMsg = nullptr;
}

// Accepts 3 to NAME_MAX_CHARS characters. Dots and slashes are refused, so a name cannot lead out
// of the level folder. The cast to unsigned char is needed because isalnum is undefined for
// negative char values.
bool sc_edit::SC_isValidLevelName(const std::string& name) {
  if (name.size() <= 2 || name.size() > NAME_MAX_CHARS) return false;
  return std::all_of(name.begin(), name.end(), [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-';
  });
}

void sc_edit::SC_setMessage(const std::string& text) {
  // The text is kept even while no panel exists to show it.
  SC_lastMessage = text;
  if (G_ma_uiC && SC_labelEditMsg) G_ma_uiC->setCaption(SC_labelEditMsg, text);
}

void sc_edit::makeBackground() {
  G_drC->createBackBitmap(dr_backBmp::BMP_FILLSCREEN, "img/dbg/edit_dbg_back.png", false);
}

void sc_edit::buildPanel() {
  uiMa_controller& ui = *uiC_;
  ui.addButton(btn::BTN_98x24, "Exit", {25, 640}, true, EV_EXIT);
  ui.addButton(btn::BTN_98x24, "New Spline", {25, 20}, true, EV_NEWSPLINE);
  ui.addButton(btn::BTN_98x24, "New RS 4", {25, 50}, true, EV_NEWRS4);
  ui.addButton(btn::BTN_98x24, "New RS 3", {25, 80}, true, EV_NEWRS3);
  ui.addButton(btn::BTN_48x24, "Join", {0, 110}, true, EV_JOIN);
  ui.addButton(btn::BTN_48x24, "Detach", {50, 110}, true, EV_DETACH);
  ui.addButton(btn::BTN_98x24, "Delete", {25, 140}, true, EV_DELETE);
  ui.addButton(btn::BTN_24x24, "+", {40, 200}, true, EV_GROUP_UP);
  ui.addButton(btn::BTN_24x24, "-", {65, 200}, true, EV_GROUP_DOWN);
  ui.addLabel("S", {0, 195}, true);
  ui.addLabel("G", {0, 211}, true);  // at y 205 its letter would run into the "S" above
  // The field starts with the last accepted name, which the load at the end of sceneStart then
  // opens.
  fileNameField = ui.addTextField(toLoadSceneName, {0, 274}, true, uiMa_controller::FILTER_NAME, NAME_MAX_CHARS);
  ui.addButton(btn::BTN_48x24, "Load", {0, 300}, true, EV_LOAD);
  ui.addButton(btn::BTN_48x24, "Save", {50, 300}, true, EV_SAVE);
  ui.addButton(btn::BTN_48x24, "Reset", {0, 330}, true, EV_RESET);
  // Two fields to a row: field 0 stands at (0, 400), field 1 at (50, 400) and field 5 at (50,
  // 450). The index is also the one handed to applyField.
  for (int i = 0; i < ed_controller::RPANEL_FIELDS; ++i)
    edC_->rPanel[i] = ui.addTextField("---", {float(50 * (i % 2)), float(400 + 25 * (i / 2))}, true);
  ui.setFocus(edC_->rPanel[0]);
  ui.addButton(btn::BTN_48x24, "Spawn", {0, 530}, true, EV_SPAWN);
  // DIF 1 and 3 stand in the panel's left column: at x 10 they would overlap DIF 2 and 4.
  int dif = 1;
  // The captions run from DIF 1 to DIF 4 and are more than decoration: onclick_bu_edit_setdif
  // tells the buttons apart by this text.
  for (const vecf2 p : {vecf2(0, 564), vecf2(50, 564), vecf2(0, 592), vecf2(50, 592)})
    ui.addButton(btn::BTN_48x24, "DIF " + std::to_string(dif++), p, true, EV_SETDIF);
  ui.addButton(btn::BTN_48x24, "GO!", {10, 10}, false, EV_GO);
  colourCountField = ui.addTextField("4", {10, 40}, false);
  ui.addButton(btn::BTN_48x24, "Next", {10, 70}, false, EV_NEXT);
  ui.addButton(btn::BTN_48x24, "Prev", {10, 110}, false, EV_PREV);
  // The two leading digits are read back by onclick_bu_edit_loadFirstOfBlock as the mask number
  // counted from 1, so they have to stay in front.
  static const char* const BLOCKS[] = {"01 4sa", "02 4sb", "03 4n",  "04 4b",  "05 4w",  "06 3sa",
                                       "07 3sb", "08 3n",  "09 3b",  "10 3w",  "11 6sa", "12 6sb",
                                       "13 6na", "14 6nb", "15 6b",  "16 6ha", "17 6hb", "18 6w"};
  for (int i = 0; i < 18; ++i) ui.addButton(btn::BTN_48x24, BLOCKS[i], {10, 150 + 27.0f * float(i)}, false, EV_BLOCK);
  SC_labelEditMsg = ui.addLabel("::", {10, 630}, false);
  stateLabel = ui.addLabel("Current State", {10, 645}, false);
  // Needs both message labels, so it follows their creation.
  fitMessages();
}

// Messages need more room than the view's column has left of the game area on most screens:
// there they stand on the game area's lower edge, right of the panel.
void sc_edit::fitMessages() {
  // The game area starts at x 0 and the view's column at viewMinX. If column reach and message
  // room together still end at or left of 0, the labels stay; with viewMinX at -300 that means
  // reach plus room of at most 300.
  if (!SC_labelEditMsg || !stateLabel || G_drC->viewMinX + uiMa_controller::VIEW_COLUMN_REACH + MESSAGE_ROOM <= 0) return;
  SC_labelEditMsg->pos = MESSAGE_FITTED_POS;
  stateLabel->pos = STATE_FITTED_POS;
}

// The panel's buttons place themselves; its labels and messages are placed again here.
void sc_edit::screenResized() {
  if (!G_ma_uiC || G_ma_uiC->getLabels().empty()) return;  // the panel is gone with the scene
  // placeLabels puts the labels back to their standard places, so the fitting has to come after
  // it.
  G_ma_uiC->placeLabels();
  fitMessages();
}

void sc_edit::sceneStart() {
  // The order matters: loading reads the name field made by buildPanel and looks the name up in
  // the list made by fillScnFileNames.
  buildPanel();
  fillScnFileNames();
  onclick_bu_edit_load();
}

void sc_edit::fillScnFileNames() {
  scnFileNames.clear();
  scnFileNamesPos = 0;
  std::vector<std::string> names;
  ut_file::SC_getListOfFiles_stripPath(names, "scn", ut_file::e_PATH_writable, true);
  for (const std::string& n : names) {
    if (n != "." && n != ".." && !n.empty()) scnFileNames.push_back(n);
  }
  // Gives the list a fixed order that does not depend on how the file system returns the names.
  std::sort(scnFileNames.begin(), scnFileNames.end());
  if (sc_level::SC_NL.levelId == ga_levels::NONE) sc_level::SC_NL.levelId = ga_levels::FIRST_GAME_LEVEL;
}

void sc_edit::prePaint() {
  // State 0 takes text 0 and after that two states share a text: states 1 and 2 give 1, states 3
  // and 4 give 2. The bound check below keeps a state without a text from reading past the table.
  const int i = editState == 0 ? 0 : (editState + 1) / 2;
  if (stateLabel && i < int(std::size(STATE_TEXTS))) uiC_->setCaption(stateLabel, STATE_TEXTS[i]);
}

void sc_edit::postPaint() {
  // Objects queued by a click are made here, once the scene is painted. The slot is emptied before
  // addAt runs, so one click adds once; a second click before this point replaces the first.
  if (pendingAdd_ >= 0) {
    const int s = pendingAdd_;
    pendingAdd_ = -1;
    addAt(s, pendingAddPos_);
  }
  uiC_->update();
  uiC_->paint();
}

void sc_edit::setEditState(int s) {
  editState = s;
  // A click queued under the old state must not create an object after the switch.
  pendingAdd_ = -1;
}

void sc_edit::mouseClick(bool, int, const gen_mouse_controller::mouse_data& m, e_mo_button b) {
  // Presses on widgets are not recorded, so pressing New Spline does not overwrite the two points
  // the spline will run between.
  if (b != MO_BUTTON_0 || uiC_->isOverWidget(m.pressPos)) return;
  prevPress = lastPress;
  lastPress = m.pressPos;
  if (editState == ST_DIRECTEDJOIN) {
    // A directed join needs a control point under the pointer; clicks on empty ground leave the
    // join at its present step.
    if (!edC_->hovered) return;
    if (edC_->state == ed_controller::DIRECTEDJOIN_A) {
      edC_->setState_DIRECTEDJOIN_B(edC_->hovered);
      // Clearing the hover means the second click needs a point hovered anew instead of reusing
      // the first one.
      edC_->hovered = nullptr;
    } else if (edC_->state == ed_controller::DIRECTEDJOIN_B) {
      pendingAdd_ = ST_DIRECTEDJOIN;
    }
    return;
  }
  // Odd states are the ones that place an object at the click.
  if (editState != ST_NORMAL && editState % 2 == 1) {
    pendingAdd_ = editState;
    pendingAddPos_ = lastPress;
  }
}

// Creates the object for a state at a position, adds it to the list and selects it. It serves both
// the queued clicks and the New RS buttons, which call it directly with fixed positions and leave
// editState alone.
void sc_edit::addAt(int state, const vecf2& pos) {
  ed_base* made = nullptr;
  switch (state) {
    case ST_ADD_N4: made = new ed_railSwitch_n4(pos); break;
    case ST_ADD_N3: made = new ed_railSwitch_n3(pos); break;
    case ST_ADD_N6A: made = new ed_railSwitch_n6a(pos); break;
    case ST_ADD_N6B: made = new ed_railSwitch_n6b(pos); break;
    case ST_ADD_N2: made = new ed_railSwitch_n2(pos); break;
    case ST_ADD_PORTAL: {
      // Portals come in pairs. Each is told about the other, and they enter the list one after the
      // other, which keeps them neighbours in the saved file, where loadRecords pairs them by
      // order.
      auto* a = new ed_railPortal(pos);
      auto* b = new ed_railPortal(pos + vecf2(PORTAL_PAIR_DX, 0));
      a->enablePaint();
      b->enablePaint();
      a->setOtherPortal(b);
      b->setOtherPortal(a);
      objects.push_back(a);
      objects.push_back(b);
      edC_->setSelected(a);
      return;
    }
    case ST_DIRECTEDJOIN: directedJoin(); return;
    default: return;
  }
  // Reached just by the five switch cases, since the others return; that is what makes the cast
  // valid and made non-null.
  static_cast<ed_railSwitch_base*>(made)->enableSwitchPaint();
  objects.push_back(made);
  edC_->setSelected(made);
}

ed_spline* sc_edit::addSpline(const vecf2& p0, const vecf2& p3) {
  // A new spline opens a group of its own: with 3 groups in use it gets number 3 and the count
  // becomes 4.
  auto* s = new ed_spline(p0, p3, SPLINE_DRAWSTEPS, currNumSplineGroups++);
  objects.push_back(s);
  edC_->setSelected(s);
  return s;
}

void sc_edit::directedJoin() {
  // Both ends are tested again because the hover may have changed between the click and postPaint.
  ed_ut_controlPoint* a = edC_->firstPoint;
  ed_ut_controlPoint* b = edC_->hovered;
  if (!a || !b) return;
  const vecf2 pa = a->getPos(), pb = b->getPos();
  // The inner control points stand off the ends by 0.4 of the distance between them: for ends at
  // (0, 0) and (300, 400) the distance is 500 and the reach 200. Following the normals of the
  // joined objects makes the rail leave each end along its direction.
  const float reach = 0.4f * std::sqrt((pb - pa).x * (pb - pa).x + (pb - pa).y * (pb - pa).y);
  ed_spline* s = addSpline(pa, pb);
  edC_->setState_DIRECTEDJOIN_FINISH(b);
  ed_ut_controlPoint::SC_join(a, s->cp(0));
  ed_ut_controlPoint::SC_join(b, s->cp(3));
  s->cp(1)->setPosOnly(pa + a->parent->getNormalFromPoint(pa) * reach);
  s->cp(2)->setPosOnly(pb + b->parent->getNormalFromPoint(pb) * reach);
  // setPosOnly moves just the points, so the curve has to be brought up to date once both are
  // placed.
  s->updateShape();
  edC_->hovered = nullptr;
}

// ---- buttons ----------------------------------------------------------------------------------

void sc_edit::doEvent(e_scEvent event, int, void* sender) {
  // Used as a button just by the button events below; for EV_FIELD the sender is passed on
  // untouched.
  auto* b = static_cast<goGui_button*>(sender);
  switch (event) {
    case uiMa_controller::EV_FIELD: {
      // Clicking into another field counts as finishing the old one, so its text is applied as if
      // typing had been ended. The old focus has to be read before fieldClicked moves it.
      uiMa_controller::textField* was = uiC_->getFocus();
      uiC_->fieldClicked(sender);
      if (was && was != uiC_->getFocus()) onTextFieldEvent_tfs_rpanel(was);
      break;
    }
    case EV_EXIT: ut_finishSystem_onlyForDBG();
    case EV_NEWSPLINE: onclick_bu_edit_newspline(); break;
    case EV_NEWRS4: addAt(ST_ADD_N4, {200, 200}); break;
    case EV_NEWRS3: addAt(ST_ADD_N3, {250, 250}); break;
    case EV_JOIN: edC_->setState_JOIN_A(); break;
    case EV_DETACH: edC_->setState_DETACH_DO(); break;
    case EV_DELETE: onclick_bu_edit_delete(); break;
    case EV_GROUP_UP: onclick_bu_group_change(1); break;
    case EV_GROUP_DOWN: onclick_bu_group_change(-1); break;
    case EV_LOAD: onclick_bu_edit_load(); break;
    case EV_SAVE: onclick_bu_edit_save(); break;
    case EV_RESET: onclick_bu_edit_reset(); break;
    case EV_SPAWN: onclick_bu_edit_ballspawner(); break;
    case EV_SETDIF: onclick_bu_edit_setdif(b); break;
    case EV_GO: onclick_bu_edit_go(); break;
    case EV_NEXT: onclick_bu_edit_loadnextprevlevel(1); break;
    case EV_PREV: onclick_bu_edit_loadnextprevlevel(-1); break;
    case EV_BLOCK:
      if (b && b->caption) onclick_bu_edit_loadFirstOfBlock(b->caption->text);
      break;
    default: break;
  }
}

void sc_edit::onclick_bu_edit_newspline() { addSpline(prevPress, lastPress); }

void sc_edit::onclick_bu_edit_delete() {
  // Kept beforehand because the deletion may change the selection. Afterwards the pointer is only
  // compared to find the list entry, never followed.
  ed_base* gone = edC_->selected;
  if (!edC_->setState_DELETE_DO_try()) return;
  objects.erase(std::remove(objects.begin(), objects.end(), gone), objects.end());
  // Removing the last spline of a group leaves a gap in the numbers, which this closes.
  compact_currSplineGroupsUsed();
}

void sc_edit::onclick_bu_edit_reset() {
  deleteAllObjects();
  edC_->reset();
}

void sc_edit::deleteAllObjects() {
  for (ed_base* o : objects) {
    // The controller lets go of each object before it is scheduled for deletion, so its selection
    // and hover do not keep pointing at it.
    edC_->forget(o);
    o->deleteAtFrameEnd();
  }
  objects.clear();
  waitingPortal_ = nullptr;
}

void sc_edit::fillLevelFile(ut_levelFile& f) const {
  f.setVersion(ut_levelFile::VERSION_CURRENT);
  // Records are written in list order, and loading keeps that order, so objects and their portal
  // pairs come back in the same sequence.
  for (const ed_base* o : objects) o->save(f);
  f.backLayerDisp = dr_sg_layer_background::SC_BACKLAYER_DISP;
  f.backLayerZoom = dr_sg_layer_background::SC_BACKLAYER_ZOOM;
}

// Computes how many bytes the level must take on disk. onclick_bu_edit_save compares this with the
// real size to notice a cut-off write, so the constants have to change together with the file
// format.
int sc_edit::SC_fileSize(const ut_levelFile& f) {
  // The data version, each record's tag and body, the end tag and the background layer's two points.
  constexpr int INT = 4, POINT_BLOCK = 28, SPLINE_BODY = 125, SWITCH_HEAD = 12, PORTAL_BODY = 44, BACK_LAYER = 16;
  // A level with one spline and one portal takes 4 + 4 + 16 = 24 bytes, plus 4 + 125 for the
  // spline and 4 + 44 for the portal, 201 in all.
  int size = INT + INT + BACK_LAYER;
  for (const ut_levelFile::recordRef& r : f.getRecordOrder()) {
    size += INT;
    if (r.tag == ed_fileId_spline) size += SPLINE_BODY;
    else if (r.tag == ed_fileId_portal) size += PORTAL_BODY;
    else size += SWITCH_HEAD + POINT_BLOCK * ut_levelFile::SC_getNumControlPoints(r.tag);
  }
  return size;
}

bool sc_edit::takeFileName(std::string& name) {
  // The caller's string is set even when the name is refused, but toLoadSceneName changes only for
  // an accepted name. On false a message has already been shown.
  name = uiC_->getCaption(fileNameField);
  if (name.size() <= 2) {
    SC_setMessage("File name too short");
    return false;
  }
  // The name becomes a file name under "scn/" and nothing else.
  if (!SC_isValidLevelName(name)) {
    SC_setMessage("Bad file name: letters, digits, _ and - only");
    return false;
  }
  toLoadSceneName = name;
  return true;
}

void sc_edit::onclick_bu_edit_save() {
  std::string name;
  if (!takeFileName(name)) return;
  ut_levelFile f;
  fillLevelFile(f);
  const std::string path = levelPath(name);
  // The file is written aside and read back first: only a file that opens again takes the old
  // one's place, so a good level is never replaced by one the game would refuse.
  const std::string aside = SAVE_CHECK_DIR + name + SC_FILEEXT;
  const ut_file::e_PATH w = ut_file::e_PATH_writable;
  if (!f.save(aside.c_str(), w)) {
    SC_setMessage("Can't save file " + path);
    return;
  }
  ut_levelFile back;
  // Four tests in a chain: the size on disk, the load itself, no skipped records and the same
  // number of records as written. The first failure stops the rest.
  const bool readsBack = ut_file::SC_getFileSize(aside.c_str(), w) == SC_fileSize(f) && back.load(aside.c_str(), w) &&
                         back.getSkippedRecords() == 0 && back.getRecordOrder().size() == f.getRecordOrder().size();
  if (readsBack && !ut_file::SC_checkDirectoryExists(SC_FILEDIR, w)) ut_file::SC_makeDirectory(SC_FILEDIR, w);
  const bool placed = readsBack && ut_file::SC_copyFile(aside.c_str(), path.c_str(), w);
  // The checked copy is removed on every outcome, so a failed save leaves nothing behind.
  ut_file::SC_deleteFile(aside.c_str(), w);
  if (!readsBack) {
    eng::log("editor: %s would not read back, the file there is kept", path.c_str());
    SC_setMessage("Not saved: the file would not open again (the log says why)");
    return;
  }
  if (!placed) {
    SC_setMessage("Can't save file " + path);
    return;
  }
  // Reached after the file is in place: the test scene's name and the file list must not refer to
  // a level that was not saved.
  sc_test5::fileName = name;
  sc_test5::SC_keepLastSaved(name);
  fillScnFileNames();
  SC_setMessage("File saved");
}

void sc_edit::onclick_bu_edit_load() {
  std::string name;
  if (!takeFileName(name)) return;
  const std::string path = levelPath(name);
  // The writable folder's file, else the bundle's of that name.
  const ut_file::e_PATH where = ut_file::SC_checkFileExists(path.c_str(), ut_file::e_PATH_writable)
                                    ? ut_file::e_PATH_writable
                                    : ut_file::e_PATH_asset;
  ut_levelFile f;
  // The present objects are still untouched here, so a file that fails to load costs no work.
  if (!f.load(path.c_str(), where)) {
    SC_setMessage("Can't open file");
    return;
  }
  sc_test5::fileName = name;
  const auto it = std::find(scnFileNames.begin(), scnFileNames.end(), name);
  // A file that comes from the bundle may not be in the list of the writable folder; the position
  // then stays where it was.
  if (it != scnFileNames.end()) scnFileNamesPos = int(it - scnFileNames.begin());
  // Old objects go before the new ones are made, since loadRecords only appends to the list.
  onclick_bu_edit_reset();
  loadRecords(f);
  uiC_->setFocus(edC_->rPanel[0]);
  const int skipped = f.getSkippedRecords();
  SC_setMessage(skipped == 0   ? std::string("File opened")
                : skipped == 1 ? std::string("File opened, 1 record skipped")
                               : "File opened, " + std::to_string(skipped) + " records skipped");
}

// Rebuilds the objects from the records in file order, between startLoading and finishLoading of
// the editor controller. Records of other kinds are passed over.
void sc_edit::loadRecords(const ut_levelFile& f) {
  edC_->startLoading();
  for (const ut_levelFile::recordRef& r : f.getRecordOrder()) {
    if (r.tag == ed_fileId_spline) {
      objects.push_back(new ed_spline(f.getSplines()[size_t(r.index)]));
    } else if (ut_levelFile::SC_isSwitchTag(r.tag)) {
      auto* s = new ed_railSwitch_base(f.getSwitches()[size_t(r.index)]);
      s->enableSwitchPaint();
      objects.push_back(s);
    } else if (r.tag == ed_fileId_portal) {
      auto* p = new ed_railPortal(f.getPortals()[size_t(r.index)]);
      p->enablePaint();
      objects.push_back(p);
      // Pairs portals by their order: the first waits, the next is linked with it both ways, and
      // the slot is free again for the following pair.
      if (waitingPortal_) {
        waitingPortal_->setOtherPortal(p);
        p->setOtherPortal(waitingPortal_);
        waitingPortal_ = nullptr;
      } else {
        waitingPortal_ = p;
      }
    }
  }
  waitingPortal_ = nullptr;
  // Files from before the background layer was stored get no displacement and a zoom of 1, instead
  // of the values left in the statics by the previous level.
  dr_sg_layer_background::SC_BACKLAYER_DISP = f.getVersion() >= ut_levelFile::VERSION_BACKLAYER ? f.backLayerDisp : vecf2(0, 0);
  dr_sg_layer_background::SC_BACKLAYER_ZOOM = f.getVersion() >= ut_levelFile::VERSION_BACKLAYER ? f.backLayerZoom : vecf2(1, 1);
  edC_->finishLoading();
  // Older files get their groups worked out from the joins, so this follows finishLoading. The
  // count is then taken from the groups in use for both kinds of file.
  if (f.getVersion() <= ut_levelFile::VERSION_SPAWNER) autoMake_currSplineGroupsUsed();
  compute_currNumSplineGroups();
}

void sc_edit::onclick_bu_edit_go() {
  const std::string name = uiC_->getCaption(fileNameField);
  if (!SC_isValidLevelName(name)) {
    SC_setMessage("Bad file name: letters, digits, _ and - only");
    return;
  }
  int colours = 0;
  // Text that is no whole number, or lies outside the range, stops the start instead of being
  // clamped.
  if (!uiMa_controller::SC_readInt(colourCountField->text, 0, sc_test5::MAX_BALL_COLORS, colours)) {
    SC_setMessage("Colours: a whole number from 0 to " + std::to_string(sc_test5::MAX_BALL_COLORS));
    return;
  }
  // The level scene plays the file of the writable folder when there is one, else the game's own.
  const bool saved = ut_file::SC_checkFileExists(levelPath(name).c_str(), ut_file::e_PATH_writable);
  const e_levelId id = ga_levels::SC_getGameLevelFromFileName_DBG(name.c_str());
  const char* gameFile = ga_levels::SC_getGameLevelFileName(id);
  // An unsaved name passes only if it is exactly the file name of the level found for it. The
  // comparison is needed because the lookup returns an id for any text, and gameFile may be null.
  if (!saved && !(gameFile && name == gameFile)) {
    SC_setMessage("No level saved as " + name + ": Save it first");
    return;
  }
  sc_test5::fileName = name;
  sc_test5::numBallColors = colours;
  sc_level::SC_setNextLevel(id);
  // Set just for a file in the writable folder; otherwise the game's own file is played.
  if (saved) sc_level::SC_NL_editedLevel = name;
  G_gaC->loadScene("level");
}

void sc_edit::onclick_bu_edit_ballspawner() {
  // The type test guards the cast below; switches and portals can be selected too.
  if (!edC_->selected || edC_->selected->fileType != ed_fileId_spline) {
    SC_setMessage("No spline selected");
    return;
  }
  auto* s = static_cast<ed_spline*>(edC_->selected);
  s->setBallSpawner(!s->isBallSpawner);
  SC_setMessage(s->isBallSpawner ? "Spline ball spawn SET" : "Spline ball spawn UNSET");
}

// Swaps the selected spline's group with the neighbouring number, so the set of numbers stays
// without gaps. With 3 groups, stepping group 0 up turns every 0 into 1 and every 1 into 0;
// stepping below 0 or above 2 does nothing.
void sc_edit::onclick_bu_group_change(int by) {
  if (!edC_->selected || edC_->selected->fileType != ed_fileId_spline) return;
  auto* s = static_cast<ed_spline*>(edC_->selected);
  const int g = s->group, h = g + by;
  if (h < 0 || h >= currNumSplineGroups) return;
  for (ed_spline* o : splines()) {
    if (o->group == g) o->group = h;
    else if (o->group == h) o->group = g;
  }
  s->printInfo();
}

void sc_edit::onclick_bu_edit_loadnextprevlevel(int by) {
  int id = int(sc_level::SC_NL.levelId);
  if (by > 0) {
    // Shift takes bigger steps forward only; backward the step stays 1.
    id += shiftHeld() ? 20 : 1;
    if (id >= int(ga_levels::NUM_LEVELS)) id = ga_levels::FIRST_GAME_LEVEL;
  } else {
    id -= 1;
    // Going back from id 26 gives 25 and wraps to the last level.
    if (id <= 25) id = ga_levels::NUM_LEVELS - 1;
  }
  sc_level::SC_NL.levelId = e_levelId(id);
  const char* file = ga_levels::SC_getGameLevelFileName(e_levelId(id));
  // A level without a file empties the field, and the load then stops with the message about a
  // short name, leaving the objects alone.
  uiC_->setCaption(fileNameField, file ? file : "");
  onclick_bu_edit_load();
}

void sc_edit::onclick_bu_edit_loadFirstOfBlock(const std::string& caption) {
  // Mask 0 is the fallback for a caption without two leading digits or with a number outside 1 to
  // 15. "07 3sb" reads as 7 and gives mask 6.
  int mask = 0;
  if (caption.size() >= 2 && std::isdigit(static_cast<unsigned char>(caption[0])) &&
      std::isdigit(static_cast<unsigned char>(caption[1]))) {
    const int n = (caption[0] - '0') * 10 + (caption[1] - '0');
    if (n >= 1 && n <= 15) mask = n - 1;
  }
  const char* file = ga_levels::SC_getGameLevelFileName(ga_levels::SC_getMaskFirstLevel(mask));
  uiC_->setCaption(fileNameField, file ? file : "");
  onclick_bu_edit_load();
}

void sc_edit::onclick_bu_edit_setdif(goGui_button* pressed) {
  if (!pressed || !pressed->caption) return;
  const std::string c = pressed->caption->text;
  // The old button is recoloured before the new one, so pressing the chosen button again leaves it
  // in the chosen colour.
  if (selectedDifButton) uiC_->setCaptionColour(selectedDifButton, DIF_OTHER_COLOUR);
  uiC_->setCaptionColour(pressed, DIF_CHOSEN_COLOUR);
  selectedDifButton = pressed;
  if (c == "DIF 1") {
    G_drC->setViewZoomOut(1);
    sc_test5::ballControllerSpeed = 1;
  } else if (c == "DIF 2") {
    G_drC->setViewZoomOut(1.5f);
    sc_test5::ballControllerSpeed = 2;
  } else if (c == "DIF 3") {
    G_gaC->loadScene("initMenu");
  }
}

// Hands a finished field to the selected object under its panel index. The file name and colour
// count fields are not in rPanel, so for them the loop ends without effect.
void sc_edit::onTextFieldEvent_tfs_rpanel(uiMa_controller::textField* field) {
  if (!edC_->selected) return;
  for (int i = 0; i < ed_controller::RPANEL_FIELDS; ++i) {
    if (edC_->rPanel[i] != field) continue;
    // applyField returns null when it takes the value, otherwise a text saying what the field
    // accepts, which goes into the message.
    if (const char* takes = edC_->selected->applyField(i, field->text)) {
      SC_setMessage("Refused \"" + field->text + "\": field " + std::to_string(i) + " takes " + takes);
      edC_->selected->printInfo();  // the field shows the value the object kept
    }
    return;
  }
}

// ---- keys -------------------------------------------------------------------------------------

void sc_edit::keyPressed(int keyCode) {
  const bool shift = shiftHeld(), ctrl = ctrlHeld();
  uiMa_controller::textField* ended = nullptr;
  // Read before the panel handles the key, because that call may end the editing and clear the
  // focus.
  const bool nameEditing = uiC_->getFocus() == fileNameField && fileNameField;
  // The panel has first claim on a key, so letters typed into a field are not run as commands. A
  // field ended by the key is applied at once.
  if (uiC_->keyPressed(keyCode, shift, &ended)) {
    if (ended) onTextFieldEvent_tfs_rpanel(ended);
    return;
  }
  if (nameEditing) return;  // commands wait until the name is typed
  if (keyCode < eng::KEY_A || keyCode >= eng::KEY_A + 26) return;
  switch (char('a' + keyCode - eng::KEY_A)) {
    case 'z': setEditState(ST_ADD_N4); break;
    case 'x': setEditState(ST_ADD_N3); break;
    case 'c': setEditState(ST_ADD_N6A); break;
    case 'v': setEditState(ST_ADD_N6B); break;
    case 'b': setEditState(ST_ADD_N2); break;
    case 'n': setEditState(ST_ADD_PORTAL); break;
    case 'd':
      setEditState(ST_DIRECTEDJOIN);
      edC_->setState_DIRECTEDJOIN_A();
      break;
    case 'q':
      setEditState(ST_NORMAL);
      edC_->setState_NORMAL();
      break;
    case 'a': rotateN6(shift); break;
    case 's': splitSpline(); break;
    case 'w':
      // Loosens the joins first, then takes the same path as the Delete button, with its list and
      // group upkeep.
      edC_->setState_DETACH_DO();
      onclick_bu_edit_delete();
      break;
    case 'm': reorderGroups(shift, ctrl); break;
    case 'f': moveAll({shift ? -1.0f : 1.0f, 0}, false, false, false); break;
    case 'g': moveAll({0, shift ? -1.0f : 1.0f}, false, false, false); break;
    // For H, O and P the step is a factor of each object's own position, so the level grows or
    // shrinks by a thousandth; O works on x alone and P on y alone.
    case 'h': moveAll({shift ? -0.001f : 0.001f, 0}, true, false, false); break;
    case 'o': moveAll({shift ? -0.001f : 0.001f, 0}, true, true, false); break;
    case 'p': moveAll({shift ? -0.001f : 0.001f, 0}, true, false, true); break;
    case 'i': moveObject(edC_->selected, {0, -1}); break;
    case 'j': moveObject(edC_->selected, {-1, 0}); break;
    case 'k': moveObject(edC_->selected, {0, 1}); break;
    case 'l': moveObject(edC_->selected, {1, 0}); break;
    case 'r':
      // The level is found from the name in the field, so the background shown is that of the
      // level being edited.
      sc_level::SC_NL.levelId = ga_levels::SC_getGameLevelFromFileName_DBG(fileNameField->text.c_str());
      rebuildBackground();
      break;
    case 't':
    case 'y':
    case 'u': changeBackLayer(keyCode, shift, ctrl); break;
    default: break;
  }
}

void sc_edit::keyReleased(int keyCode) {
  if (keyCode == eng::KEY_BACK) G_gaC->loadScene("dev_levels");
}

void sc_edit::changeBackLayer(int keyCode, bool shift, bool ctrl) {
  vecf2& disp = dr_sg_layer_background::SC_BACKLAYER_DISP;
  vecf2& zoom = dr_sg_layer_background::SC_BACKLAYER_ZOOM;
  const float sign = shift ? -1.0f : 1.0f;
  if (keyCode == eng::keyForLetter('u')) {
    // One press changes the zoom by 0.001, or 0.01 with ctrl; shift turns the sign. y copies x,
    // which keeps the picture's proportions.
    zoom.x += 0.001f * sign * (ctrl ? 10 : 1);
    zoom.y = zoom.x;
    SC_setMessage("Back zoom " + uiMa_controller::SC_formatFloat(zoom.x, 3));
  } else {
    float& v = keyCode == eng::keyForLetter('t') ? disp.x : disp.y;
    // Ctrl multiplies by 15 here, not 10: ctrl and shift with T move x by -0.015. The statics
    // changed here are what fillLevelFile stores.
    v += 0.001f * sign * (ctrl ? 15 : 1);
    SC_setMessage("Back disp " + uiMa_controller::SC_formatFloat(v, 3));
  }
  rebuildBackground();
}

void sc_edit::rebuildBackground() {
  // The level background of the current level's mask shows where the picture layer now lies.
  G_drC->deleteBackBitmap();
  G_drC->createBackBitmap(dr_backBmp::BACK_LEVEL, "03_4_normal_02",
                          go_mask::SC_getItxFileName(ga_levels::SC_getLevelMask(sc_level::SC_NL.levelId)), true);
}

bool sc_edit::moveObject(ed_base* o, const vecf2& delta) {
  if (editState != ST_NORMAL) {
    SC_setMessage("Can't move if not in Normal mode");
    return false;
  }
  // Splines are refused; moveAll shifts them with its own setPosRel call instead.
  if (!o || o->fileType == ed_fileId_spline) return false;
  o->setPosRel(delta);
  return true;
}

void sc_edit::moveAll(const vecf2& step, bool byOwnPos, bool xOnly, bool yOnly) {
  if (editState != ST_NORMAL) {
    SC_setMessage("Can't move if not in Normal mode");
    return;
  }
  for (ed_base* o : objects) {
    vecf2 d = step;
    if (byOwnPos) {
      const vecf2 p = o->getPos();
      // step.x is the factor for both axes. An object at (400, 200) with 0.001 moves by (0.4,
      // 0.2), with xOnly by (0.4, 0) and with yOnly by (0, 0.2).
      d = {yOnly ? 0 : p.x * step.x, xOnly ? 0 : p.y * step.x};
    }
    // Everything moves by the step, and switches and portals once more with their joins.
    o->setPosRel(d);
    moveObject(o, d);
  }
}

// Cuts the selected spline in the middle: it keeps the first half, and a new spline with the same
// group and step count takes the second. The group count therefore stays as it is.
void sc_edit::splitSpline() {
  if (!edC_->selected || edC_->selected->fileType != ed_fileId_spline) {
    SC_setMessage("No spline selected");
    return;
  }
  auto* a = static_cast<ed_spline*>(edC_->selected);
  // The partners are noted before anything is detached, because the joins are rebuilt from them at
  // the end.
  ed_ut_controlPoint* startPartner = a->cp(0)->joined;
  ed_ut_controlPoint* endPartner = a->cp(3)->joined;
  auto* b = new ed_spline(a->cp(0)->getPos(), a->cp(3)->getPos(), a->numSteps, a->group);
  objects.push_back(b);
  // The new spline copies the whole curve and is cut first; cutting the old one before the copy
  // would lose the second half.
  b->shape.spline = a->shape.spline;
  b->shape.spline.splitMe(0.5f, false);
  a->shape.spline.splitMe(0.5f, true);
  a->cp(3)->detach();
  // The control points are still those of the uncut curve until they are read back from the two
  // halves, which has to happen before the halves are joined.
  a->pointsFromShape();
  b->pointsFromShape();
  ed_ut_controlPoint::SC_join(a->cp(3), b->cp(0));
  if (startPartner) ed_ut_controlPoint::SC_join(startPartner, a->cp(0));
  if (endPartner) ed_ut_controlPoint::SC_join(endPartner, b->cp(3));
  SC_setMessage("Split ok");
}

// Turns a rotating hexagonal switch by one side and passes the joins on by one side, so each side
// takes over the partner of the neighbour whose place it moves into.
void sc_edit::rotateN6(bool back) {
  if (!edC_->selected || edC_->selected->fileType != ed_fileId_n6a) return;
  auto* s = static_cast<ed_railSwitch_base*>(edC_->selected);
  ed_ut_controlPoint* partners[6];
  for (int i = 0; i < 6; ++i) partners[i] = s->cp(i + 1)->joined;
  // All six sides are freed before the first new join; otherwise a partner could still be tied to
  // its old side when it gets the new one.
  for (int i = 0; i < 6; ++i) s->cp(i + 1)->detach();
  for (int i = 0; i < 6; ++i) {
    // Adding 5 modulo 6 steps back by one without going negative: side 0 takes the partner of side
    // 5. Forward, side 5 takes that of side 0.
    ed_ut_controlPoint* p = partners[back ? (i + 5) % 6 : (i + 1) % 6];
    if (p) ed_ut_controlPoint::SC_join(s->cp(i + 1), p);
  }
  constexpr float SIXTY_DEG = 1.0471976f;
  s->setAngle(s->rswitch->place.getOrient() + (back ? -SIXTY_DEG : SIXTY_DEG));
}

// ---- groups -----------------------------------------------------------------------------------

std::vector<ed_spline*> sc_edit::splines() const {
  std::vector<ed_spline*> out;
  for (ed_base* o : objects) {
    if (o->fileType == ed_fileId_spline) out.push_back(static_cast<ed_spline*>(o));
  }
  return out;
}

void sc_edit::compute_currNumSplineGroups() {
  int highest = -1;
  for (ed_spline* s : splines()) highest = std::max(highest, s->group);
  // Groups up to 4 give a count of 5; a level without splines still gives 1.
  currNumSplineGroups = std::max(highest, 0) + 1;
}

// Renumbers the groups without gaps and keeps their order, because the map runs through its keys
// in ascending order: groups 0, 2 and 5 become 0, 1 and 2, and the count becomes 3. Without
// splines the count is 0.
void sc_edit::compact_currSplineGroupsUsed() {
  std::map<int, int> renumber;
  for (ed_spline* s : splines()) renumber[s->group] = 0;
  int next = 0;
  for (auto& [group, to] : renumber) to = next++;
  for (ed_spline* s : splines()) s->group = renumber[s->group];
  currNumSplineGroups = next;
}

// Gives each chain of splines joined directly end to end one group. Joins to switches or portals
// do not connect, so a chain ends there.
void sc_edit::autoMake_currSplineGroupsUsed() {
  const std::vector<ed_spline*> all = splines();
  for (ed_spline* s : all) s->group = -1;
  int groups = 0;
  for (ed_spline* seed : all) {
    if (seed->group != -1) continue;
    seed->group = groups;
    // The passes repeat until one adds nothing, since list order need not follow the chain. For a
    // chain A, B, C listed as A, C, B the first pass takes only B, the second takes C and the
    // third ends the loop.
    for (bool grew = true; grew;) {
      grew = false;
      for (ed_spline* s : all) {
        if (s->group != -1) continue;
        for (int end : {0, 3}) {
          const ed_ut_controlPoint* j = s->cp(end)->joined;
          if (j && j->getParentType() == ed_fileId_spline && static_cast<ed_spline*>(j->parent)->group == groups) {
            s->group = groups;
            grew = true;
            break;
          }
        }
      }
    }
    ++groups;
  }
  currNumSplineGroups = groups;
}

// Goes once through the splines meeting at each switch and swaps group numbers so that the one
// lying further right or down gets the higher number. A later swap can upset an earlier one, so
// the count shown in the panel tells whether another press still changes something.
void sc_edit::reorderGroups(bool shift, bool ctrl) {
  int swaps = 0, lowest = 100, highest = -1;
  auto splineAt = [](const ed_ut_controlPoint* p) {
    return p->joined && p->joined->getParentType() == ed_fileId_spline ? static_cast<ed_spline*>(p->joined->parent)
                                                                        : nullptr;
  };
  // Ctrl chooses y instead of x, but only the comparison made with shift uses this.
  auto along = [ctrl](const vecf2& p) { return ctrl ? p.y : p.x; };
  for (ed_base* o : objects) {
    if (!ut_levelFile::SC_isSwitchTag(o->fileType)) continue;
    for (int i = 0; i < o->numCpoints(); ++i) {
      for (int j = 0; j < o->numCpoints(); ++j) {
        ed_spline* si = splineAt(o->cp(i));
        ed_spline* sj = splineAt(o->cp(j));
        if (i == j || !si || !sj) continue;
        const int e = si->group, f = sj->group;
        lowest = std::min({lowest, e, f});
        highest = std::max({highest, e, f});
        const vecf2 pi = o->cp(i)->getPos(), pj = o->cp(j)->getPos();
        // With shift the spline ends are compared along one axis; without it the places on the
        // switch are. For points (110, 100) and (100, 102) the differences are 10 and -2, and
        // their sum 8 exceeds 5, so the test holds.
        const bool test = shift ? along(sj->cp(0)->getPos()) < along(si->cp(0)->getPos()) &&
                                      along(si->cp(3)->getPos()) > along(sj->cp(3)->getPos())
                                : (pi.x > pj.x && pi.y > pj.y) || (pi.x - pj.x) + (pi.y - pj.y) > 5;
        // The loops visit each pair in both orders, so it is enough to act when the first group is
        // the lower one. Equal groups are left alone.
        if (e >= f || !test) continue;
        // The swap covers every spline of both groups in the level, not just the two at this
        // switch, so no group is torn apart.
        for (ed_spline* s : splines()) {
          if (s->group == e) s->group = f;
          else if (s->group == f) s->group = e;
        }
        ++swaps;
      }
    }
  }
  G_ma_uiC->setCaption(edC_->rPanel[0], swaps);
  // When no switch joins two splines, highest is still -1 and both fields show 0 instead of the
  // starting values.
  G_ma_uiC->setCaption(edC_->rPanel[1], highest < 0 ? 0 : lowest);
  G_ma_uiC->setCaption(edC_->rPanel[2], highest < 0 ? 0 : highest);
}

void sc_edit::preSceneEnd() {
  // The zoom set by DIF 2 belongs to the renderer and would carry over into the next scene.
  G_drC->setViewZoomOut(1);
  deleteAllObjects();
  G_drC->deleteBackBitmap();
  uiC_->cleanAllItems();
  // cleanAllItems takes away the widgets, so every pointer to them is cleared; prePaint and
  // SC_setMessage test theirs and can still be called until the scene is gone.
  SC_labelEditMsg = nullptr;
  stateLabel = nullptr;
  fileNameField = colourCountField = nullptr;
  for (auto*& f : edC_->rPanel) f = nullptr;
}

}  // namespace qvt
