// Without a sound card the game keeps its sound: the system logs why and mixes into the null sink.
#include <gtest/gtest.h>

#include <cstdlib>

#include "audio_fixture.h"
#include "platform/audio/audio_system.h"
#include "platform/clock.h"
#include "support/game_fixture.h"

namespace {

using qvt::eng::AudioOutput;
using qvt::eng::AudioSystem;
using namespace qvt::test;

TEST(AudioNoDevice, FallsBackToTheNullSinkWithALogLineAndStillMixes) {
  // An output driver SDL does not have stands for a machine without a sound card.
  ASSERT_EQ(setenv("SDL_AUDIODRIVER", "qvt_no_such_driver", 1), 0);
  qvt::eng::VirtualClock clock;
  qvt::eng::setClock(&clock);
  TempDir dir;
  {
    LogCapture logs;
    AudioSystem audio;
    EXPECT_TRUE(audio.init(64, AudioOutput::Device));
    EXPECT_TRUE(audio.isInitialised());
    EXPECT_TRUE(audio.usesNullSink());
    EXPECT_TRUE(logs.contains("no audio"));
    EXPECT_TRUE(logs.contains("null sink"));
    EXPECT_TRUE(logs.contains("no sound device: the game plays silent"));

    auto s = audio.createSound(writeSine(dir, "s.ogg", 1.0), false);
    auto ch = audio.playSound(s.get(), false);
    EXPECT_TRUE(ch.isPlaying());
    audio.update();
    clock.advance(100);
    audio.update();
    EXPECT_EQ(ch.parentDspClock(), 4800u);
    EXPECT_NEAR(audio.lastPeak(), 0.5, 0.05);
  }
  qvt::eng::setClock(nullptr);
  unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
