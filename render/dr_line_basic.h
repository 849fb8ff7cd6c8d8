#pragma once
// Thick textured lines: every quad samples one texel column of the line-profile texture
// "img/system/lines_16_3.png" across its width, so that column gives the line its cross-section
// (soft edges, glow or a core line). Lines keep a minimum thickness in pixels on small screens.
#include "framework/ut_types.h"
#include "render/dr_base.h"

namespace qvt {

class dr_material;

// Which column of the line texture a line samples, and which part of it runs across the line.
// Values above 15 keep the strip a line had.
enum dr_lineWidthFill : int {
  DR_LWF_0 = 0, DR_LWF_1, DR_LWF_2, DR_LWF_3, DR_LWF_4, DR_LWF_5, DR_LWF_6, DR_LWF_7,
  DR_LWF_8, DR_LWF_9, DR_LWF_10, DR_LWF_11, DR_LWF_12, DR_LWF_13, DR_LWF_14, DR_LWF_15,
};

// Turns v into its left normal of length f; a vector too short to have a direction gives (0, f).
void ma_normalize_factor_normalDirection(vecf2& v, float f);

class dr_line_basic : public dr_base {
 public:
  // The two shared materials on the line texture, normal and additive blending; made by the draw
  // controller at start.
  static dr_material* dr_LINES_MATERIAL_BLEND;
  static dr_material* dr_LINES_MATERIAL_ADD;

  dr_line_basic(int level, bool shown, const ut_color& colour, dr_lineWidthFill mode, float width,
                float refPixelsPerUnit, dr_material* material);

  bool getUsesSecondTextureUV() override { return false; }
  bool getUsesColorModulation() override { return true; }
  // Below the reference pixels per unit the line widens so it keeps width x reference pixels.
  void deviceResicedCallback() override;
  virtual void setColor(const ut_color& c) { color = c; }
  virtual void setAlpha(unsigned char a) { color.a = a; }

  void setWidth(dr_lineWidthFill mode, float width, float refPixelsPerUnit);
  float getWidth() const { return width; }
  float getEffectiveWidth() const { return effectiveWidth; }
  dr_lineWidthFill getWidthMode() const { return widthMode; }
  float getRefPixelsPerUnit() const { return refPixelsPerUnit; }

  // Writes one quad's texture coordinates and colours: vertices 0 and 3 on the +normal edge.
  void fillQuadUvColour(vecf2* uv0, ut_color* colours) const;

  ut_color color;
  // Texture coordinates of the -normal edge (u, vLow) and of the +normal edge (u, vHigh).
  float u = 0, vLow = 0, vHigh = 0;

 protected:
  // Strip coordinates of a width mode; modes above 15 keep the current ones.
  void setStripFromMode();

  float width;
  float effectiveWidth;
  float refPixelsPerUnit;
  dr_lineWidthFill widthMode;
};

}  // namespace qvt
