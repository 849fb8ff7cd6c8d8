// The level prover: plays game levels headless with the game's own code until a player that
// sees what a player sees wins them, and records each win as a runner script DIR/N.script that
// `qelvar_headless --level N --script DIR/N.script` replays. --check replays recorded wins and
// reports each. Every play runs in a forked process of its own, so it starts as a fresh runner.
// With --prefix FILE the play starts from the runner's start instead and the prefix's taps and
// keys lead into play (title menu, map, pre-level dialog...); the player takes over there, and the
// win is one runner script DIR/NAME.script (FILE is NAME.prefix): the prefix, the player's taps,
// then the events of --suffix FILE counted from the frame the level is won.
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "app/host/progress_setup.h"
#include "attempt.h"
#include "levels/ga_levels.h"

namespace fs = std::filesystem;
using namespace qvt;
using namespace qvt::prover;

namespace {

constexpr int LAST_LEVEL = ga_levels::NUM_LEVELS - 1;

struct Config {
  bool check = false;
  bool verify = false;  // replay each found win before writing it
  Search search;
  std::string dir = "tests/wins";
  int jobs = 4;
  int attempts = 2;
  Setup setup;
  std::vector<int> levels;
};

const char* USAGE =
    "usage: qvt_prover [--check | --verify] [--dir DIR] [-j N] [--attempts N] [--max-frames N] [--size WxH]\n"
    "                  [--tries N] [--segment FRAMES] [--horizon FRAMES] [--backtrack N] [--fallback-every FRAMES]\n"
    "                  [--bundle-dir DIR] [LEVEL | FIRST-LAST]...\n"
    "       qvt_prover [--check | --verify] ... --prefix NAME.prefix [--suffix FILE] [--scene NAME] [--open-to SLOT]\n"
    "  finds a win of each level (default: every game level) and writes DIR/N.script;\n"
    "  --verify replays each win found before writing it; --check replays the recorded wins\n"
    "  instead and reports each. The search: every --segment frames (120) the player tries --tries\n"
    "  futures (24; 1: no search) of --horizon frames (720) in forked copies and goes on with the\n"
    "  best; a wrong hit is played again from up to --backtrack search points back (4; 0: never),\n"
    "  at most once per --fallback-every frames of play (60).\n"
    "  --prefix: the runner script that leads from the runner's start (--scene, or the title menu, with\n"
    "  the map opened to SLOT) into play of a level; the run is written to DIR/NAME.script.\n";

bool readText(const std::string& path, std::string& text) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  text = s.str();
  return bool(in);
}

bool parseArgs(int argc, char** argv, Config& c) {
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
    const char* v = nullptr;
    if (a == "--check") {
      c.check = true;
    } else if (a == "--verify") {
      c.verify = true;
    } else if (a == "--tries" && (v = value())) {
      c.search.tries = std::max(1, std::atoi(v));
    } else if (a == "--backtrack" && (v = value())) {
      c.search.backtrack = std::max(0, std::atoi(v));
    } else if (a == "--fallback-every" && (v = value())) {
      c.search.framesPerFallback = std::max(1, std::atoi(v));
    } else if (a == "--segment" && (v = value())) {
      c.search.segmentFrames = std::max(1, std::atoi(v));
    } else if (a == "--horizon" && (v = value())) {
      c.search.horizonFrames = std::max(1, std::atoi(v));
    } else if (a == "--dir" && (v = value())) {
      c.dir = v;
    } else if (a == "-j" && (v = value())) {
      c.jobs = std::max(1, std::atoi(v));
    } else if (a == "--attempts" && (v = value())) {
      c.attempts = std::max(1, std::atoi(v));
    } else if (a == "--max-frames" && (v = value())) {
      c.setup.maxFrames = std::max(1, std::atoi(v));
    } else if (a == "--size" && (v = value())) {
      if (std::sscanf(v, "%dx%d", &c.setup.width, &c.setup.height) != 2 || c.setup.width < 64 || c.setup.height < 64)
        return false;
    } else if (a == "--bundle-dir" && (v = value())) {
      c.setup.bundleDir = v;
    } else if (a == "--prefix" && (v = value())) {
      c.setup.prefixName = v;
    } else if (a == "--suffix" && (v = value())) {
      c.setup.suffixName = v;
    } else if (a == "--scene" && (v = value())) {
      c.setup.scene = v;
    } else if (a == "--open-to" && (v = value())) {
      c.setup.openTo = std::atoi(v);
      if (!host::isMapSlot(c.setup.openTo)) return false;
    } else {
      int first = 0, last = 0;
      const int n = std::sscanf(a.c_str(), "%d-%d", &first, &last);
      if (n < 1) return false;
      if (n == 1) last = first;
      if (first < ga_levels::FIRST_GAME_LEVEL || last > LAST_LEVEL || first > last) return false;
      for (int l = first; l <= last; ++l) c.levels.push_back(l);
    }
  }
  Setup& s = c.setup;
  if (s.prefixName.empty()) {
    if (!s.suffixName.empty() || !s.scene.empty() || s.openTo >= 0) return false;
  } else {
    std::string err;
    if (!readText(s.prefixName, s.prefix) || (!s.suffixName.empty() && !readText(s.suffixName, s.suffix)) ||
        !host::parseScript(s.prefix, s.prefixEvents, err) || !c.levels.empty()) {
      std::fprintf(stderr, "qvt_prover: cannot use the prefix %s or suffix %s %s\n", s.prefixName.c_str(),
                   s.suffixName.c_str(), err.c_str());
      return false;
    }
    std::vector<host::ScriptEvent> suffix;
    if (!host::parseScript(s.suffix, suffix, err)) return false;
    c.levels.push_back(-1);  // the one play the prefix leads to
  }
  if (c.levels.empty())
    for (int l = ga_levels::FIRST_GAME_LEVEL; l <= LAST_LEVEL; ++l) c.levels.push_back(l);
  return true;
}

// Where the win of a level (or of the prefix run, level -1) is written, and its name in reports.
std::string scriptPath(const Config& c, int level) {
  if (level >= 0) return c.dir + "/" + std::to_string(level) + ".script";
  return c.dir + "/" + fs::path(c.setup.prefixName).stem().string() + ".script";
}
std::string nameOf(const Config& c, int level) {
  return level >= 0 ? "level " + std::to_string(level) : fs::path(c.setup.prefixName).stem().string();
}

// Runs fn in a forked process and hands back what it printed; false when the process failed.
bool inChild(const std::function<std::string()>& fn, std::string& text) {
  int fds[2];
  if (pipe(fds) != 0) return false;
  std::fflush(nullptr);
  const pid_t pid = fork();
  if (pid < 0) return false;
  if (pid == 0) {
    close(fds[0]);
    // The game's log would drown the report.
    if (std::FILE* quiet = std::fopen("/dev/null", "w")) dup2(fileno(quiet), STDERR_FILENO);
    const std::string out = fn();
    for (size_t done = 0; done < out.size();) {
      const ssize_t n = write(fds[1], out.data() + done, out.size() - done);
      if (n <= 0) _exit(1);
      done += size_t(n);
    }
    _exit(0);
  }
  close(fds[1]);
  text.clear();
  char buf[4096];
  for (ssize_t n; (n = read(fds[0], buf, sizeof buf)) > 0;) text.append(buf, size_t(n));
  close(fds[0]);
  // A line of play that falls back leaves processes of its own behind: they come to this one
  // (a subreaper) and are gone once the pipe is closed.
  int status = 0, st = 0;
  for (pid_t done; (done = wait(&st)) > 0;)
    if (done == pid) status = st;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

std::string encode(const Outcome& o) {
  std::string t = std::to_string(int(o.kind)) + " " + std::to_string(o.frames) + "\n";
  for (const Tap& p : o.taps) t += std::to_string(p.frame) + " " + std::to_string(p.x) + " " + std::to_string(p.y) + "\n";
  return t;
}

Outcome decode(const std::string& t) {
  Outcome o;
  std::istringstream in(t);
  int kind = Outcome::FAILED;
  if (!(in >> kind >> o.frames)) return o;
  o.kind = Outcome::Kind(kind);
  for (Tap p{}; in >> p.frame >> p.x >> p.y;) o.taps.push_back(p);
  return o;
}

// One play in a fresh process with a fresh writable folder.
Outcome isolated(Setup s, const std::function<Outcome(const Setup&)>& fn) {
  char tmpl[] = "/tmp/qvt_prover_XXXXXX";
  if (!mkdtemp(tmpl)) return {};
  s.dataDir = tmpl;
  std::string text;
  const bool ok = inChild([&] { return encode(fn(s)); }, text);
  std::error_code ec;
  fs::remove_all(tmpl, ec);
  // A line of play that fell back may end its first process; the one that reached the end wrote.
  return ok || !text.empty() ? decode(text) : Outcome{};
}

Outcome replayFile(const Setup& s, const std::string& scriptText) {
  std::vector<host::ScriptEvent> events;
  std::string err;
  if (!host::parseScript(scriptText, events, err)) return {};
  return isolated(s, [&](const Setup& x) { return replay(x, events); });
}

// The player of attempt a: each with its own seed, restlessness and foresight.
PlayerStyle styleOf(int a) {
  PlayerStyle st;
  const float stirs[] = {0.15f, 0.05f, 0.3f};
  const float follows[] = {2500, 1800, 3500};
  st.stirChance = stirs[a % 3];
  st.followMs = follows[(a / 3) % 3];
  return st;
}

double secondsSince(std::chrono::steady_clock::time_point t0) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

// Finds and records a win of one level; prints one line; true when it did.
bool prove(const Config& c, int level) {
  const auto t0 = std::chrono::steady_clock::now();
  Setup s = c.setup;
  s.level = level;
  int lost = 0, undecided = 0, failed = 0, unstable = 0;
  for (int a = 0; a < c.attempts; ++a) {
    const uint64_t seed = uint64_t(level) * 7919 + uint64_t(a);
    const Outcome o = isolated(s, [&](const Setup& x) { return play(x, seed, styleOf(a), c.search); });
    if (o.kind != Outcome::WON) {
      ++(o.kind == Outcome::LOST ? lost : o.kind == Outcome::UNDECIDED ? undecided : failed);
      continue;
    }
    const std::string text = scriptText(s, o);
    if (c.verify) {
      const Outcome r = replayFile(s, text);
      if (r.kind != Outcome::WON || r.frames != o.frames) {
        ++unstable;
        continue;
      }
    }
    const std::string path = scriptPath(c, level);
    std::ofstream(path) << text;
    std::printf("%s: won at frame %d with %zu taps (attempt %d, %.0f s) -> %s\n", nameOf(c, level).c_str(), o.frames,
                o.taps.size(), a + 1, secondsSince(t0), path.c_str());
    return true;
  }
  std::printf("%s: NOT WON in %d attempts (lost %d, undecided %d, failed %d, replay differed %d; %.0f s)\n",
              nameOf(c, level).c_str(), c.attempts, lost, undecided, failed, unstable, secondsSince(t0));
  return false;
}

bool check(const Config& c, int level) {
  const std::string path = scriptPath(c, level);
  std::string text;
  if (!readText(path, text)) {
    std::printf("%s: no recorded win at %s\n", nameOf(c, level).c_str(), path.c_str());
    return false;
  }
  Setup s = c.setup;
  s.level = level;
  const Outcome r = replayFile(s, text);
  const char* what[] = {"won", "LOST", "NOT DECIDED", "FAILED TO RUN"};
  std::printf("%s: %s at frame %d\n", nameOf(c, level).c_str(), what[r.kind], r.frames);
  return r.kind == Outcome::WON;
}

}  // namespace

int main(int argc, char** argv) {
  Config c;
  if (!parseArgs(argc, argv, c)) {
    std::fputs(USAGE, stderr);
    return 2;
  }
  // Many plays run at once, and a look ahead forks the running game: GL paints in the game's own
  // thread (no helper threads to lose in a fork), which is also the fastest with many at once.
  setenv("LP_NUM_THREADS", "0", 0);
  std::error_code ec;
  fs::create_directories(c.dir, ec);
  const auto t0 = std::chrono::steady_clock::now();
  // Each level in a worker process of its own, at most `jobs` at once.
  size_t next = 0;
  int running = 0, bad = 0;
  while (next < c.levels.size() || running > 0) {
    if (next < c.levels.size() && running < c.jobs) {
      const int level = c.levels[next++];
      std::fflush(nullptr);
      const pid_t pid = fork();
      if (pid == 0) {
        prctl(PR_SET_CHILD_SUBREAPER, 1);
        const bool ok = c.check ? check(c, level) : prove(c, level);
        std::fflush(nullptr);
        _exit(ok ? 0 : 1);
      }
      if (pid > 0) ++running;
      else ++bad;
      continue;
    }
    int status = 0;
    if (wait(&status) <= 0) break;
    --running;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) ++bad;
  }
  std::printf("%zu levels, %d not %s, %.0f s\n", c.levels.size(), bad, c.check ? "won on replay" : "proved",
              secondsSince(t0));
  return bad ? 1 : 0;
}
