#pragma once
// The compositor bound to a recipe: its layers are made from the recipe's composition, in order.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "render/dr_splineGlow.h"

namespace qvt {

class CSG_BACKGROUND_LAYER;
class CSG_EFFECT_LAYER;
class CSG_TEXTURE_LAYER;
class CSG_BMAP_LAYER;
class dr_sg_layer_base;
class dr_sg_layer_background;

class dr_splineGlow_itx : public dr_splineGlow {
 public:

  dr_splineGlow_itx();
  ~dr_splineGlow_itx() override;

  // What the last background was made from, for a rebuild after a screen-size change: a level
  // name and recipe, or a picture file and its copy flag.
  static void SC_setResizeParams(const char* levelName, const char* recipe);
  static void SC_setResizeParams(const char* file, bool copy);
  static std::string SC_cad1, SC_cad2;
  static bool SC_bool;

  dr_sg_layer_background* getBackgroundLayer() { return backgroundLayer; }
  // A picture as RGBA pixels of exactly width x height (pixels it lacks are transparent), read
  // once per background however many layers use it.
  const std::vector<uint8_t>& getSizedPicture(const char* file, int width, int height);
  int getNumLayers() const { return static_cast<int>(layers.size()); }

 protected:
  void setupLayers(bool quick) override;
  float getMaxDistToPaint() override;
  void finishLayers() override;
  void makeGroupMixersBmpMaps_do() override;
  void displaceShadows_do() override;
  void fillPixel_shadowPass(sh_splineDist::minDistData& d) override;
  void fillPixel_finalPass(sh_splineDist::minDistData& d, uint8_t* pixel) override;
  void mixPixel_afterPass(int x, int y, uint8_t* pixel) override;

 private:
  dr_sg_layer_base* add_BACKGROUND_LAYER(const CSG_BACKGROUND_LAYER& r);
  dr_sg_layer_base* add_EFFECT_LAYER(const CSG_EFFECT_LAYER& r);
  dr_sg_layer_base* add_TEXTURE_LAYER(const CSG_TEXTURE_LAYER& r);
  dr_sg_layer_base* add_BMAP_LAYER(const CSG_BMAP_LAYER& r);

  std::vector<std::unique_ptr<dr_sg_layer_base>> layers;
  dr_sg_layer_background* backgroundLayer = nullptr;
  std::map<std::string, std::vector<uint8_t>> pictures;
};

}  // namespace qvt
