/*
 * Drives the effect and music controllers through a null audio output, so that volumes, states and
 * mixed samples can be checked without a sound card. The fixture owns the game clock and the
 * options, and the controllers read both through callbacks in a shared static environment. Tests
 * start sounds, move time with `frame`, which steps the effects and then the music, and read
 * channel handles or pull samples with `mix`. Delays, loop ramps and the music's cross-fade follow
 * the game clock, whereas the dip for a jingle is measured in mixed frames.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "audio_fixture.h"
#include "framework/music_controller.h"
#include "framework/sfx_controller.h"
#include "framework/sfx_loop.h"
#include "framework/sfx_sharedLoop.h"
#include "framework/sfx_simple.h"
#include "platform/fileutils.h"
#include "render/dr_controller.h"

using namespace qvt;
using qvt::eng::AudioChannel;

namespace {

// The sound controllers on the null sink, with a game clock and options the test sets.
class Sound : public ::testing::Test {
 protected:
  // The bundle folder, the null output and the callbacks are set before either controller is
  // built, so nothing starts up on other settings.
  void SetUp() override {
    eng::FileUtils::instance().setBundleDir(qvt::test::bundleDir());
    eng::AudioSystem::setDefaultOutput(eng::AudioOutput::Null);
    sfx_controller::SC_env.gameMs = [this] { return now; };
    sfx_controller::SC_env.options = [this] { return options; };
    sfx = std::make_unique<sfx_controller>();
    music = std::make_unique<music_controller>();
  }
  // Music goes first, because its channel plays on the system that the effect controller holds.
  void TearDown() override {
    music.reset();
    sfx.reset();
    // The callbacks capture this fixture and the environment is static, so left in place they
    // would point at a destroyed object once the test ends.
    sfx_controller::SC_env = {};
  }
  // Steps the controllers as a frame would, after moving the game clock.
  void frame(int ms) {
    // The clock moves before the steps, so something due at exactly the new time is handled in
    // this frame.
    now += ms;
    sfx->step();
    music->step();
  }
  // Returns interleaved stereo, two floats a frame. It pulls samples without moving `now`, so
  // game-clock fades stand still meanwhile.
  std::vector<float> mix(int frames) {
    std::vector<float> out(size_t(frames) * 2);
    sfx->system().readMixed(out.data(), frames);
    return out;
  }
  int32_t now = 0;
  sfx_options options;
  std::unique_ptr<sfx_controller> sfx;
  std::unique_ptr<music_controller> music;
};

TEST_F(Sound, EffectsOffPlayNothing) {
  sfx_simple hit("game/ball/good_hit.ogg");
  sfx_sharedLoop fly("game/ball/good_flyloop.ogg", 0.6f, true);
  ASSERT_GT(hit.getLengthMs(), 0u);
  EXPECT_TRUE(hit.play());
  sfx->stopAllSfx();
  // Sound counts as off in two ways, by the switch or by a volume of zero, and both must behave
  // alike.
  for (sfx_options off : {sfx_options{.sfxOn = false}, sfx_options{.sfxVolume = 0}}) {
    options = off;
    EXPECT_FALSE(hit.play());
    // The shared loop keeps its sources as with sound on (so the game goes the same way), silently.
    EXPECT_GE(fly.try_addGenerator(0, 0, nullptr), 0);
    EXPECT_FALSE(fly.channel);
    // A delayed play that falls due while sound is off is dropped from the queue, not kept for
    // later.
    hit.playDelayed(10);
    frame(20);
    EXPECT_EQ(sfx->getNumDelayedInQueue(), 0);
    EXPECT_EQ(sfx->system().channelsPlaying(), 0);
  }
}

TEST_F(Sound, DelayedPlaysFireOnTheGameClockAtTheNextStep) {
  sfx_simple hit("game/ball/good_hit.ogg");
  hit.volume = 130;
  hit.playDelayed(0);
  hit.playDelayed_volRel(50, 100);
  EXPECT_EQ(sfx->system().channelsPlaying(), 0);  // not at once
  frame(0);
  EXPECT_EQ(sfx->system().channelsPlaying(), 1);
  EXPECT_EQ(hit.lastChannel.userData(), &hit);
  EXPECT_NEAR(hit.lastChannel.volume(), 130 / 255.0f, 1e-6);
  // One millisecond short of the 50 ms delay, so the second play still waits.
  frame(49);
  EXPECT_EQ(sfx->getNumDelayedInQueue(), 1);
  options.sfxVolume = 0.5f;
  frame(1);
  EXPECT_EQ(sfx->getNumDelayedInQueue(), 0);
  // The relative volume is cut to a whole number first: 100 * 130 / 255 gives 50, then the option
  // halves it, about 0.098. The option is read when the play fires, not when it was queued.
  EXPECT_NEAR(hit.lastChannel.volume(), uint8_t(100 * 130 / 255) * 0.5f / 255, 1e-6);

  // A sound deleted with plays still queued takes them along.
  {
    sfx_simple gone("gui/genbtn.ogg");
    gone.playDelayed(100);
  }
  EXPECT_EQ(sfx->getNumDelayedInQueue(), 0);
  frame(200);
}

// The gap must be longer than the interval: 100 ms is refused, 101 passes. A refused try does not
// restart the wait, or the play at 202 would fail, being only 52 ms after the try at 150.
TEST_F(Sound, MinimumIntervalBetweenPlays) {
  sfx_msPlayPlay tick("game/switch/click_okstart.ogg", 100);
  struct Case {
    int32_t at;
    bool plays;
  } cases[] = {{50, false}, {100, false}, {101, true}, {150, false}, {201, false}, {202, true}};
  for (const Case& c : cases) {
    now = c.at;
    EXPECT_EQ(bool(tick.play()), c.plays) << "at " << c.at;
  }
}

TEST_F(Sound, SharedLoopLoudness) {
  sfx_sharedLoop loop("game/ball/good_flyloop.ogg", 0.6f, true);
  loop.volume = 150;
  int a = loop.try_addGenerator(0, 0, nullptr);
  int b = loop.try_addGenerator(0, 0, nullptr);
  ASSERT_GE(a, 0);
  EXPECT_NE(a, b);
  EXPECT_EQ(loop.computeLoudness(now), 0);  // starting: nothing this frame
  // The second generator adds half its loudness: 150 + 75 = 225. A third takes the sum past 255,
  // where it is capped.
  EXPECT_EQ(loop.computeLoudness(now), 225);
  loop.try_addGenerator(0, 0, nullptr);
  loop.computeLoudness(now);
  EXPECT_EQ(loop.computeLoudness(now), 255);

  sfx_sharedLoop slow("game/mat/move/mamo_rotorloop.ogg", 0.3f, false);
  slow.volume = 150;
  // Waits 500 ms, then rises over 1000 ms: at 1000 it is half-way, 150 * 0.5 = 75, and from 1500
  // on it stays at 150.
  slow.try_addGenerator(500, 1000, nullptr);
  struct Case {
    int32_t at;
    int loudness;
  } ramp[] = {{0, 0}, {499, 0}, {500, 0}, {1000, 75}, {1500, 150}, {3000, 150}};
  for (const Case& c : ramp) EXPECT_EQ(slow.computeLoudness(c.at), c.loudness) << "at " << c.at;
}

TEST_F(Sound, SharedLoopStopsWhenItsLastGeneratorGoes) {
  sfx_sharedLoop loop("game/mat/smoke/masm_wind.ogg", 0, false);
  loop.volume = 200;
  int a = loop.try_addGenerator(0, 0, nullptr);
  int b = loop.try_addGenerator(0, 0, nullptr);
  frame(10);
  frame(10);
  // A copy of the handle, so the channel can still be asked after the loop has let it go.
  AudioChannel ch = loop.channel;
  EXPECT_NEAR(ch.volume(), 255 / 255.0f, 1e-6);
  loop.removeGenerator(a, 100, 100);  // holds 100 ms, then fades over 100 ms
  // Ten milliseconds into the fade the sum is 200 + 90 = 290, still above the cap, so the volume
  // has not moved yet.
  frame(110);
  EXPECT_NEAR(ch.volume(), 255 / 255.0f, 1e-6);
  frame(40);  // half-way down: 200 + 100 x the mix 0.5
  EXPECT_NEAR(ch.volume(), 250 / 255.0f, 1e-6);
  frame(100);
  EXPECT_EQ(loop.generators.size(), 1u);
  loop.removeGenerator(12345, 0, 0);  // unknown: nothing
  // Even with no hold and no fade the channel runs on until the next step, which is where the loop
  // is stopped.
  loop.removeGenerator(b, 0, 0);
  EXPECT_TRUE(ch.isPlaying());
  frame(10);
  EXPECT_TRUE(loop.generators.empty());
  EXPECT_FALSE(ch.isPlaying());
  // The controller has dropped the loop: deleting it now is safe, and so is stepping on.
  frame(10);
  EXPECT_EQ(sfx->system().channelsPlaying(), 0);
}

TEST_F(Sound, GamePauseAndStopAllLeaveTheMusicAlone) {
  sfx_loop hum("game/ball/ball_interfloop.ogg");
  AudioChannel effect = hum.start();
  music->playSong(music_controller::SONG_MENU);
  ASSERT_EQ(music->state, music_controller::ST_PLAYING);
  sfx->fx_pause();
  EXPECT_TRUE(effect.isPaused());
  EXPECT_FALSE(music->channel.isPaused());
  sfx->fx_resume();
  EXPECT_FALSE(effect.isPaused());
  sfx->stopAllSfx();
  EXPECT_FALSE(effect.isPlaying());
  EXPECT_TRUE(music->channel.isPlaying());
  // Going to the background silences everything until the return.
  sfx->pause();
  EXPECT_LT(qvt::test::rms(mix(4800)).l, 1e-9);
  sfx->resume();
  EXPECT_GT(qvt::test::rms(mix(4800)).l, 0.001);
  // Ending the system stops the music too, unlike `stopAllSfx`.
  sfx->finishSystem();
  EXPECT_FALSE(music->channel.isPlaying());
}

// Pan is the distance from the view's centre over half its width, times the strength. The view
// spans game x -90 to 1110, so the right edge gives 600 / 600 * 0.6 = 0.6, and a strength of 2 is
// clamped to 1.
TEST_F(Sound, PanFollowsTheViewRectangle) {
  dr_controller dr(1020, 680, 10);
  dr.viewW = 1200;
  dr.ox = 90;  // the view's centre lies at game x 510
  EXPECT_FLOAT_EQ(sfx_base::SC_getPanFromXScreenPos(510, 0.6f), 0);
  EXPECT_FLOAT_EQ(sfx_base::SC_getPanFromXScreenPos(1110, 0.6f), 0.6f);
  EXPECT_FLOAT_EQ(sfx_base::SC_getPanFromXScreenPos(-90, 0.6f), -0.6f);
  EXPECT_FLOAT_EQ(sfx_base::SC_getPanFromXScreenPos(1110, 2), 1);
}

TEST_F(Sound, LoopsStartAtRandomPointsWithinTheirLength) {
  sfx_loop ray("game/ball/bad_rayflyloop.ogg", true);
  for (int i = 0; i < 5; ++i) {
    AudioChannel ch = ray.start();
    EXPECT_LT(ch.position(), ray.getLengthMs());
    sfx_base::SC_stop(ch);
  }
  // A file that is not there has length 0, which leaves no range for a random start, and `start`
  // returns an empty channel.
  sfx_loop missing("game/ball/no_such_sound.ogg", true);
  EXPECT_EQ(missing.getLengthMs(), 0u);
  EXPECT_FALSE(missing.start());
}

TEST_F(Sound, MusicFollowsTheOptions) {
  options.musicOn = false;
  music->playSong(music_controller::SONG_MENU);
  EXPECT_EQ(music->state, music_controller::ST_STOPPED);
  options.musicOn = true;
  music->musicOptionsChanged(music_controller::SONG_MENU);
  ASSERT_EQ(music->state, music_controller::ST_PLAYING);
  EXPECT_NEAR(music->channel.volume(), 180 / 255.0f * 0.6f, 1e-6);

  options.musicVolume = 0;  // runs on, silently
  music->musicOptionsChanged(music_controller::SONG_MENU);
  EXPECT_EQ(music->state, music_controller::ST_PLAYING);
  EXPECT_FLOAT_EQ(music->channel.volume(), 0);

  // The switch wins over the volume: with music off the song stops, although the volume is above
  // zero again.
  options = {.musicOn = false, .musicVolume = 0.5f};
  AudioChannel ch = music->channel;
  music->musicOptionsChanged(music_controller::SONG_MENU);
  EXPECT_EQ(music->state, music_controller::ST_STOPPED);
  EXPECT_FALSE(ch.isPlaying());
}

// The old song fades over 4000 ms, so after 1000 ms three quarters of its volume remain. The
// queued song starts only when the fade has ended, at its full volume.
TEST_F(Sound, MusicCrossFadesOnTheGameClock) {
  music->playSong(music_controller::SONG_STORY_II);
  ASSERT_EQ(music->state, music_controller::ST_PLAYING);
  music->playSong(music_controller::SONG_STORY);  // the same file
  EXPECT_EQ(music->state, music_controller::ST_PLAYING);

  music->playSong(music_controller::SONG_GAMEPLAY);
  EXPECT_EQ(music->state, music_controller::ST_FADINGOUT);
  AudioChannel old = music->channel;
  frame(1000);
  EXPECT_NEAR(old.volume(), 200 / 255.0f * 0.75f * 0.6f, 1e-5);
  // At 3999 ms, one short of the end, the old song is still current.
  frame(2999);
  EXPECT_EQ(music->currentSong, "story_01_v3_01_82.ogg");
  music->playSong(music_controller::SONG_STORY);  // the song fading out: the fade goes on
  EXPECT_EQ(music->state, music_controller::ST_FADINGOUT);
  EXPECT_EQ(music->queuedSong, "gameplay_01_full_01_82.ogg");
  frame(1);
  EXPECT_EQ(music->state, music_controller::ST_PLAYING);
  EXPECT_EQ(music->currentSong, "gameplay_01_full_01_82.ogg");
  EXPECT_FALSE(old.isPlaying());
  EXPECT_NEAR(music->channel.volume(), 220 / 255.0f * 0.6f, 1e-6);
}

TEST_F(Sound, MusicDipsForAJingle) {
  music->fadeDownAndUp(0, 10, 10, 10);  // nothing plays: nothing happens
  music->playSong(music_controller::SONG_GAMEPLAY);
  mix(4800);
  // 96 units = 4800 frames: hold 0.1 s, fall over 0.1 s, silent 0.2 s, back over 0.1 s.
  music->fadeDownAndUp(96, 96, 192, 96);
  std::vector<float> out = mix(4800 * 7);
  // The windows skip both ramps, frames 4800 to 9600 and 19200 to 24000, and measure only the
  // steady parts.
  double hold = qvt::test::rms(out, 0, 4800).l, silent = qvt::test::rms(out, 9600, 19200).l,
         back = qvt::test::rms(out, 24000, 33600).l;
  EXPECT_GT(hold, 0.001);
  EXPECT_LT(silent, 1e-9);
  EXPECT_GT(back, hold * 0.5);

  music->playSong(music_controller::SONG_MENU);  // cross-fading: no dip
  ASSERT_EQ(music->state, music_controller::ST_FADINGOUT);
  // At 50 frames a unit, an accepted dip would be silent from frame 500 to 50500, covering the
  // whole window measured below.
  music->fadeDownAndUp(0, 10, 1000, 10);
  EXPECT_GT(qvt::test::rms(mix(9600), 4800).l, 0.001);
}

TEST_F(Sound, MusicPausesAndResumes) {
  music->playSong(music_controller::SONG_MENU);
  music->pause();
  EXPECT_EQ(music->state, music_controller::ST_PAUSED);
  EXPECT_TRUE(music->channel.isPaused());
  music->resume();
  EXPECT_EQ(music->state, music_controller::ST_PLAYING);
  EXPECT_FALSE(music->channel.isPaused());
}

}  // namespace
