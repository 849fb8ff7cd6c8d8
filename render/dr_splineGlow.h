#pragma once
// The background compositor: renders a generated background on the CPU into an RGBA buffer of
// the screen's size. Over a background picture the level's rails become glowing, textured bands
// whose look at every pixel depends on the pixel's distance from the nearest rail, its position
// along that rail and its side. Rails are painted group by group (a group is a chain of rails
// joined end to end that shares one arc length, so textures flow across the joints); where two
// groups meet their distance fields blend over 1.5 pixels. dr_splineGlow holds the machinery,
// dr_splineGlow_itx binds it to the layers of a recipe. One object makes one background.
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "framework/ut_types.h"
#include "render/dr_sg_rails.h"
#include "render/sh_splineDist.h"
#include "render/dr_zeroedBuffer.h"

namespace qvt {

float ma_squaredDistance_twoPoints(const vecf2& a, const vecf2& b);

class dr_splineGlow {
 public:
  struct splineToPaint {
    sh_spline* spline;
    int groupId;
    bool startFree = true, endFree = true, placed = false;
    float startLength = 0;  // arc length of the group before this rail, pixels
    bool reversed = false;  // painted from its end
    int order = 0;          // position in its group
  };

  dr_splineGlow();
  virtual ~dr_splineGlow();
  dr_splineGlow(const dr_splineGlow&) = delete;
  dr_splineGlow& operator=(const dr_splineGlow&) = delete;

  // Renders into picture (W x H x 4 bytes, W x H = dr_backBmp::SC_sz, rows in order of
  // decreasing pixel y). quick: no rails are painted and no texture or sprite layers are made.
  // False, with a log line and only the picture's background painted, when the rails are more or
  // longer than any level has: their tables and sprites would need absurd memory and time.
  bool makeAll(uint8_t* picture, bool quick);

  // Far above the bundled levels (at most 25 rails, a few thousand units of rail in all).
  static constexpr size_t MAX_RAILS = 2000;
  static constexpr float MAX_RAIL_UNITS = 100000;  // total length of the rails, game units

  uint8_t* getPicture() { return picture; }
  // The rails and markers of this background, in pixels of the buffer.
  const dr_sg_rails& getRails() const { return rails; }
  const std::vector<splineToPaint>& getOrderedRails() const { return ordered; }

 protected:
  virtual void setupLayers(bool quick) = 0;
  virtual float getMaxDistToPaint() = 0;
  virtual void finishLayers() = 0;
  virtual void makeGroupMixersBmpMaps_do() = 0;
  virtual void displaceShadows_do() = 0;
  virtual void fillPixel_shadowPass(sh_splineDist::minDistData& d) = 0;
  virtual void fillPixel_finalPass(sh_splineDist::minDistData& d, uint8_t* pixel) = 0;
  virtual void mixPixel_afterPass(int x, int y, uint8_t* pixel) = 0;

  std::vector<sh_splineDist*> groupTables;
  int currGroupId = -1;

 private:
  void readRails();
  bool railsFit() const;
  void fill_v_splines();
  bool fill_vs_currGroup_getNext();
  void makeGroupMixersBmpMaps();
  void paintCurrSplinesGroup();
  void makeSplinePoints(splineToPaint& s);
  // The answers of one band of rows from y0 on, row after row: row y0 + k's are
  // points[rowBegin[k]] .. points[rowBegin[k + 1]]. Points keep pointers into seconds.
  struct rowPoints {
    int y0 = 0;
    std::vector<int> rowBegin{0};
    std::vector<sh_splineDist::minDistData> points;
    std::deque<sh_splineDist::minDistData> seconds;
  };
  void makeSplinePoints_mainLoop(sh_splineDist& table);
  void makeRowPoints(sh_splineDist& table, int y, rowPoints& out) const;
  // Calls f on every point of the rows [y0, y1) of the group, each pixel's in the order found.
  template <class F>
  void forPointsOfRows(int y0, int y1, F&& f);
  void paintGroupPoints_finalPass();
  void copyCurrGroup_toAllSplines();
  void copyCurrGroupRow(int y);
  void copyallSplines_toBack();

  veci2 boxMin, boxMax;
  uint8_t* picture = nullptr;
  int W = 0, H = 0;
  // Picture-sized buffers, W x H (x 4 for colours).
  dr_zeroedBuffer allColour;
  std::unique_ptr<float[]> allDist;
  dr_zeroedBuffer groupColour;
  float maxPaintDist = 0;
  dr_sg_rails rails;  // pixel copies of the level's rails
  std::vector<splineToPaint> ordered;
  std::vector<splineToPaint*> currGroup;
  // The group's points with their second candidates, in the order found: rail after rail, each
  // rail's in bands of rows from its box's top.
  std::vector<std::unique_ptr<rowPoints>> points;
  std::unique_ptr<float[]> groupDist;
  size_t cursor = 0;
};

}  // namespace qvt
