// The checker's rules on hand-made layouts: each rule fires on its fault and stays quiet on the
// ordinary arrangements next to it (a caption on its button, a dialog over what it hides).
#include <gtest/gtest.h>

#include "support/layout_check.h"

namespace qvt::test {
namespace {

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

gui_layoutItem text(gui_layoutRect r, double level, int owner, const std::string& t = "T", bool button = false) {
  return item(gui_layoutItem::KIND_TEXT, r, level, owner, false, button, t);
}
gui_layoutItem panel(gui_layoutRect r, double level, int owner, bool button = false) {
  return item(gui_layoutItem::KIND_ICON, r, level, owner, true, button);
}
gui_layoutItem icon(gui_layoutRect r, double level, int owner) {
  return item(gui_layoutItem::KIND_ICON, r, level, owner);
}

size_t count(const gui_layoutSnapshot& s) { return findLayoutFaults(s).size(); }

TEST(LayoutCheck, EachRuleFindsItsFault) {
  struct row {
    const char* what;
    std::vector<gui_layoutItem> items;
    size_t findings;
  };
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
      {"an icon under a text", {icon({40, 0, 60, 40}, 100, 2), text({10, 10, 90, 30}, 102.2, 1)}, 0},
      {"a text over another's button", {panel({0, 0, 100, 40}, 102.1, 1, true), text({80, 10, 120, 30}, 102.2, 2)}, 1},
      {"a button wider than the plate it sits on",
       {panel({0, 0, 100, 200}, 102.1, 1), panel({-10, 10, 90, 50}, 102.2, 2, true), text({0, 20, 80, 40}, 102.3, 2)},
       1},
      {"a label running off the panel it sits on", {panel({0, 0, 100, 200}, 102.1, 1), text({20, 10, 120, 30}, 102.3, 0)},
       1},
      {"a close button on a dialog's corner", {panel({0, 0, 100, 200}, 130.1, 1), panel({80, -20, 120, 20}, 130.2, 2, true)},
       0},
      {"a text on a plain panel", {panel({0, 0, 100, 40}, 102.1, 0), text({80, 10, 120, 30}, 102.2, 0)}, 0},
      {"a dialog over a screen's texts and icons",
       {text({10, 10, 90, 30}, 102.2, 1), icon({20, 15, 40, 25}, 103, 3), panel({0, 0, 200, 100}, 130.1, 2),
        text({20, 12, 180, 28}, 130.2, 2)},
       0},
      {"an icon that shows through a dialog",
       {panel({0, 0, 200, 100}, 130.1, 2), text({20, 12, 180, 28}, 130.2, 2), icon({50, 10, 70, 30}, 131, 3)},
       1},
  };
  for (const row& r : rows) {
    gui_layoutSnapshot s;
    s.view = {-100, -100, 600, 600};
    s.items = r.items;
    const std::vector<std::string> f = findLayoutFaults(s);
    std::string all;
    for (const std::string& l : f) all += l + "\n";
    EXPECT_EQ(f.size(), r.findings) << r.what << "\n" << all;
    if (r.findings == 1 && f.size() == 1 && std::string(r.what).find("caption wider") != std::string::npos)
      EXPECT_NE(f[0].find("button"), std::string::npos) << f[0];
  }
}

TEST(LayoutCheck, LeftOversAreWhatWasNotThereBefore) {
  gui_layoutSnapshot before, after;
  before.view = after.view = {0, 0, 600, 600};
  before.items = {text({10, 10, 90, 30}, 102.2, 1, "Map")};
  after.items = {text({10.4f, 10, 90.4f, 30}, 102.2, 7, "Map"), icon({40, 0, 60, 40}, 131, 0)};
  const std::vector<std::string> left = findLeftOvers(before, after);
  ASSERT_EQ(left.size(), 1u);
  EXPECT_NE(left[0].find("icon"), std::string::npos);
  EXPECT_EQ(count(before), 0u);
}

}  // namespace
}  // namespace qvt::test
