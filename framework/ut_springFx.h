#pragma once
// Damped-spring time curves, simulated once and then read by time: zooms, pops and bouncy moves.
#include <cstdint>
#include <vector>

namespace qvt {

class ut_springFx {
 public:
  static constexpr float DEFAULT_MINDIST = 0.002f;
  static constexpr float DEFAULT_MINSPEED = 0.002f;
  static constexpr float DEFAULT_MINDIST_BIG = 0.01f;
  static constexpr float DEFAULT_MINSPEED_BIG = 0.005f;
  // What every query returns after a curve's end; owners take it as the end of their effect.
  static constexpr float MS_OUT_OF_RANGE = -9999.0f;
  // Milliseconds between two samples.
  static constexpr int SAMPLE_MS = 5;

  // Shared presets, made by SC_init through G_springFx.
  static ut_springFx* SC_spr_freq10_damp09;
  static ut_springFx* SC_spr_freq15_damp09;
  static ut_springFx* SC_spr_freq22_damp09;
  static ut_springFx* SC_spr_freq15_damp05;
  static ut_springFx* SC_spr_freq20_damp03;
  static ut_springFx* SC_spr_freq075_damp095;
  static ut_springFx* SC_spr_freq15_damp035_POSTGAMESTARS;
  static void SC_init();
  static void SC_finish();

  virtual ~ut_springFx() = default;

  // Simulates a unit mass pushed away from its rest at distance 1 by a soft distance joint in
  // the controller's private world, sampling its position every 5 ms until it has settled (or
  // for at most 10 s). Once the mass passes switchPos (below 1) the rest moves to switchPos.
  void computeSteps(float frequencyHz, float dampingRatio, float switchPos, float posTolerance,
                    float speedTolerance, float linearDamping);

  // The curve's value at ms (0 rising to settle at 1 for the presets); MS_OUT_OF_RANGE after
  // the duration. Times before 0 read the start.
  virtual float getPos_zoomOn(int ms);
  // 1 - the curve, or MS_OUT_OF_RANGE.
  float getPos_zoomOff(int ms);
  // from + (to - from) * the curve, or MS_OUT_OF_RANGE.
  float getPos_zoomRange(int ms, float from, float to);

  int getNumSamples() const { return static_cast<int>(samples.size()); }
  float getSample(int k) const { return samples[k]; }
  // (samples - 1) * 5 ms.
  int32_t getDuration() const { return (getNumSamples() - 1) * SAMPLE_MS; }
  // When the simulated mass first reached the switch position (the duration if it never did).
  int32_t getFirstReachMs() const { return firstReachMs; }

 protected:
  // Linear interpolation between samples at time s (clamped to the curve).
  float valueAt(float s) const;

  std::vector<float> samples;
  int32_t firstReachMs = -1;
};

// A spring curve played with a limit on how fast its value may change: where the curve is
// steeper, playback is held back and the delay accumulates.
class ut_springFx_speedLimited : public ut_springFx {
 public:
  float getPos_zoomOn(int ms) override;
  // Restarts playback from the curve's start.
  void resetAccumDelay();
  float getLastD() const { return lastValue; }
  // Turns the rising curve into a symmetric S curve through 0.5 at its middle; doubles the
  // duration.
  void makeTwoSided();

  // Curve units per ms; -1 for no limit.
  float maxSpeed = -1;
  float accumDelayMs = 0;
  int32_t lastQueryMs = 0;
  // Playback speed factor (for instance 300 / travel distance).
  float timeScale = 1.0f;
  float lastValue = -20.0f;
};

}  // namespace qvt
