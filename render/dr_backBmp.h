#pragma once
// The screen background of the current scene, painted first in every frame. Either generated
// from the level's rails and a recipe (cached as a PNG in "tmp_back/" of the writable folder, so
// the next visit at the same screen size only reads the file), a level thumbnail (generated at a
// small size and saved in "lvl_thubs/", not shown), or a picture file filling the screen or shown
// whole with black strips around it. Generated backgrounds can shake. Cached pictures are kept
// under the digest of the level file's bytes as well as its name: an edited level, or another
// file of the same name, gets a picture of its own rails.
#include <memory>
#include <string>
#include <vector>

#include "framework/dy_base.h"
#include "framework/ut_timedFloat.h"
#include "framework/ut_types.h"
#include "render/dr_base.h"

namespace qvt {

class dr_bitmap;
class dr_material;

class dr_backBmp {
 public:
  enum e_mode : int32_t {
    BACK_LEVEL = 0,           // generated for a level load
    BACK_LEVEL_RESIZED = 1,   // generated again after a screen-size change
    BACK_THUBNAIL = 2,        // saved, not shown
    BMP_SHOWFULL = 3,         // picture over game area and menu strip, black strips around
    BMP_SHOWFULL_MENU = 4,    // as 3, not rebuilt (title menu)
    BMP_FILLSCREEN = 5,       // picture cropped to the screen's aspect
    BMP_FILLSCREEN_ROT90 = 6,
  };

  // The pixel size of every generation buffer: the screen size of the last background made.
  static veci2 SC_sz;

  static constexpr const char* CACHE_DIR = "tmp_back/";
  static constexpr const char* CACHE_MARKER = "tmp_back/check.txt";
  static constexpr const char* THUMB_DIR = "lvl_thubs/";
  static constexpr int CACHE_MAX_FILES = 6;
  static constexpr int MARKER_DATA_VERSION = 1000;

  explicit dr_backBmp(e_mode mode);
  ~dr_backBmp();
  dr_backBmp(const dr_backBmp&) = delete;
  dr_backBmp& operator=(const dr_backBmp&) = delete;

  // A generated background (modes 0 to 2) of the current rails and the recipe (a bundle path
  // such as "json/back/itx_01_train.json"). quick: without rails and textures, neither cached nor
  // timed. False when the rails are too many or too long to generate a background of (the
  // picture then holds the recipe's background alone and is not cached).
  bool makeAll(const char* levelName, const char* recipe, bool quick);
  // A thumbnail's file name starts with the level's world-map position, which its caller knows.
  int thumbnailMapPos = 0;
  // The digest of the level file the rails come from (empty when they come from no file), set
  // before makeAll.
  std::string contentKey;
  // The cache files of a level of that name and file digest at a screen size, and its thumbnail.
  static std::string SC_cacheFileName(const std::string& levelName, const std::string& key, veci2 size);
  static std::string SC_thumbnailFileName(int mapPos, const std::string& levelName, const std::string& key);
  // A picture background (modes 3 to 5); withCopy adds the copy drawn at level 75.
  void makeFromBmp(const char* file, bool withCopy);

  void paint();
  void paintBlackStrips();
  // Shakes the background: the corners are pushed out by up to 3 x strength game units.
  void effect_shock(float strength, int delayMs, int riseMs, int holdMs, int fallMs);

  e_mode getMode() const { return mode; }
  // The cache or thumbnail file (relative to the writable folder) of the last makeAll.
  const std::string& getFileName() const { return fileName; }
  // Whether the last makeAll generated the picture (false when it was read from the cache).
  bool wasGenerated() const { return generated; }
  bool isShaking() const { return shakeState != 0; }

 private:
  bool generate(const char* levelName, bool quick);
  bool readFromCache();
  void makeBackMaterial(std::vector<uint8_t>& buffer, bool save);
  void saveBackBmp(const void* rgba);
  void saveThubBmp(const void* rgba);
  void setQuadToView();
  void paintQuad(const dr_vertexPos* corners);
  void paintNormal();
  void paintShocked(float v);
  void makeFromBmp_ii(const char* file);
  void makeFromBmp_FILLSCREEN(bool withCopy);
  void makeFromBmp_BITMAP_SHOWFULLBMPANDBLACKSTRIPES(bool withCopy);
  void makeDrawables(const vecf2& size, const vecf2& uv0, const vecf2& uv1, bool withCopy);

  e_mode mode;
  dr_material* material = nullptr;
  dr_material* copyMaterial = nullptr;
  dr_vertexPos quad[4] = {};
  dr_material* stripMaterial = nullptr;
  ut_color stripColors[8];  // opaque black
  dr_vertexPos stripCorners[8] = {};
  dr_bitmap* copyBitmap = nullptr;
  dr_bitmap* bitmap = nullptr;
  dy_base placement;
  std::string fileName;
  int shakeState = 0;
  dr_vertexPos shakenCorners[4] = {};
  ut_timedFloat envelope;
  int envelopeEndMs = 0;
  bool generated = false;
  int pictureW = 0, pictureH = 0;
};

}  // namespace qvt
