#pragma once
// The software mixer behind the audio system: a fixed set of channels mixed into stereo floats.
//
// Two threads share it without a lock. The game thread keeps its own view of every channel (what
// it last asked for) and posts each change as a command into a lock-free ring; the mixing thread
// (the sound card's, or the game thread itself for the null sink) applies the commands before each
// block it mixes and publishes, through atomics, what only it knows: the clock, each channel's
// position, which one-shots have ended and the last command it applied. When the ring is full the
// game keeps further commands, in order, in a list of its own and hands them over as room frees
// up, so a stop or a forget is never lost and the game thread never waits. A forgotten sound's
// frames stay alive until the mixer has applied the forget.
#include <atomic>
#include <cstdint>
#include <deque>
#include <memory>
#include <utility>
#include <vector>

#include "platform/audio/audio_command.h"
#include "platform/audio/audio_voice.h"
#include "platform/audio/spsc_ring.h"

namespace qvt::eng {

class AudioSource;

class AudioMixer : public std::enable_shared_from_this<AudioMixer> {
 public:
  static constexpr size_t kQueueSize = 1024;

  AudioMixer(int channels, int rate);

  int rate() const { return rate_; }
  int channelCount() const { return int(channels_.size()); }

  // Mixing thread: applies the posted commands, then mixes the next frames (interleaved stereo,
  // overwritten) and advances the clock. While suspended it gives silence and the clock stands.
  void mix(float* out, int frames);

  // Game thread, when it is the output itself (the null sink): hands every posted command over
  // first, so none waits for a later block, then mixes.
  void mixHere(float* out, int frames);

  // Game thread from here on.
  uint64_t clock() const { return clock_.load(std::memory_order_acquire); }
  void setSuspended(bool s);
  // Starts source on a free channel (or the oldest one-shot when all are taken). -1 when none is
  // free. A stream plays on one channel at a time: starting it again stops its earlier channel.
  int play(AudioSource* source, bool loop, bool paused, uint32_t& generation);
  // Generation of channel index now (for handles asked for by index).
  uint32_t generationOf(int index) const;
  int countPlaying();
  // Runs f on the game's view of the channel when it is still the one the handle was made for
  // and still plays; false otherwise.
  template <class F>
  bool withChannel(int index, uint32_t generation, F&& f) {
    Channel* c = current(index, generation);
    if (!c) return false;
    f(*c);
    return true;
  }
  // Applies a Stop, Paused, Volume, Pitch, Pan, Position or FadePoint command to the channel the
  // handle was made for, in the game's view and in the mixer. False for a stale handle.
  bool change(int index, uint32_t generation, AudioCommand c);
  // Position of the channel in frames of its sound.
  double position(int index) const;
  // Stops every channel that plays source and frees it once the mixer has let go of it.
  void forget(std::unique_ptr<AudioSource> source);
  // Hands waiting commands over and frees forgotten sounds the mixer has let go of.
  void service();

 private:
  // The game's view of a channel.
  struct Channel : AudioVoiceState {
    uint64_t startOrder = 0;
    void* userData = nullptr;
    uint64_t posSeq = 0;  // the command that set pos: until the mixer applied it, pos is the answer
    void end() {
      active = false;
      source = nullptr;
      userData = nullptr;
    }
  };
  // What the mixer publishes per channel.
  struct Published {
    std::atomic<uint32_t> ended{0};  // generation of the last play that ended by itself
    std::atomic<double> pos{0};
  };

  Channel* current(int index, uint32_t generation);
  bool live(int index);
  uint64_t post(AudioCommand c);
  void flush();
  void applyCommands();
  void apply(const AudioCommand& c);

  const int rate_;
  // Mixing thread only.
  std::vector<AudioVoice> voices_;
  bool suspended_ = false;
  // Shared.
  SpscRing<AudioCommand, kQueueSize> queue_;
  std::vector<Published> published_;
  std::atomic<uint64_t> clock_{0};
  std::atomic<uint64_t> appliedSeq_{0};
  // Game thread only.
  std::vector<Channel> channels_;
  std::deque<AudioCommand> waiting_;  // posted while the ring was full
  std::vector<std::pair<uint64_t, std::unique_ptr<AudioSource>>> forgotten_;  // forget's seq, frames
  uint64_t postedSeq_ = 0;
  uint64_t playCount_ = 0;
};

}  // namespace qvt::eng
