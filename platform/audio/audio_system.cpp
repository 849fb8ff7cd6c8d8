/*
 * Runs the mixer in one of two ways: a sound device is given it at init, or, when none is wanted
 * or none opens, update() mixes as many frames as the platform clock says have passed. Sounds are
 * loaded through one shared path and played by handing their source to the mixer, which answers
 * with a channel index and a generation that go into the handle. Before init() and after release()
 * there is no mixer, and calls then return null, an empty handle, zero or silence.
 */
#include "platform/audio/audio_system.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/audio_device.h"
#include "platform/audio/audio_mixer.h"
#include "platform/clock.h"
#include "platform/fileutils.h"
#include "platform/log.h"

namespace qvt::eng {

namespace {
AudioOutput g_defaultOutput = AudioOutput::Device;
// The null sink never mixes more than this much lost time at once (after a stall).
constexpr int64_t kMaxCatchUpMs = 1000;
}  // namespace

void AudioSystem::setDefaultOutput(AudioOutput o) { g_defaultOutput = o; }

AudioSystem::AudioSystem() = default;
AudioSystem::~AudioSystem() { release(); }

bool AudioSystem::init(int channels) { return init(channels, g_defaultOutput); }

// Can be called again: the old device and mixer go first. A device that fails to open is not a
// failure here, since the null sink takes over.
bool AudioSystem::init(int channels, AudioOutput output) {
  release();
  mixer_ = std::make_shared<AudioMixer>(channels, kSampleRate);
  if (output == AudioOutput::Device) {
    device_ = std::make_unique<AudioDevice>();
    if (!device_->open(mixer_)) {
      log("audio: mixing into the null sink");
      warn("no sound device: the game plays silent");
      device_.reset();
    }
  }
  lastUpdateMs_ = clock().nowMs();
  carryFrames1000_ = 0;
  return true;
}

std::unique_ptr<AudioSound> AudioSystem::createSound(const std::string& name, bool loop) {
  return load(name, loop, false);
}

std::unique_ptr<AudioSound> AudioSystem::createStream(const std::string& name, bool loop) {
  return load(name, loop, true);
}

std::unique_ptr<AudioSound> AudioSystem::load(const std::string& name, bool loop, bool stream) {
  if (!mixer_) return nullptr;
  std::unique_ptr<AudioSound> s(new AudioSound(mixer_, loop));
  std::vector<uint8_t> bytes;
  if (!FileUtils::instance().getDataFromFile(name, bytes)) {
    log("sound missing: %s", name.c_str());
  } else if (!(stream ? s->source_->openStream(std::move(bytes)) : s->source_->loadWhole(std::move(bytes)))) {
    log("sound unreadable: %s", name.c_str());
    // A fresh sound is returned so that nothing of the failed load reaches the caller.
    std::unique_ptr<AudioSound> empty(new AudioSound(mixer_, loop));
    return empty;
  }
  return s;
}

AudioChannel AudioSystem::playSound(AudioSound* s, bool paused) {
  if (!mixer_ || !s || s->isEmpty()) return {};
  uint32_t gen = 0;
  int index = mixer_->play(s->source_.get(), s->loop(), paused, gen);
  if (index < 0) return {};
  return AudioChannel(mixer_, index, gen);
}

void AudioSystem::update() {
  if (!mixer_) return;
  if (device_) {
    mixer_->service();
    return;
  }
  int64_t now = clock().nowMs();
  // A clock that stepped back counts as no time, and a stall of 5 s counts as 1000 ms, or 48000
  // frames.
  int64_t passed = std::clamp<int64_t>(now - lastUpdateMs_, 0, kMaxCatchUpMs);
  lastUpdateMs_ = now;
  // Counts in thousandths of a frame so that no rounding is lost: 16 ms gives 768000, hence 768
  // frames and a carry of 0.
  carryFrames1000_ += passed * kSampleRate;
  int frames = int(carryFrames1000_ / 1000);
  carryFrames1000_ -= int64_t(frames) * 1000;
  scratch_.resize(size_t(frames) * 2);
  lastPeak_ = 0;
  if (frames == 0) {
    mixer_->service();
    return;
  }
  mixer_->mixHere(scratch_.data(), frames);
  for (float v : scratch_) lastPeak_ = std::max(lastPeak_, std::fabs(v));
}

AudioChannel AudioSystem::getChannel(int index) {
  if (!mixer_ || index < 0 || index >= mixer_->channelCount()) return {};
  return AudioChannel(mixer_, index, mixer_->generationOf(index));
}

int AudioSystem::channelsPlaying() { return mixer_ ? mixer_->countPlaying() : 0; }

void AudioSystem::mixerSuspend() {
  if (!mixer_) return;
  mixer_->setSuspended(true);
  if (device_) device_->setPaused(true);
}

void AudioSystem::mixerResume() {
  if (!mixer_) return;
  if (device_) device_->setPaused(false);
  mixer_->setSuspended(false);
  lastUpdateMs_ = clock().nowMs();  // the time spent suspended is not mixed afterwards
}

// The device closes before the system lets go of the mixer it was opened with.
void AudioSystem::release() {
  device_.reset();
  mixer_.reset();
}

// Leaves lastUpdateMs_ alone, so the next update() still mixes the time that passed meanwhile.
void AudioSystem::readMixed(float* out, int frames) {
  if (mixer_ && !device_) {
    mixer_->mixHere(out, frames);
  } else {
    std::fill(out, out + 2 * frames, 0.0f);
  }
}

}  // namespace qvt::eng
