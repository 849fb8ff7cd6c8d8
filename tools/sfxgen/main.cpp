// Writes every sound effect and music track of the game into <bundle>/sfx/.
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "effects.h"
#include "music.h"
#include "ogg_writer.h"

namespace {

uint32_t seedOf(const std::string& s) {  // FNV-1a: a fixed seed per file name
  uint32_t h = 2166136261u;
  for (unsigned char c : s) h = (h ^ c) * 16777619u;
  return h;
}

// Effects peak at about -3 dBFS.
const float kEffectPeak = float(sfxgen::db(-3));

bool writeEffects(const std::string& root) {
  bool ok = true;
  for (const sfxgen::Effect& e : sfxgen::effects()) {
    sfxgen::Rng rng(seedOf(e.path));
    sfxgen::Buffer b = e.make(rng);
    b.finish(kEffectPeak);
    if (!sfxgen::writeOggAtPeak(root + e.path, b.samples(), 1, sfxgen::kRate, 0.4f, kEffectPeak)) {
      std::fprintf(stderr, "sfxgen: cannot write %s%s\n", root.c_str(), e.path.c_str());
      ok = false;
    }
  }
  return ok;
}

bool writeSong(const std::string& root, const sfxgen::Song& s) {
  sfxgen::Buffer b = sfxgen::renderSong(s);
  if (sfxgen::writeOgg(root + s.path, b.samples(), 2, sfxgen::kRate, 0.2f)) return true;
  std::fprintf(stderr, "sfxgen: cannot write %s%s\n", root.c_str(), s.path.c_str());
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: sfxgen <bundle dir>\n");
    return 2;
  }
  const std::string root = std::string(argv[1]) + "/sfx/";
  // The tracks render in parallel; each file depends on its own inputs only, so the bytes do not.
  const auto& list = sfxgen::songs();
  std::vector<char> ok(list.size() + 1, 0);
  std::vector<std::thread> workers;
  for (size_t i = 0; i < list.size(); ++i) workers.emplace_back([&, i] { ok[i] = writeSong(root, list[i]); });
  ok.back() = writeEffects(root);
  for (auto& w : workers) w.join();
  for (char o : ok) {
    if (!o) return 1;
  }
  return 0;
}
