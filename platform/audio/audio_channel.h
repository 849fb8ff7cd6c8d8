#pragma once
// Handle of one playing channel. A default handle is "no channel". Once the channel has finished,
// been stopped or been reused for another sound, the handle is stale: every call on it is
// harmless (setters do nothing, getters give neutral values).
#include <cstdint>
#include <memory>

namespace qvt::eng {

class AudioMixer;
struct AudioCommand;

class AudioChannel {
 public:
  AudioChannel() = default;
  explicit operator bool() const { return !mixer_.expired() && index_ >= 0; }

  bool isPlaying() const;
  bool isPaused() const;
  float volume() const;
  void setVolume(float v);  // linear gain, 1 = as recorded
  void setPitch(float p);   // playback speed factor
  void setPan(float p);     // -1 left to 1 right
  void setPaused(bool paused);
  void stop();
  void setUserData(void* d);
  void* userData() const;
  void setPosition(unsigned ms);
  unsigned position() const;  // ms
  // The clock of the mixer this channel plays on, in output frames.
  uint64_t parentDspClock() const;
  // From `clock` on (mixer frames), the channel's volume is scaled by `volume`, moving linearly
  // from the fade point before.
  void addFadePoint(uint64_t clock, float volume);
  int index() const { return index_; }

 private:
  friend class AudioSystem;
  AudioChannel(std::weak_ptr<AudioMixer> m, int index, uint32_t gen)
      : mixer_(std::move(m)), index_(index), generation_(gen) {}
  // Runs f(mixer, the game's view of the channel) while the handle is current.
  template <class F>
  bool with(F&& f) const;
  bool change(const AudioCommand& c) const;

  std::weak_ptr<AudioMixer> mixer_;
  int index_ = -1;
  uint32_t generation_ = 0;
};

}  // namespace qvt::eng
