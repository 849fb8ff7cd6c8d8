// The draw controller's background calls: it owns at most one background and paints it through
// its background hooks.
#include <string>

#include "render/dr_backBmp.h"
#include "render/dr_controller.h"
#include "render/dr_splineGlow_itx.h"

namespace qvt {

bool dr_controller::createBackBitmap(dr_backBmp::e_mode mode, const char* levelName, const char* recipePath,
                                     bool skip, const std::string& contentKey) {
  backBmp.reset();
  backBmp = std::make_unique<dr_backBmp>(mode);
  backBmp->contentKey = contentKey;
  const bool made = backBmp->makeAll(levelName, recipePath, skip);
  setBackgroundHooks();
  return made;
}

void dr_controller::createBackBitmap(dr_backBmp::e_mode mode, const char* picturePath, bool flag) {
  backBmp.reset();
  backBmp = std::make_unique<dr_backBmp>(mode);
  backBmp->makeFromBmp(picturePath, flag);
  setBackgroundHooks();
}

void dr_controller::deleteBackBitmap() {
  backBmp.reset();
  hooks.background = nullptr;
  hooks.backgroundBlackStrips = nullptr;
  hooks.rebuildBackground = nullptr;
}

// Set once while there is a background: a rebuild runs inside the rebuild hook and must not
// replace it.
void dr_controller::setBackgroundHooks() {
  if (hooks.background) return;
  hooks.background = [this] { backBmp->paint(); };
  hooks.backgroundBlackStrips = [this] { backBmp->paintBlackStrips(); };
  hooks.rebuildBackground = [this] { rebuildBackBitmap(); };
}

// The background again for the new screen size, from what it was made of.
void dr_controller::rebuildBackBitmap() {
  if (!backBmp) return;
  const std::string name = dr_splineGlow_itx::SC_cad1, recipe = dr_splineGlow_itx::SC_cad2;
  const std::string key = backBmp->contentKey;
  switch (backBmp->getMode()) {
    case dr_backBmp::BACK_LEVEL:
    case dr_backBmp::BACK_LEVEL_RESIZED:
      createBackBitmap(dr_backBmp::BACK_LEVEL_RESIZED, name.c_str(), recipe.c_str(), false, key);
      break;
    case dr_backBmp::BMP_SHOWFULL:
    case dr_backBmp::BMP_FILLSCREEN:
      createBackBitmap(backBmp->getMode(), name.c_str(), dr_splineGlow_itx::SC_bool);
      break;
    default:
      break;
  }
}

void dr_controller::createBackThubNail(int w, int h, const char* levelName, int mapPos, const std::string& contentKey) {
  const int keepW = screenW, keepH = screenH;
  const float keepMenu = menuPct;
  // The thumbnail must not become what the scene's own background is rebuilt from.
  const std::string cad1 = dr_splineGlow_itx::SC_cad1, cad2 = dr_splineGlow_itx::SC_cad2;
  const bool flag = dr_splineGlow_itx::SC_bool;
  const veci2 keepSz = dr_backBmp::SC_sz;
  screenW = w;
  screenH = h;
  menuPct = 0;
  setView();
  {
    dr_backBmp thumb(dr_backBmp::BACK_THUBNAIL);
    thumb.thumbnailMapPos = mapPos;
    thumb.contentKey = contentKey;
    thumb.makeAll(levelName, "json/back/itx_thub.json", false);
  }
  screenW = keepW;
  screenH = keepH;
  menuPct = keepMenu;
  setView();
  dr_splineGlow_itx::SC_cad1 = cad1;
  dr_splineGlow_itx::SC_cad2 = cad2;
  dr_splineGlow_itx::SC_bool = flag;
  dr_backBmp::SC_sz = keepSz;
}

}  // namespace qvt
