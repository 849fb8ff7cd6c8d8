#pragma once
// Shared pieces of the scene pictures: calm backdrops, wood and soft vignettes.
#include "tools/imggen/raster.h"

namespace qvt::img {

// An opaque backdrop: a vertical gradient from top to bottom, a gentle cloudy tint and a vignette.
Image backdrop(int w, int h, uint32_t top, uint32_t bottom, uint32_t tint, uint32_t seed);

// Wood grain colour at p (long grain along x).
Rgba woodAt(Vec p, uint32_t base, uint32_t seed);

// A wooden board: dark outline, grained planks, bevelled edge and a nail in each corner,
// with a soft drop shadow.
void woodBoard(Image& img, Vec c, Vec half, float radius, uint32_t base, uint32_t seed, bool nails = true);

}  // namespace qvt::img
