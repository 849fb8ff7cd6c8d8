/*
 * Carries each request from the game's channel view through a command queue to the voices that are
 * mixed. Sequence numbers tell the game how far the mixer has got, which decides when a published
 * position counts and when a forgotten source can be freed. Generations tie commands and endings
 * to one play, so late ones can't touch the sound that replaced it.
 */
#include "platform/audio/audio_mixer.h"

#include <algorithm>
#include <cstring>

#include "platform/audio/audio_source.h"

namespace qvt::eng {

using Kind = AudioCommand::Kind;

// At least one channel is made. The vectors keep their size from here on, so both threads can
// index them without a lock.
AudioMixer::AudioMixer(int channels, int rate)
    : rate_(rate),
      voices_(size_t(std::max(channels, 1))),
      published_(voices_.size()),
      channels_(voices_.size()) {}

// ---- mixing thread ----

void AudioMixer::mix(float* out, int frames) {
  applyCommands();
  std::memset(out, 0, sizeof(float) * 2 * size_t(frames));
  // Checked after the commands are applied, or the one that ends the suspension would never be
  // seen.
  if (suspended_) return;
  const uint64_t clock = clock_.load(std::memory_order_relaxed);
  for (size_t i = 0; i < voices_.size(); ++i) {
    AudioVoice& v = voices_[i];
    if (!v.active || v.paused) continue;
    v.mixInto(out, frames, clock, rate_);
    if (v.active) {
      published_[i].pos.store(v.pos, std::memory_order_relaxed);
    } else {
      // Release pairs with the acquire in live().
      published_[i].ended.store(v.generation, std::memory_order_release);
    }
  }
  clock_.store(clock + uint64_t(frames), std::memory_order_release);
}

void AudioMixer::applyCommands() {
  AudioCommand c;
  uint64_t last = 0;
  while (queue_.pop(c)) {
    apply(c);
    last = c.seq;
  }
  // Released after the positions the commands set, so a game that sees the seq sees them too.
  if (last) appliedSeq_.store(last, std::memory_order_release);
}

// Suspend and Forget are handled before the lookup because they carry no channel index.
void AudioMixer::apply(const AudioCommand& c) {
  if (c.kind == Kind::Suspend) {
    suspended_ = c.flag;
    return;
  }
  if (c.kind == Kind::Forget) {
    for (AudioVoice& v : voices_) {
      if (v.active && v.source == c.source) v.stop();
    }
    return;
  }
  AudioVoice& v = voices_[size_t(c.index)];
  if (c.kind == Kind::Play) {
    v.start(c);
  } else if (!v.active || v.generation != c.generation) {
    return;  // the play it was meant for has ended or been replaced
  } else if (c.kind == Kind::Stop) {
    v.stop();
    return;
  } else if (c.kind == Kind::FadePoint) {
    v.addFadePoint(c.clock, c.value);
    return;
  } else {
    v.apply(c);
  }
  published_[size_t(c.index)].pos.store(v.pos, std::memory_order_relaxed);
}

// ---- game thread ----

void AudioMixer::mixHere(float* out, int frames) {
  // One pass may not be enough: 2500 waiting commands don't fit a ring of 1024, so filling and
  // draining repeat until none wait.
  do {
    flush();
    applyCommands();
  } while (!waiting_.empty());
  mix(out, frames);
  service();
}

// While older commands wait, a new one queues behind them even if the ring has room, which keeps
// the order. Numbers start at 1, so 0 can mean none applied.
uint64_t AudioMixer::post(AudioCommand c) {
  c.seq = ++postedSeq_;
  flush();
  if (!waiting_.empty() || !queue_.push(c)) waiting_.push_back(c);
  return c.seq;
}

void AudioMixer::flush() {
  while (!waiting_.empty() && queue_.push(waiting_.front())) waiting_.pop_front();
}

void AudioMixer::service() {
  flush();
  const uint64_t applied = appliedSeq_.load(std::memory_order_acquire);
  std::erase_if(forgotten_, [applied](const auto& f) { return f.first <= applied; });
}

void AudioMixer::setSuspended(bool s) { post({.kind = Kind::Suspend, .flag = s}); }

// Comparing generations keeps the end of an earlier play from ending the current one.
bool AudioMixer::live(int index) {
  Channel& c = channels_[size_t(index)];
  // A one-shot that reached its end.
  if (c.active && published_[size_t(index)].ended.load(std::memory_order_acquire) == c.generation) c.end();
  return c.active;
}

AudioMixer::Channel* AudioMixer::current(int index, uint32_t generation) {
  if (index < 0 || index >= int(channels_.size())) return nullptr;
  if (!live(index) || channels_[size_t(index)].generation != generation) return nullptr;
  return &channels_[size_t(index)];
}

int AudioMixer::play(AudioSource* source, bool loop, bool paused, uint32_t& generation) {
  int pick = -1;
  for (size_t i = 0; i < channels_.size(); ++i) {
    Channel& c = channels_[i];
    // Stopped before the search for a free channel, so this channel can be picked at once. A
    // stream has a single decode window, which two voices can't share.
    if (live(int(i)) && source->isStream() && c.source == source) change(int(i), c.generation, {.kind = Kind::Stop});
    if (!c.active && pick < 0) pick = int(i);
  }
  if (pick < 0) {
    for (size_t i = 0; i < channels_.size(); ++i) {
      const Channel& c = channels_[i];
      // With start orders 7, 4 and 5, where 4 loops, the channel with 5 is taken.
      if (!c.loop && (pick < 0 || c.startOrder < channels_[size_t(pick)].startOrder)) pick = int(i);
    }
    if (pick < 0) return -1;
    // The play below replaces the stolen one-shot in the mixer too.
  }
  Channel& c = channels_[size_t(pick)];
  // The raised generation makes handles to the channel's previous play stale.
  AudioCommand cmd{.kind = Kind::Play, .flag = paused, .loop = loop, .index = pick, .generation = c.generation + 1,
                   .source = source};
  c.start(cmd);
  c.startOrder = ++playCount_;
  c.userData = nullptr;
  c.posSeq = post(cmd);
  generation = c.generation;
  return pick;
}

uint32_t AudioMixer::generationOf(int index) const {
  return index >= 0 && index < int(channels_.size()) ? channels_[size_t(index)].generation : 0;
}

// Paused channels count too.
int AudioMixer::countPlaying() {
  int n = 0;
  for (size_t i = 0; i < channels_.size(); ++i) n += live(int(i));
  return n;
}

// The game's view changes at once, so getters agree with the request before the mixer has applied
// it.
bool AudioMixer::change(int index, uint32_t generation, AudioCommand cmd) {
  Channel* c = current(index, generation);
  if (!c) return false;
  cmd.index = index;
  cmd.generation = generation;
  if (cmd.kind == Kind::Stop) {
    c->end();
  } else {
    c->apply(cmd);
  }
  uint64_t seq = post(cmd);
  if (cmd.kind == Kind::Position) c->posSeq = seq;
  return true;
}

// After a seek posted as 12, the requested position is returned while the mixer has applied only
// 11; from 12 on the published one is. The index is not checked here, so callers go through
// withChannel.
double AudioMixer::position(int index) const {
  const Channel& c = channels_[size_t(index)];
  if (appliedSeq_.load(std::memory_order_acquire) < c.posSeq) return c.pos;
  return published_[size_t(index)].pos.load(std::memory_order_relaxed);
}

// The source must outlive the command, as voices may still read it until the mixer applies this
// number; service() then frees it on the game thread.
void AudioMixer::forget(std::unique_ptr<AudioSource> source) {
  for (Channel& c : channels_) {
    if (c.source == source.get()) c.end();
  }
  AudioCommand cmd{.kind = Kind::Forget, .source = source.get()};
  forgotten_.emplace_back(post(cmd), std::move(source));
}

}  // namespace qvt::eng
