/*
 * Makes, caches and paints the picture behind a level, or shows a ready-made picture file. makeAll
 * loads the cached PNG when there is a usable one; otherwise generate lets dr_splineGlow_itx fill
 * a pixel buffer, which makeBackMaterial saves and turns into a texture. A marker file lies in
 * storage while a level picture is being written, so the next makeAll notices an interrupted
 * write. makeFromBmp takes the other route and hands drawables to the controller. paint draws the
 * generated picture's quad, steady or shaken while the envelope started by effect_shock runs.
 */
#include "render/dr_backBmp.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

#include "framework/ga_controller.h"
#include "framework/ha_bbox.h"
#include "framework/ma_math.h"
#include "framework/ut_file.h"
#include "framework/ut_timeLogger.h"
#include "platform/image.h"
#include "platform/log.h"
#include "render/dr_bitmap.h"
#include "render/dr_controller.h"
#include "render/dr_material.h"
#include "render/dr_material_controller_md.h"
#include "render/dr_rasterLog.h"
#include "render/dr_rasterPool.h"
#include "render/dr_splineGlow_itx.h"
#include "render/ha_paint.h"

namespace qvt {

veci2 dr_backBmp::SC_sz;

namespace {

// The picture is drawn at level 1 and its optional copy at level 75.
constexpr int LEVEL_PICTURE = 1, LEVEL_COPY = 75;
constexpr float GAME_AND_MENU_WIDTH = 1122;  // the 1020-unit game area plus its 10 % menu strip
constexpr float GAME_HEIGHT = 680;
constexpr float SHAKE_PEAK_PER_STRENGTH = 3;

// A level name as part of a file name: only letters, digits, '_', '-' and inner dots, so no name
// can reach outside the cache folders.
std::string fileSafe(const char* name) {
  std::string s = name ? name : "";
  for (size_t i = 0; i < s.size(); ++i) {
    const char c = s[i];
    // A leading dot is replaced too, so "../a" becomes "_._a".
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                    c == '-' || (c == '.' && i > 0);
    if (!ok) s[i] = '_';
  }
  return s;
}

// The level file's digest at the end of a picture's file name.
std::string keyPart(const std::string& key) { return key.empty() ? "" : std::string("_").append(fileSafe(key.c_str())); }

std::string writable(const std::string& name) { return ut_file::SC_getFullFileName(name.c_str(), ut_file::e_PATH_writable); }

// A picture's file is compressed on the raster pool, slice by slice.
bool writePicture(const std::string& fullPath, const void* rgba) {
  return eng::writePng(fullPath, static_cast<const uint8_t*>(rgba), dr_backBmp::SC_sz.x, dr_backBmp::SC_sz.y,
                       [](int rows, const std::function<void(int, int)>& band) { dr_rasterPool::forRows(rows, band); });
}

// Without a game controller the clock stands at 0.
int gameMs() { return G_gaC ? G_gaC->gameMs : 0; }

}  // namespace

dr_backBmp::dr_backBmp(e_mode m) : mode(m) {
  // The size is shared by all objects: each new one refreshes it, and without a controller the
  // previous size stays.
  if (G_drC) SC_sz = {G_drC->screenW, G_drC->screenH};
}

dr_backBmp::~dr_backBmp() {
  delete copyMaterial;
  delete stripMaterial;
  // Drawables are deleted through the controller, so they are left alone once it is gone.
  if (G_drC) {
    G_drC->deleteObject(copyBitmap);
    G_drC->deleteObject(bitmap);
  }
  delete material;
}

namespace {
// A picture (and the loading screen shown while it is made) draws from the C library's random
// sequence (lrand48, drand48) seeded by the level, and play's sequence is put back afterwards:
// whether a picture is made or read from the cache must not change the numbers play draws next
// (the balls' colours), and a picture made again looks as the cached one did.
class ownRandomSequence {
 public:
  explicit ownRandomSequence(const char* levelName) {
    unsigned short seed[3] = {0x330e, 0, 0};
    // The characters are hashed in turn into the second and third seed words: "abc" gives 97 * 31
    // + 99 = 3106 in the second and 98 in the third. A null or empty name leaves both at 0, which
    // is a valid seed too.
    for (size_t i = 0; levelName && levelName[i]; ++i)
      seed[1 + i % 2] = static_cast<unsigned short>(seed[1 + i % 2] * 31u + static_cast<unsigned char>(levelName[i]));
    // seed48 returns a pointer to its own static copy of the previous state. The next call
    // overwrites that copy, so it is saved at once.
    const unsigned short* play = seed48(seed);
    std::copy_n(play, 3, resume);
  }
  ~ownRandomSequence() { seed48(resume); }
  ownRandomSequence(const ownRandomSequence&) = delete;
  ownRandomSequence& operator=(const ownRandomSequence&) = delete;

 private:
  unsigned short resume[3] = {};
};
}  // namespace

// Returns true when a cached picture was loaded or the mode has none to make, else whether the
// generation succeeded. contentKey, and thumbnailMapPos for a thumbnail, are read for the file
// name and have to be set before the call.
bool dr_backBmp::makeAll(const char* levelName, const char* recipe, bool quick) {
  eng::log("dr_backBmp::makeAll");
  if (!ut_file::SC_checkDirectoryExists(CACHE_DIR, ut_file::e_PATH_writable))
    ut_file::SC_makeDirectory(CACHE_DIR, ut_file::e_PATH_writable);
  eng::log("dr_backBmp::makeAll INIT A");
  dr_splineGlow_itx::SC_setResizeParams(levelName, recipe);
  eng::log("dr_backBmp::makeAll INIT B");

  bool make = true;
  if (mode == BACK_LEVEL || mode == BACK_LEVEL_RESIZED) {
    eng::log("dr_backBmp::makeAll INIT C I");
    // The name holds the level, the screen size and the content key, so a change in one of them
    // looks for another file and leaves the old one unused.
    fileName = SC_cacheFileName(levelName ? levelName : "", contentKey, SC_sz);
    make = !ut_file::SC_checkFileExists(fileName.c_str(), ut_file::e_PATH_writable);
  } else if (mode == BACK_THUBNAIL) {
    eng::log("dr_backBmp::makeAll INIT C II");
    if (!ut_file::SC_checkDirectoryExists(THUMB_DIR, ut_file::e_PATH_writable))
      ut_file::SC_makeDirectory(THUMB_DIR, ut_file::e_PATH_writable);
    fileName = SC_thumbnailFileName(thumbnailMapPos, levelName ? levelName : "", contentKey);
  } else {
    eng::log("dr_backBmp::makeAll INIT C X");
    make = false;
  }
  // A quick picture is made even if a cached one exists, and generate doesn't save it, so it never
  // replaces the full one.
  if (quick) make = true;

  eng::log("dr_backBmp::makeAll INIT D");
  if (ut_file::SC_checkFileExists(CACHE_MARKER, ut_file::e_PATH_writable)) {
    // A cache write was interrupted: nothing in the cache can be trusted.
    eng::log("dr_backBmp::makeAll INIT D II");
    // The folder is emptied before the marker goes: if the program stops between the two steps,
    // the marker is still there and the cleaning is repeated.
    ut_file::SC_cleanTmpDir(CACHE_DIR, ut_file::e_PATH_writable);
    ut_file::SC_deleteFile(CACHE_MARKER, ut_file::e_PATH_writable);
    make = true;
  }
  eng::log("dr_backBmp::makeAll INIT E");

  if (!make) {
    // Modes after the thumbnail are the picture file modes, which have nothing to generate;
    // makeFromBmp does their work.
    if (mode > BACK_THUBNAIL || readFromCache()) return true;
    eng::log("dr_backBmp: cached picture %s unreadable, made again", fileName.c_str());
    // The file exists but is of no use, so it is removed before generate writes a new one under
    // the same name.
    ut_file::SC_deleteFile(fileName.c_str(), ut_file::e_PATH_writable);
  }
  return generate(levelName, quick);
}

std::string dr_backBmp::SC_cacheFileName(const std::string& levelName, const std::string& key, veci2 size) {
  // For example, level "moon" on a 1920 x 1080 screen with key "ab12" gives
  // "moon19201080_ab12.png" in the cache folder.
  return CACHE_DIR + fileSafe(levelName.c_str()) + std::to_string(size.x) + std::to_string(size.y) + keyPart(key) +
         ".png";
}

std::string dr_backBmp::SC_thumbnailFileName(int mapPos, const std::string& levelName, const std::string& key) {
  char pos[16];
  // Three digits keep the names in map order up to position 999: position 7 gives "007_".
  std::snprintf(pos, sizeof pos, "%03d", mapPos);
  return THUMB_DIR + std::string(pos) + "_" + fileSafe(levelName.c_str()) + keyPart(key) + ".png";
}

bool dr_backBmp::generate(const char* levelName, bool quick) {
  // Has to live until the end of the function, so that the numbers drawn by the loading screen and
  // the compositor both come from the level's own sequence.
  const ownRandomSequence own(levelName);
  generated = true;
  eng::log("dr_backBmp::makeAll INIT F");
  // Old pictures are cleared out before the new one is added.
  ut_file::SC_deleteOldestInDir(CACHE_DIR, CACHE_MAX_FILES, ut_file::e_PATH_writable);
  eng::log("dr_backBmp::makeAll: Make buffer");
  // Four bytes per pixel, all starting at 0. A negative size counts as 0 and would otherwise turn
  // into a huge allocation; the factors are size_t so that the product isn't computed in int.
  std::vector<uint8_t> buffer(size_t(std::max(SC_sz.x, 0)) * size_t(std::max(SC_sz.y, 0)) * 4, 0);
  eng::log("dr_backBmp::makeAll: Buffer done");
  // A level's generation shows the loading screen (with the mask in mode 0, without in mode 1).
  const bool screen = !quick && (mode == BACK_LEVEL || mode == BACK_LEVEL_RESIZED) && G_timeLogger;
  if (screen) G_timeLogger->startLogging(mode == BACK_LEVEL ? ut_timeLogger::e_mode_withMask : ut_timeLogger::e_mode_noMask, levelName);
  dr_rasterLogStep("start");
  bool made = false;
  {
    // The compositor has its own block, so it is destroyed before the picture is compressed and
    // made into a texture.
    dr_splineGlow_itx compositor;
    dr_rasterLogStep("start a");
    made = compositor.makeAll(buffer.data(), quick);
  }
  dr_rasterLogStep("made b");
  // A picture whose generation failed still becomes the texture, but it isn't saved, so the next
  // call tries again.
  makeBackMaterial(buffer, !quick && made);
  dr_rasterLogStep("end");
  if (screen) G_timeLogger->stopLogging();
  return made;
}

// The picture's pixels go on to the texture's image, leaving the buffer empty.
void dr_backBmp::makeBackMaterial(std::vector<uint8_t>& buffer, bool save) {
  dr_rasterLogStep("mkbkm a");
  const int W = SC_sz.x, H = SC_sz.y;
  // The rows are turned over once, before both uses, so the saved file and the texture get the
  // same order.
  ha_rawImg_flipVertical(buffer.data(), W, 4, H);
  // Sets channel 3, the alpha, to 255 in every pixel, so the picture is opaque whatever the
  // compositor left there.
  ha_rawImg_setRGBAChannel(buffer.data(), 4, W, H, 255, 3);
  material = new dr_material(&dr_material::SC_GLPROGRAM__TEXTURE_BLENDNONE);
  if (mode == BACK_THUBNAIL) {
    // Thumbnails are saved for the map, never shown.
    if (save) saveThubBmp(buffer.data());
    return;
  }
  // Saving has to come first, because the buffer's pixels are moved into the image below.
  if (save) saveBackBmp(buffer.data());
  eng::Image image;
  // If the image can't be set up, the material gets no texture here, and paintQuad skips a
  // material without one.
  if (image.initWithRawData(std::move(buffer), W, H, true)) material->setTexture(image, false);
  setQuadToView();
}

// The marker stays when the write fails, so the next generation empties the cache.
void dr_backBmp::saveBackBmp(const void* rgba) {
  eng::log("dr_backBmp::saveBackBmp: Make Check File");
  {
    // Through the game's file object: a file object of our own would take G_file's place and
    // leave it null when it goes.
    std::unique_ptr<ut_file> own{G_file ? nullptr : new ut_file()};
    // When there was no file object, the one just made has put itself into G_file, so the
    // reference is valid in both cases.
    ut_file& marker = *G_file;
    if (marker.open(CACHE_MARKER, ut_file_mode_writeBinary, ut_file::e_PATH_writable)) {
      // The marker is written and closed before the first byte of the picture, so a stop at a
      // later point leaves it behind.
      marker.writeDataVersion(MARKER_DATA_VERSION);
      marker.close();
    }
  }
  const std::string full = writable(fileName);
  if (writePicture(full, rgba)) {
    ut_file::SC_deleteFile(CACHE_MARKER, ut_file::e_PATH_writable);
    eng::log("dr_backBmp::saveBackBmp: Deleted Check File");
  } else {
    eng::log("dr_backBmp::saveBackBmp: can't write %s; the background is made again next time", fileName.c_str());
    // What was written of the picture is removed as well, so no partial file is left under a name
    // that makeAll would take for a finished picture.
    if (ut_file::SC_checkFileExists(fileName.c_str(), ut_file::e_PATH_writable))
      ut_file::SC_deleteFile(fileName.c_str(), ut_file::e_PATH_writable);
  }
}

void dr_backBmp::saveThubBmp(const void* rgba) {
  if (!writePicture(writable(fileName), rgba))
    eng::log("dr_backBmp::saveThubBmp: can't write %s", fileName.c_str());
}

// False when the file can't be decoded or has another size than the screen's.
bool dr_backBmp::readFromCache() {
  eng::Image image;
  if (!image.initWithImageFile(writable(fileName))) return false;
  // A thumbnail's name doesn't hold the screen size, so one made for another size is found by
  // makeAll and turned down only here; it is then made again.
  if (image.getWidth() != SC_sz.x || image.getHeight() != SC_sz.y) return false;
  material = new dr_material(&dr_material::SC_GLPROGRAM__TEXTURE_BLENDNONE);
  material->setTexture(image, false);
  setQuadToView();
  return true;
}

void dr_backBmp::setQuadToView() {
  const float x0 = G_drC->viewMinX, y0 = G_drC->viewMinY, x1 = G_drC->viewMaxX, y1 = G_drC->viewMaxY;
  // The corners run from the minimum corner along y first, then x. paintShocked's sign tables and
  // the texture coordinates in paintQuad rely on this order.
  quad[0] = {x0, y0, 0};
  quad[1] = {x0, y1, 0};
  quad[2] = {x1, y1, 0};
  quad[3] = {x1, y0, 0};
}

void dr_backBmp::makeFromBmp(const char* file, bool withCopy) {
  dr_splineGlow_itx::SC_setResizeParams(file, withCopy);
  // The background modes do nothing here, since their picture comes from makeAll.
  switch (mode) {
    case BMP_SHOWFULL:
    case BMP_SHOWFULL_MENU:
      makeFromBmp_ii(file);
      makeFromBmp_BITMAP_SHOWFULLBMPANDBLACKSTRIPES(withCopy);
      break;
    case BMP_FILLSCREEN:
      makeFromBmp_ii(file);
      makeFromBmp_FILLSCREEN(withCopy);
      break;
    default:
      break;
  }
}

void dr_backBmp::makeFromBmp_ii(const char* file) {
  eng::Image image;
  material = new dr_material(&dr_material::SC_GLPROGRAM__TEXTURE_BLENDNONE);
  if (image.initWithImageFile(file)) {
    material->setTexture(image, false);
    pictureW = image.getWidth();
    pictureH = image.getHeight();
  } else {
    material->setTexture(file, false);  // the fallback texture (logged), so the scene still draws
    // A size of 1 x 1 keeps the later ratio computations valid; the fallback is treated as a
    // square picture.
    pictureW = pictureH = 1;
  }
}

void dr_backBmp::makeDrawables(const vecf2& size, const vecf2& uv0, const vecf2& uv1, bool withCopy) {
  bitmap = new dr_bitmap(placement, LEVEL_PICTURE, true, size, material, uv0, uv1);
  if (!withCopy) return;
  // The copy has a material with another program but uses the same texture, so the picture isn't
  // loaded twice.
  copyMaterial = new dr_material(material->texture, &dr_material::SC_GLPROGRAM__TEXTURE);
  copyBitmap = new dr_bitmap(placement, LEVEL_COPY, true, size, copyMaterial, uv0, uv1);
}

void dr_backBmp::makeFromBmp_FILLSCREEN(bool withCopy) {
  const float vw = G_drC->viewMaxX - G_drC->viewMinX, vh = G_drC->viewMaxY - G_drC->viewMinY;
  // The view's ratio s is compared with the picture's ratio p. The picture keeps its proportions
  // and fills the view, and what doesn't fit is cut off equally on both sides.
  const float s = vw / vh, p = static_cast<float>(pictureW) / static_cast<float>(std::max(pictureH, 1));
  vecf2 uv0{0, 0}, uv1{1, 1};
  if (s > p) {
    // The view is wider than the picture, so its top and bottom are cut: with s = 2 and p = 1.5, c
    // is 0.125 and v runs from 0.125 to 0.875.
    const float c = (1 - p / s) * 0.5f;
    uv0 = {0, c};
    uv1 = {1, 1 - c};
  } else if (s < p) {
    // The view is narrower, so the sides are cut: with s = 1.5 and p = 2, c is again 0.125, this
    // time for u.
    const float c = (1 - s / p) * 0.5f;
    uv0 = {c, 0};
    uv1 = {1 - c, 1};
  }
  placement.setPos(G_drC->viewW * 0.5f - G_drC->ox, GAME_HEIGHT * 0.5f);
  makeDrawables({vw, vh}, uv0, uv1, withCopy);
}

void dr_backBmp::makeFromBmp_BITMAP_SHOWFULLBMPANDBLACKSTRIPES(bool withCopy) {
  const vecf2 area{G_drC->getGameAreaAndMenuWidth_gameCoords(), G_drC->getGameAreaAndMenuHeight_gameCoords()};
  const float p = static_cast<float>(pictureW) / static_cast<float>(std::max(pictureH, 1));
  // Only a picture with nearly the proportions of the game area and menu is shown whole. For an
  // area of 1122 x 680 (1.65), a 1650 x 1000 picture fits, while one of 1600 x 1000 (1.6) fills
  // the screen and is cropped.
  if (std::fabs(p - area.x / area.y) >= 0.01f) {
    makeFromBmp_FILLSCREEN(withCopy);
    return;
  }
  placement.setPos(area.x * 0.5f, area.y * 0.5f);
  makeDrawables(area, {0, 0}, {1, 1}, withCopy);
  // The strips are made on this path alone; elsewhere paintBlackStrips finds no material and
  // returns.
  stripMaterial = new dr_material(&dr_material::SC_GLPROGRAM__COLOR);
}

void dr_backBmp::paintQuad(const dr_vertexPos* corners) {
  if (!material || !material->texture || !G_drC) return;
  G_drC->getMaterialController()->setActiveMaterial(material);
  ha_paintQuads(&corners[0].x, dr_base::SC_fullUv, nullptr, nullptr, 4);
}

void dr_backBmp::paint() {
  if (shakeState == 0) {
    paintNormal();
    return;
  }
  // The frame that reaches the end time is still painted from the envelope. The envelope is
  // finished afterwards, and the next frame is steady.
  paintShocked(envelope.getVal(gameMs()));
  if (gameMs() >= envelopeEndMs) {
    envelope.finish();
    shakeState = 0;
  }
}

void dr_backBmp::paintNormal() {
  if (mode >= BMP_SHOWFULL) return;  // picture drawables are painted with the others
  paintQuad(quad);
}

void dr_backBmp::paintShocked(float v) {
  if (mode >= BMP_SHOWFULL) return;
  // While the game is paused the picture stands still, though the shake isn't ended by this.
  if (G_gaC && G_gaC->pauseState != 0) {
    paintNormal();
    return;
  }
  static constexpr float SX[4] = {-1, -1, 1, 1}, SY[4] = {-1, 1, 1, -1};
  // Each corner gets its own random offsets, with signs pointing away from the centre. A positive
  // offset therefore pushes the picture beyond the view and doesn't uncover its edge. The steady
  // quad isn't changed, so the offsets don't add up from frame to frame.
  for (int i = 0; i < 4; ++i) {
    const float rx = ma_randomFloat(v), ry = ma_randomFloat(v);
    shakenCorners[i] = {quad[i].x + SX[i] * rx, quad[i].y + SY[i] * ry, 0};
  }
  paintQuad(shakenCorners);
}

void dr_backBmp::effect_shock(float strength, int delayMs, int riseMs, int holdMs, int fallMs) {
  // A new shock replaces the running one instead of adding to it, so the old envelope is finished
  // first.
  if (shakeState != 0) envelope.finish();
  const int now = gameMs();
  envelope.fireUP(0, SHAKE_PEAK_PER_STRENGTH * strength, now, delayMs, riseMs, holdMs, fallMs);
  // The end is the sum of all phases on the game clock: started at 1000 with 100, 50, 200 and 300
  // ms, the shake ends at 1650. A strength of 2 peaks at 6.
  envelopeEndMs = now + delayMs + riseMs + holdMs + fallMs;
  shakeState = 1;
}

void dr_backBmp::paintBlackStrips() {
  if (!stripMaterial || !G_drC) return;
  const float x0 = G_drC->viewMinX, y0 = G_drC->viewMinY, x1 = G_drC->viewMaxX, y1 = G_drC->viewMaxY;
  // The view reaches past the sides of the game area, which starts at 0. For a view from -120 to
  // 1242, the strips cover -120..0 and 1122..1242 over its full height. Up to half a unit of
  // overhang is ignored.
  if (x0 < -0.5f) {
    stripCorners[0] = {x0, y0, 0};
    stripCorners[1] = {x0, y1, 0};
    stripCorners[2] = {0, y1, 0};
    stripCorners[3] = {0, y0, 0};
    stripCorners[4] = {GAME_AND_MENU_WIDTH, y0, 0};
    stripCorners[5] = {GAME_AND_MENU_WIDTH, y1, 0};
    stripCorners[6] = {x1, y1, 0};
    stripCorners[7] = {x1, y0, 0};
  } else if (y0 < -0.5f) {
    // Here the view reaches past the area vertically, and the strips lie below 0 and above 680
    // over the full width. Only one pair is drawn, with the side strips tested first.
    stripCorners[0] = {x0, y0, 0};
    stripCorners[1] = {x0, 0, 0};
    stripCorners[2] = {x1, 0, 0};
    stripCorners[3] = {x1, y0, 0};
    stripCorners[4] = {x0, GAME_HEIGHT, 0};
    stripCorners[5] = {x0, y1, 0};
    stripCorners[6] = {x1, y1, 0};
    stripCorners[7] = {x1, GAME_HEIGHT, 0};
  } else {
    return;
  }
  G_drC->getMaterialController()->setActiveMaterial(stripMaterial);
  ha_paintQuads(&stripCorners[0].x, nullptr, nullptr, stripColors, 8);
}

}  // namespace qvt
