/*
 * Turns the path elements of an SVG document into chains of cubic curves. load hands the file's
 * bytes to parse, which runs SC_parsePathData on each element's d text; there ut_pathReader takes
 * the numbers and ut_pathBuilder joins them, starting a new path at each move command. Lines and
 * quadratics are rewritten as cubics, so a path is a start point and six floats per segment. Bad
 * path data ends the reading early but keeps the segments before it, while malformed XML leaves no
 * shapes.
 */
#include "story/ut_svgPath.h"

#include <pugixml.hpp>

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "platform/fileutils.h"
#include "platform/log.h"

namespace qvt {

namespace {

struct ut_pathReader {
  const char* s;
  size_t i = 0;
  const size_t n;
  std::string error;

  explicit ut_pathReader(const char* d) : s(d ? d : ""), n(d ? std::strlen(d) : 0) {}

  void skipSeparators() {
    while (i < n && (std::isspace(static_cast<unsigned char>(s[i])) || s[i] == ',')) ++i;
  }
  bool atEnd() {
    skipSeparators();
    return i >= n;
  }
  bool atNumber() {
    skipSeparators();
    // A sign or a point also starts a number, so 10-5 reads as 10 and -5, and 1.5.3 as 1.5 and .3.
    return i < n && (std::isdigit(static_cast<unsigned char>(s[i])) || s[i] == '-' || s[i] == '+' || s[i] == '.');
  }
  // One number of the path grammar: sign, digits with at most one point, exponent.
  bool number(float& v) {
    skipSeparators();
    const size_t start = i;
    if (i < n && (s[i] == '-' || s[i] == '+')) ++i;
    size_t digits = 0;
    while (i < n && std::isdigit(static_cast<unsigned char>(s[i]))) ++i, ++digits;
    if (i < n && s[i] == '.') {
      ++i;
      while (i < n && std::isdigit(static_cast<unsigned char>(s[i]))) ++i, ++digits;
    }
    if (digits == 0) return fail(start, "malformed number");
    if (i < n && (s[i] == 'e' || s[i] == 'E')) {
      size_t j = i + 1;
      if (j < n && (s[j] == '-' || s[j] == '+')) ++j;
      size_t expDigits = 0;
      while (j < n && std::isdigit(static_cast<unsigned char>(s[j]))) ++j, ++expDigits;
      if (expDigits == 0) return fail(start, "malformed exponent");
      i = j;
    }
    // The copy holds strtod to the characters scanned above; from 0x10 it gets just 0, where the
    // full text could be read as hex.
    const std::string text(s + start, i - start);
    const double d = std::strtod(text.c_str(), nullptr);
    if (!std::isfinite(d) || std::fabs(d) > ut_svgImage::MAX_COORD) return fail(start, "number out of range");
    v = float(d);
    return true;
  }
  bool fail(size_t at, const char* what) {
    if (error.empty()) error = std::string(what) + " at character " + std::to_string(at);
    return false;
  }
};

struct ut_pathBuilder {
  explicit ut_pathBuilder(std::vector<ut_svgPath>& o) : out(o) {}
  std::vector<ut_svgPath>& out;
  ut_svgPath current;
  float x = 0, y = 0, startX = 0, startY = 0;

  void flush() {
    // A move with nothing drawn after it leaves no path.
    if (current.numSegments() > 0) out.push_back(std::move(current));
    current = {};
  }
  void moveTo(float nx, float ny) {
    flush();
    x = startX = nx;
    y = startY = ny;
  }
  void cubic(float x1, float y1, float x2, float y2, float ex, float ey) {
    // The start point is stored once, so two segments make 2 + 2 * 6 = 14 floats.
    if (current.points.empty()) current.points = {x, y};
    current.points.insert(current.points.end(), {x1, y1, x2, y2, ex, ey});
    x = ex;
    y = ey;
  }
  void line(float ex, float ey) {
    // Controls at the thirds keep the parameter even along the line: from 0 to 3 they are 1 and 2.
    cubic(x + (ex - x) / 3, y + (ey - y) / 3, x + 2 * (ex - x) / 3, y + 2 * (ey - y) / 3, ex, ey);
  }
  void quadratic(float qx, float qy, float ex, float ey) {
    // The same curve one degree higher: from (0,0) over (3,3) to (6,0) the controls become (2,2)
    // and (4,2).
    cubic(x + 2 * (qx - x) / 3, y + 2 * (qy - y) / 3, ex + 2 * (qx - ex) / 3, ey + 2 * (qy - ey) / 3, ex, ey);
  }
};

}  // namespace

bool ut_svgImage::SC_parsePathData(const char* d, std::vector<ut_svgPath>& out) {
  ut_pathReader r(d);
  ut_pathBuilder b(out);
  char command = 0;
  bool ok = true;
  while (ok && !r.atEnd()) {
    if (!r.atNumber()) {
      command = r.s[r.i++];
      // The smooth and arc commands S, T and A are not in the list, so they end the reading as
      // errors.
      if (!std::strchr("MmLlHhVvCcQqZz", command)) {
        r.fail(r.i - 1, "unknown command");
        ok = false;
        break;
      }
      if (command == 'Z' || command == 'z') {
        // Closing draws a line back only if the point is not there yet. The path is not flushed:
        // an L after Z goes on from the start point in the same chain.
        if (!b.current.points.empty() && (b.x != b.startX || b.y != b.startY)) b.line(b.startX, b.startY);
        b.x = b.startX;
        b.y = b.startY;
        continue;
      }
    } else if (command == 0 || command == 'Z' || command == 'z') {
      r.fail(r.i, "numbers without a command");
      ok = false;
      break;
    }
    const bool rel = std::islower(static_cast<unsigned char>(command));
    // The origin is read once per segment, so the control points of a relative curve count from
    // the segment's start, not from each other.
    const float ox = rel ? b.x : 0, oy = rel ? b.y : 0;
    float v[6] = {};
    auto read = [&](int k) {
      for (int j = 0; j < k; ++j)
        if (!r.number(v[j])) return false;
      return true;
    };
    switch (command) {
      case 'M':
      case 'm':
        if (!(ok = read(2))) break;
        b.moveTo(ox + v[0], oy + v[1]);
        // So m10 10 5 0 moves to (10,10) and then draws to (15,10).
        command = rel ? 'l' : 'L';  // further pairs are lines
        break;
      case 'L':
      case 'l':
        if ((ok = read(2))) b.line(ox + v[0], oy + v[1]);
        break;
      case 'H':
      case 'h':
        if ((ok = read(1))) b.line(ox + v[0], b.y);
        break;
      case 'V':
      case 'v':
        if ((ok = read(1))) b.line(b.x, oy + v[0]);
        break;
      case 'C':
      case 'c':
        if ((ok = read(6))) b.cubic(ox + v[0], oy + v[1], ox + v[2], oy + v[3], ox + v[4], oy + v[5]);
        break;
      case 'Q':
      case 'q':
        if ((ok = read(4))) b.quadratic(ox + v[0], oy + v[1], ox + v[2], oy + v[3]);
        break;
      default: break;
    }
  }
  b.flush();
  if (!r.error.empty()) {
    eng::log("svg: path data: %s, the path ends there", r.error.c_str());
    return false;
  }
  return ok;
}

bool ut_svgImage::parse(const char* text, size_t size) {
  shapes.clear();
  pugi::xml_document doc;
  const pugi::xml_parse_result res = doc.load_buffer(text, size);
  if (!res) {
    eng::log("svg: not well-formed (%s at byte %td)", res.description(), res.offset);
    return false;
  }
  // local-name() drops a prefix, so svg:path matches as well.
  for (const pugi::xpath_node& node : doc.select_nodes("//*[local-name()='path']")) {
    ut_svgShape shape;
    shape.id = node.node().attribute("id").as_string();
    SC_parsePathData(node.node().attribute("d").as_string(), shape.paths);
    // A shape is added even if its path data failed or was empty, so indexes follow the order of
    // the elements.
    shapes.push_back(std::move(shape));
  }
  return true;
}

bool ut_svgImage::load(const char* bundleFile) {
  std::vector<uint8_t> data;
  if (!eng::FileUtils::instance().getDataFromFile(bundleFile, data)) {
    eng::log("svg: cannot read %s", bundleFile);
    shapes.clear();
    return false;
  }
  return parse(reinterpret_cast<const char*>(data.data()), data.size());
}

// The pointer leads into shapes and goes stale at the next parse or load. shape counts from 0,
// though the log prints it from 1.
const ut_svgPath* ut_svgImage::route(size_t shape, int minSegments) const {
  const ut_svgPath* p = shape < shapes.size() && !shapes[shape].paths.empty() ? &shapes[shape].paths[0] : nullptr;
  if (!p || p->numSegments() < minSegments) {
    eng::log("svg: shape %zu has no path of %d segments", shape + 1, minSegments);
    return nullptr;
  }
  return p;
}

}  // namespace qvt
