#pragma once
// Where a sprite layer of a generated background puts its sprites: the stones filler scatters
// them along each rail group at random distances from the rail, the switches filler puts one on
// every switch of one kind (or on every portal), slightly displaced and turned. Each draws its
// numbers from random sources made from the recipe's generators. Positions are pixels of the
// background buffer.
#include <memory>
#include <vector>

#include "framework/ut_randomGenerator_f.h"
#include "render/dr_bmpInfo.h"
#include "render/dr_sg_rails.h"
#include "render/sh_splineDist.h"

namespace qvt {

class dr_ut_rawMixer_bmpMapFiller_base {
 public:
  using source = std::unique_ptr<ut_randomGenerator_f>;

  virtual ~dr_ut_rawMixer_bmpMapFiller_base() = default;
  // Clears placements and fills them for the group whose distance tables are given, in chain
  // order, each with its start length as offset.
  virtual void fill_v_bmpsMapIfo_splineGroup(std::vector<sh_splineDist*>& tables, int groupId,
                                             std::vector<dr_bmpInfo_posZoomRot>& placements) = 0;
  virtual void deleteGenerators() = 0;

 protected:
  dr_bmpInfo_posZoomRot current;
};

class dr_ut_rawMixer_bmpMapFiller_stones : public dr_ut_rawMixer_bmpMapFiller_base {
 public:
  // density: sprites per game unit of rail. The y-position and zoom values are game units and
  // scale with the screen; the rotation is radians.
  void init_stones(float density, bool shuffle, source y, source zoom, source rotation);
  // A group needing more sprites than this gets none, with a log line.
  static constexpr long MAX_STONES = 1 << 21;
  void fill_v_bmpsMapIfo_splineGroup(std::vector<sh_splineDist*>& tables, int groupId,
                                     std::vector<dr_bmpInfo_posZoomRot>& placements) override;
  void deleteGenerators() override;

 private:
  void fillCurBmpInfo(sh_splineDist& table);

  float densityPerPixel = 0;
  bool shuffle = true;
  source yPos, zoom, rotation;
};

class dr_ut_rawMixer_bmpMapFiller_switches : public dr_ut_rawMixer_bmpMapFiller_base {
 public:
  // kind: switch kind 1 to 5, or dr_sg_rails::KIND_PORTAL; the markers are read from `rails`
  // (game units), which must outlive the filler's fills.
  void init_switches(unsigned char kind, source position, source zoom, source tilt, const dr_sg_rails* rails);
  // Places its sprites in the first group's pass only.
  void fill_v_bmpsMapIfo_splineGroup(std::vector<sh_splineDist*>& tables, int groupId,
                                     std::vector<dr_bmpInfo_posZoomRot>& placements) override;
  void deleteGenerators() override;

 private:
  unsigned char kind = 0;
  bool pending = true;
  const dr_sg_rails* rails = nullptr;
  source position, zoom, tilt;
};

// A point in a disc of radius r: angle and radius drawn uniformly (so points crowd towards the
// centre), two lrand48 draws in this order.
vecf2 ma_randomRadialArea(float r);
// Paint order of stones: those farther than 15 game units from the rail come first, farthest
// first; the nearer ones follow in no particular order.
bool myfunction(const dr_bmpInfo_posZoomRot& a, const dr_bmpInfo_posZoomRot& b);

}  // namespace qvt
