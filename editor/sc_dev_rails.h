#pragma once
// Debug scene of the rail network: two two-way switches joined by rails, and a portal pair that
// closes the network into a ring; above and below it one switch of each other kind. Tap a switch
// to re-shape it; coloured tokens ride the rails by their links and show where the routes lead.
// Back or space returns to the first menu.
#include <memory>
#include <vector>

#include "framework/sc_base.h"
#include "levels/ut_levelFile.h"

namespace qvt {

class ut_levelLoad;
class ball_controller;
class dr_quad;

class sc_dev_rails : public sc_base {
 public:
  sc_dev_rails();
  ~sc_dev_rails() override;
  int getSceneType() override { return 2; }
  // Play runs: a tap that hits no switch shows the failed-click border.
  int getSceneMode() override { return 3; }
  void sceneStart() override;
  void preSceneEnd() override;
  void sceneEnd() override;
  void prePaint() override;
  void keyReleased(int keyCode) override;

  // The scene's network of two-way switches and portals as level records.
  static ut_levelFile SC_makeRecords();
  // The records of the four-way, three-way and both hexagonal kinds on two networks of their own,
  // above and below the first; the scene shows both. Their first rails (uid SC_OTHER_KINDS_RAIL_UID
  // and 50 more) carry a token each.
  static void addOtherKinds(ut_levelFile& f);
  static constexpr int SC_OTHER_KINDS_RAIL_UID = 510;

  std::unique_ptr<ut_levelLoad> loader;
  std::unique_ptr<ball_controller> balls;
  std::vector<dr_quad*> tokens;
};

}  // namespace qvt
