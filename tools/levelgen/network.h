#pragma once
// A level's rail network while it is being designed: switches placed and turned, rails as cubic
// curves between switch sides, portals, free rail ends (tutorial entries and exits) and rail-to-rail
// joins. It writes itself as level-file records and checks its own geometry and topology.
#include <string>
#include <vector>

#include "framework/ut_types.h"
#include "levels/ut_levelFile.h"

namespace qvt::levelgen {

// Where the game's balls may roll: the game area less a margin, without the corner the mask
// patrols (top right, in front of the menu strip).
struct playArea {
  float minX = 40, minY = 40, maxX = 985, maxY = 645;
  float maskMinX = 850, maskMaxY = 500;
  bool contains(vecf2 p) const;
};

class network {
 public:
  struct sw {
    int tag;
    vecf2 pos;
    float angle;  // radians; a side's local point turned by it gives its place
    int railAt[6] = {-1, -1, -1, -1, -1, -1};
  };
  // One end of a rail: at a switch side, at a portal, free, or joined to another rail's end.
  struct end {
    enum e_kind { FREE, SWITCH, PORTAL, RAIL } kind = FREE;
    int index = -1;  // switch, portal or rail
    int side = 0;    // switch side, or for RAIL 0 = that rail's begin, 1 = its end
  };
  struct rail {
    vecf2 p[4];
    end begin, end_;
    bool spawner = false;
    // Leaving a switch side and coming back to another side of the same switch.
    bool isLoop() const {
      return begin.kind == end::SWITCH && end_.kind == end::SWITCH && begin.index == end_.index;
    }
  };
  struct portal {
    vecf2 pos;
    float angle;
    int rail = -1;
  };

  int addSwitch(int tag, vecf2 pos, float angle);
  vecf2 sidePos(int s, int side) const;
  // Unit vector from the centre through the side: rails leave the switch along it.
  vecf2 sideDir(int s, int side) const;
  bool sideFree(int s, int side) const { return switches[s].railAt[side] < 0; }

  // A rail from one side to another (the same switch for a loop), leaving each along its ray with
  // arms of the given lengths.
  int link(int sa, int a, int sb, int b, float armA, float armB);
  // The same with arms from the distance between the sides.
  int link(int sa, int a, int sb, int b);
  // Any rail; the ends are recorded on the switches and portals they name.
  int addRail(const vecf2 (&p)[4], end begin, end finish);
  // Two portals, each at the far end of a straight rail leaving a switch side; balls pass from one
  // rail into the other.
  void portalPair(int sa, int a, int sb, int b, float reach);
  static end atSide(int s, int side) { return {end::SWITCH, s, side}; }
  static end freeEnd() { return {}; }
  static end atRail(int r, bool atItsEnd) { return {end::RAIL, r, atItsEnd ? 1 : 0}; }

  // The records, in the order switches, rails, portals (pairs next to each other).
  ut_levelFile records() const;

  // Why the geometry is not playable (rails leaving the area, crossing, touching, passing over a
  // switch, too short), or empty. Free ends are allowed only when `allowFree` is set.
  std::string checkGeometry(const playArea& area) const;
  // Every switch side taken, every rail end joined (unless allowFree), one connected network.
  std::string checkTopology(bool allowFree) const;
  // Whether balls could ever meet head-on. A hexagonal rotating switch leads every lane from a side
  // of one parity to a side of the other in all its states; on a board of only those, when the
  // sides can be labelled so that every rail runs from one label to the other, each ball keeps
  // its sense round the board for ever and balls spawned alike never meet. Empty when they can.
  std::string checkMeetings() const;

  std::vector<sw> switches;
  std::vector<rail> rails;
  std::vector<portal> portals;
};

vecf2 rotate(vecf2 v, float angle);
vecf2 bezier(const vecf2 (&p)[4], float t);

}  // namespace qvt::levelgen
