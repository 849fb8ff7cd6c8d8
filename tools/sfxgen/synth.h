#pragma once
// A tiny synthesizer for the game's sounds: tones with pitch glides and FM, filtered noise,
// envelopes, and loop-safe rendering (everything written into a loop wraps round its end).
#include <cstdint>
#include <vector>

namespace sfxgen {

constexpr int kRate = 44100;

// Deterministic noise source (fixed seeds give the same sounds on every run).
class Rng {
 public:
  explicit Rng(uint32_t seed) : s_(seed ? seed : 1) {}
  float uni();  // 0..1
  float bi() { return uni() * 2 - 1; }
  int below(int n) { return int(uni() * float(n)) % n; }

 private:
  uint32_t s_;
};

enum class Wave { Sine, Triangle, SoftSquare, Saw };

// A tone: frequency glides exponentially from f0 to f1 over its length; the envelope rises over
// attack seconds, then decays by `decay` (1/s, 0 = holds) and fades out over its last `release`
// seconds. fmRatio/fmIndex add a sine modulator (bells, metal).
struct Tone {
  double f0 = 440, f1 = 0;  // f1 = 0 keeps f0
  double amp = 0.5;
  double attack = 0.002, decay = 8, release = 0.01;
  Wave wave = Wave::Sine;
  double fmRatio = 0, fmIndex = 0;
  double vibratoHz = 0, vibratoDepth = 0;  // depth as a fraction of the frequency
  double pan = 0;                          // stereo buffers only: -1 left, 1 right
  double phase = 0;                        // starting phase, in cycles
};

// Filtered noise burst with the same envelope shape; lowpass/highpass corner frequencies in Hz
// (0 = no filter). sweepTo moves the lowpass corner exponentially over the length.
struct Noise {
  double amp = 0.5;
  double attack = 0.002, decay = 8, release = 0.01;
  double lowpass = 0, highpass = 0, sweepTo = 0;
  double pan = 0;
};

// A mono or stereo sample buffer. In loop mode writes wrap round the end, so sound that rings past
// the end continues at the start and the loop has no seam.
class Buffer {
 public:
  Buffer(double seconds, int channels = 1, bool loop = false);
  int channels() const { return ch_; }
  int64_t frames() const { return frames_; }
  bool isLoop() const { return loop_; }
  double seconds() const { return double(frames_) / kRate; }
  std::vector<float>& samples() { return s_; }

  // Frequency nearest f that fits a whole number of cycles into the loop (f itself otherwise).
  double fit(double f) const;
  void add(int64_t frame, int channel, float v);

  void tone(double start, double length, const Tone& t);
  void noise(double start, double length, const Noise& n, Rng& rng);

  // Scales to the given peak (linear), then, for one-shots, fades the first and last few ms.
  void finish(double peak);
  // A feedback echo (wraps round in loop mode), a cheap sense of space.
  void echo(double delaySeconds, double feedback, double mix);
  // Lowpasses the whole buffer (one pole); in loop mode the filter runs round twice so the end
  // flows into the start.
  void lowpass(double hz);

 private:
  double env(double t, double length, double attack, double decay, double release) const;
  int ch_;
  bool loop_;
  int64_t frames_;
  std::vector<float> s_;
};

double midiHz(double note);
// dB to linear gain.
double db(double d);

}  // namespace sfxgen
