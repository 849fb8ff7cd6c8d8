#include "support/layout_check.h"

#include <algorithm>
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

// A text inside its owner's panels that runs at one of its ends under a picture of its own drawn
// over it (a dialog's text under its screenshot): it runs on past its room. A picture set inside
// the text's line, in a gap left for it, leaves both ends clear. (Captions and texts cut by their
// panel have rules of their own.)
bool runsUnder(const gui_layoutSnapshot& s, const Item& text, const Item& picture, const gui_layoutRect& overlap) {
  if (text.ownerIsButton || picture.panel || picture.level <= text.level) return false;
  const gui_layoutRect panel = s.ownerPanel(text.owner);
  if (!panel.empty() && !panel.contains(text.rect, LAYOUT_SLACK)) return false;
  const gui_layoutRect& t = text.rect;
  return overlap.x0 <= t.x0 + LAYOUT_SLACK || overlap.x1 >= t.x1 - LAYOUT_SLACK;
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
    if (!t.scrolls && !s.view.contains(t.rect, LAYOUT_SLACK)) out.push_back("text outside the view: " + describe(t));
    const gui_layoutRect panel = s.ownerPanel(t.owner);
    if (!panel.empty() && !panel.contains(t.rect, LAYOUT_SLACK))
      out.push_back((t.ownerIsButton ? "caption does not fit its button: " : "text cut by its panel: ") + describe(t));
  }
  // A text without a panel of its own, or a button, that lies mostly on a panel drawn under it
  // belongs on that panel (the topmost such one): it must not run off it.
  for (const Item& x : s.items) {
    const bool button = x.panel && x.ownerIsButton;
    if ((!isText(x) || !s.ownerPanel(x.owner).empty()) && !button) continue;
    if (hidden(s, x, x.rect)) continue;
    const float area = x.rect.width() * x.rect.height();
    const Item* base = nullptr;
    for (const Item& p : s.items) {
      if (!p.panel || p.level >= x.level || sameOwner(p, x)) continue;
      const gui_layoutRect r = p.rect.intersect(x.rect);
      if (!r.empty() && r.width() * r.height() > area / 2 && (!base || p.level > base->level)) base = &p;
    }
    if (base && !base->rect.contains(x.rect, LAYOUT_SLACK))
      out.push_back("runs off the panel under it: " + describe(x) + " on " + describe(*base));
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
      } else if (isText(lower) && !upper.panel && (!sameOwner(lower, upper) || lower.ownerIsButton)) {
        // A caption has no room for icons inside it: even its own button's icons stay clear.
        out.push_back("icon over a text: " + describe(upper) + " over " + describe(lower));
      } else if (isText(upper) && lower.panel && lower.ownerIsButton && !sameOwner(lower, upper)) {
        out.push_back("text over another one's button: " + describe(upper) + " over " + describe(lower));
      } else if (isText(lower) && sameOwner(lower, upper) && runsUnder(s, lower, upper, r)) {
        out.push_back("text runs under its owner's picture: " + describe(lower) + " under " + describe(upper));
      }
    }
  }
  return out;
}

namespace {

// The largest distance between matching edges.
float distance(const gui_layoutRect& a, const gui_layoutRect& b) {
  return std::max({std::fabs(a.x0 - b.x0), std::fabs(a.y0 - b.y0), std::fabs(a.x1 - b.x1), std::fabs(a.y1 - b.y1)});
}

bool near(const gui_layoutRect& a, const gui_layoutRect& b) { return distance(a, b) <= LAYOUT_SLACK; }

bool has(const gui_layoutSnapshot& s, const Item& i) {
  for (const Item& j : s.items)
    if (i.kind == j.kind && near(i.rect, j.rect)) return true;
  return false;
}

std::vector<std::string> leftOvers(const gui_layoutSnapshot& before, const gui_layoutSnapshot& after, double fromLevel) {
  std::vector<std::string> out;
  for (const Item& i : after.items)
    if (!isText(i) && !i.panel && i.level >= fromLevel && !has(before, i)) out.push_back("left on screen: " + describe(i));
  return out;
}

// Owner ids are handed out as objects are made, so two runs number them differently: the kind
// of owner ("button", "gameDialog") is what they share.
std::string ownerKind(const Item& i) { return i.ownerName.substr(0, i.ownerName.find('#')); }

bool sameItem(const Item& a, const Item& b) {
  return a.kind == b.kind && a.panel == b.panel && a.text == b.text && ownerKind(a) == ownerKind(b) &&
         int(a.level) == int(b.level);
}

// The GUI: texts, panels and the pictures of an owner. The scene's own pictures (a level's balls,
// its particles) move by themselves.
bool inGui(const Item& i) { return isText(i) || i.panel || i.owner != 0; }

gui_layoutRect shifted(const gui_layoutRect& r, float dx, float dy) { return {r.x0 + dx, r.y0 + dy, r.x1 + dx, r.y1 + dy}; }

float median(std::vector<float> v) {
  if (v.empty()) return 0;
  std::nth_element(v.begin(), v.begin() + std::ptrdiff_t(v.size() / 2), v.end());
  return v[v.size() / 2];
}

// The shift most of the scrolling items share between the two layouts: each item's to the nearest
// one like it.
void scrollShift(const gui_layoutSnapshot& fresh, const gui_layoutSnapshot& resized, float& dx, float& dy) {
  std::vector<float> xs, ys;
  for (const Item& f : fresh.items) {
    if (!f.scrolls) continue;
    const Item* best = nullptr;
    for (const Item& r : resized.items)
      if (r.scrolls && sameItem(f, r) && (!best || distance(f.rect, r.rect) < distance(f.rect, best->rect))) best = &r;
    if (!best) continue;
    xs.push_back(best->rect.x0 - f.rect.x0);
    ys.push_back(best->rect.y0 - f.rect.y0);
  }
  dx = median(xs);
  dy = median(ys);
}

std::string rectText(const gui_layoutRect& r) {
  char b[64];
  std::snprintf(b, sizeof b, "%.1f %.1f %.1f %.1f", r.x0, r.y0, r.x1, r.y1);
  return b;
}

}  // namespace

std::vector<std::string> findMoves(const gui_layoutSnapshot& fresh, const gui_layoutSnapshot& resized, bool scrolledMayShift,
                                   float slack) {
  std::vector<std::string> out;
  if (distance(fresh.view, resized.view) > slack)
    out.push_back("view " + rectText(resized.view) + " after the resize, " + rectText(fresh.view) + " at a fresh start");
  float dx = 0, dy = 0;
  if (scrolledMayShift) scrollShift(fresh, resized, dx, dy);
  // Where an item of the fresh start is expected after the resize.
  auto expected = [&](const Item& f) { return f.scrolls ? shifted(f.rect, dx, dy) : f.rect; };
  // The scrolled content brings items in at the view's edges and takes others out.
  auto atEdge = [&](const Item& i, const gui_layoutRect& r) {
    return scrolledMayShift && i.scrolls && !(fresh.view.contains(r) && resized.view.contains(r));
  };
  std::vector<bool> taken(resized.items.size(), false);
  std::vector<const Item*> unmatched;
  // First the items at their place, then each one left is paired with the nearest like it.
  for (const Item& f : fresh.items) {
    if (!inGui(f)) continue;
    size_t at = resized.items.size();
    for (size_t j = 0; j < resized.items.size() && at == resized.items.size(); ++j)
      if (!taken[j] && sameItem(f, resized.items[j]) && distance(expected(f), resized.items[j].rect) <= slack) at = j;
    if (at < taken.size()) taken[at] = true;
    else unmatched.push_back(&f);
  }
  for (const Item* f : unmatched) {
    if (atEdge(*f, expected(*f))) continue;
    size_t best = resized.items.size();
    for (size_t j = 0; j < resized.items.size(); ++j)
      if (!taken[j] && sameItem(*f, resized.items[j]) &&
          (best == resized.items.size() ||
           distance(expected(*f), resized.items[j].rect) < distance(expected(*f), resized.items[best].rect)))
        best = j;
    if (best == resized.items.size()) {
      out.push_back("missing after the resize: " + describe(*f));
      continue;
    }
    taken[best] = true;
    const std::string shift = f->scrolls && scrolledMayShift ? " (expected at " + rectText(expected(*f)) + ")" : "";
    out.push_back("moved: " + describe(*f) + shift + " stands at " + rectText(resized.items[best].rect) +
                  " after the resize");
  }
  for (size_t j = 0; j < resized.items.size(); ++j)
    if (!taken[j] && inGui(resized.items[j]) && !atEdge(resized.items[j], resized.items[j].rect))
      out.push_back("left behind by the resize: " + describe(resized.items[j]));
  return out;
}

std::vector<std::string> findLeftOvers(const gui_layoutSnapshot& before, const gui_layoutSnapshot& after) {
  return leftOvers(before, after, -1e9);
}

std::vector<std::string> findLeftOvers(const gui_layoutSnapshot& before, const gui_layoutSnapshot& shown,
                                       const gui_layoutSnapshot& after) {
  double lowest = 1e9;
  for (const Item& i : shown.items)
    if (i.panel && !has(before, i) && !has(after, i)) lowest = std::min(lowest, i.level);
  return leftOvers(before, after, lowest);
}

}  // namespace qvt::test
