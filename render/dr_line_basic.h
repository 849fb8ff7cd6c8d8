#pragma once
// Lines and polygons drawn with the line-profile texture. Its two shared materials are made by
// the draw controller at start, on the same texture with normal and additive blending.
namespace qvt {

class dr_material;

class dr_line_basic {
 public:
  static dr_material* dr_LINES_MATERIAL_BLEND;
  static dr_material* dr_LINES_MATERIAL_ADD;
};

}  // namespace qvt
