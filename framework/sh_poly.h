#pragma once
// A polyline with its own vertex array; `changed` tells line drawables to rebuild their vertices.
#include <vector>

#include "framework/ut_objectPool.h"

#include "framework/ut_types.h"

namespace qvt {

class sh_poly : public ut_pooled {
 public:
  explicit sh_poly(int n);

  // Copies n points into the first vertices (never more than the polyline holds).
  void setAllVertex(const vecf2* pts, int n);
  // Copies n points (n >= 1) and repeats the last one over the remaining vertices.
  void setAllVertex_repeatLast(const vecf2* pts, int n);
  // A closed regular outline: the last vertex repeats the first.
  void setAllVertex_poly(const vecf2& centre, float radius, float startAngle);
  // Out-of-range indices are ignored.
  void setVertex(int i, const vecf2& p);
  // Drops the vertices and allocates n zeroed ones.
  void setNumVertex(int n);

  int getNumVertex() const { return static_cast<int>(vertex.size()); }
  const vecf2& getVertex(int i) const { return vertex[i]; }
  const vecf2* getVertices() const { return vertex.data(); }

  bool changed = true;

 private:
  std::pmr::vector<vecf2> vertex{ut_objectPool()};
};

}  // namespace qvt
