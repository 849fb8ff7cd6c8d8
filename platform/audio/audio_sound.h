#pragma once
// One sound of the audio system: decoded whole at creation, or a stream decoded as it plays.
// A file that cannot be read or decoded gives an empty sound, which plays as silence.
#include <cstdint>
#include <memory>

#include "platform/audio/audio_source.h"

namespace qvt::eng {

class AudioMixer;

class AudioSound {
 public:
  // Stops every channel still playing it; its frames are freed once the mixer has let go of them.
  ~AudioSound();
  AudioSound(const AudioSound&) = delete;
  AudioSound& operator=(const AudioSound&) = delete;

  bool isStream() const { return source_->isStream(); }
  bool isEmpty() const { return source_->isEmpty(); }
  unsigned lengthMs() const { return rate() ? unsigned(frames() * 1000 / rate()) : 0; }
  int64_t frames() const { return source_->frames(); }
  int rate() const { return source_->rate(); }
  int channels() const { return source_->channels(); }
  // Loop mode for the next plays.
  bool loop() const { return loop_; }
  void setLoop(bool loop) { loop_ = loop; }

 private:
  friend class AudioSystem;
  AudioSound(std::weak_ptr<AudioMixer> mixer, bool loop)
      : mixer_(std::move(mixer)), loop_(loop), source_(std::make_unique<AudioSource>()) {}

  std::weak_ptr<AudioMixer> mixer_;
  bool loop_ = false;
  std::unique_ptr<AudioSource> source_;
};

}  // namespace qvt::eng
