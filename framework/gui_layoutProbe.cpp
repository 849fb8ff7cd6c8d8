/*
 * Builds a list of the pictures, texts and quads on screen, each with its rectangle, paint level
 * and owner. A collector first maps the address of each claimed piece to an owner id: groups claim
 * first, then buttons, items and dialogs, and that order decides who owns a shared piece. The
 * snapshot then walks the drawables and the GUI elements, measures each piece and looks its
 * address up in that map. The collector lives for one snapshot, so ids and owner names hold within
 * that snapshot alone.
 */
#include "framework/gui_layoutProbe.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <unordered_map>
#include <unordered_set>

#include "framework/goGui_button.h"
#include "framework/goGui_dialog.h"
#include "framework/go_controller.h"
#include "framework/go_item_base.h"
#include "framework/gui_buttonList.h"
#include "framework/gui_controller.h"
#include "framework/gui_stringList.h"
#include "framework/sc_controller.h"
#include "render/dr_bitmap.h"
#include "render/dr_controller.h"
#include "render/dr_material.h"
#include "render/dr_sdfFont.h"

namespace qvt {

// Who owns which piece: the first claim of a piece holds.
struct gui_layoutCollector {
  struct owner {
    std::string name;
    bool button = false;
  };
  // Ids start at 1 so that 0 can stand for no owner: id 3 is owners[2].
  std::vector<owner> owners;  // owner id - 1
  std::unordered_map<const void*, int> pieces;
  std::unordered_set<const void*> scrolling;
  std::unordered_set<const go_base*> objects;

  // The number in the name counts owners of all kinds: after a group as #1, the first button is
  // button#2.
  int newOwner(const char* kind, bool button) {
    owners.push_back({std::string(kind) + "#" + std::to_string(owners.size() + 1), button});
    return int(owners.size());
  }
  void claim(const void* piece, int owner) {
    if (piece) pieces.emplace(piece, owner);
  }
  int ownerOf(const void* piece) const {
    const auto it = pieces.find(piece);
    return it == pieces.end() ? 0 : it->second;
  }
  // Asks the controller before reading o->deleted, so an object it no longer knows is not
  // dereferenced. Without a controller no object counts as alive.
  static bool alive(const go_base* o) {
    return o && G_goC && G_goC->doesObjectStillExists(const_cast<go_base*>(o)) && !o->deleted;
  }
  void claimObject(const go_base* o, int owner);
  // The owner of a claimed object; an unclaimed button becomes an owner of its own first.
  int ownerOfObject(const go_base* o);
};

// Ids are stored for pieces, not for objects, so the lookup goes by the button's quad, or by its
// caption when it has no quad. A button already gathered by a group yields the group's id;
// anything but a live button yields 0.
int gui_layoutCollector::ownerOfObject(const go_base* o) {
  const auto* b = dynamic_cast<const goGui_button*>(o);
  if (!b || !alive(o)) return 0;
  if (!objects.count(o)) claimObject(o, newOwner("button", b->event != 0));
  return ownerOf(b->quad ? static_cast<const void*>(b->quad) : static_cast<const void*>(b->caption));
}

void gui_layoutCollector::claimObject(const go_base* o, int owner) {
  // Inserting before the pieces are claimed makes a repeated or circular claim stop here.
  if (!alive(o) || !objects.insert(o).second) return;
  if (const auto* b = dynamic_cast<const goGui_button*>(o)) {
    claim(b->quad, owner);
    claim(b->caption, owner);
    claim(b->icon, owner);
    claimObject(b->itemIcon, owner);
  } else if (const auto* d = dynamic_cast<const goGui_dialog*>(o)) {
    claim(d->background, owner);
    claim(d->text, owner);
    // When the button pass has already claimed the close button, this changes nothing and it stays
    // an owner of its own.
    claimObject(d->closeButton, owner);
  } else if (const auto* item = dynamic_cast<const go_item_base*>(o)) {
    claim(item->bmp, owner);
    claimObject(item->label, owner);
  }
}

void gui_layoutParts::add(const go_base* part) { collector.claimObject(part, owner); }
void gui_layoutParts::add(const ut_guiString* text) { collector.claim(text, owner); }
void gui_layoutParts::addScrolling(const ut_guiString* text) {
  collector.claim(text, owner);
  if (text) collector.scrolling.insert(text);
}
void gui_layoutParts::add(const ut_guiButton* quad) { collector.claim(quad, owner); }
void gui_layoutParts::add(const dr_base* picture) { collector.claim(picture, owner); }
// Falls back to this handle's owner when the first argument is null, deleted or not a button. A
// button nobody has claimed yet becomes its own owner here, so a group that wants it for itself
// must add it before attaching parts to it.
void gui_layoutParts::attach(const go_base* button, const go_base* part) {
  const int o = collector.ownerOfObject(button);
  collector.claimObject(part, o ? o : owner);
}

gui_layoutParts gui_layoutParts::newOwner(const char* kind) { return gui_layoutParts(collector, collector.newOwner(kind, false)); }

gui_layoutRect gui_layoutRect::intersect(const gui_layoutRect& o) const {
  // Rectangles that do not meet come out inverted, which empty() detects: 0 to 10 against 20 to 30
  // gives x0 = 20, x1 = 10.
  return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
}

bool gui_layoutRect::contains(const gui_layoutRect& o, float slack) const {
  return o.x0 >= x0 - slack && o.y0 >= y0 - slack && o.x1 <= x1 + slack && o.y1 <= y1 + slack;
}

gui_layoutRect gui_layoutSnapshot::ownerPanel(int owner) const {
  gui_layoutRect r;
  bool any = false;
  for (const gui_layoutItem& i : items) {
    if (owner == 0 || i.owner != owner || !i.panel) continue;
    // The first panel is taken as it is; uniting it with the default rectangle would stretch the
    // result to the origin.
    r = any ? gui_layoutRect{std::min(r.x0, i.rect.x0), std::min(r.y0, i.rect.y0), std::max(r.x1, i.rect.x1),
                             std::max(r.y1, i.rect.y1)}
            : i.rect;
    any = true;
  }
  return r;
}

namespace {

// The draw level a GUI band paints just below.
int bandLevel(gui_Controller::e_guiDrawLevel l) {
  switch (l) {
    case gui_Controller::GUI_LEVEL_BOTTOM: return dr_controller::BAND_LEVEL[dr_controller::BAND_BOTTOM];
    case gui_Controller::GUI_LEVEL_TOP: return dr_controller::BAND_LEVEL[dr_controller::BAND_EYES];
    case gui_Controller::GUI_LEVEL_TOPTOP: return dr_controller::BAND_LEVEL[dr_controller::BAND_TOPTOP];
    case gui_Controller::GUI_LEVEL_TOPTOPTOP: return dr_controller::BAND_LEVEL[dr_controller::BAND_TOPTOPTOP];
  }
  return 0;
}

// The glyph boxes of our distance-field fonts hold the ink plus the field's spread and a pixel
// (see tools/fontgen): the ink starts that many font pixels inside the box.
float glyphPad(const CSDFFont* font) {
  // Size 40 gives a spread of 6 and a pad of 7; size 8 rounds to 1, is raised to 2 and gives 3.
  const int spread = std::max(2, int(std::lround(font->size * 0.15f)));
  return float(spread + 1);
}

// The ink of a text as it paints at rest (character pop-ins finished); empty for a blank one.
gui_layoutRect textRect(ut_guiString& s) {
  const CSDFFont* font = s.list ? s.list->font : nullptr;
  const int n = s.getNumChars();
  if (!font || n <= 0) return {};
  std::vector<float> positions(size_t(n) * 12);
  std::vector<vecf2> uvs(size_t(n) * 4);
  // With its effect on, the string would advance its effect time by a frame here and might even
  // end the effect, so measuring would change what is painted.
  const int effect = s.effect;
  s.effect = SPRFX_NONE;  // painting without an effect changes nothing
  s.fillPaintArrays(positions.data(), uvs.data());
  s.effect = effect;
  const float pad = glyphPad(font);
  // The pad is in font pixels and scales with the text: 7 at scale 0.5 and zoom 1 takes 3.5 units
  // off each side. fabs keeps it positive for mirrored text.
  const float px = pad * std::fabs(s.scale.x * s.zoom.x), py = pad * std::fabs(s.scale.y * s.zoom.y);
  gui_layoutRect r;
  bool any = false;
  for (int k = 0; k < n; ++k) {
    const float* q = &positions[size_t(k) * 12];
    // Corners 0 and 2 are opposite.
    gui_layoutRect g{std::min(q[0], q[6]) + px, std::min(q[1], q[7]) + py, std::max(q[0], q[6]) - px,
                     std::max(q[1], q[7]) - py};
    // Characters without a glyph fill their slot with zeros; the pad turns such a box inside out,
    // and skipping it keeps the origin out of the union.
    if (g.empty()) continue;
    r = any ? gui_layoutRect{std::min(r.x0, g.x0), std::min(r.y0, g.y0), std::max(r.x1, g.x1), std::max(r.y1, g.y1)}
            : g;
    any = true;
  }
  return any ? r : gui_layoutRect{};
}

gui_layoutRect quadRect(const ut_guiButton& b) {
  const float hx = b.halfSize.x * b.zoom.x, hy = b.halfSize.y * b.zoom.y;
  gui_layoutRect r{b.centre.x - hx, b.centre.y - hy, b.centre.x + hx, b.centre.y + hy};
  // A fill quad is measured from its left edge: with hx 50 and fill 0.3 it is 30 wide. The clamp
  // keeps the rectangle within the full quad.
  if (const auto* f = dynamic_cast<const ut_guiButton_fill*>(&b)) r.x1 = r.x0 + 2 * hx * std::clamp(f->fill, 0.f, 1.f);
  return r;
}

gui_layoutRect pictureRect(dr_bitmap_base& d) {
  dr_vertexPos p[4];
  d.fillScreenCoordsArray(p);
  gui_layoutRect r{p[0].x, p[0].y, p[0].x, p[0].y};
  for (const dr_vertexPos& v : p) {
    r.x0 = std::min(r.x0, v.x);
    r.y0 = std::min(r.y0, v.y);
    r.x1 = std::max(r.x1, v.x);
    r.y1 = std::max(r.y1, v.y);
  }
  return r;
}

float opacityOf(const dr_base* d) {
  const auto* c = dynamic_cast<const dr_bitmapColored*>(d);
  return c ? float(c->color.a) / 255 : 1.0f;
}

// Latin-1 bytes as UTF-8, for the file.
std::string toUtf8(const std::string& latin1) {
  std::string out;
  for (const char ch : latin1) {
    const auto c = uint8_t(ch);
    if (c < 0x80) {
      out += ch;
    } else {
      // Two bytes are enough for any Latin-1 character from 0x80 up: 0xE9 becomes 0xC3 0xA9.
      out += char(0xC0 | (c >> 6));
      out += char(0x80 | (c & 0x3F));
    }
  }
  return out;
}

void collectOwners(gui_layoutCollector& c) {
  if (!G_goC) return;
  // Groups first: they take their parts before those become owners of their own.
  if (const auto* g = G_scC ? dynamic_cast<const gui_layoutGroup*>(G_scC->currentScene) : nullptr) {
    gui_layoutParts parts(c, c.newOwner(g->layoutName(), false));
    g->layoutParts(parts);
  }
  for (const go_base* o : G_goC->objects) {
    const auto* g = dynamic_cast<const gui_layoutGroup*>(o);
    if (!g || !gui_layoutCollector::alive(o) || c.objects.count(o)) continue;
    // Marked before its parts are asked for, so later passes do not claim the group object itself
    // and add() on it does nothing; its own pieces have to be added one by one.
    c.objects.insert(o);
    gui_layoutParts parts(c, c.newOwner(g->layoutName(), false));
    g->layoutParts(parts);
  }
  // Buttons before items (a button's item icon is the button's) and items before message boxes
  // (an item's label is the item's).
  for (const go_base* o : G_goC->objects)
    if (const auto* b = dynamic_cast<const goGui_button*>(o); b && gui_layoutCollector::alive(o) && !c.objects.count(o))
      c.claimObject(o, c.newOwner("button", b->event != 0));
  for (const go_base* o : G_goC->objects)
    if (dynamic_cast<const go_item_base*>(o) && gui_layoutCollector::alive(o) && !c.objects.count(o))
      c.claimObject(o, c.newOwner("item", false));
  for (const go_base* o : G_goC->objects)
    if (dynamic_cast<const goGui_dialog*>(o) && gui_layoutCollector::alive(o) && !c.objects.count(o))
      c.claimObject(o, c.newOwner("dialog", false));
}

}  // namespace

gui_layoutSnapshot gui_takeLayoutSnapshot() {
  gui_layoutSnapshot s;
  if (G_drC) s.view = {G_drC->viewMinX, G_drC->viewMinY, G_drC->viewMaxX, G_drC->viewMaxY};
  gui_layoutCollector c;
  collectOwners(c);
  auto push = [&](gui_layoutItem::e_kind kind, const gui_layoutRect& r, double level, const void* piece, bool panel,
                  std::string text, float opacity = 1) {
    gui_layoutItem i;
    i.opacity = opacity;
    i.kind = kind;
    i.rect = r;
    i.level = level;
    i.owner = c.ownerOf(piece);
    i.ownerName = i.owner ? c.owners[size_t(i.owner - 1)].name : "-";
    i.ownerIsButton = i.owner && c.owners[size_t(i.owner - 1)].button;
    i.panel = panel;
    i.scrolls = c.scrolling.count(piece) > 0;
    i.text = std::move(text);
    s.items.push_back(std::move(i));
  };

  // Drawables in paint order; only the placed pictures, as far as they show in the view.
  if (G_drC) {
    G_drC->forEachShown([&](dr_base* d) {
      auto* b = dynamic_cast<dr_bitmap_base*>(d);
      const float opacity = opacityOf(d);
      if (!b || opacity == 0) return;
      const gui_layoutRect r = pictureRect(*b);
      // The view decides whether a picture is listed, but its rectangle is stored unclipped. Texts
      // and quads are listed wherever they lie.
      if (r.empty() || r.intersect(s.view).empty()) return;
      push(gui_layoutItem::KIND_ICON, r, d->level, d, false, "picture", opacity);
    });
  }
  if (G_guiC) {
    for (size_t e = 0; e < G_guiC->elements.size(); ++e) {
      gui_element_base* el = G_guiC->elements[e];
      // For a band level of 10 the third element gets 9.003, so it sorts above level 9 and below
      // level 10, and later elements sort above earlier ones. This holds for up to 999 elements.
      const double base = bandLevel(el->drawLevel) - 1 + double(e + 1) / 1000;
      if (auto* sl = dynamic_cast<gui_stringList*>(el)) {
        for (ut_guiString* str : sl->strings) {
          if (str->state == gui_stringList::STATE_HIDDEN) continue;
          const gui_layoutRect r = textRect(*str);
          if (!r.empty()) push(gui_layoutItem::KIND_TEXT, r, base, str, false, str->text);
        }
      } else if (auto* bl = dynamic_cast<gui_buttonList*>(el)) {
        const bool colour = bl->material && bl->material->getUsesColor();
        for (size_t q = 0; q < bl->buttons.size(); ++q) {
          const ut_guiButton* b = bl->buttons[q];
          if (!gui_buttonList::isPaintedLook(b->look) || (colour && b->colour.a == 0)) continue;
          const gui_layoutRect r = quadRect(*b);
          if (r.empty()) continue;
          // Quads of one list are kept in order by ten-millionths: the fifth in an element at
          // 9.003 gets 9.0030005, and toText prints seven decimals so that this shows.
          push(gui_layoutItem::KIND_ICON, r, base + double(q + 1) / 1e7, b, true, "quad " + std::to_string(b->look));
        }
      }
    }
  }
  return s;
}

std::string gui_layoutSnapshot::toText() const {
  std::string out;
  char b[160];
  std::snprintf(b, sizeof b, "view %.1f %.1f %.1f %.1f\n", view.x0, view.y0, view.x1, view.y1);
  out += b;
  for (const gui_layoutItem& i : items) {
    std::snprintf(b, sizeof b, "%s %.1f %.1f %.1f %.1f %.7f %s", i.kind == gui_layoutItem::KIND_TEXT ? "text" : "icon",
                  i.rect.x0, i.rect.y0, i.rect.x1, i.rect.y1, i.level, i.ownerName.c_str());
    out += b;
    if (!i.text.empty()) {
      out += ' ';
      out += toUtf8(i.text);
    }
    out += "\n";
  }
  return out;
}

}  // namespace qvt
