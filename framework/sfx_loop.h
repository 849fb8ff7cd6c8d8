#pragma once
// A looping sound on its own channel; the owner keeps the channel it gets and stops it with
// sfx_base::SC_stop.
#include "framework/sfx_base.h"

namespace qvt {

class sfx_loop : public sfx_base {
 public:
  explicit sfx_loop(const char* name, bool randomStart_ = false) : sfx_base(name, SFX_LOOP), randomStart(randomStart_) {}

  eng::AudioChannel start_volRel_pitch_pan(int volRel, float pitch, float pan) {
    return play_volRel_pitch_pan_from(volRel, pitch, pan, randomStart ? randomStartMs() : 0);
  }
  eng::AudioChannel start() { return start_volRel_pitch_pan(255, 1, 0); }
  eng::AudioChannel start_volRel(int v) { return start_volRel_pitch_pan(v, 1, 0); }
  eng::AudioChannel start_pan(float p) { return start_volRel_pitch_pan(255, 1, p); }

  bool randomStart;
};

}  // namespace qvt
