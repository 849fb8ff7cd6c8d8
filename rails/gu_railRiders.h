#pragma once
// Whatever rides the rails (the balls), as the rails and switches see it. The ball controller
// implements it and is G_railRiders while it exists; without riders the rails simply move alone.
#include <cstddef>
#include <vector>

namespace qvt {

struct ut_railSpline;
class go_railSwitch;

// One rider on a rail: where it is along the rail (0 to 1) and the speed it wants (positive runs
// towards t = 1).
struct gu_railRider {
  const ut_railSpline* rail;
  float t;
  float desiredSpeed;
};

class gu_railRiders {
 public:
  virtual ~gu_railRiders() = default;
  // The riders on any of the n rails, in a list the next call overwrites.
  virtual const std::vector<gu_railRider>& ridersAtRails(ut_railSpline* const* rails, int n) = 0;
  // Holds rider i of the last list in front of switch s until s releases its riders.
  virtual void holdRiderAtSwitch(size_t i, go_railSwitch* s) = 0;
  virtual void releaseRidersAtSwitch(go_railSwitch* s) = 0;
  // The riders on the n rails have a grace time until ms, in which a bad hit counts for nothing.
  virtual void graceRidersAtRails(ut_railSpline* const* rails, int n, int untilMs) = 0;
  // The riders of a rail whose direction turns round run the other way.
  virtual void reverseRidersAtRail(ut_railSpline* rail) = 0;
  // The riders of two rails change places, or those of one rail move to another.
  virtual void swapRidersOfRails(ut_railSpline* a, ut_railSpline* b) = 0;
  virtual void moveRidersFromRailToRail(ut_railSpline* from, ut_railSpline* to) = 0;
  // A switch took a tap and starts moving.
  virtual void switchStartedMoving(go_railSwitch* s) = 0;
};

extern gu_railRiders* G_railRiders;

}  // namespace qvt
