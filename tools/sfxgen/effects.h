#pragma once
// The game's sound effects: every file under "sfx/" except the music.
#include <functional>
#include <string>
#include <vector>

#include "synth.h"

namespace sfxgen {

struct Effect {
  std::string path;  // below "sfx/"
  bool loop;
  std::function<Buffer(Rng&)> make;
};

const std::vector<Effect>& effects();

}  // namespace sfxgen
