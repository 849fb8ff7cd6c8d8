#pragma once
// The game's audio system: sounds, streams and a fixed set of mixer channels, played through the
// desktop's sound card or, in headless runs (or when there is no device), a null sink that still
// mixes, on the platform clock, so the mixed output can be measured.
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/audio_channel.h"
#include "platform/audio/audio_sound.h"

namespace qvt::eng {

class AudioMixer;
class AudioDevice;

enum class AudioOutput { Device, Null };

class AudioSystem {
 public:
  static constexpr int kSampleRate = 48000;
  // The output init() picks when not told otherwise (headless runs set Null).
  static void setDefaultOutput(AudioOutput o);

  AudioSystem();
  ~AudioSystem();
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;

  bool init(int channels);
  bool init(int channels, AudioOutput output);
  bool isInitialised() const { return mixer_ != nullptr; }
  int sampleRate() const { return kSampleRate; }
  bool usesNullSink() const { return !device_; }

  // Sounds named by bundle path ("file:///android_asset/..." included). A missing or broken file
  // gives a log line and an empty sound that plays as silence (never null once initialised).
  std::unique_ptr<AudioSound> createSound(const std::string& name, bool loop);
  std::unique_ptr<AudioSound> createStream(const std::string& name, bool loop);
  // A handle to the new channel, or "no channel" for an empty sound or when all are busy.
  AudioChannel playSound(AudioSound* s, bool paused);
  // Services the system once per frame; the null sink mixes the time passed since the last call.
  void update();
  AudioChannel getChannel(int index);
  int channelsPlaying();
  void mixerSuspend();
  void mixerResume();
  // Stops everything and closes the output; handles and sounds left over become harmless.
  void release();

  // Null sink only: mixes and returns the next frames (interleaved stereo).
  void readMixed(float* out, int frames);
  // Null sink only: the largest sample magnitude mixed by the last update().
  float lastPeak() const { return lastPeak_; }

 private:
  std::unique_ptr<AudioSound> load(const std::string& name, bool loop, bool stream);

  std::shared_ptr<AudioMixer> mixer_;
  std::unique_ptr<AudioDevice> device_;
  int64_t lastUpdateMs_ = 0;
  int64_t carryFrames1000_ = 0;  // frames * 1000 not yet mixed by the null sink
  std::vector<float> scratch_;
  float lastPeak_ = 0;
};

}  // namespace qvt::eng
