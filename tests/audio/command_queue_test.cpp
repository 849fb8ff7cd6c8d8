// The game thread hands changes to the mixing thread through a lock-free ring and never frees a
// sound's frames before the mixer has let go of them.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "audio_fixture.h"
#include "platform/audio/audio_mixer.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/spsc_ring.h"

namespace {

using qvt::eng::AudioCommand;
using qvt::eng::AudioMixer;
using qvt::eng::AudioSource;
using qvt::eng::SpscRing;
using namespace qvt::test;
using Kind = AudioCommand::Kind;

TEST(AudioCommandQueue, TheRingHandsEveryValueOverOnceAndInOrderBetweenTwoThreads) {
  SpscRing<uint32_t, 8> ring;
  uint32_t v = 0;
  EXPECT_FALSE(ring.pop(v));
  for (uint32_t i = 0; i < 8; ++i) EXPECT_TRUE(ring.push(i));
  EXPECT_FALSE(ring.push(99));  // full: refused, nothing overwritten
  for (uint32_t i = 0; i < 8; ++i) {
    ASSERT_TRUE(ring.pop(v));
    EXPECT_EQ(v, i);
  }
  EXPECT_FALSE(ring.pop(v));

  // Many laps of the small ring, each side running flat out.
  constexpr uint32_t kCount = 200000;
  std::thread consumer([&] {
    uint32_t expected = 0, got = 0;
    while (expected < kCount) {
      if (!ring.pop(got)) continue;
      if (got != expected) break;
      ++expected;
    }
    EXPECT_EQ(expected, kCount);
  });
  for (uint32_t i = 0; i < kCount;) i += ring.push(i);
  consumer.join();
}

// A mixer on a thread of its own, as a sound card's would be, mixing small blocks with pauses.
class MixerThread {
 public:
  explicit MixerThread(AudioMixer& m)
      : thread_([this, &m] {
          std::vector<float> out(2 * 256);
          while (!done_.load()) {
            m.mix(out.data(), 256);
            std::this_thread::sleep_for(std::chrono::microseconds(300));
          }
        }) {}
  ~MixerThread() {
    done_.store(true);
    thread_.join();
  }

 private:
  std::atomic<bool> done_{false};
  std::thread thread_;
};

TEST(AudioCommandQueue, SoundsForgottenWhileTheMixerThreadPlaysThemAreNeverReadAfterwards) {
  TempDir dir;
  const std::vector<uint8_t> shortSine = readBytes(writeSine(dir, "short.ogg", 0.2));
  const std::vector<uint8_t> longSine = readBytes(writeSine(dir, "long.ogg", 1.5, 441));
  auto mixer = std::make_shared<AudioMixer>(8, 48000);
  MixerThread device(*mixer);
  for (int round = 0; round < 60; ++round) {
    SCOPED_TRACE(round);
    auto source = std::make_unique<AudioSource>();
    const bool stream = round % 2 == 1;
    ASSERT_TRUE(stream ? source->openStream(longSine) : source->loadWhole(shortSine));
    uint32_t gen = 0;
    const int ch = mixer->play(source.get(), true, false, gen);
    ASSERT_GE(ch, 0);
    // Past the stream's first second, so the mixing thread decodes while the game lets go.
    const double from = stream ? 52000 : 100;
    mixer->change(ch, gen, {.kind = Kind::Position, .pos = from});
    mixer->change(ch, gen, {.kind = Kind::Volume, .value = 0.5f});
    if (round % 5 == 0) {
      // A burst far beyond the ring: the forget below waits in the game's own list.
      for (int i = 0; i < 3000; ++i) mixer->change(ch, gen, {.kind = Kind::Pan, .value = float(i % 3) - 1});
    } else {
      // Let the mixer get into the sound before it goes.
      for (int i = 0; i < 2000 && mixer->position(ch) <= from; ++i) {
        std::this_thread::sleep_for(std::chrono::microseconds(100));
        mixer->service();
      }
    }
    mixer->forget(std::move(source));
    mixer->service();
  }
}

}  // namespace
