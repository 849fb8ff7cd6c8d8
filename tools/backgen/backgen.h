#pragma once
// The background generator's pictures: one background picture per mask chapter with the
// effect pictures aligned with it, the texture strips laid along the rails with their bump and
// light maps, and the sprite sheets of stones, leaves, plates and portal rings.
#include <cstdint>
#include <string>

#include "tools/imggen/raster.h"

namespace qvt::backgen {

// Every background picture (and every effect picture aligned with one) has this size: twice as
// wide as high and a bit more, so the widest phones still see picture at the sides.
constexpr int BACK_W = 1440, BACK_H = 640;
constexpr int STRIP_W = 256, STRIP_H = 64;
constexpr int LIGHT_SIZE = 128;
constexpr int CELL = 64;         // sprite cells, 4 x 2 per sheet
constexpr int PLATE = 128;       // switch plates and portal rings, one cell

enum class Motif { BEAMS, HILLS, TRUNKS, MIST, GLADE, MARBLE, DIAMONDS, BOKEH, SPIRALS, GLASS, DUNES, STREAKS, HEX, RAYS, NEBULA, SLATE };
enum class Sprite { PEBBLE, LEAF, BOLT, WISP, CRYSTAL, TILE, CARD, PETAL, SWIRL, SHARD, SAND, SPARK, ORB, STUD, EMBER };

struct Chapter {
  const char* id;        // file stem: "01" .. "15", "thub"
  uint32_t top, bottom;  // background gradient
  uint32_t accent;       // motif colour
  uint32_t light;        // soft light spots
  uint32_t glow;         // rail glow
  Motif motif;
  Sprite sprite;
  uint32_t spriteA, spriteB;
};

constexpr int NUM_CHAPTERS = 16;  // fifteen mask chapters and the thumbnails
const Chapter& chapter(int i);

bool writePictures(const std::string& dir);  // backgrounds and effect pictures
bool writeStrips(const std::string& dir);    // strips, bump and light maps
bool writeSprites(const std::string& dir);   // sprite sheets, plates, portal rings

// A file under the bundle's "img/back/" folder.
bool save(const std::string& dir, const std::string& name, const img::Image& im);

}  // namespace qvt::backgen
