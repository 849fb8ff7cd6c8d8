// The studio logo for the credits (with alpha): three balls circling a rounded hexagon emblem.
#include "tools/imggen/sheets.h"
#include "tools/imggen/widgets.h"

namespace qvt::img {

// Everything is painted on a separate transparent layer first, so the final call can derive one
// shadow from the whole emblem.
Image makeLogo() {
  const int s = 512;
  Image img(s, s);
  Vec c{s / 2.0f, s / 2.0f};
  Image emblem(s, s);
  std::vector<Vec> hexagon;
  for (int i = 0; i < 6; ++i) hexagon.push_back(c + rotate({0, -170}, i * kPi / 3));
  // Moving the edge out by 18 rounds the corners; they then reach 188 pixels from the centre,
  // within the 256 available.
  fill(emblem, Box{0, 0, s, s}, [&](Vec p) { return sdPolygon(p, hexagon) - 18; }, [&](Vec p) {
    return lerp(hex(0x36508A), hex(0x141C36), clamp01((p.y - 60) / 400));
  });
  // Keeps a band from 1 to 11 pixels outside the hexagon, inside the 18 pixel border.
  fill(emblem, Box{0, 0, s, s}, [&](Vec p) { return std::fabs(sdPolygon(p, hexagon) - 6) - 5; },
       [&](Vec) { return hex(0x9FB4E8); });
  // A rail that loops through the emblem.
  arc(emblem, c, 105, -kPi * 0.85f, kPi * 0.85f, 10, hex(0xFFD86B));
  arc(emblem, c, 105, -kPi * 0.85f, kPi * 0.85f, 3, hex(0xFFFFFF));
  const uint32_t cols[3] = {0xE53935, 0x43A047, 0x1E88E5};
  for (int i = 0; i < 3; ++i) {
    // Places the balls on the rail's radius at -99, 0 and 99 degrees.
    Vec b = c + rotate({105, 0}, -kPi * 0.55f + i * kPi * 0.55f);
    discOutlined(emblem, b, 30, hex(cols[i]), 4);
    fill(emblem, boxAround(b, 30, 30), [&](Vec p) { return sdCircle(p, b, 30); }, [&](Vec p) {
      // The highlight fades out 40 pixels from a point up and left of the ball's centre.
      float d = length(p - (b + Vec{-10, -10})) / 40;
      return Rgba{1, 1, 1, 0.6f * clamp01(1 - d)};
    });
  }
  drawWithShadow(img, emblem, 0, 0, 0, 6, 5, 0.5f);
  return img;
}

}  // namespace qvt::img
