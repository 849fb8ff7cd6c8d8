#pragma once
// Small sound files for the audio tests, written as Ogg Vorbis into a temporary folder.
#include <cmath>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "support/temp_dir.h"
#include "tools/sfxgen/ogg_writer.h"

namespace qvt::test {

// A mono sine of `seconds` at `hz` and amplitude 0.5 starting at `phase`, at 48 kHz; returns its path.
inline std::string writeSine(const TempDir& dir, const std::string& name, double seconds, double hz = 1000,
                             double phase = 0) {
  const int rate = 48000;
  std::vector<float> s(size_t(seconds * rate));
  for (size_t i = 0; i < s.size(); ++i) s[i] = float(0.5 * std::sin(2 * M_PI * hz * double(i) / rate + phase));
  std::string path = dir.path() + name;
  sfxgen::writeOgg(path, s, 1, rate, 0.5f);
  return path;
}

inline std::vector<uint8_t> readBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline std::string writeBytes(const TempDir& dir, const std::string& name, const std::string& bytes) {
  std::string path = dir.path() + name;
  std::ofstream(path, std::ios::binary) << bytes;
  return path;
}

struct Levels {
  double l = 0, r = 0;  // RMS per side
};

inline Levels rms(const std::vector<float>& stereo, size_t from = 0, size_t to = SIZE_MAX) {
  to = std::min(to, stereo.size() / 2);
  Levels v;
  for (size_t i = from; i < to; ++i) {
    v.l += double(stereo[2 * i]) * stereo[2 * i];
    v.r += double(stereo[2 * i + 1]) * stereo[2 * i + 1];
  }
  double n = double(std::max<size_t>(to - from, 1));
  return {std::sqrt(v.l / n), std::sqrt(v.r / n)};
}

}  // namespace qvt::test
