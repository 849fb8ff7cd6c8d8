#pragma once
// The desktop's sound card through SDL2: its thread pulls mixed audio from the mixer.
#include <SDL2/SDL.h>

#include <memory>

namespace qvt::eng {

class AudioMixer;

class AudioDevice {
 public:
  ~AudioDevice() { close(); }
  // False (with a log line) when there is no usable device.
  bool open(std::shared_ptr<AudioMixer> mixer);
  void close();
  void setPaused(bool paused);

 private:
  static void callback(void* self, Uint8* stream, int len);
  std::shared_ptr<AudioMixer> mixer_;
  SDL_AudioDeviceID dev_ = 0;
};

}  // namespace qvt::eng
