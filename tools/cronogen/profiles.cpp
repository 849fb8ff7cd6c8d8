#include "tools/cronogen/profiles.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "framework/ut_timeLogger.h"
#include "levels/ga_levels.h"

namespace qvt::cronogen {

namespace {

// A small generator of its own: the profiles must not change with the C library.
class seq {
 public:
  explicit seq(const std::string& s) {
    for (unsigned char c : s) state = (state ^ c) * 1099511628211ull;  // FNV-1a
  }
  // 0 .. n-1
  int below(int n) {
    state = state * 6364136223846793005ull + 1442695040888963407ull;
    return static_cast<int>((state >> 33) % static_cast<uint64_t>(n));
  }

 private:
  uint64_t state = 14695981039346656037ull;
};

// A phase of a generation: how many steps it takes and what one step costs (ms, a range).
struct phase {
  int minSteps, maxSteps;
  int minMs, maxMs;
};

constexpr phase PHASES[] = {
    {4, 8, 5, 40},      // recipe and pictures
    {20, 40, 10, 60},   // layers
    {15, 35, 20, 90},   // bitmap-map fillers
    {6, 14, 60, 220},   // blurs
    {10, 20, 8, 45},    // final composition and textures
};

// The times of a generation as its phases would take them, one per step of the phases' own count.
std::vector<int> phaseTimes(const std::string& levelName) {
  seq r(levelName);
  std::vector<int> steps;
  int t = r.below(15);
  for (const phase& p : PHASES) {
    const int n = p.minSteps + r.below(p.maxSteps - p.minSteps + 1);
    for (int i = 0; i < n; ++i) {
      steps.push_back(t);
      t += p.minMs + r.below(p.maxMs - p.minMs + 1);
    }
  }
  steps.push_back(t);
  return steps;
}

// Level file name -> recorded steps, read once from the table beside this tool.
const std::map<std::string, int>& recorded() {
  static const std::map<std::string, int> table = [] {
    std::map<std::string, int> t;
    std::ifstream in(QVT_CRONOGEN_STEPS);
    if (!in)
      std::fprintf(stderr, "cronogen: no step table %s; profiles keep their phases' counts\n", QVT_CRONOGEN_STEPS);
    std::string line;
    while (std::getline(in, line)) {
      if (line.empty() || line[0] == '#') continue;
      std::istringstream fields(line);
      int id = -1, steps = 0;
      if (!(fields >> id >> steps) || id < 0 || id >= ga_levels::NUM_LEVELS || steps <= 0) {
        std::fprintf(stderr, "cronogen: step table line '%s' left out\n", line.c_str());
        continue;
      }
      t[ga_levels::SC_getGameLevelFileName(e_levelId(id))] = steps;
    }
    return t;
  }();
  return table;
}

}  // namespace

int recordedSteps(const std::string& levelName) {
  const auto it = recorded().find(levelName);
  return it == recorded().end() ? 0 : it->second;
}

std::vector<int> makeProfile(const std::string& levelName) {
  const std::vector<int> shape = phaseTimes(levelName);
  const int steps = recordedSteps(levelName);
  if (steps <= 0) return shape;
  // The phases' curve read at as many evenly spread points as the level takes steps; each step
  // at least 1 ms after the one before.
  std::vector<int> out(size_t(steps), shape.front());
  const double last = double(shape.size() - 1);
  for (int j = 1; j < steps; ++j) {
    const double pos = j * last / (steps - 1);
    const size_t k = std::min(size_t(pos), shape.size() - 2);
    const double f = pos - double(k);
    const int t = int(double(shape[k]) + f * double(shape[k + 1] - shape[k]));
    out[size_t(j)] = std::max(t, out[size_t(j - 1)] + 1);
  }
  return out;
}

std::vector<std::string> levelNames() {
  std::vector<std::string> names;
  std::set<std::string> seen;
  for (e_levelId id = 0; id < ga_levels::NUM_LEVELS; ++id) {
    const std::string name = ga_levels::SC_getGameLevelFileName(id);
    if (name != ga_levels::NO_FILE && seen.insert(name).second) names.push_back(name);
  }
  return names;
}

bool writeAll(const std::string& bundleDir, std::string& error) {
  const std::filesystem::path dir = std::filesystem::path(bundleDir) / "crono";
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  if (ec) {
    error = "cannot make " + dir.string() + ": " + ec.message();
    return false;
  }
  for (const std::string& name : levelNames()) {
    const std::string file = (dir / (name + ".log")).string();
    if (!ut_timeLogger::SC_writeProfile(file, ut_file::e_PATH_full, makeProfile(name))) {
      error = "cannot write " + file;
      return false;
    }
  }
  return true;
}

}  // namespace qvt::cronogen
