#pragma once
// The ball atlas of a scene: rolling frames of every kind the scene uses, painted in software by
// wrapping each skin round a sphere, shading it with the occlusion picture and cutting a smooth
// round edge; one texture and two materials that every ball sprite and fly ball share.
#include <cstdint>
#include <vector>

#include "framework/ut_types.h"
#include "render/dr_ut_mixer.h"

namespace qvt {

namespace eng {
class Texture2D;
}
class dr_material;
class dr_rawMixerBmp;
class ut_dr_spriteCoords;
struct ball_specs;

class ball_materials {
 public:
  // Ball picture size in game units and the folder of the ball pictures (go_ball uses the same).
  static constexpr float SC_BALL_DRAW_SIZE = 52.0f;
  static constexpr const char* SC_BALL_FILEDIR = "img/ball/";
  static constexpr int CELLS_PER_ROW = 20;
  static constexpr int MAX_CELLS = CELLS_PER_ROW * CELLS_PER_ROW;
  static constexpr int MAX_KINDS = 15;

  ball_materials();
  ~ball_materials();
  ball_materials(const ball_materials&) = delete;
  ball_materials& operator=(const ball_materials&) = delete;

  // Paints the atlas for the listed kinds in list order (a kind listed twice is painted twice),
  // gives each its atlas index (its place in the list) and frame rectangles, and makes the texture
  // and both materials. Kinds past MAX_KINDS or past the atlas's cells are left out with a log
  // line. Call once per instance.
  void makeTextureAndUvs(const std::vector<ball_specs*>& list);
  // The frame rectangles of an atlas index; null when there is no such index.
  const ut_dr_spriteCoords* getUVCoords(int atlasIndex) const;

  // Texture-and-colour program: ball sprites. Texture only: fly balls.
  dr_material* spriteMaterial = nullptr;
  dr_material* flyBallMaterial = nullptr;
  std::vector<uint8_t> atlasPixels;  // RGBA, side x side, top row first
  ut_dr_spriteCoords* uvCoords[MAX_KINDS] = {};
  std::vector<uint8_t> surface;  // the skin repeated wraps times, while one kind is painted
  int surfaceW = 0, surfaceH = 0;
  dr_ut_mixer mixer;
  dr_rawMixerBmp* occlusion = nullptr;  // while the atlas is painted
  eng::Texture2D* texture = nullptr;    // owned by spriteMaterial
  veci2 atlasSize;
  int cell = 0;           // cell side in pixels
  float radius = 0;       // ball radius in pixels

 private:
  // Sphere coordinates of one cell pixel: its place on the unit disc and, inside it, the skin's
  // u (before rotation) and v.
  struct spherePixel {
    float d = 2;  // distance from the centre in radii
    float u = 0, v = 0;
  };
  void buildSphereTable();
  void buildSurface(const ball_specs& kind);
  void paintBall(int cellX, int cellY, float rotation);
  void paintBallOcc(int cellX, int cellY);
  void paintBallAlpha(int cellX, int cellY);

  std::vector<spherePixel> sphere_;
};

}  // namespace qvt
