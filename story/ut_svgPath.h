#pragma once
// Walk paths drawn in an SVG file: every <path> element is a shape, every subpath of its path
// data (from one move to the next) a path, kept as a chain of cubic segments: the start point,
// then per segment its two inner control points and its end point, so segment k uses the floats
// 6k to 6k + 7. Lines and quadratic curves become the cubic segments that trace them. The
// numbers are the file's own user units (px at 96 dpi), used as game units.
#include <string>
#include <vector>

namespace qvt {

struct ut_svgPath {
  std::vector<float> points;
  int numSegments() const { return points.size() >= 8 ? int((points.size() - 2) / 6) : 0; }
};

struct ut_svgShape {
  std::string id;
  std::vector<ut_svgPath> paths;
};

class ut_svgImage {
 public:
  // Absolute numbers beyond this are refused as out of range.
  static constexpr float MAX_COORD = 1.0e6f;

  // Reads the path data of a "d" attribute: move, line, horizontal and vertical line, cubic and
  // quadratic curves and close, absolute and relative, with implicit repeats. On malformed data
  // it logs one line and keeps the segments read before it; false then. Subpaths without a
  // segment are dropped.
  static bool SC_parsePathData(const char* d, std::vector<ut_svgPath>& out);

  // The shapes of an SVG document in memory / of a bundle file; false (with a log line) when it
  // cannot be read or is not well-formed. Shapes whose path data is malformed keep what was read.
  bool parse(const char* text, size_t size);
  bool load(const char* bundleFile);

  // The first path of shape i, or null (with a log line) when it lacks minSegments segments.
  const ut_svgPath* route(size_t shape, int minSegments) const;

  std::vector<ut_svgShape> shapes;
};

}  // namespace qvt
