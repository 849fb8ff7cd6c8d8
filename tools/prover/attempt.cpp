#include "attempt.h"

#include <cmath>
#include <functional>

#include "app/host/game_host.h"
#include "framework/ga_controller.h"
#include "framework/sc_controller.h"
#include "levels/sc_level.h"
#include "rails/go_railSwitch.h"

namespace qvt::prover {

namespace {

sc_level* levelScene() {
  if (!G_scC || G_scC->currentName != "level") return nullptr;
  return dynamic_cast<sc_level*>(G_scC->currentScene);
}

// Runs the level until it is decided; before each frame `input` may touch the game.
Outcome run(const Setup& s, const std::function<void(host::HeadlessGame&, Outcome&)>& input) {
  Outcome out;
  host::RunOptions o;
  o.headless = true;
  o.level = s.level;
  o.width = s.width;
  o.height = s.height;
  o.bundleDir = s.bundleDir;
  o.dataDir = s.dataDir;
  std::string err;
  if (!host::setupFolders(o, "qvt_prover", err)) return out;
  host::HeadlessGame game;
  if (!game.start(o, err)) return out;
  for (int f = 0; f < s.maxFrames; ++f) {
    input(game, out);
    game.runFrame();
    const sc_level* l = levelScene();
    if (l && (l->mode == sc_level::MODE_WON || l->mode == sc_level::MODE_LOST)) {
      out.kind = l->mode == sc_level::MODE_WON ? Outcome::WON : Outcome::LOST;
      out.frames = game.frame();
      return out;
    }
  }
  out.kind = Outcome::UNDECIDED;
  out.frames = game.frame();
  return out;
}

}  // namespace

Outcome play(const Setup& s, uint64_t seed, const PlayerStyle& style) {
  Player player(seed, style);
  int upAt = -1;
  Tap last{};
  return run(s, [&](host::HeadlessGame& g, Outcome& out) {
    // A tap is down in one frame and up in the next, as the script's "tap" gives it.
    if (g.frame() == upAt) g.touchUp(float(last.x), float(last.y));
    if (g.frame() <= upAt) return;
    go_railSwitch* sw = player.choose(g);
    if (!sw) return;
    last.frame = g.frame();
    tapSwitch(g, sw, last.x, last.y);
    upAt = g.frame() + 1;
    out.taps.push_back(last);
  });
}

Outcome replay(const Setup& s, const std::vector<host::ScriptEvent>& script) {
  bool set = false;
  return run(s, [&](host::HeadlessGame& g, Outcome&) {
    if (!set) g.setScript(script);
    set = true;
  });
}

std::string scriptText(const Setup& s, const Outcome& won) {
  std::string t = "# A recorded win of level slot " + std::to_string(s.level) + ", found by tools/prover.\n";
  t += "# Replays with: qelvar_headless --level " + std::to_string(s.level) + " --size " + std::to_string(s.width) +
       "x" + std::to_string(s.height) + " --frames " + std::to_string(won.frames + 60) + " --script THIS_FILE\n";
  t += "# (default step and clock, a fresh --data-dir); the level is won at frame " + std::to_string(won.frames) + ".\n";
  for (const Tap& p : won.taps)
    t += std::to_string(p.frame) + " tap " + std::to_string(p.x) + " " + std::to_string(p.y) + "\n";
  return t;
}

}  // namespace qvt::prover
