// Path data as the walk paths are read: every command, absolute and relative, implicit repeats,
// malformed numbers; and whole documents, well-formed or not.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "story/ut_svgPath.h"
#include "levels/ga_controller_ii.h"
#include "support/game_fixture.h"

namespace qvt::test {
namespace {

// Compares what the path reader returns, appends and logs with tables of expected results. Each
// path string goes through SC_parsePathData into a fresh list, and the resulting chains are
// checked float by float against ones written out or built by straight and join, so line commands
// are checked as cubic segments too. Whole documents then go through parse, where route is asked
// for a segment count that the shape must reach. The last test asks the same of a picture loaded
// from the bundle.
struct PathCase {
  const char* name;
  const char* d;
  // A chain is the start point followed by six floats per cubic segment, two control points and
  // the end point, so one segment takes 8 floats and two take 14.
  std::vector<std::vector<float>> paths;  // the expected point chains
  bool ok;
  const char* log;  // the log line a malformed path gives, or null
};

// A straight segment as the reader makes it: control points at thirds.
std::vector<float> straight(float x0, float y0, float x1, float y1) {
  // From (0, 0) to (3, 6) this gives 0, 0, 1, 2, 2, 4, 3, 6.
  return {x0, y0, x0 + (x1 - x0) / 3, y0 + (y1 - y0) / 3, x0 + 2 * (x1 - x0) / 3, y0 + 2 * (y1 - y0) / 3, x1, y1};
}

// Drops the first point of b, because consecutive segments share it: two chains of 8 floats join
// into one of 14. So b must begin where a ends and hold at least one point.
std::vector<float> join(std::vector<float> a, const std::vector<float>& b) {
  a.insert(a.end(), b.begin() + 2, b.end());
  return a;
}

const std::vector<PathCase>& cases() {
  // Quadratic rows expect the equivalent cubic, each control point lying two thirds of the way
  // from an end to the quadratic's control: ends (0, 0) and (6, 0) with control (3, 3) give (2, 2)
  // and (4, 2). Rows that fail still list the segments completed before the error, and a move that
  // draws nothing adds no chain.
  static const std::vector<PathCase> c = {
      {"absolute cubic", "M 0 0 C 1 2 3 4 5 6", {{0, 0, 1, 2, 3, 4, 5, 6}}, true, nullptr},
      {"relative cubic", "m 10 10 c 1 2 3 4 5 6", {{10, 10, 11, 12, 13, 14, 15, 16}}, true, nullptr},
      {"implicit cubic repeat", "M0,0C1,1 2,2 3,3 4,4 5,5 6,6", {{0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6}}, true,
       nullptr},
      {"relative repeat moves on", "m0 0c1 0 2 0 3 0 1 0 2 0 3 0", {{0, 0, 1, 0, 2, 0, 3, 0, 4, 0, 5, 0, 6, 0}}, true,
       nullptr},
      {"line", "M 0 0 L 3 6", {straight(0, 0, 3, 6)}, true, nullptr},
      {"move pairs are lines", "M 0 0 3 6 m 3 0", {straight(0, 0, 3, 6)}, true, nullptr},
      {"relative line and repeat", "M 1 1 l 3 0 0 3", {join(straight(1, 1, 4, 1), straight(4, 1, 4, 4))}, true,
       nullptr},
      {"horizontal and vertical", "M 0 0 H 6 v 3 h -6 V 0",
       {join(join(join(straight(0, 0, 6, 0), straight(6, 0, 6, 3)), straight(6, 3, 0, 3)), straight(0, 3, 0, 0))},
       true, nullptr},
      {"quadratic", "M 0 0 Q 3 3 6 0", {{0, 0, 2, 2, 4, 2, 6, 0}}, true, nullptr},
      {"relative quadratic", "m 6 0 q 3 3 6 0", {{6, 0, 8, 2, 10, 2, 12, 0}}, true, nullptr},
      {"close", "M 0 0 L 3 0 Z", {join(straight(0, 0, 3, 0), straight(3, 0, 0, 0))}, true, nullptr},
      {"two subpaths", "M 0 0 L 3 0 M 9 9 L 9 12", {straight(0, 0, 3, 0), straight(9, 9, 9, 12)}, true, nullptr},
      {"numbers run together", "M0-3C.5.5-1e1 2 3e+0,4", {{0, -3, 0.5f, 0.5f, -10, 2, 3, 4}}, true, nullptr},
      {"no points at all", "M 5 5", {}, true, nullptr},
      {"empty", "", {}, true, nullptr},
      {"malformed number keeps what came before", "M 0 0 L 3 0 L 1.2.. 5", {straight(0, 0, 3, 0)}, false,
       "malformed number"},
      {"sign alone", "M 0 0 L - 5", {}, false, "malformed number"},
      {"exponent without digits", "M 0 0 L 1e 5", {}, false, "malformed exponent"},
      {"number out of range", "M 0 0 L 1e30 0", {}, false, "out of range"},
      {"truncated arguments", "M 0 0 C 1 2 3", {}, false, "malformed number"},
      {"unknown command", "M 0 0 L 3 0 A 1 1 0 0 0 5 5", {straight(0, 0, 3, 0)}, false, "unknown command"},
      {"numbers first", "10 10 L 3 3", {}, false, "numbers without a command"},
  };
  return c;
}

TEST(SvgPath, PathDataOfEveryCommand) {
  for (const PathCase& c : cases()) {
    SCOPED_TRACE(c.name);
    LogCapture log;
    std::vector<ut_svgPath> out;
    EXPECT_EQ(ut_svgImage::SC_parsePathData(c.d, out), c.ok);
    // Has to stop the test on a mismatch, since the loop below indexes the expected chains by the
    // position in out.
    ASSERT_EQ(out.size(), c.paths.size());
    for (size_t i = 0; i < out.size(); ++i) {
      ASSERT_EQ(out[i].points.size(), c.paths[i].size()) << i;
      for (size_t k = 0; k < out[i].points.size(); ++k) EXPECT_NEAR(out[i].points[k], c.paths[i][k], 1e-4f) << k;
      // Takes off the start point and divides by the six floats of a segment: 14 floats give (14 -
      // 2) / 6 = 2.
      EXPECT_EQ(out[i].numSegments(), int(c.paths[i].size() - 2) / 6);
    }
    // Rows without an expected message must parse silently, so a stray warning on valid data fails
    // too.
    if (c.log) EXPECT_TRUE(log.contains(c.log));
    else EXPECT_TRUE(log.lines().empty());
  }
}

TEST(SvgPath, DocumentsShapesAndRoutes) {
  struct DocCase {
    const char* name;
    const char* text;
    bool ok;
    size_t shapes;
    // Segments in the first shape, read only when shapes is not zero.
    int firstSegments;
  };
  const DocCase docs[] = {
      {"two shapes in a group", "<svg><g><path id='a' d='M0 0 L1 0 L2 0'/></g><path d='M0 0 C1 1 2 2 3 3'/></svg>",
       true, 2, 2},
      {"namespaced", "<svg xmlns='http://www.w3.org/2000/svg'><path d='M0 0 L1 1'/></svg>", true, 1, 1},
      {"not well-formed", "<svg><path d='M0 0 L1 1'></svg>", false, 0, 0},
      {"no document", "", false, 0, 0},
      {"a shape with bad data keeps its good part", "<svg><path d='M0 0 L1 1 L x'/></svg>", true, 1, 1},
  };
  for (const DocCase& d : docs) {
    SCOPED_TRACE(d.name);
    LogCapture log;
    ut_svgImage img;
    EXPECT_EQ(img.parse(d.text, std::strlen(d.text)), d.ok);
    ASSERT_EQ(img.shapes.size(), d.shapes);
    // Only a document that fails as a whole must log this; bad data inside one path leaves parse
    // returning true.
    if (!d.ok) EXPECT_TRUE(log.contains("svg:"));
    if (d.shapes) {
      // The count is a minimum: a first shape of two segments is returned when 2 are asked for and
      // refused with null at 3.
      ASSERT_NE(img.route(0, d.firstSegments), nullptr);
      EXPECT_EQ(img.route(0, d.firstSegments + 1), nullptr) << "a route too short is refused";
    }
  }
  LogCapture log;
  ut_svgImage none;
  EXPECT_FALSE(none.load("img/story/no_such.svg"));
  // After a failed load there is no shape 0, and route must answer null for the missing index.
  EXPECT_EQ(none.route(0, 1), nullptr);
}

// The bookshop's routes as the bundle has them: long enough for both walkers.
class BundleSvg : public ControllerFixture {};

TEST_F(BundleSvg, BookshopRoutesAreLongEnough) {
  ut_svgImage img;
  ASSERT_TRUE(img.load("img/story/bookshop_path.svg"));
  // Both routes are fetched by index below, so the test stops here if either shape is absent.
  ASSERT_GE(img.shapes.size(), 2u);
  EXPECT_NE(img.route(0, 38), nullptr);
  EXPECT_NE(img.route(1, 12), nullptr);
}

}  // namespace
}  // namespace qvt::test
