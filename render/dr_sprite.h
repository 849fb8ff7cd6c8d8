#pragma once
// Sprite sheets, frame counters and the drawables that show one frame of a sheet.
#include <vector>

#include "render/dr_bitmap.h"

namespace qvt {

// 1: frames run row by row (perRow frames in each row); 0: column by column.
enum dr_sprite_distribution { DR_SPRITE_BY_COLUMN = 0, DR_SPRITE_BY_ROW = 1 };

class ut_dr_spriteCoords {
 public:
  ut_dr_spriteCoords(int count, const vecf2& frameUvSize, dr_sprite_distribution d, int perRow, const vecf2& origin,
                     const vecf2& gap);
  // A whole texture divided into a grid of perRow columns (or rows).
  ut_dr_spriteCoords(int count, dr_sprite_distribution d, int perRow);
  // The frames first .. first + count - 1 of a grid of totalFrames.
  ut_dr_spriteCoords(int totalFrames, dr_sprite_distribution d, int perRow, int first, int count);

  // Frames of grid indices first .. end - 1, stored from index 0.
  void fillTextureVertexes(const vecf2& frameUvSize, dr_sprite_distribution d, int perRow, const vecf2& origin,
                           const vecf2& gap, int first, int end);
  // Frame i's four corners; an index outside the sheet reads the nearest frame, an empty sheet the
  // whole texture.
  const vecf2* frame(int i) const;

  std::vector<vecf2> corners;  // four per frame, corner order
  int frameCount = 0;
  vecf2 frameUvSize;
};

class ut_dr_spriteFrameCounter {
 public:
  void setFrame(const ut_dr_spriteCoords&, int i) { frame = i; }
  void advanceFrame(const ut_dr_spriteCoords& sheet);
  // One wrap only: |n| must not exceed the frame count.
  void advanceFrames(const ut_dr_spriteCoords& sheet, int n);

  int frame = 0;
};

class dr_sprite : public dr_bitmap_base {
 public:
  dr_sprite(dy_base& dy, int level, bool shown, const vecf2& drawSize, dr_material* material,
            const ut_dr_spriteCoords* sheet);
  void fillPaintArrays(vecf2* uv0, vecf2* uv1, dr_vertexPos* positions, ut_color* colours) override;

  const ut_dr_spriteCoords* sheet;  // not owned
  ut_dr_spriteFrameCounter counter;
};

class dr_sprite_colored : public dr_sprite {
 public:
  dr_sprite_colored(dy_base& dy, int level, bool shown, const vecf2& drawSize, dr_material* material,
                    const ut_dr_spriteCoords* sheet, const ut_color& colour);
  bool getUsesColorModulation() override { return true; }
  void fillPaintArrays(vecf2* uv0, vecf2* uv1, dr_vertexPos* positions, ut_color* colours) override;

  ut_color color;
};

// An animated frame on the first texture coordinate set and a fixed rectangle on the second.
class dr_sprite_t0anim_t1fixed : public dr_bitmap_base {
 public:
  dr_sprite_t0anim_t1fixed(dy_base& dy, int level, bool shown, const vecf2& drawSize, dr_material* material,
                           const ut_dr_spriteCoords* sheet, const vecf2& uv0, const vecf2& uv1);
  bool getUsesSecondTextureUV() override { return true; }
  void fillPaintArrays(vecf2* uv0, vecf2* uv1, dr_vertexPos* positions, ut_color* colours) override;
  dr_sprite_t0anim_t1fixed* recreateWithNewDrawLevel__dr_sprite_t0anim_t1fixed(int level);

  const ut_dr_spriteCoords* sheet;  // not owned
  ut_dr_spriteFrameCounter counter;
  vecf2 fixedUv[4];
};

}  // namespace qvt
