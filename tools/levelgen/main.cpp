// levelgen <bundle dir>: writes every level file the catalogue names and the tutorial boards
// ("scn/<name>.scn"), checking each network before it is written.
#include <cstdio>
#include <set>
#include <string>

#include "framework/ut_file.h"
#include "levels/ga_levels.h"
#include "tools/levelgen/designs.h"
#include "tools/levelgen/sides.h"
#include "tools/levelgen/tutorials.h"

namespace {

bool write(const std::string& bundle, const std::string& name, const qvt::levelgen::network& net) {
  const std::string path = bundle + "/scn/" + name + ".scn";
  if (net.records().save(path.c_str(), qvt::ut_file::e_PATH_full)) return true;
  std::fprintf(stderr, "levelgen: cannot write %s\n", path.c_str());
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace qvt;
  if (argc != 2) {
    std::fprintf(stderr, "usage: levelgen <bundle dir>\n");
    return 2;
  }
  const std::string bundle = argv[1];
  ut_file file;  // the game's file object writes the records
  levelgen::SC_initTables();
  int failed = 0;
  std::set<std::string> done;
  for (e_levelId id = 0; id < ga_levels::NUM_LEVELS; ++id) {
    const std::string name = ga_levels::SC_getGameLevelFileName(id);
    if (name == ga_levels::NO_FILE || !done.insert(name).second || name.rfind("tut_", 0) == 0) continue;
    levelgen::network net;
    std::string why;
    if (!levelgen::designLevel(name, net, why)) {
      std::fprintf(stderr, "levelgen: no layout for %s passes the checks (last: %s)\n", name.c_str(), why.c_str());
      ++failed;
      continue;
    }
    if (!write(bundle, name, net)) ++failed;
  }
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
