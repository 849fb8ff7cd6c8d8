/*
 * Picks switch taps from a short forecast of the live balls. choose() checks the level state and
 * the look timer, samples a Track per ball with follow(), finds the earliest contact and offers
 * the switches on the way to it, filtered by canTap(). It records its pick but does not touch the
 * game; the caller hands the switch to tapSwitch(). The generator, look timer and tap history
 * persist between calls, so a choice depends on earlier ones as well as on the seed.
 */
#include "player.h"

#include <algorithm>
#include <cmath>

#include "app/host/game_host.h"
#include "framework/sc_controller.h"
#include "levels/sc_level.h"
#include "play/ball_controller.h"
#include "play/ball_specs.h"
#include "play/go_ball.h"
#include "play/go_flask.h"
#include "rails/go_railSwitch.h"
#include "rails/gu_railSplineController.h"
#include "rails/ut_railSpline.h"
#include "render/dr_controller.h"

namespace qvt::prover {

namespace {

// The default followMs of 2500 gives int(31.25) = 31 samples, the last 2480 ms ahead.
constexpr float STEP_MS = 80;
constexpr float CONTACT_SQ = go_ball::SC_INTERSECTION_DIAMETER_SQUARED;

sc_level* levelInPlay() {
  sc_level* l = levelScene();
  return l && l->heroFlask && l->maskFlask ? l : nullptr;
}

// Where one ball will be, sample by sample, if nothing changes, and the switch it rides in then.
struct Track {
  go_ball* ball;
  // Both lists have one entry per sample; index k is the state (k + 1) * STEP_MS from now, not k *
  // STEP_MS.
  std::vector<vecf2> at;
  std::vector<go_railSwitch*> in;
};

Track follow(go_ball* b, int samples) {
  Track tr{b, {}, {}};
  ut_railSpline* rail = b->rail;
  float t = b->t;
  // A ball standing still is forecast at its desired speed, so it counts as about to move.
  float speed = b->currentSpeed != 0 ? b->currentSpeed : b->desiredSpeed;
  vecf2 pos = b->position();
  for (int k = 0; k < samples; ++k) {
    bool flipped = false;
    float nt = t;
    // The step may end on another rail, so rail, t and pos must be carried on together.
    rail = rail->advanceDist(pos, nt, flipped, speed * STEP_MS, t);
    t = nt;
    if (flipped) speed = -speed;
    tr.at.push_back(pos);
    tr.in.push_back(rail->ownerSwitch);
  }
  return tr;
}

bool sameColour(const go_ball* a, const go_ball* b) {
  // One direction is enough: either ball may accept the other's colour without the reverse
  // holding.
  return a->compatibleWithColor(b->specs->id) || b->compatibleWithColor(a->specs->id);
}

}  // namespace

sc_level* levelScene() {
  if (!G_scC || G_scC->currentName != "level") return nullptr;
  return dynamic_cast<sc_level*>(G_scC->currentScene);
}

void tapSwitch(host::HeadlessGame& game, go_railSwitch* s, int& x, int& y) {
  const vecf2 p = G_drC->getGameAreaCoordinatesToScreen(s->place.getPos());
  x = int(std::lround(p.x));
  y = int(std::lround(p.y));
  game.touchDown(float(x), float(y));
}

Player::Player(uint64_t seed, const PlayerStyle& s) : rng(seed), style(s) {}

bool Player::canTap(const go_railSwitch* s, int frame) const {
  if (s->isSwitching || !s->isClickable || !s->hasInternalRails()) return false;
  if (s->attackState == go_railSwitch::ATTACK_LOCKED) return false;
  // choose() keeps one entry per switch, so the first match decides. Tapped at frame 100 with 40
  // rest frames, a switch is refused until frame 140.
  for (const auto& [sw, at] : tappedAt)
    if (sw == s) return frame - at >= style.restFrames;
  return true;
}

void Player::reseed(uint64_t seed, float stirChance) {
  // The look timer and the tap history stay, so rest periods carry on across a reseed.
  rng.seed(seed);
  style.stirChance = stirChance;
}

go_railSwitch* Player::choose(host::HeadlessGame& game) {
  const sc_level* l = levelInPlay();
  const int frame = game.frame();
  // Returning before the timer moves means a look that could not happen is not used up.
  if (!l || l->mode != sc_level::MODE_INGAME || !G_ballC || !G_railSplineC || frame < nextLookFrame) return nullptr;
  nextLookFrame = frame + style.lookEveryFrames;
  const int samples = int(style.followMs / STEP_MS);
  std::vector<Track> tracks;
  for (go_ball* b : G_ballC->balls)
    if (!b->deleted && b->rail && ball_outcome::SC_kindOf(b) != ball_outcome::K_NONE) tracks.push_back(follow(b, samples));

  // The first contact ahead between two balls not touching now.
  int first = samples, fa = -1, fb = -1;
  for (size_t i = 0; i < tracks.size(); ++i) {
    for (size_t j = i + 1; j < tracks.size(); ++j) {
      // A pair already touching would give a contact at once and hide the ones still to come.
      if ((tracks[i].ball->position() - tracks[j].ball->position()).lengthSquared() < CONTACT_SQ) continue;
      // Stopping below first means a later pair wins only if strictly earlier; ties keep the pair
      // found first.
      for (int k = 0; k < first; ++k) {
        if ((tracks[i].at[size_t(k)] - tracks[j].at[size_t(k)]).lengthSquared() < CONTACT_SQ) {
          first = k, fa = int(i), fb = int(j);
          break;
        }
      }
    }
  }
  std::vector<go_railSwitch*> choices;
  // A same-colour contact enters neither branch, so choices stays empty and nothing is tapped.
  if (fa >= 0 && !sameColour(tracks[size_t(fa)].ball, tracks[size_t(fb)].ball)) {
    // The switches either ball enters before the contact, in the order they are reached.
    for (int k = 0; k <= first; ++k)
      for (int w : {fa, fb})
        if (go_railSwitch* s = tracks[size_t(w)].in[size_t(k)];
            s && canTap(s, frame) && std::find(choices.begin(), choices.end(), s) == choices.end())
          choices.push_back(s);
  } else if (fa < 0 && std::uniform_real_distribution<float>(0, 1)(rng) < style.stirChance) {
    for (go_railSwitch* s : G_railSplineC->switches)
      if (canTap(s, frame)) choices.push_back(s);
  }
  // Must precede the pick, where size() - 1 would wrap on an empty list.
  if (choices.empty()) return nullptr;
  // Mostly the nearest (or any, to stir); sometimes a later one.
  size_t n = fa >= 0 ? 0 : std::uniform_int_distribution<size_t>(0, choices.size() - 1)(rng);
  while (fa >= 0 && n + 1 < choices.size() && std::uniform_real_distribution<float>(0, 1)(rng) < 0.3f) ++n;
  // With a contact ahead and three choices, the odds are 70, 21 and 9 percent in order.
  go_railSwitch* chosen = choices[n];
  auto it = std::find_if(tappedAt.begin(), tappedAt.end(), [&](const auto& e) { return e.first == chosen; });
  if (it != tappedAt.end()) it->second = frame;
  else tappedAt.emplace_back(chosen, frame);
  return chosen;
}

}  // namespace qvt::prover
