// The editor's pictures: its background (img/dbg/edit_dbg_back.png) and the panel buttons
// (img/dbg/gui/btn_<w>x<h>_<state>.png).
#include <cstdio>

#include "tools/imggen/sheets.h"
#include "tools/imggen/widgets.h"

namespace qvt::img {
namespace {

// A dark drafting board with a fine grid every 20 units and a stronger one every 100.
Image editorBack() {
  const int w = 1280, h = 800;
  Image img(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      Rgba c = lerp(hex(0x1C232E), hex(0x12171F), float(y) / h);
      // Multiples of 100 are multiples of 20 too, so major has to be tested first or the strong
      // lines would never appear.
      bool major = x % 100 == 0 || y % 100 == 0, minor = x % 20 == 0 || y % 20 == 0;
      if (major) c = lerp(c, hex(0x4A6A8A), 0.55f);
      else if (minor) c = lerp(c, hex(0x3A4A5E), 0.35f);
      img.set(x, y, withAlpha(c, 1));
    }
  return img;
}

Image panelButton(int w, int h, int state) {
  // The order must follow the states array in editorPictures: 0 normal, 1 selected, 2 disabled.
  const Palette pals[3] = {greyPalette(), goldPalette(), navyPalette()};
  Image b = buttonPicture(w, h, pals[state], 5, state == 1);
  if (state == 2)  // disabled: faded
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        float* p = b.raw(x, y);
        // All four channels shrink, alpha included, so a disabled button is both darker and more
        // see-through.
        for (int c = 0; c < 4; ++c) p[c] *= 0.55f;
      }
  return b;
}

}  // namespace

std::vector<PictureDef> editorPictures() {
  std::vector<PictureDef> list = {{"img/dbg/edit_dbg_back.png", editorBack}};
  const int sizes[3][2] = {{98, 24}, {48, 24}, {24, 24}};
  const char* states[3] = {"normal", "selected", "disabled"};
  for (const auto& sz : sizes)
    for (int s = 0; s < 3; ++s) {
      char name[64];
      // The longest name takes 34 characters, well within the buffer; a longer one would be cut
      // off silently.
      std::snprintf(name, sizeof name, "img/dbg/gui/btn_%dx%d_%s.png", sz[0], sz[1], states[s]);
      // Copies for the callback, since sz refers to a local array that is gone once the list is
      // returned.
      int w = sz[0], h = sz[1];
      list.push_back({name, [w, h, s] { return panelButton(w, h, s); }});
    }
  return list;
}

}  // namespace qvt::img
