// The generator refuses boards on which balls spawned alike can never meet: a hexagonal rotating
// switch leads every lane from a side of one parity to one of the other, so a board of only those
// whose rails all join sides of opposite parity (once each switch's labels are chosen) keeps every
// ball's sense round the board for ever.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "levels/ut_levelFile.h"
#include "tools/levelgen/network.h"

namespace qvt::test {
namespace {

using levelgen::network;

struct board {
  const char* what;
  int tagA, tagB;
  std::vector<std::pair<int, int>> loopsB;  // sides of switch B joined by loops
  bool refused;
};

TEST(Meetings, RefusesOneWayHexagonBoardsOnly) {
  const int A = ed_fileId_n6a;
  const board boards[] = {
      {"every rail joins opposite parities", A, A, {{0, 1}, {2, 5}}, true},
      {"one loop joins sides two apart", A, A, {{0, 2}, {1, 5}}, false},
      {"a crossing turns balls round", A, ed_fileId_n4, {{0, 1}}, false},
      {"a hexagon of two-way units turns balls round", A, ed_fileId_n6b, {{0, 1}, {2, 5}}, false},
  };
  for (const board& b : boards) {
    network net;
    const int a = net.addSwitch(b.tagA, {300, 340}, 0), s = net.addSwitch(b.tagB, {700, 340}, 0);
    net.link(a, 1, s, 4);
    net.link(a, 0, s, 3);
    net.link(a, 2, a, 3, 90, 90);
    net.link(a, 4, a, 5, 90, 90);
    for (auto [p, q] : b.loopsB) net.link(s, p, s, q, 90, 90);
    EXPECT_EQ(!net.checkMeetings().empty(), b.refused) << b.what;
  }
}

// Through a portal pair the run continues on the partner's rail: the parity of the sides at the
// two far ends decides, not the portals.
TEST(Meetings, FollowsRailsThroughPortals) {
  for (auto [side, refused] : {std::pair{1, true}, std::pair{2, false}}) {
    network net;
    const int a = net.addSwitch(ed_fileId_n6a, {300, 340}, 0), b = net.addSwitch(ed_fileId_n6a, {700, 340}, 0);
    net.portalPair(a, 0, b, side, 60);
    net.link(a, 5, b, 4);
    net.link(a, 1, a, 2, 90, 90);
    net.link(a, 3, a, 4, 90, 90);
    EXPECT_EQ(!net.checkMeetings().empty(), refused) << "portal to side " << side;
  }
}

}  // namespace
}  // namespace qvt::test
