/*
 * Synthesizes sound by summing voices into one interleaved float buffer. tone and noise compute a
 * sample at a time and pass it to add, which wraps it round a loop or drops it outside a one-shot,
 * so voices may overlap and run past the end. echo, lowpass and finish rework the whole buffer in
 * place and therefore belong after the voices they should affect, with finish last because it sets
 * the peak.
 */
#include "synth.h"

#include <algorithm>
#include <cmath>

namespace sfxgen {

namespace {
constexpr double kTwoPi = 6.283185307179586;

double wave(Wave w, double phase) {  // phase in cycles
  // Taking the fraction with floor also brings negative phases, which FM can produce, into 0..1.
  double p = phase - std::floor(phase);
  switch (w) {
    case Wave::Sine: return std::sin(kTwoPi * p);
    case Wave::Triangle: return 1 - 4 * std::fabs(p - 0.5);
    case Wave::SoftSquare: return std::tanh(3 * std::sin(kTwoPi * p)) / std::tanh(3.0);
    case Wave::Saw: return (2 * p - 1) * 0.8 + 0.2 * std::sin(kTwoPi * p);  // a saw with its edge softened
  }
  return 0;
}

// One-pole lowpass coefficient for a corner frequency.
double onePole(double hz) { return 1 - std::exp(-kTwoPi * hz / kRate); }
}  // namespace

// A xorshift step, which would stay at zero forever from a zero state; the constructor replaces
// seed 0 for that reason. Keeping the top 24 bits lets float hold the value exactly, so the result
// stays below 1.
float Rng::uni() {
  s_ ^= s_ << 13;
  s_ ^= s_ >> 17;
  s_ ^= s_ << 5;
  return float(s_ >> 8) / float(1 << 24);
}

double midiHz(double note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }
double db(double d) { return std::pow(10.0, d / 20.0); }

// frames_ is at least 1, so the modulo in add and the division in fit are defined even for a zero
// length. s_ is sized from frames_, so frames_ must stay declared before it.
Buffer::Buffer(double seconds, int channels, bool loop)
    : ch_(channels), loop_(loop), frames_(std::max<int64_t>(1, int64_t(std::llround(seconds * kRate)))),
      s_(size_t(frames_) * size_t(channels), 0.0f) {}

double Buffer::fit(double f) const {
  if (!loop_) return f;
  // In a 2 second loop, 100.3 Hz would make 200.6 cycles; rounding to 201 gives 100.5 Hz. The
  // minimum of one cycle stops low frequencies from becoming 0.
  double cycles = std::max(1.0, std::round(f * seconds()));
  return cycles / seconds();
}

void Buffer::add(int64_t frame, int channel, float v) {
  if (loop_) {
    frame %= frames_;
    // C++ keeps the sign in %, so frame -1 of 100 is still -1 here and becomes 99.
    if (frame < 0) frame += frames_;
  } else if (frame < 0 || frame >= frames_) {
    return;
  }
  s_[size_t(frame) * size_t(ch_) + size_t(channel)] += v;
}

double Buffer::env(double t, double length, double attack, double decay, double release) const {
  double e = attack > 0 ? std::min(1.0, t / attack) : 1.0;
  e *= std::exp(-decay * t);
  double left = length - t;
  if (release > 0 && left < release) e *= std::max(0.0, left / release);
  return e;
}

void Buffer::tone(double start, double length, const Tone& t) {
  const int64_t first = int64_t(std::llround(start * kRate));
  const int64_t n = int64_t(std::llround(length * kRate));
  const double f1 = t.f1 > 0 ? t.f1 : t.f0;
  // Per-sample factors, so the inner loop needs no pow() or exp().
  const double glide = std::pow(f1 / t.f0, 1.0 / double(std::max<int64_t>(n, 1)));
  const double decayMul = std::exp(-t.decay / kRate);
  // Panning only turns down the far side: pan 0.35 gives 0.65 left and 1 right, and a centred
  // sound keeps full level in both.
  const double gl = std::min(1.0, 1 - t.pan), gr = std::min(1.0, 1 + t.pan);
  double phase = t.phase, modPhase = 0, f = t.f0, decayEnv = 1;
  for (int64_t i = 0; i < n; ++i) {
    double tt = double(i) / kRate;
    double fi = f;
    if (t.vibratoHz > 0) fi *= 1 + t.vibratoDepth * std::sin(kTwoPi * t.vibratoHz * tt);
    double mod = t.fmIndex > 0 ? t.fmIndex * std::sin(kTwoPi * modPhase) : 0;
    double e = decayEnv * (t.attack > 0 ? std::min(1.0, tt / t.attack) : 1.0);
    double left = length - tt;
    if (t.release > 0 && left < t.release) e *= std::max(0.0, left / t.release);
    // fmIndex is a phase swing in radians while wave expects cycles, hence the division.
    double v = wave(t.wave, phase + mod / kTwoPi) * t.amp * e;
    // Phase is accumulated instead of computed from time, so glides and vibrato bend the pitch
    // without jumps in the waveform.
    phase += fi / kRate;
    modPhase += fi * t.fmRatio / kRate;
    f *= glide;
    decayEnv *= decayMul;
    if (ch_ == 1) {
      add(first + i, 0, float(v));
    } else {
      add(first + i, 0, float(v * gl));
      add(first + i, 1, float(v * gr));
    }
  }
}

void Buffer::noise(double start, double length, const Noise& nz, Rng& rng) {
  const int64_t first = int64_t(std::llround(start * kRate));
  const int64_t n = int64_t(std::llround(length * kRate));
  const double gl = std::min(1.0, 1 - nz.pan), gr = std::min(1.0, 1 + nz.pan);
  double lp1 = 0, lp2 = 0, hpState = 0;
  const double hpA = nz.highpass > 0 ? onePole(nz.highpass) : 0;
  const double lpA = nz.lowpass > 0 ? onePole(nz.lowpass) : 0;
  for (int64_t i = 0; i < n; ++i) {
    double tt = double(i) / kRate;
    double x = rng.bi();
    if (nz.lowpass > 0) {
      // The corner moves by equal ratios: a sweep from 4000 to 1000 Hz passes 2000 halfway. It has
      // an effect only when lowpass is set.
      double a = nz.sweepTo > 0 ? onePole(nz.lowpass * std::pow(nz.sweepTo / nz.lowpass, tt / length)) : lpA;
      lp1 += a * (x - lp1);
      lp2 += a * (lp1 - lp2);
      x = lp2 * 1.8;  // two poles lose level: roughly restore it
    }
    if (nz.highpass > 0) {
      // hpState follows the low frequencies, and subtracting it leaves the highs.
      hpState += hpA * (x - hpState);
      x -= hpState;
    }
    double v = x * nz.amp * env(tt, length, nz.attack, nz.decay, nz.release);
    if (ch_ == 1) {
      add(first + i, 0, float(v));
    } else {
      add(first + i, 0, float(v * gl));
      add(first + i, 1, float(v * gr));
    }
  }
}

void Buffer::echo(double delaySeconds, double feedback, double mix) {
  // At least one sample, so the wet value read below was written earlier in the same pass or, in a
  // loop, in the pass before.
  const int64_t d = std::max<int64_t>(1, int64_t(delaySeconds * kRate));
  std::vector<float> wet(s_.size(), 0.0f);
  const int passes = loop_ ? 3 : 1;  // round a loop a few times so the tail wraps in
  for (int p = 0; p < passes; ++p) {
    for (int64_t i = 0; i < frames_; ++i) {
      int64_t j = i - d;
      for (int c = 0; c < ch_; ++c) {
        int cc = ch_ == 2 ? 1 - c : c;  // a ping-pong echo in stereo
        float prev = 0;
        if (j >= 0) prev = wet[size_t(j) * size_t(ch_) + size_t(cc)];
        else if (loop_) prev = wet[size_t(j + frames_) * size_t(ch_) + size_t(cc)];
        // With feedback 0.3, a left impulse of 1 leaves 0.3 on the left at once, 0.09 on the right
        // after d frames and 0.027 on the left after 2d. Feedback has to stay below 1 for the tail
        // to die away.
        wet[size_t(i) * size_t(ch_) + size_t(c)] = float(s_[size_t(i) * size_t(ch_) + size_t(c)] * feedback + prev * feedback);
      }
    }
  }
  for (size_t i = 0; i < s_.size(); ++i) s_[i] += float(mix * wet[i]);
}

void Buffer::lowpass(double hz) {
  const double a = onePole(hz);
  for (int c = 0; c < ch_; ++c) {
    double y = 0;
    const int passes = loop_ ? 2 : 1;
    for (int p = 0; p < passes; ++p) {
      for (int64_t i = 0; i < frames_; ++i) {
        float& s = s_[size_t(i) * size_t(ch_) + size_t(c)];
        double out = y + a * (s - y);
        // In a loop the first pass only brings y to its state at the end of the buffer. Samples
        // are replaced on the last pass alone, so nothing is filtered twice.
        if (p == passes - 1) s = float(out);
        y = out;
      }
    }
  }
}

void Buffer::finish(double peak) {
  float m = 0;
  for (float v : s_) m = std::max(m, std::fabs(v));
  // A silent buffer has no peak to scale and is left as it is.
  if (m > 0) {
    float g = float(peak / m);
    for (float& v : s_) v *= g;
  }
  // Fading a loop would put a dip at its seam.
  if (loop_) return;
  // 2 ms in and 8 ms out are 88 and 352 frames, each capped at a quarter of the buffer so the
  // fades cannot overlap. Below four frames both are 0 and the loops, with their divisions, do not
  // run.
  const int64_t in = std::min<int64_t>(frames_ / 4, kRate * 2 / 1000);
  const int64_t out = std::min<int64_t>(frames_ / 4, kRate * 8 / 1000);
  for (int64_t i = 0; i < in; ++i) {
    for (int c = 0; c < ch_; ++c) s_[size_t(i) * size_t(ch_) + size_t(c)] *= float(i) / float(in);
  }
  for (int64_t i = 0; i < out; ++i) {
    int64_t k = frames_ - 1 - i;
    for (int c = 0; c < ch_; ++c) s_[size_t(k) * size_t(ch_) + size_t(c)] *= float(i) / float(out);
  }
}

}  // namespace sfxgen
