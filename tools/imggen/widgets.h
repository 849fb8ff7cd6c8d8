#pragma once
// Shared looks of the game's pictures: the GUI palette, nine-slice button and panel
// pictures, stars and medallions. Each returns a picture of the asked size, drawn
// to fill it edge to edge (with room for its own soft shadow).
#include "tools/imggen/raster.h"

namespace qvt::img {

struct Palette {
  Rgba top, bottom, edge, outline;  // gradient, 2 px top edge, darker outline
};

Palette goldPalette();
Palette tealPalette();
Palette greyPalette();
Palette navyPalette();   // dark translucent dialog panels
Palette creamPalette();  // light panels
Palette tinted(uint32_t rgb);

// A rounded button or panel: vertical gradient, 2 px lighter top edge, thin outline and a soft
// drop shadow. Pressed looks are darker and sit lower with a shorter shadow.
Image buttonPicture(int w, int h, const Palette& pal, float radius, bool pressed);
// A frame: an outlined rounded ring with a transparent middle.
Image framePicture(int w, int h, const Rgba& col, float radius, float thickness, bool glowing);

std::vector<Vec> starPoints(Vec c, float outer, float inner, int points, float rotation);
// Gold star with bevel; `empty` draws the dark socket instead.
void drawStar(Image& img, Vec c, float r, bool empty);
// Round medallion with a coloured inner gradient and a gold rim (charm icons).
void drawMedallion(Image& img, Vec c, float r, const Rgba& inner);
// Draws a shape twice: a dark outline (grown by `outline` px) then the fill.
void polygonOutlined(Image& img, const std::vector<Vec>& pts, const Rgba& fillCol, float outline);
void discOutlined(Image& img, Vec c, float r, const Rgba& fillCol, float outline);
void lineOutlined(Image& img, Vec a, Vec b, float w, const Rgba& col, float outline);

}  // namespace qvt::img
