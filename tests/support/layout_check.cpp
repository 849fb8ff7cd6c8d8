#include "support/layout_check.h"

#include <cmath>
#include <cstdio>

namespace qvt::test {

namespace {

using Item = gui_layoutItem;

bool isText(const Item& i) { return i.kind == Item::KIND_TEXT; }

bool sameOwner(const Item& a, const Item& b) { return a.owner != 0 && a.owner == b.owner; }

// Overlaps by more than the slack both ways.
bool overlaps(const gui_layoutRect& r) { return r.width() > LAYOUT_SLACK && r.height() > LAYOUT_SLACK; }

// Whether a panel that is not the item's own, drawn over it, covers the region.
bool hidden(const gui_layoutSnapshot& s, const Item& item, const gui_layoutRect& region) {
  for (const Item& p : s.items)
    if (p.panel && &p != &item && p.level > item.level && !sameOwner(p, item) && p.rect.contains(region, 0.01f))
      return true;
  return false;
}

}  // namespace

std::string describe(const Item& i) {
  char b[128];
  std::snprintf(b, sizeof b, "%s %.1f %.1f %.1f %.1f %.4f %s", isText(i) ? "text" : "icon", i.rect.x0, i.rect.y0,
                i.rect.x1, i.rect.y1, i.level, i.ownerName.c_str());
  return std::string(b) + (i.text.empty() ? "" : " '" + i.text + "'");
}

std::vector<std::string> findLayoutFaults(const gui_layoutSnapshot& s) {
  std::vector<std::string> out;
  for (const Item& t : s.items) {
    if (!isText(t) || hidden(s, t, t.rect)) continue;
    if (!s.view.contains(t.rect, LAYOUT_SLACK)) out.push_back("text outside the view: " + describe(t));
    const gui_layoutRect panel = s.ownerPanel(t.owner);
    if (!panel.empty() && !panel.contains(t.rect, LAYOUT_SLACK))
      out.push_back((t.ownerIsButton ? "caption does not fit its button: " : "text cut by its panel: ") + describe(t));
  }
  // A text without a panel of its own, or a button, that lies mostly on a panel drawn under it
  // belongs on that panel: it must not run off it.
  for (const Item& x : s.items) {
    const bool button = x.panel && x.ownerIsButton;
    if ((!isText(x) || !s.ownerPanel(x.owner).empty()) && !button) continue;
    if (hidden(s, x, x.rect)) continue;
    const float area = x.rect.width() * x.rect.height();
    for (const Item& p : s.items) {
      if (!p.panel || p.level >= x.level || sameOwner(p, x) || p.rect.contains(x.rect, LAYOUT_SLACK)) continue;
      const gui_layoutRect r = p.rect.intersect(x.rect);
      if (!r.empty() && r.width() * r.height() > area / 2)
        out.push_back("runs off the panel under it: " + describe(x) + " on " + describe(p));
    }
  }
  for (size_t a = 0; a < s.items.size(); ++a) {
    const Item& x = s.items[a];
    for (size_t b = a + 1; b < s.items.size(); ++b) {
      const Item& y = s.items[b];
      if (!isText(x) && !isText(y)) continue;
      const gui_layoutRect r = x.rect.intersect(y.rect);
      if (!overlaps(r)) continue;
      const Item& lower = x.level <= y.level ? x : y;
      const Item& upper = &lower == &x ? y : x;
      if (hidden(s, lower, r)) continue;
      if (isText(x) && isText(y)) {
        out.push_back("texts overlap: " + describe(x) + " | " + describe(y));
      } else if (isText(lower) && !upper.panel && !sameOwner(lower, upper)) {
        out.push_back("icon over a text not its own: " + describe(upper) + " over " + describe(lower));
      } else if (isText(upper) && lower.panel && lower.ownerIsButton && !sameOwner(lower, upper)) {
        out.push_back("text over another one's button: " + describe(upper) + " over " + describe(lower));
      }
    }
  }
  return out;
}

std::vector<std::string> findLeftOvers(const gui_layoutSnapshot& before, const gui_layoutSnapshot& after) {
  auto near = [](const gui_layoutRect& a, const gui_layoutRect& b) {
    return std::fabs(a.x0 - b.x0) <= LAYOUT_SLACK && std::fabs(a.y0 - b.y0) <= LAYOUT_SLACK &&
           std::fabs(a.x1 - b.x1) <= LAYOUT_SLACK && std::fabs(a.y1 - b.y1) <= LAYOUT_SLACK;
  };
  std::vector<std::string> out;
  for (const Item& i : after.items) {
    bool known = false;
    for (const Item& j : before.items) known = known || (i.kind == j.kind && i.text == j.text && near(i.rect, j.rect));
    if (!known) out.push_back("left on screen: " + describe(i));
  }
  return out;
}

}  // namespace qvt::test
