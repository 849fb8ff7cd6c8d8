/*
 * Hands the source to the mixer to free, or frees it directly if the mixer is gone.
 */
#include "platform/audio/audio_sound.h"

#include "platform/audio/audio_mixer.h"

namespace qvt::eng {

AudioSound::~AudioSound() {
  if (auto m = mixer_.lock()) m->forget(std::move(source_));
}

}  // namespace qvt::eng
