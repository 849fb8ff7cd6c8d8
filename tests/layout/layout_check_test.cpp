// The checker's rules on hand-made layouts: each rule fires on its fault and stays quiet on the
// ordinary arrangements next to it (a caption on its button, a dialog over what it hides).
#include <gtest/gtest.h>

#include "support/layout_check.h"

namespace qvt::test {
namespace {

// Builds one drawn thing by hand. Rectangles are left, top, right, bottom with y growing
// downwards, and a higher level is drawn in front. Items with the same owner number belong
// together; owner 0 means none and is named "-".
gui_layoutItem item(gui_layoutItem::e_kind kind, gui_layoutRect r, double level, int owner, bool panel = false,
                    bool button = false, const std::string& text = "") {
  gui_layoutItem i;
  i.kind = kind;
  i.rect = r;
  i.level = level;
  i.owner = owner;
  i.ownerName = owner ? "o#" + std::to_string(owner) : "-";
  i.panel = panel;
  i.ownerIsButton = button;
  i.text = text;
  return i;
}

// The text comes before the button flag here, the other way round than in item.
gui_layoutItem text(gui_layoutRect r, double level, int owner, const std::string& t = "T", bool button = false) {
  return item(gui_layoutItem::KIND_TEXT, r, level, owner, false, button, t);
}
// A panel is an icon with the panel flag set; with the button flag too it is the face of a button.
gui_layoutItem panel(gui_layoutRect r, double level, int owner, bool button = false) {
  return item(gui_layoutItem::KIND_ICON, r, level, owner, true, button);
}
gui_layoutItem icon(gui_layoutRect r, double level, int owner) {
  return item(gui_layoutItem::KIND_ICON, r, level, owner);
}

// For checks that need only the number of faults and not their wording.
size_t count(const gui_layoutSnapshot& s) { return findLayoutFaults(s).size(); }

// Runs each row as a layout of its own and compares the number of findings. Many rows come in
// pairs that differ in one respect, so a rule that grows too strict or too lax fails one of the
// two.
TEST(LayoutCheck, EachRuleFindsItsFault) {
  struct row {
    const char* what;
    std::vector<gui_layoutItem> items;
    size_t findings;
  };
  // Levels near 102 stand for a screen and those from 130 for a dialog over it. The wide caption
  // starts at -10 where its button starts at 0. The touching texts share half a unit, 89.5 to 90,
  // which is tolerated. The dialog text that ends at 165 runs 5 units under a screenshot starting
  // at 160, while the one ending at 155 stays clear. The two-digit counter spans -2.35 to 33.35 on
  // a ring from 0 to 31, over on both sides yet one finding; the one-digit counter fits with 6 to
  // 25.
  const std::vector<row> rows = {
      {"a caption inside its button",
       {panel({0, 0, 100, 40}, 102.1, 1, true), text({10, 10, 90, 30}, 102.2, 1, "Play", true)},
       0},
      {"a caption wider than its button",
       {panel({0, 0, 100, 40}, 102.1, 1, true), text({-10, 10, 90, 30}, 102.2, 1, "Play", true)},
       1},
      {"a text cut by its dialog's panel", {panel({0, 0, 100, 40}, 130.1, 1), text({10, 30, 90, 50}, 130.2, 1)}, 1},
      {"a text past the view's bottom", {text({10, 590, 90, 610}, 102.2, 0)}, 1},
      {"two texts that overlap", {text({10, 10, 90, 30}, 102.2, 1), text({80, 20, 120, 40}, 102.2, 2)}, 1},
      {"two texts that only touch", {text({10, 10, 90, 30}, 102.2, 1), text({89.5f, 10, 120, 30}, 102.2, 2)}, 0},
      {"an icon over another's text", {text({10, 10, 90, 30}, 102.2, 1), icon({40, 0, 60, 40}, 131, 2)}, 1},
      {"an icon over its own text", {text({10, 10, 90, 30}, 102.2, 1), icon({40, 0, 60, 40}, 131, 1)}, 0},
      {"an icon of a button over its caption",
       {panel({0, 0, 100, 40}, 102.1, 1, true), item(gui_layoutItem::KIND_TEXT, {10, 10, 90, 30}, 102.2, 1, false, true, "Refill"),
        icon({80, 5, 100, 35}, 131, 1)},
       1},
      {"an icon under a text", {icon({40, 0, 60, 40}, 100, 2), text({10, 10, 90, 30}, 102.2, 1)}, 0},
      {"a text over another's button", {panel({0, 0, 100, 40}, 102.1, 1, true), text({80, 10, 120, 30}, 102.2, 2)}, 1},
      {"a button wider than the plate it sits on",
       {panel({0, 0, 100, 200}, 102.1, 1), panel({-10, 10, 90, 50}, 102.2, 2, true), text({0, 20, 80, 40}, 102.3, 2)},
       1},
      {"a label running off the panel it sits on", {panel({0, 0, 100, 200}, 102.1, 1), text({20, 10, 120, 30}, 102.3, 0)},
       1},
      {"a button on a dialog over a screen's plate",
       {panel({0, 0, 150, 100}, 102.1, 1), panel({100, 50, 200, 300}, 130.1, 2), panel({110, 60, 190, 90}, 130.2, 3, true)},
       0},
      {"a close button on a dialog's corner", {panel({0, 0, 100, 200}, 130.1, 1), panel({80, -20, 120, 20}, 130.2, 2, true)},
       0},
      {"a text on a plain panel", {panel({0, 0, 100, 40}, 102.1, 0), text({80, 10, 120, 30}, 102.2, 0)}, 0},
      {"a dialog over a screen's texts and icons",
       {text({10, 10, 90, 30}, 102.2, 1), icon({20, 15, 40, 25}, 103, 3), panel({0, 0, 200, 100}, 130.1, 2),
        text({20, 12, 180, 28}, 130.2, 2)},
       0},
      {"a dialog's text running under its own screenshot",
       {panel({0, 0, 300, 200}, 130.1, 1), text({20, 50, 165, 150}, 130.2, 1), icon({160, 50, 280, 150}, 132, 1)},
       1},
      {"a dialog's text ending before its own screenshot",
       {panel({0, 0, 300, 200}, 130.1, 1), text({20, 50, 155, 150}, 130.2, 1), icon({160, 50, 280, 150}, 132, 1)},
       0},
      {"a dialog's title across the top edge of its plate",
       {panel({0, 20, 300, 200}, 130.1, 1), panel({100, 0, 200, 30}, 130.11, 1), text({110, 5, 190, 40}, 130.2, 1)},
       0},
      {"a two-digit counter wider than its ring",
       {panel({0, 0, 31, 31}, 102.1, 0), text({-2.35f, 0.2f, 33.35f, 30.8f}, 102.3, 0, "10")},
       1},
      {"a one-digit counter on its ring", {panel({0, 0, 31, 31}, 102.1, 0), text({6, 0.2f, 25, 30.8f}, 102.3, 0, "9")}, 0},
      {"an icon that shows through a dialog",
       {panel({0, 0, 200, 100}, 130.1, 2), text({20, 12, 180, 28}, 130.2, 2), icon({50, 10, 70, 30}, 131, 3)},
       1},
  };
  for (const row& r : rows) {
    gui_layoutSnapshot s;
    // The view reaches to -100 at the left and top, so rows with small negative coordinates do not
    // also count as leaving the view. Its bottom is 600, which the text ending at 610 passes.
    s.view = {-100, -100, 600, 600};
    s.items = r.items;
    const std::vector<std::string> f = findLayoutFaults(s);
    // The findings are joined so that a failing row prints what was found, not just a wrong
    // number.
    std::string all;
    for (const std::string& l : f) all += l + "\n";
    EXPECT_EQ(f.size(), r.findings) << r.what << "\n" << all;
    // One row also has its wording checked: the finding must name the button. The size test keeps
    // f[0] valid when the count was already wrong.
    if (r.findings == 1 && f.size() == 1 && std::string(r.what).find("caption wider") != std::string::npos) {
      EXPECT_NE(f[0].find("button"), std::string::npos) << f[0];
    }
  }
}

// A text marked as part of scrolled content, which findMoves can treat apart from fixed items.
gui_layoutItem scrolling(gui_layoutRect r, const std::string& t) {
  gui_layoutItem i = text(r, 30.1, 9, t);
  i.scrolls = true;
  return i;
}

// Shifts both corners, so the size stays; a positive dy moves down.
gui_layoutRect moved(gui_layoutRect r, float dx, float dy) { return {r.x0 + dx, r.y0 + dy, r.x1 + dx, r.y1 + dy}; }

TEST(LayoutCheck, MovesAreWhatStandsElsewhereAfterAResize) {
  gui_layoutSnapshot fresh;
  fresh.view = {-100, 0, 1120, 680};
  fresh.items = {panel({10, 10, 90, 90}, 102.1, 1, true), text({20, 20, 80, 80}, 102.2, 1, "X", true),
                 text({500, 600, 560, 640}, 102.2, 2, "30"), icon({300, 300, 340, 340}, 50, 0)};
  // Starts as an exact copy, so each finding below comes from a change made here.
  gui_layoutSnapshot resized = fresh;
  // Within the slack, numbered otherwise, and the scene's own ball elsewhere: all the same.
  resized.items[0].rect = moved(fresh.items[0].rect, 1.5f, -1.5f);
  // Owner names may differ between two runs, so they must not decide which items match.
  resized.items[1].ownerName = "o#7";
  resized.items[3].rect = moved(fresh.items[3].rect, 200, 0);
  // The icon moved by 200 belongs to no owner and lies at level 50, below the interface, so it is
  // left out of the comparison.
  EXPECT_TRUE(findMoves(fresh, resized).empty());

  resized.items[1].rect = moved(fresh.items[1].rect, 0, -40);
  // Index 2 is the text "30", which now has no partner. The new icon below is the opposite case:
  // it has an owner and level 131, so unlike the ball it counts.
  resized.items.erase(resized.items.begin() + 2);
  resized.items.push_back(icon({600, 10, 640, 50}, 131, 4));
  const std::vector<std::string> m = findMoves(fresh, resized);
  // An assertion that stops the test, since the lines below index the three findings. They come in
  // a fixed order: moved, missing, left behind.
  ASSERT_EQ(m.size(), 3u);
  EXPECT_NE(m[0].find("moved: text 20.0 20.0 80.0 80.0"), std::string::npos) << m[0];
  // The text went from 20..80 to -20..40 in y, and the message gives both places.
  EXPECT_NE(m[0].find("stands at 20.0 -20.0 80.0 40.0"), std::string::npos) << m[0];
  EXPECT_NE(m[1].find("missing after the resize: text 500.0 600.0"), std::string::npos) << m[1];
  EXPECT_NE(m[2].find("left behind by the resize: icon 600.0 10.0"), std::string::npos) << m[2];

  gui_layoutSnapshot other = fresh;
  other.view = {0, 0, 1020, 680};
  // The items are the same in both, so the differing view is the one finding.
  ASSERT_EQ(findMoves(fresh, other).size(), 1u);
  EXPECT_NE(findMoves(fresh, other)[0].find("view"), std::string::npos);
}

TEST(LayoutCheck, ScrolledContentMayShiftOnlyAsOnePiece) {
  gui_layoutSnapshot fresh;
  fresh.view = {0, 0, 1020, 680};
  // Four labels scroll and the text "30" does not. Label 4 ends at 1025 and so crosses the right
  // edge of the view at 1020.
  fresh.items = {scrolling({100, 100, 120, 120}, "1"), scrolling({200, 150, 220, 170}, "2"),
                 scrolling({300, 120, 320, 140}, "3"), scrolling({1005, 300, 1025, 320}, "4"),
                 text({10, 10, 50, 40}, 102.2, 1, "30")};
  gui_layoutSnapshot resized = fresh;
  // Shifts the labels by one common step. Label 4 lands at 975 to 995, now wholly inside the view.
  for (gui_layoutItem& i : resized.items)
    if (i.scrolls) i.rect = moved(i.rect, -30, 12);
  // Label 4 comes in at the view's edge.
  EXPECT_TRUE(findMoves(fresh, resized, true).empty());
  // Without leave to scroll, the same shift is four separate moves.
  EXPECT_EQ(findMoves(fresh, resized, false).size(), 4u);
  // Label 2 has now moved by 32 down where the others moved by 12, so it no longer fits the common
  // shift.
  resized.items[1].rect = moved(resized.items[1].rect, 0, 20);
  const std::vector<std::string> m = findMoves(fresh, resized, true);
  ASSERT_EQ(m.size(), 1u);
  EXPECT_NE(m[0].find("'2'"), std::string::npos) << m[0];
}

TEST(LayoutCheck, LeftOversAreWhatWasNotThereBefore) {
  gui_layoutSnapshot before, after;
  before.view = after.view = {0, 0, 600, 600};
  before.items = {text({10, 10, 90, 30}, 102.2, 1, "Map")};
  // The "Map" text is 0.4 units off and has another owner number, yet still counts as the same
  // text. The new "5" is not reported either, so the icon alone is left over.
  after.items = {text({10.4f, 10, 90.4f, 30}, 102.2, 7, "Map"), text({100, 10, 190, 30}, 102.2, 7, "5"),
                 icon({40, 0, 60, 40}, 131, 0)};
  const std::vector<std::string> left = findLeftOvers(before, after);
  ASSERT_EQ(left.size(), 1u);
  EXPECT_NE(left[0].find("icon"), std::string::npos);
  // The starting layout must have no fault of its own.
  EXPECT_EQ(count(before), 0u);

  // What the screen animates under a dialog is no left-over of the dialog.
  gui_layoutSnapshot shown = before;
  // The layout with the dialog open: the former screen plus a panel at level 130.1.
  shown.items.push_back(panel({0, 0, 100, 100}, 130.1, 3));
  // An icon at level 24, far below the dialog, that neither earlier layout has.
  after.items.push_back(icon({200, 0, 240, 40}, 24, 0));
  // Given the open dialog's layout too, the check passes over the low icon and reports only the
  // one at 131. The call below, with just before and after, reports both.
  EXPECT_EQ(findLeftOvers(before, shown, after).size(), 1u);
  EXPECT_EQ(findLeftOvers(before, after).size(), 2u);
}

}  // namespace
}  // namespace qvt::test
