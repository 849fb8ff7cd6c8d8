// On a sound device the mixing and the music's decoding run on the device's own thread: a game
// thread that stands still (a background being generated) leaves no gap in the music.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "audio_fixture.h"
#include "platform/audio/audio_system.h"

namespace {

using qvt::eng::AudioOutput;
using qvt::eng::AudioSystem;
using namespace qvt::test;
using namespace std::chrono;

TEST(AudioDeviceThread, MusicPlaysOnWhileTheGameThreadIsBlockedForASecond) {
  // SDL's dummy driver: a real device thread pulling mixed audio in real time, into nothing.
  ASSERT_EQ(setenv("SDL_AUDIODRIVER", "dummy", 1), 0);
  TempDir dir;
  {
    AudioSystem audio;
    ASSERT_TRUE(audio.init(8, AudioOutput::Device));
    ASSERT_FALSE(audio.usesNullSink());
    auto music = audio.createStream(writeSine(dir, "m.ogg", 4.0), true);
    auto ch = audio.playSound(music.get(), false);
    ASSERT_TRUE(ch.isPlaying());
    for (int i = 0; i < 200 && ch.position() == 0; ++i) std::this_thread::sleep_for(milliseconds(5));
    const uint64_t clockBefore = ch.parentDspClock();
    const unsigned posBefore = ch.position();
    const auto t0 = steady_clock::now();
    std::this_thread::sleep_for(seconds(1));  // the game thread does nothing at all meanwhile
    const double passedMs = duration<double, std::milli>(steady_clock::now() - t0).count();
    const double mixedMs = double(ch.parentDspClock() - clockBefore) * 1000 / AudioSystem::kSampleRate;
    // The device mixed the whole second (less a buffer or two of scheduling slack on a busy
    // machine) and the music moved on with it.
    EXPECT_GT(mixedMs, passedMs - 200);
    EXPECT_GT(ch.position() - posBefore, unsigned(mixedMs * 0.9));
    EXPECT_TRUE(ch.isPlaying());
  }
  unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
