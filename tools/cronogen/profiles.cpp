#include "tools/cronogen/profiles.h"

#include <cstdint>
#include <filesystem>
#include <set>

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

}  // namespace

std::vector<int> makeProfile(const std::string& levelName) {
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
