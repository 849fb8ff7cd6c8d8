// The level editor driven in the headless game: joins and detaches of control points, saving and
// opening level files (all of the bundle's come back byte for byte), what a save that cannot be
// written shows, and a small level made in the editor that the level scene then plays.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "editor/ed_controller.h"
#include "editor/ed_railPortal.h"
#include "editor/ed_railSwitch.h"
#include "editor/ed_spline.h"
#include "editor/sc_edit.h"
#include "editor/sc_test5.h"
#include "framework/ga_controller.h"
#include "framework/goGui_button.h"
#include "framework/gui_stringList.h"
#include "framework/sc_controller.h"
#include "levels/sc_level.h"
#include "levels/ut_levelLoad.h"
#include "platform/engine/node.h"
#include "play/go_mat_base.h"
#include "play/go_mat_colorChange.h"
#include "render/dr_controller.h"
#include "support/game_fixture.h"
#include "support/temp_dir.h"

namespace qvt::test {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps line ends as they are stored. A file that cannot be opened gives an empty
// vector, so the tests below assert "File saved" before they compare contents.
std::vector<char> bytesOf(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Runs the editor scene in the headless game. The helpers work in two ways: tap, key and join go
// through the input as a player would, while rail and railsOnFreeSides call the editor directly,
// so that a test can build its board without depending on where points lie on the screen.
class EditorTest : public HeadlessFixture {
 protected:
  // The scene is chosen before start(). The assertion at the end stops the test body from running
  // when the editor did not come up, so the tests use edit() without checking it.
  void SetUp() override {
    HeadlessFixture::SetUp();
    options.scene = "edit";
    start();
    settle();
    ASSERT_NE(edit(), nullptr);
  }
  // Looked up again on each call, because the current scene changes during some tests. It gives
  // null once a scene other than the editor is current.
  sc_edit* edit() const { return dynamic_cast<sc_edit*>(G_scC->currentScene); }
  void frames(int n) { game->runFrames(n); }
  // A press and a release on a game position, each in a frame of its own.
  void tap(const vecf2& p) {
    // Touches are given in screen coordinates, while control points and buttons hold game-area
    // positions.
    const vecf2 s = G_drC->getGameAreaCoordinatesToScreen(p);
    game->touchDown(s.x, s.y);
    frames(1);
    game->touchUp(s.x, s.y);
    frames(1);
  }
  // The key is down for one frame and up for the next. To hold a modifier over another key, a test
  // calls game->key itself around this helper.
  void key(int code) {
    game->key(code, true);
    frames(1);
    game->key(code, false);
    frames(1);
  }
  std::string writable(const std::string& rel) const { return options.dataDir + "/" + rel; }
  // A new rail between two points, away from everything else.
  ed_spline* rail(const vecf2& a, const vecf2& b) { return edit()->addSpline(a, b); }
  // Every free side of a switch gets a rail leading outwards from it.
  void railsOnFreeSides(ed_railSwitch_base* sw) {
    // Starts at 1 because cp(0) is the switch's centre, which cannot be joined.
    for (int k = 1; k < sw->numCpoints(); ++k) {
      // A side that is already joined keeps its rail, so rails between two switches must be joined
      // before this runs.
      if (sw->cp(k)->joined) continue;
      const vecf2 side = sw->cp(k)->getPos();
      // With the centre at (300, 300) and a side at (340, 300), the rail starts at (340 + 40 *
      // 2.5, 300) = (440, 300), on the line from the centre through that side.
      const vecf2 out = side + (side - sw->getPos()) * 2.5f;
      ed_spline* r = rail(out, out + vecf2(1, 1));
      // The two calls a join consists of: JOIN_B takes the first point, JOIN_DO the second and
      // completes the link. Called directly, they need no taps and so cannot pick a neighbouring
      // point by mistake.
      G_edC->setState_JOIN_B(r->cp(3));
      G_edC->setState_JOIN_DO(sw->cp(k));
      // An assertion that fails here leaves only this helper; the calling test goes on.
      ASSERT_EQ(r->cp(3)->joined, sw->cp(k));
    }
  }
  // Join as the Join button and two presses do it.
  void join(ed_ut_controlPoint* a, ed_ut_controlPoint* b) {
    // The state has to be set before the first tap, which would otherwise not count as choosing a
    // point to join. The taps find points by position, so both points must lie clear of others.
    G_edC->setState_JOIN_A();
    tap(a->getPos());
    tap(b->getPos());
  }
};

// Each case builds a rail, a two-way switch, a portal and a second rail in a row of its own, then
// joins one pair of points by taps. For a pair that joins, it also tries to delete the rail while
// joined and then detaches it.
TEST_F(EditorTest, JoinsAndDetachesControlPoints) {
  struct Case {
    const char* name;
    int firstKind;  // 0 a rail's end, 1 a rail's start, 2 an inner handle, 3 a switch centre
    int secondKind;  // 0 an n2 rail end, 1 a portal, 2 another rail's start
    bool joins;
  };
  const Case cases[] = {
      {"rail end to switch end", 0, 0, true},   {"rail start to portal", 1, 1, true},
      {"rail end to rail start", 0, 2, true},   {"handle is not joinable", 2, 0, false},
      {"switch centre is not joinable", 3, 2, false},
  };
  // Rows are 100 units apart: the five cases use y = 120 to 520, and the last part of the test
  // uses 620, so a tap in one row does not reach the points of another.
  float y = 120;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ed_spline* s = rail({300, y}, {420, y});
    auto* sw = new ed_railSwitch_n2({600, y});
    sw->enableSwitchPaint();
    edit()->objects.push_back(sw);
    auto* portal = new ed_railPortal(vecf2(760, y));
    edit()->objects.push_back(portal);
    ed_spline* other = rail({860, y}, {960, y});
    G_edC->setSelected(nullptr);
    frames(2);

    // On a rail, cp(0) is the start, cp(3) the end, and cp(1) and cp(2) the handles between them.
    // The first case thus joins s->cp(3) to sw->cp(1).
    ed_ut_controlPoint* first = c.firstKind == 0 ? s->cp(3) : c.firstKind == 1 ? s->cp(0) : c.firstKind == 2 ? s->cp(1)
                                                                                                            : sw->cp(0);
    ed_ut_controlPoint* second = c.secondKind == 0 ? sw->cp(1) : c.secondKind == 1 ? portal->cp(0) : other->cp(0);
    join(first, second);
    // A join is a link in both directions, so both points are checked; a refused pair must leave
    // neither side set.
    EXPECT_EQ(first->joined == second, c.joins);
    EXPECT_EQ(second->joined == first, c.joins);
    if (c.joins) {
      EXPECT_EQ(sc_edit::SC_lastMessage, "Joined two control points");
      EXPECT_FLOAT_EQ(second->getPos().x, first->getPos().x);
      EXPECT_FLOAT_EQ(second->getPos().y, first->getPos().y);
      EXPECT_EQ(G_edC->state, ed_controller::NORMAL);
      // A joined object cannot go; detaching the rail frees both sides.
      G_edC->setSelected(s);
      edit()->onclick_bu_edit_delete();
      EXPECT_EQ(sc_edit::SC_lastMessage, "Can't deleted, detach first");
      // Detaching works on the selected object, which is still the rail after the refused delete.
      // For the first case the message ends in "Detached end", since the joined point is cp(3).
      G_edC->setState_DETACH_DO();
      EXPECT_EQ(sc_edit::SC_lastMessage,
                std::string("Spline selected") + (first == s->cp(0) ? " -> Detached start" : " -> Detached end"));
      EXPECT_EQ(first->joined, nullptr);
      EXPECT_EQ(second->joined, nullptr);
    } else {
      // Only a completed join is checked to end in the normal state, so a refused one is put back
      // by hand before the next row.
      G_edC->setState_NORMAL();
    }
    y += 100;
  }
  // Only rails detach.
  ed_spline* s = rail({300, 620}, {420, 620});
  auto* sw = new ed_railSwitch_n2({600, 620});
  edit()->objects.push_back(sw);
  frames(2);
  // Joined at the switch's other side, then the switch is selected instead of the rail: the detach
  // must answer with a message and leave the link alone.
  join(s->cp(3), sw->cp(2));
  ASSERT_EQ(s->cp(3)->joined, sw->cp(2));
  G_edC->setSelected(sw);
  G_edC->setState_DETACH_DO();
  EXPECT_EQ(sc_edit::SC_lastMessage, "No spline selected");
  EXPECT_EQ(s->cp(3)->joined, sw->cp(2));
}

// The mode is entered with a key, takes two taps, and adds the rail itself, joined at both ends.
// It then waits for the next pair without the key being pressed again.
TEST_F(EditorTest, ADirectedJoinLaysARailBetweenTwoClickedEnds) {
  auto* sw = new ed_railSwitch_n2({300, 560});
  edit()->objects.push_back(sw);
  auto* portal = new ed_railPortal(vecf2(700, 560));
  edit()->objects.push_back(portal);
  frames(2);
  const size_t before = edit()->objects.size();
  key(eng::keyForLetter('d'));
  EXPECT_EQ(G_edC->state, ed_controller::DIRECTEDJOIN_A);
  tap(sw->cp(2)->getPos());
  EXPECT_EQ(G_edC->state, ed_controller::DIRECTEDJOIN_B);
  tap(portal->cp(0)->getPos());
  frames(2);
  ASSERT_EQ(edit()->objects.size(), before + 1);
  // New objects go to the end of the list, so the rail just laid is the last one.
  auto* s = dynamic_cast<ed_spline*>(edit()->objects.back());
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->cp(0)->joined, sw->cp(2));
  EXPECT_EQ(s->cp(3)->joined, portal->cp(0));
  // The handles leave along the objects' directions, 0.4 of the span away.
  const vecf2 span = s->cp(3)->getPos() - s->cp(0)->getPos();
  // Handle 1 is measured from the start and handle 2 from the end. With ends 400 units apart, each
  // handle lies 160 units from its own end.
  for (int h : {1, 2}) {
    const vecf2 d = s->cp(h)->getPos() - s->cp(h == 1 ? 0 : 3)->getPos();
    EXPECT_NEAR(std::sqrt(d.x * d.x + d.y * d.y), 0.4f * std::sqrt(span.x * span.x + span.y * span.y), 0.01f) << h;
  }
  // Back at the first step, not in the normal state: several rails can be laid in a row.
  EXPECT_EQ(G_edC->state, ed_controller::DIRECTEDJOIN_A);
  EXPECT_EQ(sc_edit::SC_lastMessage, "Select First point for directed join");
}

TEST_F(EditorTest, DraggingASwitchCentreCarriesTheJoinedRail) {
  ed_spline* s = rail({300, 300}, {420, 300});
  auto* sw = new ed_railSwitch_n2({600, 300});
  edit()->objects.push_back(sw);
  frames(2);
  join(s->cp(3), sw->cp(1));
  // Taken after the join, because joining brings the two points together and may itself move them.
  const vecf2 endBefore = s->cp(3)->getPos(), handleBefore = s->cp(2)->getPos(), swBefore = sw->getPos();
  // A drag faster than the point's box is wide: the point keeps up with the pointer.
  const vecf2 from = G_drC->getGameAreaCoordinatesToScreen(sw->getPos());
  game->touchDown(from.x, from.y);
  frames(1);
  // Five moves of 12 by 6 screen units, a frame each, add up to 60 by 30. The release below is at
  // that same place, so it adds no movement of its own.
  for (int i = 1; i <= 5; ++i) {
    game->touchMove(from.x + 12.0f * float(i), from.y + 6.0f * float(i));
    frames(1);
  }
  game->touchUp(from.x + 60, from.y + 30);
  frames(2);
  EXPECT_EQ(G_edC->selected, sw);
  const vecf2 moved = sw->getPos() - swBefore;
  // The bounds lie well under 60 and 30 because the drag is in screen units and this distance in
  // game units.
  EXPECT_GT(moved.x, 40);
  EXPECT_GT(moved.y, 20);
  EXPECT_FLOAT_EQ(s->cp(3)->getPos().x, sw->cp(1)->getPos().x);
  EXPECT_FLOAT_EQ(s->cp(3)->getPos().y, sw->cp(1)->getPos().y);
  // The rail end drags its handle along.
  EXPECT_NEAR(s->cp(2)->getPos().x - handleBefore.x, s->cp(3)->getPos().x - endBefore.x, 0.01f);
  // The release must end the drag, or the centre would go on following the pointer.
  EXPECT_FALSE(sw->cp(0)->dragging);
  // The panel shows where the switch now stands.
  EXPECT_EQ(G_edC->rPanel[0]->text, uiMa_controller::SC_formatFloat(sw->getPos().x, 2));
}

TEST_F(EditorTest, SplittingARailKeepsItsJoins) {
  // Along the bottom edge, clear of the loaded board's own points, which the taps would pick.
  ed_spline* a = rail({300, 610}, {600, 610});
  auto* sw = new ed_railSwitch_n2({200, 610});
  edit()->objects.push_back(sw);
  auto* portal = new ed_railPortal(vecf2(700, 610));
  edit()->objects.push_back(portal);
  frames(2);
  join(a->cp(0), sw->cp(2));
  join(a->cp(3), portal->cp(0));
  G_edC->setSelected(a);
  // Brings the shape up to date with the joined ends before the curve is read from it.
  a->updateShape();
  // Kept from before the split, since afterwards a covers only the first half and the whole
  // curve's middle could not be read from it.
  sh_spline whole = a->shape.spline;
  const vecf2 middle = *whole.getTCoords(0.5f);
  key(eng::keyForLetter('s'));
  EXPECT_EQ(sc_edit::SC_lastMessage, "Split ok");
  auto* b = dynamic_cast<ed_spline*>(edit()->objects.back());
  ASSERT_NE(b, nullptr);
  ASSERT_NE(b, a);
  // The chain is now switch, a, b, portal: a keeps its start join, its end is joined to the new
  // rail, and the portal has passed from a to b.
  EXPECT_EQ(a->cp(0)->joined, sw->cp(2));
  EXPECT_EQ(a->cp(3)->joined, b->cp(0));
  EXPECT_EQ(b->cp(3)->joined, portal->cp(0));
  EXPECT_EQ(b->group, a->group);
  // Both halves meet at the curve's middle.
  for (const vecf2& p : {a->cp(3)->getPos(), b->cp(0)->getPos()}) {
    EXPECT_NEAR(p.x, middle.x, 0.01f);
    EXPECT_NEAR(p.y, middle.y, 0.01f);
  }
}

// The same bond as in a drag, here for a move by key, which acts on the selected object. The
// joined rail end has to make the same one-unit step as the switch's side.
TEST_F(EditorTest, MovingASwitchDragsTheJoinedRailEnd) {
  ed_spline* s = rail({300, 300}, {420, 300});
  auto* sw = new ed_railSwitch_n2({600, 300});
  edit()->objects.push_back(sw);
  frames(2);
  join(s->cp(3), sw->cp(1));
  const vecf2 before = s->cp(3)->getPos();
  G_edC->setSelected(sw);
  key(eng::keyForLetter('l'));  // the selection one unit right
  EXPECT_FLOAT_EQ(s->cp(3)->getPos().x, before.x + 1);
  EXPECT_FLOAT_EQ(sw->cp(1)->getPos().x, before.x + 1);
}

TEST_F(EditorTest, LevelNamesAreCheckedBeforeTheyBecomeFiles) {
  struct Case {
    std::string name;
    bool valid;
  };
  // Both sides of the length limits are covered: two characters are too few, 79 are accepted and
  // 80 are not. Slashes, spaces and dots are refused, while underscore and hyphen pass.
  const Case cases[] = {{"my_level-2", true}, {"ab", false},  {"../escape", false}, {"a/b/c", false},
                        {"with space", false}, {"dot.scn", false}, {std::string(79, 'a'), true},
                        {std::string(80, 'a'), false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(sc_edit::SC_isValidLevelName(c.name), c.valid);
    // As if the name came from elsewhere than the field's typing filter.
    edit()->fileNameField->text = c.name;
    // The save has to apply the check itself, as the name was put straight into the field.
    edit()->onclick_bu_edit_save();
    if (c.valid) {
      EXPECT_EQ(sc_edit::SC_lastMessage, "File saved");
      EXPECT_TRUE(fs::exists(writable("scn/" + c.name + ".scn")));
    } else {
      EXPECT_NE(sc_edit::SC_lastMessage, "File saved");
    }
  }
  // Joined unchecked to the level folder, "../escape" would land in the data folder as escape.scn;
  // joined to the data folder, it would land one level above. Neither file may exist.
  EXPECT_FALSE(fs::exists(options.dataDir + "/../escape.scn"));
  EXPECT_FALSE(fs::exists(writable("escape.scn")));
}

TEST_F(EditorTest, TypingAFileNameTakesOnlyNameCharacters) {
  // The field is emptied before it takes the focus, so the text compared below comes only from the
  // keys sent here.
  G_ma_uiC->setCaption(edit()->fileNameField, "");
  G_ma_uiC->setFocus(edit()->fileNameField);
  const int objectsBefore = int(edit()->objects.size());
  // 'z' would start adding switches if keys reached the editor while the name is typed.
  for (int code : {eng::keyForLetter('z'), eng::keyForDigit(7), int(eng::KEY_MINUS), int(eng::KEY_PERIOD),
                   int(eng::KEY_SPACE), eng::keyForLetter('q')})
    key(code);
  // Shift stays down over the whole press and release of the minus key, which then types an
  // underscore.
  game->key(eng::KEY_LEFT_SHIFT, true);
  key(eng::KEY_MINUS);
  game->key(eng::KEY_LEFT_SHIFT, false);
  frames(1);
  // Of the six plain keys, the period and the space are dropped, and the shifted minus adds the
  // underscore. The editor's state and object count show that the same keys did not also act as
  // editor commands.
  EXPECT_EQ(edit()->fileNameField->text, "z7-q_");
  EXPECT_EQ(edit()->editState, sc_edit::ST_NORMAL);
  EXPECT_EQ(int(edit()->objects.size()), objectsBefore);
  // The buffer holds so many characters and no more.
  for (int i = 0; i < 100; ++i) key(eng::keyForLetter('a'));
  // Five characters were there already, so 100 more go past the limit; the surplus is dropped and
  // the field stays at exactly the maximum.
  EXPECT_EQ(edit()->fileNameField->text.size(), sc_edit::NAME_MAX_CHARS);
}

TEST_F(EditorTest, ASaveThatCannotBeWrittenSaysSoOnScreen) {
  // A file where the level folder should be: nothing can be written under it.
  fs::remove_all(writable("scn"));
  // The stream is a temporary, closed at the end of this statement, so the file is on disk before
  // the save is tried.
  std::ofstream(writable("scn")) << "not a folder";
  rail({300, 300}, {500, 300});
  G_ma_uiC->setCaption(edit()->fileNameField, "unwritable");
  edit()->onclick_bu_edit_save();
  frames(2);
  EXPECT_NE(sc_edit::SC_lastMessage, "File saved");
  EXPECT_NE(sc_edit::SC_lastMessage.find("Can't save"), std::string::npos) << sc_edit::SC_lastMessage;
  ASSERT_NE(sc_edit::SC_labelEditMsg, nullptr);
  // The message is held in two places, the static string and the label on the screen; a failed
  // save must reach the label too, and the label must be showing.
  EXPECT_EQ(sc_edit::SC_labelEditMsg->text, sc_edit::SC_lastMessage);
  EXPECT_EQ(sc_edit::SC_labelEditMsg->state, gui_stringList::STATE_SHOWN);
}

TEST_F(EditorTest, EveryBundleLevelSavesBackByteForByte) {
  std::vector<std::string> names;
  // Collects the names from the folder itself, so a level added to the bundle is tested without a
  // change here.
  for (const fs::directory_entry& e : fs::directory_iterator(bundleDir() + "/scn"))
    if (e.path().extension() == ".scn") names.push_back(e.path().stem().string());
  // A directory is listed in no fixed order; sorting makes the runs follow the same sequence.
  std::sort(names.begin(), names.end());
  // Without a lower bound, an empty or partly copied folder would let the loop below pass with
  // little or nothing checked.
  ASSERT_GE(names.size(), 216u);
  for (const std::string& n : names) {
    SCOPED_TRACE(n);
    G_ma_uiC->setCaption(edit()->fileNameField, n);
    edit()->onclick_bu_edit_load();
    ASSERT_EQ(sc_edit::SC_lastMessage, "File opened");
    // A frame runs between load and save, so anything the editor changes in its objects while it
    // updates would show up in the saved bytes.
    frames(1);
    edit()->onclick_bu_edit_save();
    ASSERT_EQ(sc_edit::SC_lastMessage, "File saved");
    // Compares whole files, so a changed order of records or a differently written number fails as
    // much as a lost object.
    EXPECT_EQ(bytesOf(writable("scn/" + n + ".scn")), bytesOf(bundleDir() + "/scn/" + n + ".scn"));
  }
}

// Goes the whole way from an empty board to play: place switches and portals, give them rails,
// save, press go, then look at what the level's loader built from the file.
TEST_F(EditorTest, ALevelMadeInTheEditorIsPlayed) {
  edit()->onclick_bu_edit_reset();
  frames(2);
  // One switch of each kind and a portal pair, added as the keys and clicks add them.
  struct Add {
    char letter;
    vecf2 at;
  };
  const Add adds[] = {{'z', {250, 170}}, {'x', {500, 170}}, {'c', {750, 170}},
                      {'v', {250, 470}}, {'b', {500, 470}}, {'n', {700, 470}}};
  for (const Add& a : adds) {
    // The letter picks what is added and the tap places it.
    key(eng::keyForLetter(a.letter));
    tap(a.at);
    frames(1);
  }
  key(eng::keyForLetter('q'));
  // Six additions give seven objects, because the last one places two portals.
  ASSERT_EQ(edit()->objects.size(), 7u);
  // Every switch side gets a rail leading outwards; the two-way switch's second rail ends in
  // the first portal, and a rail leaves the second portal.
  for (ed_base* o : std::vector<ed_base*>(edit()->objects)) {
    // The loop walks a copy of the object list: each rail laid here is appended to the editor's
    // own list, which must not grow while it is being walked.
    if (ut_levelFile::SC_isSwitchTag(o->fileType)) railsOnFreeSides(static_cast<ed_railSwitch_base*>(o));
  }
  // The list keeps the order of adding: the five switches are at 0 to 4 and the portals at 5 and
  // 6. The rails added since then come after them.
  auto* pa = static_cast<ed_railPortal*>(edit()->objects[5]);
  auto* pb = static_cast<ed_railPortal*>(edit()->objects[6]);
  ASSERT_EQ(pa->other, pb);
  for (ed_railPortal* p : {pa, pb}) {
    // Each portal gets a rail of its own, which starts 120 units from it and has its cp(3) joined
    // to it. The portal is given as the first point here and the rail as the second; in
    // railsOnFreeSides it is the other way round.
    ed_spline* r = rail(p->getPos() + vecf2(0, 120), p->getPos() + vecf2(0, 60));
    G_edC->setState_JOIN_B(p->cp(0));
    G_edC->setState_JOIN_DO(r->cp(3));
  }
  G_edC->setSelected(nullptr);
  frames(2);
  G_ma_uiC->setCaption(edit()->fileNameField, "made_here");
  edit()->onclick_bu_edit_save();
  ASSERT_EQ(sc_edit::SC_lastMessage, "File saved");

  edit()->onclick_bu_edit_go();
  // The scene change takes some frames. The limit lets a change that never comes end in the failed
  // check below instead of an endless loop.
  for (int i = 0; i < 400 && G_scC->currentName != "level"; ++i) frames(1);
  settle();
  auto* level = dynamic_cast<sc_level*>(G_scC->currentScene);
  ASSERT_NE(level, nullptr);
  ASSERT_FALSE(level->isRefused());
  EXPECT_EQ(level->levelFileName, "made_here");
  for (int kind = 0; kind < ut_levelLoad::SWITCH_KINDS; ++kind) EXPECT_EQ(level->loader->switches[kind].size(), 1u);
  EXPECT_EQ(level->loader->portals.size(), 2u);
  EXPECT_GE(level->loader->rails.size(), 23u);
  // Two hundred frames are not needed to find a level that breaks off at once; 120 are run, and
  // the scene must still be the level.
  frames(120);
  EXPECT_EQ(G_scC->currentName, "level");
}

TEST_F(EditorTest, TheTestBedPlaysOnlyRailsAndTheSimpleSwitches) {
  edit()->onclick_bu_edit_reset();
  frames(2);
  edit()->addAt(sc_edit::ST_ADD_N4, {300, 300});
  edit()->addAt(sc_edit::ST_ADD_N3, {600, 300});
  edit()->addAt(sc_edit::ST_ADD_N2, {300, 500});
  edit()->addAt(sc_edit::ST_ADD_PORTAL, {600, 500});
  // Objects are read back by the order in which they were added: 0 is the n4 switch, 1 the n3 and
  // 2 the n2.
  auto* n4 = static_cast<ed_railSwitch_base*>(edit()->objects[0]);
  auto* n3 = static_cast<ed_railSwitch_base*>(edit()->objects[1]);
  ed_spline* r = rail({400, 200}, {500, 200});
  // One rail is joined to a switch at both ends. This comes before railsOnFreeSides, which then
  // passes over the two sides used here.
  G_edC->setState_JOIN_B(n4->cp(2));
  G_edC->setState_JOIN_DO(r->cp(0));
  G_edC->setState_JOIN_B(n3->cp(1));
  G_edC->setState_JOIN_DO(r->cp(3));
  // These two switches have five sides free between them, and the n2 switch below has two. With
  // the middle rail built as two halves, that makes the 2 + 5 + 2 = 9 rails counted further down.
  railsOnFreeSides(n4);
  railsOnFreeSides(n3);
  railsOnFreeSides(static_cast<ed_railSwitch_base*>(edit()->objects[2]));
  // Saved under the name the test bed falls back on when no level is named.
  G_ma_uiC->setCaption(edit()->fileNameField, sc_test5::DEFAULT_LEVEL);
  edit()->onclick_bu_edit_save();
  ASSERT_EQ(sc_edit::SC_lastMessage, "File saved");

  // The name is static and outlives scenes, so it is cleared to make the test bed choose its
  // default.
  sc_test5::fileName.clear();
  G_gaC->loadScene("test5");
  for (int i = 0; i < 400 && G_scC->currentName != "test5"; ++i) frames(1);
  settle();
  auto* bed = dynamic_cast<sc_test5*>(G_scC->currentScene);
  ASSERT_NE(bed, nullptr);
  EXPECT_EQ(sc_test5::fileName, sc_test5::DEFAULT_LEVEL);
  EXPECT_EQ(sc_test5::numBallColors, 2);
  EXPECT_EQ(bed->loader->switches[0].size(), 1u);  // n4
  EXPECT_EQ(bed->loader->switches[1].size(), 1u);  // n3
  EXPECT_EQ(bed->loader->switches[4].size(), 0u);  // n2: not for this reader
  EXPECT_EQ(bed->loader->portals.size(), 0u);
  // The rail joined to both switches is built in two halves; five more lead out of them, and the
  // two of the left-out two-way switch stay as rails.
  EXPECT_EQ(bed->loader->rails.size(), 9u);
  frames(30);
  // Its mask can strike with the recolour attack, whose pictures and sounds the scene holds.
  EXPECT_NE(go_mat_colorChange::SC_material, nullptr);
  EXPECT_NE(go_mat_colorChange::sfx_do, nullptr);
  // A result above zero means that the attack took place.
  EXPECT_GT(go_mat_base::SC_attack(bed->mask, go_mat_base::MAT_COLORCHANGE, 1), 0);
  frames(120);

  // E goes to the editor with the name less its last four characters.
  key(eng::keyForLetter('e'));
  // The test bed's scene is being left, so bed is not used from here on; the checks below read
  // static members only.
  for (int i = 0; i < 400 && G_scC->currentName != "edit"; ++i) frames(1);
  settle();
  EXPECT_EQ(sc_edit::toLoadSceneName, "ste");
  EXPECT_EQ(go_mat_colorChange::SC_material, nullptr);  // freed with the scene
}

// Each case puts a text into a field of the right-hand panel and fires the field's event. A
// refused text must change neither the object nor, in the end, the field; the accepted values are
// checked together after the loop.
TEST_F(EditorTest, NumbersTheLevelReaderWouldRefuseAreRefusedInTheField) {
  edit()->onclick_bu_edit_reset();
  frames(2);
  edit()->addAt(sc_edit::ST_ADD_N4, {300, 300});
  auto* sw = static_cast<ed_railSwitch_base*>(edit()->objects.back());
  ed_spline* s = rail({500, 300}, {700, 300});
  // Forty digits are far beyond what an int holds, so this tests the overflow as well as the
  // range.
  const std::string nines(40, '9');
  struct Case {
    ed_base* object;
    // An index into the right-hand panel, whose meaning depends on the selected object: field 0 is
    // a switch's x and field 1 its y, while field 3 of a rail is the y of its cp(1).
    int field;
    std::string text;
    bool taken;
  };
  // Positions are taken up to 5000 and refused at 5001. The accepted rows come last, so the
  // refused ones run against the objects' starting values and the final checks see what the
  // accepted ones wrote.
  const Case cases[] = {
      {sw, 0, "6000", false},   {sw, 0, "-5000.5", false}, {sw, 1, nines, false},   {sw, 0, "", false},
      {sw, 1, "-", false},      {sw, 0, ".", false},       {sw, 0, "1-2", false},   {sw, 2, nines, false},
      {sw, 2, "", false},       {s, 3, "-", false},        {s, 6, "5001", false},   {s, 8, nines, false},
      {s, 8, "1", false},       {s, 8, "", false},         {sw, 0, "4999.5", true}, {sw, 1, "-12", true},
      {sw, 2, "90", true},      {s, 3, "5000", true},      {s, 8, "30", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("field " + std::to_string(c.field) + " \"" + c.text + "\"");
    // Selecting the object makes the panel show its values, so the text to go back to is read only
    // after the frame that follows.
    G_edC->setSelected(c.object);
    frames(1);
    uiMa_controller::textField* field = G_edC->rPanel[c.field];
    const std::string shown = field->text;
    std::vector<vecf2> before;
    for (int i = 0; i < c.object->numCpoints(); ++i) before.push_back(c.object->cp(i)->getPos());
    // Cleared so that a "Refused" left by the row before cannot be taken for this row's answer.
    sc_edit::SC_lastMessage.clear();
    G_ma_uiC->setCaption(field, c.text);
    // setCaption only replaces the text, so the event that makes the editor read the field is sent
    // by hand.
    edit()->onTextFieldEvent_tfs_rpanel(field);
    if (c.taken) {
      EXPECT_EQ(sc_edit::SC_lastMessage.find("Refused"), std::string::npos) << sc_edit::SC_lastMessage;
      continue;
    }
    // rfind from position 0 gives 0 only when the message begins with the word.
    EXPECT_EQ(sc_edit::SC_lastMessage.rfind("Refused", 0), 0u) << sc_edit::SC_lastMessage;
    // All control points are compared, not just the edited one, because moving one point can carry
    // others with it.
    for (int i = 0; i < c.object->numCpoints(); ++i) {
      EXPECT_FLOAT_EQ(c.object->cp(i)->getPos().x, before[size_t(i)].x);
      EXPECT_FLOAT_EQ(c.object->cp(i)->getPos().y, before[size_t(i)].y);
    }
    EXPECT_EQ(field->text, shown);  // the field shows again what the object kept
  }
  EXPECT_FLOAT_EQ(sw->getPos().x, 4999.5f);
  EXPECT_FLOAT_EQ(sw->getPos().y, -12);
  EXPECT_FLOAT_EQ(s->cp(1)->getPos().y, 5000);

  // Typed and ended with return, as the player does it.
  G_edC->setSelected(sw);
  frames(1);
  // The second way in: focus, digit keys and return, so the refusal is also reached through the
  // keyboard path.
  G_ma_uiC->setFocus(G_edC->rPanel[0]);
  G_ma_uiC->setCaption(G_edC->rPanel[0], "");
  for (char ch : nines) key(eng::keyForDigit(ch - '0'));
  key(eng::KEY_RETURN);
  EXPECT_EQ(sc_edit::SC_lastMessage.rfind("Refused", 0), 0u) << sc_edit::SC_lastMessage;
  // The switch still has the last x that was accepted in the loop, 4999.5.
  EXPECT_FLOAT_EQ(sw->getPos().x, 4999.5f);
}

TEST_F(EditorTest, SaveReplacesALevelOnlyWithAFileThatOpensAgain) {
  edit()->onclick_bu_edit_reset();
  frames(2);
  rail({300, 300}, {500, 300});
  G_ma_uiC->setCaption(edit()->fileNameField, "kept_level");
  edit()->onclick_bu_edit_save();
  ASSERT_EQ(sc_edit::SC_lastMessage, "File saved");
  const std::string file = writable("scn/kept_level.scn");
  // The contents of the good save, to compare with after the refused one; a check that the file
  // merely exists would miss one that was overwritten.
  const std::vector<char> good = bytesOf(file);

  // A handle dragged beyond what the reader takes: that file would never open again.
  rail({300, 400}, {500, 400})->cp(1)->setPosOnly({6000, 400});
  frames(1);
  edit()->onclick_bu_edit_save();
  EXPECT_NE(sc_edit::SC_lastMessage, "File saved");
  EXPECT_NE(sc_edit::SC_lastMessage.find("Not saved"), std::string::npos) << sc_edit::SC_lastMessage;
  EXPECT_EQ(bytesOf(file), good);
  // The save writes a trial copy in this folder first; a refused save must not leave it behind.
  EXPECT_FALSE(fs::exists(writable(std::string(sc_edit::SAVE_CHECK_DIR) + "kept_level.scn")));
  edit()->onclick_bu_edit_load();
  EXPECT_EQ(sc_edit::SC_lastMessage, "File opened");
  // Loading replaces the board, so the second rail with its far handle is gone and only the saved
  // one is left.
  EXPECT_EQ(edit()->objects.size(), 1u);
}

TEST_F(EditorTest, AFileOpenedWithRecordsSkippedSaysHowMany) {
  // Builds a rail record with evenly spaced points. railRecord(100, 200) has uid 100, points with
  // uids 101, 102 and so on, at x = 200, 240 and so on, with y fixed at 300.
  auto railRecord = [](int uid, float x) {
    ut_levelFile::splineRecord r;
    r.uid = uid;
    for (int i = 0; i < ut_levelFile::SPLINE_POINTS; ++i) {
      r.cp[i].uid = uid + 1 + i;
      r.cp[i].cpNumber = i;
      r.cp[i].pos = {x + 40.0f * float(i), 300};
    }
    return r;
  };
  const float nan = std::nanf("");
  struct Case {
    int bad;
    const char* message;
  };
  // Covers none, one and several, because the wording changes: no addition, "1 record" and "2
  // records".
  for (const Case& c : {Case{0, "File opened"}, Case{1, "File opened, 1 record skipped"},
                        Case{2, "File opened, 2 records skipped"}}) {
    SCOPED_TRACE(c.message);
    ut_levelFile f;
    // One readable rail is in the file each time, so the editor ends up with one object however
    // many records were skipped.
    f.addSpline(railRecord(100, 200));
    for (int i = 0; i < c.bad; ++i) {
      // Uids are spaced by 10, leaving room for each record's points: 200 with its points from
      // 201, then 210 with its points from 211.
      ut_levelFile::splineRecord r = railRecord(200 + 10 * i, 400);
      r.cp[2].pos.x = nan;  // a point that is not a number: the reader passes the record over
      f.addSpline(r);
    }
    // Written through ut_levelFile directly, since the editor's own save refuses a file that would
    // not read back properly. Each case replaces the file of the one before.
    ASSERT_TRUE(f.save("scn/with_skips.scn", ut_file::e_PATH_writable));
    G_ma_uiC->setCaption(edit()->fileNameField, "with_skips");
    edit()->onclick_bu_edit_load();
    EXPECT_EQ(sc_edit::SC_lastMessage, c.message);
    EXPECT_EQ(edit()->objects.size(), 1u);
  }
}

TEST_F(EditorTest, DifButtonsSetTheTestBedsSpeedAndMarkTheChosenOneRed) {
  // Finds a button by its caption and gives null when there is none. Buttons without a caption are
  // passed over before their text is read.
  auto difButton = [](const std::string& caption) -> goGui_button* {
    for (goGui_button* b : G_ma_uiC->getButtons())
      if (b->caption && b->caption->text == caption) return b;
    return nullptr;
  };
  // How many strongly red pixels the frame shows on a button.
  auto redPixels = [this](goGui_button* b) {
    // Frames are run first, so the picture read below already shows a tap's effect.
    frames(2);
    int w = 0, h = 0;
    const std::vector<uint8_t> px = game->readPixels(w, h);
    // The two offsets give opposite corners of the button, turned into pixels because the picture
    // is read in screen size.
    const vecf2 a = G_drC->getGameAreaCoordinatesToScreen(b->holder.getPos() + b->minOffset);
    const vecf2 z = G_drC->getGameAreaCoordinatesToScreen(b->holder.getPos() + b->maxOffset);
    int red = 0;
    // Held within the picture, so a button partly off the screen cannot lead to a read outside the
    // pixel array.
    for (int y = std::max(0, int(a.y)); y < std::min(h, int(z.y)); ++y)
      for (int x = std::max(0, int(a.x)); x < std::min(w, int(z.x)); ++x) {
        // Pixels lie row by row with four bytes each: at a width of 1020, the pixel at x = 10, y =
        // 2 starts at byte (2 * 1020 + 10) * 4 = 8200.
        const uint8_t* p = &px[(size_t(y) * size_t(w) + size_t(x)) * 4];
        red += p[0] > 150 && p[1] < 90 && p[2] < 90;
      }
    return red;
  };
  goGui_button* dif1 = difButton("DIF 1");
  goGui_button* dif2 = difButton("DIF 2");
  ASSERT_NE(dif1, nullptr);
  ASSERT_NE(dif2, nullptr);
  EXPECT_EQ(redPixels(dif1), 0);
  // A speed that neither of the two buttons sets, so the 2 read after the tap must come from it.
  sc_test5::ballControllerSpeed = 4;
  tap(dif2->holder.getPos());
  EXPECT_EQ(sc_test5::ballControllerSpeed, 2);
  EXPECT_FLOAT_EQ(G_drC->zoom, 1.5f);
  EXPECT_GT(redPixels(dif2), 5);
  tap(dif1->holder.getPos());
  EXPECT_EQ(sc_test5::ballControllerSpeed, 1);
  EXPECT_FLOAT_EQ(G_drC->zoom, 1);
  // Choosing DIF 1 has to do both: mark it red and take the red from DIF 2.
  EXPECT_GT(redPixels(dif1), 5);
  EXPECT_EQ(redPixels(dif2), 0);  // black now
  EXPECT_NE(dif2->stringList, goGui_button::SC_guiStringList_normal);
  // Going back to black gives DIF 2 a list of its own kind, neither the normal one nor the red one
  // that DIF 1 now uses.
  EXPECT_NE(dif2->stringList, dif1->stringList);

  // DIF 3 opens the title menu.
  tap(difButton("DIF 3")->holder.getPos());
  for (int i = 0; i < 400 && G_scC->currentName != "initMenu"; ++i) frames(1);
  EXPECT_EQ(G_scC->currentName, "initMenu");
}

TEST_F(EditorTest, EscapeReturnsFromTheEditorAndTheEmptySceneToThePicker) {
  // Checks the starting scene, presses the key and waits for the picker. It settles at the end, so
  // the next key sent reaches a picker that is ready.
  auto escapeTo = [this](const char* from) {
    SCOPED_TRACE(from);
    ASSERT_EQ(G_scC->currentName, from);
    key(eng::KEY_BACK);
    for (int i = 0; i < 400 && G_scC->currentName != "dev_levels"; ++i) frames(1);
    EXPECT_EQ(G_scC->currentName, "dev_levels");
    settle();
  };
  escapeTo("edit");
  // The picker's key for the empty scene, which is the second starting point.
  key(eng::keyForLetter('t'));
  for (int i = 0; i < 400 && G_scC->currentName != "test1"; ++i) frames(1);
  settle();
  escapeTo("test1");
}

TEST_F(EditorTest, GoPlaysOnlyASavedLevelOrAGameLevel) {
  G_ma_uiC->setCaption(edit()->fileNameField, "never_saved_here");
  edit()->onclick_bu_edit_go();
  EXPECT_NE(sc_edit::SC_lastMessage.find("No level saved as never_saved_here"), std::string::npos)
      << sc_edit::SC_lastMessage;
  // A colour count that is no number is refused as well.
  G_ma_uiC->setCaption(edit()->fileNameField, "01_4_simple_a_03");
  // Nothing, a lone minus sign and a number too large for an int: three ways for the text not to
  // give a usable count.
  for (const std::string& colours : {std::string(), std::string("-"), std::string(40, '9')}) {
    G_ma_uiC->setCaption(edit()->colourCountField, colours);
    edit()->onclick_bu_edit_go();
    EXPECT_EQ(sc_edit::SC_lastMessage.rfind("Colours", 0), 0u) << sc_edit::SC_lastMessage;
  }
  // Scene changes take some frames, so time is given for one to happen before the scene's name is
  // checked.
  frames(30);
  EXPECT_EQ(G_scC->currentName, "edit");

  // A game level's name the editor never saved plays the game's own file.
  G_ma_uiC->setCaption(edit()->colourCountField, "3");
  edit()->onclick_bu_edit_go();
  for (int i = 0; i < 400 && G_scC->currentName != "level"; ++i) frames(1);
  settle();
  auto* level = dynamic_cast<sc_level*>(G_scC->currentScene);
  ASSERT_NE(level, nullptr);
  EXPECT_EQ(level->levelFileName, "01_4_simple_a_03");
  // The name of an edited level is set when go plays a saved copy; empty, it shows that the game's
  // own file was used.
  EXPECT_TRUE(sc_level::SC_NL_editedLevel.empty());
  // The number typed in the colour field has reached the play side.
  EXPECT_EQ(sc_test5::numBallColors, 3);
}

TEST_F(EditorTest, TheTestBedPlaysTheLevelTheEditorSavedLast) {
  edit()->onclick_bu_edit_reset();
  frames(2);
  rail({300, 300}, {500, 300});
  rail({300, 400}, {500, 400});
  G_ma_uiC->setCaption(edit()->fileNameField, "bed_saved_last");
  edit()->onclick_bu_edit_save();
  ASSERT_EQ(sc_edit::SC_lastMessage, "File saved");

  struct Case {
    const char* kept;  // null: the name file as the save left it
    const char* played;
  };
  // The case without text has to come first, because the others overwrite the name file that the
  // save left. A path that leads out of the folder and an empty name both end in the default
  // level.
  for (const Case& c : {Case{nullptr, "bed_saved_last"}, Case{"../../etc/x", sc_test5::DEFAULT_LEVEL},
                        Case{"", sc_test5::DEFAULT_LEVEL}}) {
    SCOPED_TRACE(c.played);
    if (c.kept) std::ofstream(writable(sc_test5::LAST_SAVED_FILE), std::ios::trunc) << c.kept;
    // A fresh start on the test bed: nothing names a level yet.
    game.reset();
    // Static, so it survives the end of the game object; left set, it would name the level and the
    // file would not be asked.
    sc_test5::fileName.clear();
    options.scene = "test5";
    start();
    settle();
    auto* bed = dynamic_cast<sc_test5*>(G_scC->currentScene);
    ASSERT_NE(bed, nullptr);
    EXPECT_EQ(sc_test5::fileName, c.played);
    // Two rails were saved, so the count shows that this level's contents were loaded and not just
    // its name taken.
    if (std::string(c.played) == "bed_saved_last") EXPECT_EQ(bed->loader->rails.size(), 2u);
  }
}

// Needs no running game, as the tables are read through a static function. Speeds 1 to 4 have a
// table; 0 and 5, just outside, must be turned down.
TEST(TestBedDelays, TablesGiveTheirPairs) {
  struct Case {
    int speed;
    bool exists;
    int pairCount, size;
  };
  for (const Case& c : {Case{1, true, 3, 5}, Case{2, true, 3, 7}, Case{3, true, 4, 10}, Case{4, true, 4, 14},
                        Case{0, false, 0, 0}, Case{5, false, 0, 0}}) {
    int n = 0, size = 0;
    const int* pairs = nullptr;
    EXPECT_EQ(sc_test5::SC_delayTable(c.speed, n, size, pairs), c.exists) << c.speed;
    if (!c.exists) continue;
    EXPECT_EQ(n, c.pairCount);
    EXPECT_EQ(size, c.size);
    // The pairs lie one after another in a flat array, two ints each. With three pairs the last
    // one begins at index 4, and for speed 1 its first number is 5, the table's size.
    EXPECT_EQ(pairs[2 * (n - 1)], c.size);  // the last pair reaches the end of the table
  }
}

}  // namespace
}  // namespace qvt::test
