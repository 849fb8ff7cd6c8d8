#pragma once
// One sound of the audio system: decoded whole at creation, or a stream decoded as it plays.
// A file that cannot be read or decoded gives an empty sound, which plays as silence.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/audio/vorbis_decoder.h"

namespace qvt::eng {

class AudioMixer;

class AudioSound {
 public:
  ~AudioSound();  // stops every channel still playing it
  AudioSound(const AudioSound&) = delete;
  AudioSound& operator=(const AudioSound&) = delete;

  bool isStream() const { return stream_ != nullptr; }
  bool isEmpty() const { return frames_ == 0; }
  unsigned lengthMs() const { return rate_ ? unsigned(frames_ * 1000 / rate_) : 0; }
  int64_t frames() const { return frames_; }
  int rate() const { return rate_; }
  int channels() const { return channels_; }
  // Loop mode for the next plays.
  bool loop() const { return loop_; }
  void setLoop(bool loop) { loop_ = loop; }

  // Frame i (0 <= i < frames()) as left and right samples; mono is given on both sides.
  // Called by the mixer only, with its lock held.
  void frameAt(int64_t i, float& l, float& r) {
    const float* p = (!stream_ || i < headFrames_) ? pcm_.data() + i * channels_ : streamFrame(i);
    l = p[0];
    r = p[channels_ - 1];
  }

 private:
  friend class AudioSystem;
  AudioSound(std::weak_ptr<AudioMixer> mixer, bool loop) : mixer_(std::move(mixer)), loop_(loop) {}
  // Decodes the whole file (false leaves the sound empty).
  bool loadWhole(std::vector<uint8_t> bytes);
  // Opens the file for streaming and decodes its first second, so a loop restarts without a seek.
  bool openStream(std::vector<uint8_t> bytes);
  const float* streamFrame(int64_t i);

  std::weak_ptr<AudioMixer> mixer_;
  bool loop_ = false;
  int rate_ = 0;
  int channels_ = 1;
  int64_t frames_ = 0;
  // Whole sounds: every frame. Streams: the first headFrames_ frames.
  std::vector<float> pcm_;
  int64_t headFrames_ = 0;
  // Streams: the decoder and a window of decoded frames [winStart_, winStart_ + window frames).
  std::unique_ptr<VorbisDecoder> stream_;
  std::vector<float> window_;
  int64_t winStart_ = 0;
  bool streamFailed_ = false;
  float silence_[2] = {0, 0};
};

}  // namespace qvt::eng
