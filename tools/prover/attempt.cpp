#include "attempt.h"

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <functional>
#include <limits>
#include <sstream>

#include "app/host/game_host.h"
#include "app/host/progress_setup.h"
#include "drawing.h"
#include "framework/sfx_controller.h"
#include "levels/sc_level.h"
#include "play/go_flask.h"
#include "rails/go_railSwitch.h"

namespace qvt::prover {

namespace {

// Set in a process forked from a play to go on with it.
bool forkedCopy = false;

bool decided(const sc_level* l) { return l && (l->mode == sc_level::MODE_WON || l->mode == sc_level::MODE_LOST); }

// Runs the level until it is decided; before each frame `input` may touch the game.
Outcome run(const Setup& s, const std::function<void(host::HeadlessGame&, Outcome&)>& input) {
  Outcome out;
  host::RunOptions o;
  o.headless = true;
  o.level = s.prefix.empty() ? s.level : -1;
  o.scene = s.scene;
  o.width = s.width;
  o.height = s.height;
  o.bundleDir = s.bundleDir;
  o.dataDir = s.dataDir;
  std::string err;
  if (!host::setupFolders(o, "qvt_prover", err)) return out;
  if (s.openTo >= 0) host::openMapTo(s.openTo);
  // A copy forked by a search cannot tear its GL context down (the driver's helper threads stayed
  // behind in the first process, and it would wait for them for ever): it ends without.
  struct Game {
    host::HeadlessGame* g = new host::HeadlessGame;
    ~Game() {
      if (!forkedCopy) delete g;
    }
  } owned;
  host::HeadlessGame& game = *owned.g;
  if (!game.start(o, err)) return out;
  game.setScript(s.prefixEvents);
  for (int f = 0; f < s.maxFrames; ++f) {
    input(game, out);
    game.runFrame();
    if (const sc_level* l = levelScene(); decided(l)) {
      out.kind = l->mode == sc_level::MODE_WON ? Outcome::WON : Outcome::LOST;
      out.frames = game.frame();
      return out;
    }
  }
  out.kind = Outcome::UNDECIDED;
  out.frames = game.frame();
  return out;
}

// The player's hands: a tap is down in one frame and up in the next, as the script's "tap" gives it.
struct Hands {
  Player player;
  int upAt = -1;
  Tap last{};
  void beforeFrame(host::HeadlessGame& g, std::vector<Tap>& taps) {
    if (g.frame() == upAt) g.touchUp(float(last.x), float(last.y));
    if (g.frame() <= upAt) return;
    go_railSwitch* sw = player.choose(g);
    if (!sw) return;
    last.frame = g.frame();
    tapSwitch(g, sw, last.x, last.y);
    upAt = g.frame() + 1;
    taps.push_back(last);
  }
};

// How well play stands: a decided level counts most (the sooner won the better), else the share
// of the hero's flask left against the share of the mask's, the hero's weighed a little more.
double standing(const sc_level* l, int frame) {
  if (!l) return 0;
  if (l->mode == sc_level::MODE_WON) return 1e9 - frame;
  if (l->mode == sc_level::MODE_LOST) return -1e9 + frame;
  if (!l->heroFlask || !l->maskFlask) return 0;
  const double hero = double(l->heroFlask->remainingHits) / std::max(1, sc_level::SC_NL.userEnergy);
  const double mask = double(l->maskFlask->remainingHits) / std::max(1, sc_level::SC_NL.maskEnergy);
  return 1.2 * hero - mask;
}

struct Try {
  uint64_t seed;
  float stir;
};

Try tryOf(uint64_t seed, int frame, int k) {
  const float stirs[] = {0.15f, 0.05f, 0.3f};
  return {seed * 1000003u + uint64_t(frame) * 131u + uint64_t(k), stirs[k % 3]};
}

// Plays `frames` frames ahead in a forked copy with the player reseeded; the copy's standing.
pid_t forkTry(host::HeadlessGame& g, Hands hands, const Try& t, int frames, int& readEnd) {
  int fds[2];
  if (pipe(fds) != 0) return -1;
  const pid_t pid = fork();
  if (pid != 0) {
    close(fds[1]);
    if (pid < 0) close(fds[0]);
    readEnd = fds[0];
    return pid;
  }
  close(fds[0]);
  // What the copy shows and plays does not change how play goes on: no triangles, no mixing.
  setDrawing(false);
  if (G_sfxC) G_sfxC->pause();
  hands.player.reseed(t.seed, t.stir);
  std::vector<Tap> taps;
  for (int f = 0; f < frames && !decided(levelScene()); ++f) {
    hands.beforeFrame(g, taps);
    g.runFrame();
  }
  const double value = standing(levelScene(), g.frame());
  _exit(write(fds[1], &value, sizeof value) == sizeof value ? 0 : 1);
}

// Plays tries first to last at once and adds each one's standing after the horizon to `ranked`.
void rankTries(host::HeadlessGame& g, const Hands& hands, uint64_t seed, int first, int last, int horizon,
               std::vector<std::pair<double, int>>& ranked) {
  std::vector<std::pair<pid_t, int>> running;
  for (int k = first; k < last; ++k) {
    int fd = -1;
    running.emplace_back(forkTry(g, hands, tryOf(seed, g.frame(), k), horizon, fd), fd);
  }
  for (int k = first; k < last; ++k) {
    auto [pid, fd] = running[size_t(k - first)];
    if (pid < 0) continue;
    double value = 0;
    const bool got = read(fd, &value, sizeof value) == sizeof value;
    close(fd);
    waitpid(pid, nullptr, 0);
    if (got) ranked.emplace_back(value, k);
  }
}

// The tries, best first (the first of equals first). When even the best of the first ones leaves
// play standing worse than now (a wrong hit or a lost level ahead), twice as many others are
// tried as well.
std::vector<Try> bestTries(host::HeadlessGame& g, const Hands& hands, uint64_t seed, const Search& search) {
  std::vector<std::pair<double, int>> ranked;
  rankTries(g, hands, seed, 0, search.tries, search.horizonFrames, ranked);
  auto best = [&] {
    std::stable_sort(ranked.begin(), ranked.end(), [](const auto& x, const auto& y) { return x.first > y.first; });
    return ranked.empty() ? -std::numeric_limits<double>::infinity() : ranked.front().first;
  };
  if (best() < standing(levelScene(), g.frame())) {
    rankTries(g, hands, seed, search.tries, 3 * search.tries, search.horizonFrames, ranked);
    best();
  }
  std::vector<Try> tries;
  for (const auto& [value, k] : ranked) tries.push_back(tryOf(seed, g.frame(), k));
  if (tries.empty()) tries.push_back(tryOf(seed, g.frame(), 0));
  return tries;
}

// A line of play that can fall back. Each search point stays alive as a forked process while it
// is within reach of the line's newest one; every segment after it is played in a child of it.
// A child whose segment costs a wrong hit (or loses) reports back and ends, and the point goes on
// with its next best try; when all of its best tries fail, it reports further back. A point whose
// own point behind is out of reach gives in: it goes on with its best try, wrong hits allowed up to
// the latest frame its tries reached. Only the line that reaches the end writes the outcome.
struct Line {
  struct Point {
    int depth;
    pid_t pid;
    int fd;  // where to report back to it
  };
  struct Report {
    int hitFrame;  // where the failing segment went wrong
    int deepest;   // the newest point the failed line had reached
  };
  // Falling back costs many plays; the whole line, in all its processes, may fall back once per
  // `framesPerFallback` frames of play (counted in shared memory), and gives in when it has.
  static constexpr int FALLBACKS_FIRST = 4;
  std::atomic<int>* fallbacks = nullptr;
  int depth = -1;          // of the newest point this process belongs to
  std::vector<Point> behind;  // the points within reach, oldest first
  int allowHitsUntil = -1;
  int heroAtSegmentStart = 0;

  Line() {
    void* m = mmap(nullptr, sizeof(std::atomic<int>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (m != MAP_FAILED) fallbacks = new (m) std::atomic<int>(0);
  }
  // Whether a report back may go now (and takes its share of the allowance when it may).
  bool canReportBack(const Search& search, int deepest, int frame) const {
    // The point behind is ended once a point `backtrack` further on is reached.
    if (behind.empty() || deepest >= behind.back().depth + search.backtrack + 1 || !fallbacks) return false;
    return fallbacks->fetch_add(1) < FALLBACKS_FIRST + frame / std::max(1, search.framesPerFallback);
  }
  [[noreturn]] void reportBack(int hitFrame, int deepest) const {
    const Report r{hitFrame, deepest};
    _exit(write(behind.back().fd, &r, sizeof r) == sizeof r ? 0 : 1);
  }

  // This process becomes the next point: it ends the one now out of reach, then plays each of the
  // tries in a child in turn. Returns in the child that goes on.
  void becomePoint(const Search& search, const std::vector<Try>& tries, Hands& hands, int frame) {
    ++depth;
    while (!behind.empty() && behind.front().depth < depth - search.backtrack) {
      kill(behind.front().pid, SIGKILL);
      close(behind.front().fd);
      behind.erase(behind.begin());
    }
    int latest = frame, deepest = depth, accepted = -1;
    const int strictTries = std::min<int>(search.candidates, int(tries.size()));
    for (int i = 0;; ++i) {
      const bool strict = i < strictTries;
      if (!strict) {
        if (canReportBack(search, deepest, latest)) reportBack(latest, deepest);
        if (latest <= accepted) _exit(0);  // given in before and got no further: this line ends here
        accepted = latest;
      }
      int fds[2];
      if (pipe(fds) != 0) _exit(1);
      std::fflush(nullptr);
      const pid_t pid = fork();
      if (pid < 0) _exit(1);
      if (pid == 0) {
        close(fds[0]);
        forkedCopy = true;
        behind.push_back({depth, getppid(), fds[1]});
        const Try& t = tries[size_t(strict ? i : 0)];
        hands.player.reseed(t.seed, t.stir);
        if (!strict) allowHitsUntil = std::max(allowHitsUntil, latest);
        return;
      }
      close(fds[1]);
      Report r{};
      const bool failed = read(fds[0], &r, sizeof r) == sizeof r;
      close(fds[0]);
      waitpid(pid, nullptr, 0);
      if (!failed) _exit(0);  // the line went on to its end
      latest = std::max(latest, r.hitFrame);
      deepest = std::max(deepest, r.deepest);
    }
  }
};

}  // namespace

Outcome play(const Setup& s, uint64_t seed, const PlayerStyle& style, const Search& search) {
  Hands hands{Player(seed, style)};
  Line line;
  int nextSearch = 0;
  const bool fallBack = search.tries > 1 && search.backtrack > 0;
  Outcome o = run(s, [&](host::HeadlessGame& g, Outcome& out) {
    const sc_level* l = levelScene();
    if (search.tries <= 1 || !l || l->mode != sc_level::MODE_INGAME) return hands.beforeFrame(g, out.taps);
    const int hero = l->heroFlask->remainingHits;
    if (fallBack && hero < line.heroAtSegmentStart) {
      if (g.frame() > line.allowHitsUntil && line.canReportBack(search, line.depth, g.frame()))
        line.reportBack(g.frame(), line.depth);
      line.heroAtSegmentStart = hero;  // this hit stays
    }
    if (g.frame() >= nextSearch) {
      nextSearch = g.frame() + search.segmentFrames;
      const std::vector<Try> tries = bestTries(g, hands, seed, search);
      if (fallBack) line.becomePoint(search, tries, hands, g.frame());
      else hands.player.reseed(tries.front().seed, tries.front().stir);
      line.heroAtSegmentStart = hero;
    }
    hands.beforeFrame(g, out.taps);
  });
  if (fallBack && o.kind == Outcome::LOST && o.frames > line.allowHitsUntil && line.canReportBack(search, line.depth, o.frames))
    line.reportBack(o.frames, line.depth);
  return o;
}

Outcome replay(const Setup& s, const std::vector<host::ScriptEvent>& script) {
  bool set = false;
  return run(s, [&](host::HeadlessGame& g, Outcome&) {
    if (!set) g.setScript(script);
    set = true;
  });
}

namespace {

// The lines of a script text with each event's frame moved by `shift`; comments stay.
std::string shifted(const std::string& text, int shift) {
  std::istringstream in(text);
  std::string t;
  for (std::string line; std::getline(in, line);) {
    std::istringstream ls(line);
    int frame = 0;
    std::string rest;
    if (shift != 0 && ls >> frame) {
      std::getline(ls, rest);
      line = std::to_string(frame + shift) + rest;
    }
    t += line + "\n";
  }
  return t;
}

// The frame after the last event of a script text (0 for none).
int endOf(const std::string& text) {
  std::vector<host::ScriptEvent> events;
  std::string err;
  if (!host::parseScript(text, events, err) || events.empty()) return 0;
  return events.back().frame + 1;
}

}  // namespace

std::string scriptText(const Setup& s, const Outcome& won) {
  const std::string size = std::to_string(s.width) + "x" + std::to_string(s.height);
  std::string taps;
  for (const Tap& p : won.taps)
    taps += std::to_string(p.frame) + " tap " + std::to_string(p.x) + " " + std::to_string(p.y) + "\n";
  if (s.prefix.empty()) {
    return "# A recorded win of level slot " + std::to_string(s.level) + ", found by tools/prover.\n" +
           "# Replays with: qelvar_headless --level " + std::to_string(s.level) + " --size " + size + " --frames " +
           std::to_string(won.frames + 60) + " --script THIS_FILE\n" +
           "# (default step and clock, a fresh --data-dir); the level is won at frame " +
           std::to_string(won.frames) + ".\n" + taps;
  }
  const int frames = std::max(won.frames + 60, won.frames + endOf(s.suffix) + 60);
  std::string t = "# A scripted run made by tools/prover (scripts/prove-levels --find-runs): the events of " +
                  s.prefixName + ", the prover's taps from the level's start of play until it is won, then ";
  t += s.suffix.empty() ? std::string("nothing more.\n") : "the events of " + s.suffixName + " from that frame on.\n";
  t += "# Replays with: qelvar_headless --size " + size + " --frames " + std::to_string(frames) +
       (s.scene.empty() ? "" : " --scene " + s.scene) + " --script THIS_FILE\n";
  t += "# (default step and clock) and a fresh --data-dir";
  if (s.openTo >= 0)
    t += " whose progress has every map slot before " + std::to_string(s.openTo) +
         " completed (game levels with three stars) and that one open (the prover's --open-to " +
         std::to_string(s.openTo) + ")";
  t += "; the level is won at frame " + std::to_string(won.frames) + ".\n";
  t += "# ---- " + s.prefixName + "\n" + s.prefix;
  if (!s.prefix.empty() && s.prefix.back() != '\n') t += "\n";
  t += "# ---- the prover's taps\n" + taps;
  if (!s.suffix.empty()) t += "# ---- " + s.suffixName + ", from frame " + std::to_string(won.frames) + "\n" + shifted(s.suffix, won.frames);
  return t;
}

}  // namespace qvt::prover
