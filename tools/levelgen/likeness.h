#pragma once
// How far apart two boards look. Boards with the same switch kinds and counts and the same number
// of portals are compared by their rails: each board's rails, sampled evenly along their length and
// centred on their own mean point, and the mean distance from every point of one board to the
// nearest point of the other, taken both ways. Boards that close read as the same level.
#include <map>
#include <vector>

#include "framework/ut_types.h"
#include "levels/ut_levelFile.h"

namespace qvt::levelgen {

// Below this mean rail distance (level units) two boards of one make-up are look-alikes.
constexpr float LOOK_ALIKE_DISTANCE = 25;

struct boardShape {
  std::map<int, int> switchKinds;  // switch record tag: how many
  int portals = 0;
  std::vector<vecf2> points;       // rail points, centred on their mean
};

boardShape shapeOf(const ut_levelFile& board);
// Mean of the two one-way mean nearest-point distances.
float railDistance(const boardShape& a, const boardShape& b);
bool sameMakeUp(const boardShape& a, const boardShape& b);
bool lookAlike(const boardShape& a, const boardShape& b);

}  // namespace qvt::levelgen
