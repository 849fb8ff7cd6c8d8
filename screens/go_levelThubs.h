#pragma once
// The strip of level thumbnails under the world map, five per row in map-position order, each a
// frame with the level's picture (made by the background compositor from the level's rails with
// the thumbnail recipe, kept in the writable folder's "lvl_thubs/"), its label when completed and
// an overlay on the next level to play. A tap on a thumbnail that is not locked posts event 68
// with its map position to the scene.
#include <array>
#include <string>

#include "framework/dy_base.h"
#include "framework/go_base.h"
#include "framework/sc_base.h"
#include "framework/ut_types.h"
#include "levels/ga_levels.h"

namespace qvt {

namespace eng {
class Image;
}

class dr_bitmap;
class dr_material;
class dr_quad;
class go_levelThubs;
class gui_buttonList;
class gui_stringList;
class ut_guiButton;
class ut_guiString;
class ut_levelStats;
class ut_swipper;

class ut_levelThub {
 public:
  void setup(int mapPos, const vecf2& pos);
  void finish();
  // Places it at its position plus the strip's offset; hidden outside the fade band.
  void place(const vecf2& offset, float bandLow, float bandHigh, float farLimit);
  // Puts the cached (or newly made) picture of a game level in place of the stand-in frame.
  void showPicture(const eng::Image& image);

  e_levelId level = ga_levels::NONE;
  int mapPos = -1;
  int typeState = 0;
  vecf2 pos, shownPos;
  float alpha = 1;
  ut_guiButton* frame = nullptr;
  int look = 0;
  ut_guiString* label = nullptr;
  dy_base at;
  dr_bitmap* picture = nullptr;
  dr_material* pictureMaterial = nullptr;  // owned: the level's own picture
  dr_bitmap* overlay = nullptr;
  bool wantsPicture = false;  // an open or completed game level still showing its stand-in

  static go_levelThubs* SC_parent;
};

class go_levelThubs : public go_base {
 public:
  static constexpr e_scEvent EV_THUB_TAPPED = 68;
  static constexpr int SC_NUM_THUBS_PER_ROW = 5, SC_NUM_DISPLAYED_ROWS = 3;
  static constexpr float SC_THUBTHUB_XDIST = 150, SC_THUBTHUB_YDIST = 110;
  static constexpr vecf2 THUB_HALF{75, 61};
  static constexpr veci2 PICTURE_PIXELS{150, 100};
  static constexpr float FADE_HALF = 45;

  go_levelThubs(ut_levelStats* stats, dy_base* strip, dr_material* buttons, dr_material* atlas, ut_swipper* swipper);
  ~go_levelThubs() override;
  void init();
  void step();
  void setSelectedThub(e_levelId level);
  void updateThubs() { lastStripPos = {-1, -1}; }
  void setYlimit_backPos(float y);
  // The fade band's centre (thumbnails above it are hidden) and the far limit below.
  void setFadeBand(float centre, float farLimit);
  void finish();
  // The rows keep to the strip's top edge, which stands on the view's bottom.
  void screenResized() override;

  // The cache file of a game level's thumbnail ("lvl_thubs/NNN_name_DIGEST.png", the digest of
  // the level file's bytes).
  static std::string SC_thubFileName(e_levelId level);
  // Reads the cached thumbnail; a file that is unreadable or of another size is removed (one log
  // line) and false returned.
  static bool SC_readThub(e_levelId level, eng::Image& out);
  // Renders the level's thumbnail into the cache from its level file; false when it cannot.
  static bool SC_makeThub(e_levelId level);
  static inline int SC_thubsMade = 0;  // since the program started

  ut_levelStats* stats;
  dy_base* strip;
  dr_material* atlas;
  ut_swipper* swipper;
  gui_buttonList* frames = nullptr;
  gui_stringList* labels = nullptr;
  std::array<ut_levelThub, ga_levels::NUM_LEVELS> thubs;
  dr_quad* backPanel = nullptr;
  dr_quad* border = nullptr;
  ut_guiButton* selectionFrame = nullptr;
  e_levelId selected = ga_levels::NONE;
  float bandCentre = 0, farLimit = 0;
  vecf2 lastStripPos{-1, -1};
  float top = 0;  // the strip's top edge the rows are laid out under

 private:
  static void deleteOtherThubs(e_levelId level, const std::string& key);
  void createThubs();
  void makeNextPicture();
  void tapTest();
};

}  // namespace qvt
