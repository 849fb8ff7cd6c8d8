#pragma once
// Simple symbol icons (white shapes with a dark outline) drawn centred in a square.
#include "tools/imggen/raster.h"

namespace qvt::img {

enum class Icon { People, Speech, Gamepad, Envelope, Help, Star, Credits, Globe, Number, Clock, Run, Trophy };

// Draws the icon centred at c, about 2 * r across, in the given colour.
void drawIcon(Image& img, Icon icon, Vec c, float r, const Rgba& col);

// A lightning bolt polygon centred at c with height h.
std::vector<Vec> boltPoints(Vec c, float h);

}  // namespace qvt::img
