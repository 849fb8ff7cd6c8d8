#pragma once
// A ball of a normal colour that shakes and buzzes; in its last 4000 ms it shakes hard, then it
// stops, shoots eight lightning rays and sets off a bad blast of radius 270 whose balls become
// rays against the hero. Matching it defuses it silently.
#include "platform/audio/audio_channel.h"
#include "play/go_ball.h"
#include "play/ut_ballShake.h"

namespace qvt {

class ut_dr_ray;

class go_unstableBall : public go_ball {
 public:
  enum e_mode { MODE_START = 0, MODE_UNSTABLE = 1, MODE_LAST = 2, MODE_EXPLODING = 3, MODE_RAYS = 4,
                MODE_RAYS_ENDING = 5, MODE_FINISHED = 6, MODE_IDLE = 7 };
  enum e_explodeMode { EXP_DEFUSED = 0, EXP_TIMEOUT = 1, EXP_BADHIT = 2, EXP_NONE = 3 };
  static constexpr int LAST_MS = 4000, RAYS_MS = 2000;
  static constexpr int NUM_RAYS = 8;
  static constexpr float BLAST_RADIUS = 270;

  go_unstableBall(ball_specs* colour, float speed, ut_railSpline* rail, float t, int lifetimeMs);
  ~go_unstableBall() override;

  void prePaint() override;
  void preDelete() override;
  void preSceneEnd() override;
  void gameLevel_playFinished() override;

  // Asks for the explosion of the next frame; ignored once it is exploding.
  void explodeMe(int mode);
  void explodeMe_do();
  void fx_makeRays();
  void setMode(int m);
  void gofx_vibrate();
  void pfx_step(int count, int life, float speed, float noise);
  void pfx_finish();

  int mode = MODE_START;
  int explodeMode = EXP_NONE;
  int modeMs;
  int endMs;
  bool onRail = true;
  ut_ballShake shake;
  eng::AudioChannel rayLoop;
  int burstStartMs = 0, burstMs = 0;
  ut_dr_ray* rays[NUM_RAYS] = {};

 private:
  void buzz(int volRel, float pitch0, float pitch1, float pitch2, float pan0, float pan1, float pan2, int stepMs);
  void stopRayLoop();
  void deleteRays();
  float pan(float factor) const;
};

}  // namespace qvt
