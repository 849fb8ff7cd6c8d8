// levelgen <bundle dir>: writes every level file the catalogue names and the tutorial boards
// ("scn/<name>.scn"), checking each network before it is written, and no two game levels alike.
// It prints the curve of the catalogue: per chapter, switches, kinds, portals and routes.
#include <algorithm>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "framework/ut_file.h"
#include "levels/ga_levels.h"
#include "tools/levelgen/designs.h"
#include "tools/levelgen/likeness.h"
#include "tools/levelgen/sides.h"
#include "tools/levelgen/tutorials.h"

namespace {

using namespace qvt;

bool write(const std::string& bundle, const std::string& name, const levelgen::network& net) {
  const std::string path = bundle + "/scn/" + name + ".scn";
  if (net.records().save(path.c_str(), ut_file::e_PATH_full)) return true;
  std::fprintf(stderr, "levelgen: cannot write %s\n", path.c_str());
  return false;
}

// What a board asks of the player, as the curve is read.
struct boardFacts {
  int switches = 0, kinds = 0, portalPairs = 0, spawnRails = 0, routes = 0;
};

boardFacts factsOf(const levelgen::network& net) {
  using N = levelgen::network;
  boardFacts f;
  std::set<int> kinds;
  for (const N::sw& s : net.switches) kinds.insert(s.tag);
  f.switches = static_cast<int>(net.switches.size());
  f.kinds = static_cast<int>(kinds.size());
  f.portalPairs = static_cast<int>(net.portals.size()) / 2;
  // A route is a way a ball takes from one switch to another; the two rails of a portal pair
  // make one.
  for (const N::rail& r : net.rails) {
    f.spawnRails += r.spawner;
    f.routes += !r.isLoop() && r.end_.kind != N::end::PORTAL;
  }
  f.routes += f.portalPairs;
  return f;
}

void printCurve(const std::vector<std::pair<e_levelId, boardFacts>>& boards) {
  std::printf("levelgen: chapter  levels   switches   kinds  portal pairs  spawn rails  routes (min-max, mean)\n");
  for (int mask = 0; mask < ga_levels::NUM_MASKS; ++mask) {
    std::vector<boardFacts> in;
    for (const auto& [id, f] : boards)
      if (ga_levels::SC_getLevelMask(id) == mask) in.push_back(f);
    if (in.empty()) continue;
    auto range = [&](int boardFacts::*m) {
      int lo = 1 << 20, hi = 0, sum = 0;
      for (const boardFacts& f : in) lo = std::min(lo, f.*m), hi = std::max(hi, f.*m), sum += f.*m;
      char b[32];
      std::snprintf(b, sizeof b, "%d-%d %.1f", lo, hi, static_cast<double>(sum) / static_cast<double>(in.size()));
      return std::string(b);
    };
    std::printf("levelgen: %7d %7d  %-10s %-6s %-13s %-12s %s\n", mask + 1, static_cast<int>(in.size()),
                range(&boardFacts::switches).c_str(), range(&boardFacts::kinds).c_str(), range(&boardFacts::portalPairs).c_str(),
                range(&boardFacts::spawnRails).c_str(), range(&boardFacts::routes).c_str());
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: levelgen <bundle dir>\n");
    return 2;
  }
  const std::string bundle = argv[1];
  ut_file file;  // the game's file object writes the records
  levelgen::SC_initTables();
  int failed = 0;
  std::vector<std::string> names;
  std::vector<levelgen::boardShape> shapes;
  std::vector<std::pair<e_levelId, boardFacts>> facts;
  for (e_levelId id = ga_levels::FIRST_GAME_LEVEL; id < ga_levels::NUM_LEVELS; ++id) {
    const std::string name = ga_levels::SC_getGameLevelFileName(id);
    levelgen::network net;
    std::string why;
    const auto unlike = [&](const levelgen::network& candidate) {
      const levelgen::boardShape s = levelgen::shapeOf(candidate.records());
      return std::none_of(shapes.begin(), shapes.end(), [&](const auto& o) { return levelgen::lookAlike(s, o); });
    };
    if (!levelgen::designLevel(id, name, unlike, net, why)) {
      std::fprintf(stderr, "levelgen: no layout for %s passes the checks (last: %s)\n", name.c_str(), why.c_str());
      ++failed;
      continue;
    }
    names.push_back(name);
    shapes.push_back(levelgen::shapeOf(net.records()));
    facts.push_back({id, factsOf(net)});
    if (!write(bundle, name, net)) ++failed;
  }
  // Every pair once more, on what was written: a look-alike fails the build.
  for (size_t i = 0; i < shapes.size(); ++i) {
    for (size_t j = i + 1; j < shapes.size(); ++j) {
      if (!levelgen::lookAlike(shapes[i], shapes[j])) continue;
      std::fprintf(stderr, "levelgen: %s and %s look alike (rails %.1f apart on average)\n", names[i].c_str(),
                   names[j].c_str(), static_cast<double>(levelgen::railDistance(shapes[i], shapes[j])));
      ++failed;
    }
  }
  printCurve(facts);
  for (const levelgen::tutorialBoard& b : levelgen::tutorialBoards()) {
    std::string why = b.net.checkTopology(true);
    if (why.empty()) why = b.net.checkGeometry(levelgen::playArea{30, 20, 1080, 660, 2000, 0});
    if (!why.empty()) {
      std::fprintf(stderr, "levelgen: tutorial board %s: %s\n", b.name.c_str(), why.c_str());
      ++failed;
      continue;
    }
    if (!write(bundle, b.name, b.net)) ++failed;
  }
  levelgen::SC_finishTables();
  return failed == 0 ? 0 : 1;
}
