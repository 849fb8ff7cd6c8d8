#pragma once
// Placement of one software blit.
namespace qvt {

struct dr_bmpInfo_posZoomRot {
  float x = 0, y = 0;  // target pixel where the bitmap's centre goes
  float zoom = 1;
  float angle = 0;     // radians
  float offset = 0;    // signed distance from the rail of a sprite placed along one (pixels)
};

}  // namespace qvt
