#pragma once
// What a generated background needs of the level's rail network: the path rails' curves with
// their group ids, and the switches and portals with their kind, position and orientation, all
// in game units. The rail registry fills it when a level's background is made; a scene without
// rails leaves the source empty and gets the background picture with its effects only.
#include <functional>
#include <vector>

#include "framework/sh_spline.h"
#include "framework/ut_types.h"

namespace qvt {

struct dr_sg_rails {
  struct rail {
    sh_spline spline;
    int groupId = 0;
  };
  // kind: the switch kind 1 to 5 (four-way, three-way, hexagonal rotating, hexagonal of three
  // two-way units, two-way); portals are listed apart.
  struct marker {
    int kind = 0;
    vecf2 pos;
    float angle = 0;
  };
  static constexpr int KIND_PORTAL = 6;

  std::vector<rail> rails;
  std::vector<marker> switches;
  std::vector<marker> portals;

  // Lists the current level's rails; empty while no level is loaded.
  static std::function<dr_sg_rails()> SC_source;
  static dr_sg_rails SC_current() { return SC_source ? SC_source() : dr_sg_rails{}; }
};

}  // namespace qvt
