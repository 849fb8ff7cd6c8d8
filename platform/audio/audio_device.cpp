/*
 * Opens an SDL output for stereo floats at the mixer's rate and lets SDL's audio thread call mix()
 * for each block. The device shares ownership of the mixer from open to close, so the callback can
 * use it without a check.
 */
#include "platform/audio/audio_device.h"

#include "platform/audio/audio_mixer.h"
#include "platform/log.h"

namespace qvt::eng {

bool AudioDevice::open(std::shared_ptr<AudioMixer> mixer) {
  // Sound drivers print their probing straight to standard error on machines without a card.
  LibraryNoiseToLog quiet;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    log("no audio: %s", SDL_GetError());
    return false;
  }
  SDL_AudioSpec want{};
  want.freq = mixer->rate();
  want.format = AUDIO_F32SYS;
  want.channels = 2;
  want.samples = 1024;
  want.callback = &AudioDevice::callback;
  want.userdata = this;
  // Set before the device is opened, because the callback dereferences it.
  mixer_ = std::move(mixer);
  SDL_AudioSpec have{};
  dev_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (dev_ == 0) {
    log("no audio device: %s", SDL_GetError());
    mixer_.reset();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  // SDL opens devices paused; this starts the callbacks.
  SDL_PauseAudioDevice(dev_, 0);
  return true;
}

// The mixer is released only after the device is closed. A dev_ of 0 makes a repeated close do
// nothing.
void AudioDevice::close() {
  if (dev_ == 0) return;
  SDL_CloseAudioDevice(dev_);  // waits for the callback to finish
  dev_ = 0;
  mixer_.reset();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioDevice::setPaused(bool paused) {
  if (dev_) SDL_PauseAudioDevice(dev_, paused ? 1 : 0);
}

void AudioDevice::callback(void* self, Uint8* stream, int len) {
  auto* d = static_cast<AudioDevice*>(self);
  // len is in bytes: 8192 bytes are 1024 stereo frames of two 4-byte floats.
  d->mixer_->mix(reinterpret_cast<float*>(stream), len / int(2 * sizeof(float)));
}

}  // namespace qvt::eng
