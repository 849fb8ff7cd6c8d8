#pragma once
// A rail in the editor: a cubic curve of four control points (start, two tangent handles, end)
// drawn as a line, with its ball-spawner flag and its group.
#include "editor/ed_base.h"
#include "framework/sh_splinePoly.h"
#include "framework/ut_types.h"

namespace qvt {

class dr_poly;

class ed_spline : public ed_base {
 public:
  static const ut_color COLOR_NORMAL;
  static const ut_color COLOR_BALLSPAWNER;
  static const ut_color COLOR_SELECTED;
  static constexpr int DRAW_LEVEL = 200;
  static constexpr float LINE_WIDTH = 15;
  // The vertex counts field 8 of the right panel takes.
  static constexpr int MIN_POLY_VERTICES = 2, MAX_POLY_VERTICES = 1000;

  // A straight new rail from p0 to p3 in a group.
  ed_spline(const vecf2& p0, const vecf2& p3, int numSteps, int group);
  // A rail read from a file; its joins wait in the controller until the whole file is read.
  explicit ed_spline(const ut_levelFile::splineRecord& r);
  ~ed_spline() override;

  void prePaint() override;
  void justSelected() override;
  void justUnselected() override;
  void printInfo() override;
  const char* applyField(int field, const std::string& text) override;
  // A rail moves only through the objects its ends are joined to.
  void setPosRel(const vecf2&) override {}
  void save(ut_levelFile& f) const override;

  void setBallSpawner(bool on);
  // The curve follows the control points, or the points follow the curve.
  void updateShape();
  void pointsFromShape();

  sh_splinePoly shape;
  dr_poly* line = nullptr;
  bool isBallSpawner = false;
  int group = 0;
  int numSteps;

 private:
  void makePoints(const vecf2* pos);
  void updateColour();
  bool selected_ = false;
};

}  // namespace qvt
