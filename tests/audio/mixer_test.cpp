/*
 * Checks the audio system's mixing by measuring the samples it produces, with no sound card
 * involved. Generated sine files are loaded as sounds, playSound hands out channel handles, and
 * settings made through a handle show up in the frames pulled afterwards. In the fixture's tests
 * time passes only as frames are pulled, at 48000 frames per second, so each expected position,
 * fade or ending can be worked out exactly. The last test lets a virtual clock and update() drive
 * the mixing instead.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "audio_fixture.h"
#include "platform/audio/audio_system.h"
#include "platform/clock.h"
#include "platform/log.h"

using qvt::eng::AudioChannel;
using qvt::eng::AudioOutput;
using qvt::eng::AudioSystem;
using namespace qvt::test;

namespace {

class Mixer : public ::testing::Test {
 protected:
  // A fatal failure here makes gtest skip the test body, so no test goes on to dereference a sound
  // that did not load.
  void SetUp() override {
    ASSERT_TRUE(audio.init(64, AudioOutput::Null));
    sine = audio.createSound(writeSine(dir, "sine.ogg", 1.0), false);
    ASSERT_FALSE(sine->isEmpty());
  }
  // Pulls the next frames from the mixer and so moves its clock on: 4800 frames are 0.1 s. The
  // buffer holds two floats per frame, left and right.
  std::vector<float> mix(int frames) {
    std::vector<float> out(size_t(frames) * 2);
    audio.readMixed(out.data(), frames);
    return out;
  }
  // Members are destroyed in reverse order: the sound goes before the system that made it, and the
  // folder with the files goes last.
  TempDir dir;
  AudioSystem audio;
  std::unique_ptr<qvt::eng::AudioSound> sine;
};

TEST_F(Mixer, VolumePanAndPauseScaleTheMixedOutput) {
  AudioChannel ref = audio.playSound(sine.get(), false);
  // The sine peaks at about 0.5, which gives an RMS level near 0.35; hence the 0.3 used as the
  // mark for audible. The reference is stopped before the cases so that it does not add to their
  // mixes.
  Levels full = rms(mix(4800));
  ref.stop();
  ASSERT_GT(full.l, 0.3);
  EXPECT_NEAR(full.l, full.r, 1e-6);

  struct Case {
    const char* name;
    float volume, pan;
    bool paused;
    // Pan turns down only the side it moves away from: at volume 0.8 and pan 0.5 the left gets 0.8
    // * (1 - 0.5) = 0.4 and the right keeps 0.8.
    double l, r;  // expected, relative to full volume in the centre
  } cases[] = {
      {"centre", 1, 0, false, 1, 1},
      {"half volume", 0.5f, 0, false, 0.5, 0.5},
      {"hard left", 1, -1, false, 1, 0},
      {"half right", 0.8f, 0.5f, false, 0.4, 0.8},
      {"silent", 0, 0, false, 0, 0},
      {"paused", 1, 0, true, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Starting paused lets volume and pan be set before the first frame of the sound is mixed.
    AudioChannel ch = audio.playSound(sine.get(), true);
    ch.setVolume(c.volume);
    ch.setPan(c.pan);
    ch.setPaused(c.paused);
    Levels got = rms(mix(4800));
    EXPECT_NEAR(got.l, full.l * c.l, 1e-4);
    EXPECT_NEAR(got.r, full.r * c.r, 1e-4);
    // Silent and paused channels still count as playing; here only stop() ends them.
    EXPECT_TRUE(ch.isPlaying());
    ch.stop();
    EXPECT_FALSE(ch.isPlaying());
  }
}

TEST_F(Mixer, FadePointsFollowTheDspClock) {
  sine->setLoop(true);
  AudioChannel ch = audio.playSound(sine.get(), false);
  mix(1000);
  // Fade points are given in absolute clock time, not relative to the call. With t as the base,
  // frame i of the next mix is clock t + i, so the windows measured below line up with the points.
  const uint64_t t = ch.parentDspClock();
  EXPECT_EQ(t, 1000u);
  // Full until t + 4800, down to silence at t + 9600, silent until t + 14400, back at t + 19200.
  ch.addFadePoint(t + 4800, 1);
  ch.addFadePoint(t + 9600, 0);
  ch.addFadePoint(t + 14400, 0);
  ch.addFadePoint(t + 19200, 1);
  std::vector<float> out = mix(24000);
  Levels hold = rms(out, 0, 4800), fall = rms(out, 4800, 9600), silent = rms(out, 9600, 14400),
         back = rms(out, 19200, 24000);
  EXPECT_GT(hold.l, 0.3);
  EXPECT_NEAR(fall.l, hold.l / std::sqrt(3.0), 0.02);  // a linear ramp has 1/sqrt(3) of the level
  EXPECT_LT(silent.l, 1e-6);
  EXPECT_NEAR(back.l, hold.l, 1e-3);
  EXPECT_EQ(ch.parentDspClock(), t + 24000);

  // A suspended mixer gives silence and its clock stands still.
  audio.mixerSuspend();
  // These 4800 frames are handed out but not counted, so the clock still reads t + 24000
  // afterwards.
  EXPECT_LT(rms(mix(4800)).l, 1e-9);
  EXPECT_EQ(ch.parentDspClock(), t + 24000);
  audio.mixerResume();
  EXPECT_GT(rms(mix(4800)).l, 0.3);
}

TEST_F(Mixer, PitchChangesSpeedAndOneShotsEnd) {
  AudioChannel ch = audio.playSound(sine.get(), false);
  ch.setPitch(2);
  // At double speed 23000 frames cover 46000 frames' worth of sound, or 958 ms of the 1000. The
  // next 2000 frames carry it past the end, which comes after 24000.
  mix(23000);
  EXPECT_TRUE(ch.isPlaying());
  EXPECT_NEAR(ch.position(), 958, 2);
  mix(2000);
  EXPECT_FALSE(ch.isPlaying());
  EXPECT_EQ(audio.channelsPlaying(), 0);

  // From a position: 0.9 s into a 1 s sound leaves 0.1 s to play.
  AudioChannel late = audio.playSound(sine.get(), true);
  late.setPosition(900);
  late.setPaused(false);
  // 0.1 s is 4800 frames, so the sound still plays after 4700 and has ended after 4900.
  mix(4700);
  EXPECT_TRUE(late.isPlaying());
  mix(200);
  EXPECT_FALSE(late.isPlaying());
}

TEST_F(Mixer, StaleHandlesAreHarmless) {
  int marker = 0;
  AudioChannel old = audio.playSound(sine.get(), false);
  old.setUserData(&marker);
  EXPECT_EQ(old.userData(), &marker);
  mix(48000);  // the one-shot ends, its channel is free again
  ASSERT_FALSE(old.isPlaying());

  AudioChannel now = audio.playSound(sine.get(), false);
  // Without this reuse the checks below would prove nothing: both handles have the same index, yet
  // only the newer one may reach the channel.
  ASSERT_EQ(now.index(), old.index());  // the same channel, reused
  // Each of these calls would change, silence or end the new sound if the old handle still reached
  // the channel.
  old.setVolume(0);
  old.setPaused(true);
  old.setPitch(3);
  old.addFadePoint(0, 0);
  old.stop();
  EXPECT_EQ(old.userData(), nullptr);
  EXPECT_TRUE(now.isPlaying());
  EXPECT_FALSE(now.isPaused());
  EXPECT_FLOAT_EQ(now.volume(), 1);
  EXPECT_GT(rms(mix(4800)).l, 0.3);

  // A default-made handle belongs to no channel; it tests false and takes calls without effect.
  AudioChannel none;
  EXPECT_FALSE(none);
  none.stop();
  none.setVolume(1);
  EXPECT_FALSE(none.isPlaying());

  // After the system is gone, handles and sounds left over do nothing.
  audio.release();
  now.setVolume(0.5f);
  now.stop();
  EXPECT_FALSE(now.isPlaying());
  EXPECT_EQ(now.parentDspClock(), 0u);
  // The sound outlives its system here, so its destructor runs after release().
  sine.reset();
}

TEST_F(Mixer, AllChannelsBusyStealsTheOldestOneShotButNeverALoop) {
  auto loop = audio.createSound(writeSine(dir, "loop.ogg", 0.5), true);
  AudioChannel music = audio.playSound(loop.get(), false);
  std::vector<AudioChannel> shots;
  // The loop and 63 one-shots fill the 64 channels asked for in SetUp.
  for (int i = 1; i < 64; ++i) shots.push_back(audio.playSound(sine.get(), false));
  EXPECT_EQ(audio.channelsPlaying(), 64);
  // The 65th play takes over the channel of the first one-shot, although the loop has been playing
  // longer. The handle of the one-shot that lost its channel goes stale at once.
  AudioChannel extra = audio.playSound(sine.get(), false);
  ASSERT_TRUE(extra);
  EXPECT_EQ(extra.index(), shots.front().index());
  EXPECT_FALSE(shots.front().isPlaying());
  EXPECT_TRUE(music.isPlaying());
}

TEST_F(Mixer, AFullCommandQueueLosesNoStopAndKeepsEveryLastSetting) {
  sine->setLoop(true);
  AudioChannel ref = audio.playSound(sine.get(), false);
  // Starts at the same 100 ms as the channel measured later, so both levels come from the same
  // stretch of the sine and can be compared to within 1e-5.
  ref.setPosition(100);
  const Levels full = rms(mix(4800));
  ref.stop();

  // Far more changes than the queue holds arrive before the next block is mixed.
  std::vector<AudioChannel> chs;
  for (int i = 0; i < 8; ++i) chs.push_back(audio.playSound(sine.get(), false));
  // 625 volume changes for each of the 8 channels, with no mixing in between to empty the queue.
  for (int i = 0; i < 5000; ++i) chs[size_t(i % 8)].setVolume(float(i % 7) / 7);
  for (size_t i = 1; i < chs.size(); ++i) chs[i].stop();
  chs[0].setVolume(0.25f);
  chs[0].setPan(-1);
  chs[0].setPosition(100);
  // Until the mixer has the new position, the channel reports the one asked for.
  EXPECT_EQ(chs[0].position(), 100u);
  // The seven stops count at once, before the mixer has run.
  EXPECT_EQ(audio.channelsPlaying(), 1);
  const Levels got = rms(mix(4800));
  EXPECT_NEAR(got.l, full.l * 0.25, 1e-5);
  EXPECT_LT(got.r, 1e-6);
  // 4800 frames at normal pitch are 100 ms, so the position goes from 100 to 200.
  EXPECT_EQ(chs[0].position(), 200u);
  EXPECT_EQ(audio.channelsPlaying(), 1);
}

TEST_F(Mixer, ASoundFreedBeforeTheMixerSawItsPlayIsNeverMixed) {
  // The second pass crowds the queue with volume changes first, so that the play, its volume and
  // the freeing of the sound all come while it is full.
  for (bool queueFull : {false, true}) {
    SCOPED_TRACE(queueFull);
    AudioChannel other = audio.playSound(sine.get(), false);
    auto s = audio.createSound(writeSine(dir, "gone.ogg", 1.0), true);
    if (queueFull) {
      for (int i = 0; i < 3000; ++i) other.setVolume(float(i % 2));
    }
    other.stop();
    AudioChannel ch = audio.playSound(s.get(), false);
    ch.setVolume(0.5f);
    // The channel must let go of the sound right here: the mix below would otherwise read samples
    // that no longer exist.
    s.reset();  // freed in the same frame, before any mixing
    EXPECT_FALSE(ch.isPlaying());
    EXPECT_EQ(audio.channelsPlaying(), 0);
    EXPECT_LT(rms(mix(4800)).l, 1e-9);
  }
}

TEST_F(Mixer, StreamsPlayTheSameSamplesAsWholeSoundsAcrossTheLoopPoint) {
  // 2.5 s: longer than the part of a stream decoded up front.
  std::string path = writeSine(dir, "long.ogg", 2.5, 441);
  auto whole = audio.createSound(path, true);
  auto stream = audio.createStream(path, true);
  ASSERT_TRUE(stream->isStream());
  EXPECT_EQ(stream->lengthMs(), 2500u);

  auto play = [&](qvt::eng::AudioSound* s, unsigned fromMs) {
    AudioChannel ch = audio.playSound(s, true);
    ch.setPosition(fromMs);
    ch.setPitch(1.25f);
    ch.setPaused(false);
    // 3 s at pitch 1.25 use 3.75 s of sound. From 0 the 2.5 s loop point is passed once, after 2 s
    // of output; from 1700 ms it is passed twice, at 0.64 s and 2.64 s.
    std::vector<float> out = mix(48000 * 3);  // passes the loop point at least once
    ch.stop();
    return out;
  };
  for (unsigned from : {0u, 1700u}) {
    SCOPED_TRACE(from);
    std::vector<float> a = play(whole.get(), from), b = play(stream.get(), from);
    ASSERT_EQ(a.size(), b.size());
    size_t diff = 0;
    // Counting the differing samples gives one failure with a number instead of one for each
    // sample.
    for (size_t i = 0; i < a.size(); ++i) diff += std::fabs(a[i] - b[i]) > 1e-6f;
    EXPECT_EQ(diff, 0u);
    // Two silent buffers would match as well, so the last second must be audible.
    EXPECT_GT(rms(b, 48000 * 2).l, 0.3);
  }
}

TEST_F(Mixer, BrokenFilesGiveALogLineAndSilence) {
  std::string real = writeSine(dir, "real.ogg", 0.5);
  std::ifstream in(real, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  struct Case {
    const char* name;
    std::string path;
  } cases[] = {
      {"missing", dir.path() + "nothing_here.ogg"},
      {"empty", writeBytes(dir, "empty.ogg", "")},
      {"not ogg", writeBytes(dir, "text.ogg", "this is not a sound file at all")},
      {"ogg header only", writeBytes(dir, "head.ogg", bytes.substr(0, 60))},
      {"garbage after OggS", writeBytes(dir, "garbage.ogg", "OggS" + std::string(4000, '\x7f'))},
  };
  std::vector<std::string> lines;
  // The sink keeps a reference to lines, which is why the former sink goes back at the end of the
  // test, before lines is destroyed.
  auto old = qvt::eng::setLogSink([&](const std::string& l) { lines.push_back(l); });
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    lines.clear();
    for (bool stream : {false, true}) {
      auto s = stream ? audio.createStream(c.path, true) : audio.createSound(c.path, false);
      // A failed load gives an empty sound, not a null pointer. Playing it yields a handle that
      // tests false.
      ASSERT_NE(s, nullptr);
      EXPECT_TRUE(s->isEmpty());
      EXPECT_EQ(s->lengthMs(), 0u);
      EXPECT_FALSE(audio.playSound(s.get(), false));
    }
    // One line for the whole sound and one for the stream; trying to play the empty sounds adds
    // none.
    EXPECT_EQ(lines.size(), 2u);
    EXPECT_LT(rms(mix(4800)).l, 1e-9);
  }
  qvt::eng::setLogSink(old);
}

TEST(AudioNullSink, MixesThePlatformClocksTime) {
  qvt::eng::VirtualClock clock;
  qvt::eng::setClock(&clock);
  TempDir dir;
  {
    // The inner scope destroys the system while the virtual clock is still installed; only then is
    // the clock taken away.
    AudioSystem audio;
    audio.init(64, AudioOutput::Null);
    EXPECT_TRUE(audio.usesNullSink());
    auto s = audio.createSound(writeSine(dir, "s.ogg", 1.0), false);
    AudioChannel ch = audio.playSound(s.get(), false);
    // The first update only sets the starting time and mixes nothing. Each later one mixes the
    // time passed since: 100 ms become 4800 frames.
    audio.update();
    EXPECT_EQ(ch.parentDspClock(), 0u);
    clock.advance(100);
    audio.update();
    EXPECT_EQ(ch.parentDspClock(), 4800u);
    EXPECT_NEAR(audio.lastPeak(), 0.5, 0.05);
    // One second is 48000 frames; with the 4800 already mixed that passes the end of the 1 s
    // sound.
    clock.advance(5000);  // a stall: at most a second is caught up, so the sound ends
    audio.update();
    EXPECT_FALSE(ch.isPlaying());
  }
  qvt::eng::setClock(nullptr);
}

}  // namespace
