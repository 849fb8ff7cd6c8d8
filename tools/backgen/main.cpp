// Writes the pictures of the background recipes into the bundle folder given as the only
// argument.
#include <cstdio>

#include "tools/backgen/backgen.h"

namespace qvt::backgen {

namespace {

// Palettes follow the chapters of the masks: calm, dark grounds with soft light, so the balls
// and the glowing rails stand out.
const Chapter CHAPTERS[NUM_CHAPTERS] = {
    {"01", 0x1c2634, 0x2a1a14, 0x8a4a2a, 0x5f86a8, 0x7fb8ff, Motif::BEAMS, Sprite::BOLT, 0x8f9aa6, 0xa0552e},
    {"02", 0x10281a, 0x0a1a10, 0x3f8f3a, 0xb8e07a, 0x9cff7a, Motif::HILLS, Sprite::LEAF, 0x5cae3e, 0x9ad04f},
    {"03", 0x0e1f14, 0x1c140c, 0x3a2616, 0x5e8a3c, 0xc8ff8a, Motif::TRUNKS, Sprite::PEBBLE, 0x6b5338, 0x7d8a5a},
    {"04", 0x2a2736, 0x16141e, 0x8c84a8, 0xc9c0e8, 0xd8ccff, Motif::MIST, Sprite::WISP, 0xb7aed6, 0x8e86ad},
    {"05", 0x06231c, 0x031410, 0x0f6a4c, 0x6ff7ff, 0x7ffff0, Motif::GLADE, Sprite::CRYSTAL, 0x4fe3e8, 0x2fbf8a},
    {"06", 0x141c34, 0x0c1024, 0xbfc6d8, 0xe8ecf6, 0xf2f5ff, Motif::MARBLE, Sprite::TILE, 0xd9dde8, 0x2e3f73},
    {"07", 0x1a0c10, 0x0a0608, 0x8e1a22, 0xd83a3a, 0xff6a5a, Motif::DIAMONDS, Sprite::CARD, 0xc8242e, 0x1a1a1e},
    {"08", 0x2e1422, 0x1a0a14, 0xb0506e, 0xe8c070, 0xffc7d8, Motif::BOKEH, Sprite::PETAL, 0xe27a9a, 0xe6c36a},
    {"09", 0x1e0e2c, 0x100818, 0x6a2a8e, 0xd8e83a, 0xe8ff4a, Motif::SPIRALS, Sprite::SWIRL, 0xc6e03a, 0x8a3ab8},
    {"10", 0x24100e, 0x120806, 0xa8321e, 0xe8a23a, 0xffc060, Motif::GLASS, Sprite::SHARD, 0xe8a23a, 0xb02a2a},
    {"11", 0x2a251c, 0x1a1610, 0x8a7c60, 0xc8b890, 0xf0e2b8, Motif::DUNES, Sprite::SAND, 0xb3a27c, 0x8c7d5e},
    {"12", 0x17181c, 0x0c0c0e, 0x3a3c42, 0xff7a1a, 0xff9a3a, Motif::STREAKS, Sprite::SPARK, 0xff8a2a, 0xffc46a},
    {"13", 0x071e22, 0x0a0a1a, 0x138a8a, 0xe03ab8, 0x6affff, Motif::HEX, Sprite::ORB, 0x2ee0d0, 0xe04ac0},
    {"14", 0x0c0b0a, 0x050505, 0x6a5320, 0xe8c45a, 0xffd870, Motif::RAYS, Sprite::STUD, 0xe0b84a, 0x3a3226},
    {"15", 0x2a0a1e, 0x120616, 0xb8261a, 0x8a3ae0, 0xff7a4a, Motif::NEBULA, Sprite::EMBER, 0xff6a2a, 0x9a4ae8},
    {"thub", 0x1a2230, 0x0e121a, 0x3a4a64, 0x7fa8d8, 0xa8d8ff, Motif::SLATE, Sprite::PEBBLE, 0x6a7890, 0x4a5670},
};

}  // namespace

// The index isn't checked, so i must lie in 0 to NUM_CHAPTERS - 1; 15 is the "thub" entry. The
// table lives as long as the program, so callers may keep the reference.
const Chapter& chapter(int i) { return CHAPTERS[i]; }

// The ending of the name chooses the format. A failed write is named on stderr and returned as
// false, so the callers can go on with their other pictures and still report the failure.
bool save(const std::string& dir, const std::string& name, const img::Image& im) {
  const std::string path = dir + "/img/back/" + name;
  if (!img::makeParentDirs(path)) return false;
  // The length test comes first because size() - 4 would wrap around for a shorter name.
  // "back_01.jpg" becomes a JPEG; every other ending, even ".JPG" or ".jpeg", gives a PNG.
  const bool jpeg = name.size() > 4 && name.compare(name.size() - 4, 4, ".jpg") == 0;
  const bool ok = jpeg ? img::writeJpeg(path, im, 92) : img::writePng(path, im);
  if (!ok) std::fprintf(stderr, "backgen: can't write %s\n", path.c_str());
  return ok;
}

}  // namespace qvt::backgen

// Exit status 2 means a wrong call, 1 that a picture could not be written, and 0 that all were.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: backgen <bundle dir>\n");
    return 2;
  }
  using namespace qvt::backgen;
  // A group that fails stops the groups after it, while inside a group every picture is still
  // tried.
  return writePictures(argv[1]) && writeStrips(argv[1]) && writeSprites(argv[1]) ? 0 : 1;
}
