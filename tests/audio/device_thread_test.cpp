// On a sound device the mixing and the music's decoding run on the device's own thread: a game
// thread that stands still (a background being generated) leaves no gap in the music.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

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

TEST(AudioDeviceThread, TheMusicMixedWhileTheGameThreadIsBlockedIsTheContinuousSignal) {
  // SDL's disk driver: a device thread pulling mixed audio in real time into a file, so what the
  // device played can be compared, sample for sample, with the music mixed without any device.
  TempDir dir;
  const std::string played = dir.path() + "played.raw";
  ASSERT_EQ(setenv("SDL_AUDIODRIVER", "disk", 1), 0);
  ASSERT_EQ(setenv("SDL_DISKAUDIOFILE", played.c_str(), 1), 0);
  // 1.5 s: the loop point and the frames streamed past the first second fall into the block.
  const std::string path = writeSine(dir, "m.ogg", 1.5, 441, M_PI / 2);
  uint64_t blockFrames = 0;
  double blockMs = 0;
  {
    AudioSystem audio;
    ASSERT_TRUE(audio.init(8, AudioOutput::Device));
    ASSERT_FALSE(audio.usesNullSink());
    auto music = audio.createStream(path, true);
    auto ch = audio.playSound(music.get(), false);
    ASSERT_TRUE(ch.isPlaying());
    for (int i = 0; i < 400 && ch.position() == 0; ++i) std::this_thread::sleep_for(milliseconds(5));
    ASSERT_GT(ch.position(), 0u);
    const uint64_t clockBefore = ch.parentDspClock();
    const auto t0 = steady_clock::now();
    std::this_thread::sleep_for(seconds(1));  // no audio call at all meanwhile
    blockMs = duration<double, std::milli>(steady_clock::now() - t0).count();
    blockFrames = ch.parentDspClock() - clockBefore;
    audio.release();  // closes the device and its file
  }
  unsetenv("SDL_DISKAUDIOFILE");
  unsetenv("SDL_AUDIODRIVER");
  // The device kept mixing through the block (less a buffer or two of slack on a busy machine).
  EXPECT_GT(double(blockFrames) * 1000 / AudioSystem::kSampleRate, blockMs - 200);

  std::vector<uint8_t> bytes = readBytes(played);
  std::vector<float> out(bytes.size() / sizeof(float));
  std::memcpy(out.data(), bytes.data(), out.size() * sizeof(float));
  // Silence until the play reached the mixer; the music (starting at its crest) from there on.
  size_t start = 0;
  while (start < out.size() && out[start] == 0) start += 2;
  ASSERT_LT(start, out.size());
  const size_t frames = (out.size() - start) / 2;
  ASSERT_GE(frames, blockFrames);

  AudioSystem ref;
  ASSERT_TRUE(ref.init(8, AudioOutput::Null));
  auto music = ref.createStream(path, true);
  ref.playSound(music.get(), false);
  std::vector<float> expected(frames * 2);
  ref.readMixed(expected.data(), int(frames));
  size_t wrong = 0, firstWrong = frames;
  for (size_t i = 0; i < frames * 2; ++i) {
    if (std::fabs(out[start + i] - expected[i]) > 1e-6f && wrong++ == 0) firstWrong = i / 2;
  }
  EXPECT_EQ(wrong, 0u) << "first wrong frame " << firstWrong << " of " << frames;
}

}  // namespace
