#pragma once
// The switch-rail strips: the short internal rails of all switches drawn as one batch of double
// lines that shimmer. The drawer keeps a copy of their vertices in fixed streams, displaces each
// side of each rail every frame by a smooth random wobble that fades out towards the rail's ends,
// and draws the streams in one call at the rails band of the paint pass.
#include <cstdint>
#include <vector>

#include "framework/ut_types.h"
#include "render/dr_base.h"

namespace qvt {

class dr_offsetPoly;

class dr_rails {
 public:
  static constexpr int MAX_SWITCH_RAILS = 150;
  static constexpr int MAX_VERTICES = 12000;
  // Wobble phase speeds per ms: x and y of side A, then of side B.
  static constexpr uint32_t PHASE_SPEED[4] = {22000, 21000, 22000, 21000};

  // Rail types drawn as strips: the internal rails of the switches.
  static bool SC_isSwitchRail(int railType) { return railType == 1 || railType == 2; }

  // Becomes G_dr_rails and paints the rails band of the draw controller.
  dr_rails();
  ~dr_rails();
  dr_rails(const dr_rails&) = delete;
  dr_rails& operator=(const dr_rails&) = delete;

  // Every rail registers its drawing and kind, in the order the rails are made, with the place
  // where the drawer notes the rail's first vertex in the streams (-1 while it has none). Both
  // rebuild all streams.
  void addRail(dr_offsetPoly* drawing, int railType, int* streamSlot);
  void removeRail(dr_offsetPoly* drawing);
  // Copies the vertices of every switch rail into the streams again, with fresh wobble phases.
  // Switch rails beyond the limits are left out with a log line.
  void refilStreams_switchRails();
  // Copies one re-shaped switch rail again. A rail whose vertex count changed since the last
  // rebuild gets a full rebuild instead, so it never writes over its neighbours.
  void refillSwitchRailStreams(dr_offsetPoly* drawing);
  // The rails band: nothing while loading, finishing or without switch rails.
  void paint_switchRails();
  // One frame of wobble: rebuilds the displaced positions from the base positions.
  void addTrurbulenceEffect();

  // One switch rail in the streams.
  struct entry {
    dr_offsetPoly* drawing;
    int firstVertex, vertexCount;
    uint32_t phase[4];  // 16.16 fixed point into the smooth noise table
  };

  int getNumSwitchRails() const { return int(entries.size()); }
  int getTotalVertex() const { return totalVertex; }
  const entry* findEntry(const dr_offsetPoly* drawing) const;

  std::vector<entry> entries;
  int totalVertex = 0;
  std::vector<dr_vertexPos> basePositions, displacedPositions;
  std::vector<ut_color> colours;
  std::vector<vecf2> uvs;

 private:
  struct registered {
    dr_offsetPoly* drawing;
    int railType;
    int* streamSlot;
  };
  void fillEntry(const entry& e);
  std::vector<registered> rails_;
};

extern dr_rails* G_dr_rails;

}  // namespace qvt
