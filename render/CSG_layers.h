#pragma once
// The layers of a recipe and the composition that lists them in painting order.
#include <array>

#include "render/CSG_bmap.h"

namespace qvt {

// The background picture, with an optional masked overlay pass and a final sharpen or soften.
class CSG_BACKGROUND_LAYER : public CSG {
 public:
  CSG_BACKGROUND_LAYER() : CSG(e_type::CSG_BACKGROUND_LAYER) {}
  void parse(const json& v) override;

  char backBmp[STRING_SIZE] = "";
  char postbackBmp8bit[STRING_SIZE] = "";  // empty: no overlay pass
  uint8_t postbackAlpha = 255;
  float sharpenMaskFactor = -1;  // 0 none, -1 the default mild blur
};

// A tint (mode 1) or an overlay (mode 2) aligned with the background picture.
class CSG_EFFECT_LAYER : public CSG {
 public:
  CSG_EFFECT_LAYER() : CSG(e_type::CSG_EFFECT_LAYER) {}
  void parse(const json& v) override;

  e_CSG_EFFECT_LAYER_type effectMode = EFFECT_NONE;
  char effectBmp[STRING_SIZE] = "";
  uint8_t effectChannelId = 0;
  dr_ut_mixer::e_mixMode effectMixMode = dr_ut_mixer::NO_MIX;
  ut_color effectColor{0, 0, 0, 255};  // alpha from "EFFECT_ALPHA", the layer alpha
};

// A texture strip laid along every rail.
class CSG_TEXTURE_LAYER : public CSG {
 public:
  static constexpr float MAX_RENDER_SIZE = 340;  // half the game area's height

  CSG_TEXTURE_LAYER() : CSG(e_type::CSG_TEXTURE_LAYER) {}
  void parse(const json& v) override;

  float renderSize = 10;  // half width of the strip, game units
  char textureBmp[STRING_SIZE] = "";
  dr_ut_mixer::e_mixMode textureMixMode = dr_ut_mixer::NO_MIX;
  uint8_t textureAlpha = 255;
  CSG_BUMP* bump = nullptr;
  CSG_SHADOW* shadow = nullptr;
};

// Sprites placed along the rails and on switches by its fillers.
class CSG_BMAP_LAYER : public CSG {
 public:
  static constexpr int MAX_FILLERS = 30;

  CSG_BMAP_LAYER() : CSG(e_type::CSG_BMAP_LAYER) {}
  void parse(const json& v) override;

  dr_ut_mixer::e_mixMode layerMixMode = dr_ut_mixer::NO_MIX;
  uint8_t layerAlpha = 255;
  CSG_SHADOW* shadow = nullptr;  // read, not used by the layer
  std::array<CSG_BMAP_FILLER_base*, MAX_FILLERS> fillers{};
  int32_t numFillers = 0;
};

class CSG_FINAL_COMPOSITION : public CSG {
 public:
  static constexpr int MAX_ENTRIES = 30;  // "ADD_LAYER" entries read
  static constexpr int MAX_LAYERS = 20;   // layers a background paints
  // The composition of the last recipe read; null once it is freed.
  static CSG_FINAL_COMPOSITION* SC_FINAL_COMP;

  CSG_FINAL_COMPOSITION() : CSG(e_type::CSG_FINAL_COMPOSITION) {}
  ~CSG_FINAL_COMPOSITION() override;
  void parse(const json& v) override;
  // One "ADD_LAYER" entry: the layer of its type, parsed from the definition its name finds.
  // Entries of an unknown type are left out with a log line.
  void addLayer_name(const json& entry);
  void parsingFinished() { SC_FINAL_COMP = this; }

  std::array<CSG*, MAX_LAYERS> layers{};
  int32_t numLayers = 0;
};

}  // namespace qvt
