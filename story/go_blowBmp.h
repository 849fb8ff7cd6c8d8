#pragma once
// Picture-to-particle blow effects: the opaque pixels of a picture become dots over the picture,
// the picture fades out, and the dots swirl and fly by a timed script (to a target, up and away,
// into a second picture, or in from far away). Every effect runs its own particle container in
// the particle system's one extra bottom-blended slot, so one effect runs at a time: starting a
// second one ends the first.
#include <cstdint>
#include <vector>

#include "framework/go_base.h"
#include "framework/ps_particle.h"
#include "framework/ut_types.h"

namespace qvt {

class dr_bitmapColored;
class dy_base;
class ps_container;

// What the six effects share: the container in the extra slot and the point selection.
class go_blowBase : public go_base {
 public:
  static constexpr int UV = 16;
  // Samples tried per wanted point before a picture counts as too thin.
  static constexpr int MAX_TRIES_PER_POINT = 400;

  struct ut_sample {
    vecf2 offset;
    ut_color color;
  };

  go_blowBase();
  ~go_blowBase() override;
  void preDelete() override;
  void preSceneEnd() override { deleteAtFrameEnd(); }

  // Up to count samples of alpha 180 or more from "img/story/items/" + file, as offsets from the
  // picture's centre times scale; fewer (with a log line) when the picture has too few.
  static std::vector<ut_sample> SC_samplePicture(const char* file, float scale, int count);

  ps_container* getContainer() const { return container; }
  int getPhaseMs() const { return phaseMs; }
  static go_blowBase* SC_running() { return running; }

 protected:
  // A container of exactly n particles in the extra slot (ending the effect that held it).
  void takeSlot(int n);
  void finishAll();
  void releaseSlot();
  ps_particle_base* particle(int i) const;
  // The noise offset of a particle for its current phases and scale.
  static vecf2 noiseOffset(const ps_particle_base& p);
  static void setNoise(ps_particle_base& p, const ut_point_ui2& incr, const vecf2& scale);

  ps_container* container = nullptr;
  int32_t phaseMs = -1;
  int count = 0;
  dy_base* target = nullptr;
  static inline go_blowBase* running = nullptr;
};

class go_blowBmp : public go_blowBase {
 public:
  struct ut_bmpMapPoint {
    vecf2 offset;
    ut_color color;
    int released = 0;
    int swirlMs = 0;
    int moveMs = 0;
  };

  void startBlow(const char* file, float scale, int count, const vecf2& centre, dr_bitmapColored* fade,
                 dy_base* target);
  void prePaint() override;
  virtual void fillBmpMap(const char* file, float scale, int count);

  int32_t clockMs = 0;
  std::vector<ut_bmpMapPoint> points;
  dr_bitmapColored* fadeBmp = nullptr;

 protected:
  // The script's tuning, by class.
  virtual int speedFactor() const { return 2; }
  virtual int moveTime() const;
  virtual int releaseA() const { return 4000; }
  virtual int releaseB() const { return 5000; }
  virtual int nextSwirlMs() const;
  virtual bool swirlChangeNow(int p) const { return p >= 4000 && p <= 6999; }
  virtual void swirlChange(ps_particle_base& q, int frameMs) const;
  virtual void travel(ps_particle_base& q, const ut_bmpMapPoint& pt, int p, int frameMs) const;
  virtual int endMs() const { return 7000; }
};

// As go_blowBmp at normal speed, with a wider growing swirl and a faster pull.
class go_blowBmp_forestFinish : public go_blowBmp {
 protected:
  int speedFactor() const override { return 1; }
  int moveTime() const override;
  int releaseA() const override { return 8000; }
  int releaseB() const override { return 15000; }
  int nextSwirlMs() const override;
  bool swirlChangeNow(int p) const override { return p <= 4999; }
  void swirlChange(ps_particle_base& q, int frameMs) const override;
  void travel(ps_particle_base& q, const ut_bmpMapPoint& pt, int p, int frameMs) const override;
  int endMs() const override { return 7300; }
};

// The dots swirl and then rise up the screen (no target).
class go_blowBmp_masterFinalDarkness : public go_blowBmp_forestFinish {
 protected:
  int moveTime() const override;
  void swirlChange(ps_particle_base& q, int frameMs) const override;
  void travel(ps_particle_base& q, const ut_bmpMapPoint& pt, int p, int frameMs) const override;
};

// The dots of one picture fly to a target and re-form as a second picture that fades in.
class go_blowBlowBmp : public go_blowBase {
 public:
  using ut_bmpMapPoint = go_blowBmp::ut_bmpMapPoint;

  void startBlow(const char* file1, float scale1, dr_bitmapColored* fadeOut, const char* file2, float scale2,
                 dr_bitmapColored* fadeIn, int count, const vecf2& centre, dy_base* target);
  void prePaint() override;
  void fillBmpMap(const char* file, float scale, int count, std::vector<ut_bmpMapPoint>& out);

  std::vector<ut_bmpMapPoint> points1, points2;
  dr_bitmapColored* fadeOutBmp = nullptr;
  dr_bitmapColored* fadeInBmp = nullptr;
  // The alpha the second picture fades in to (below 255: it stays a ghost).
  int fadeInTo = 255;
};

// The dots gather at a target and swirl there until told to scatter and drift away.
class go_blowBmp_ii : public go_blowBase {
 public:
  struct ut_bmpMapPoint {
    vecf2 offset;
    ut_color color;
    int status = 0;
    int timeMs = 0;
    float speed = 0;  // speed factor (status 3), pull factor (go_blowBmp_iii)
    vecf2 drift;      // velocity (statuses 5 and 2)
    float halfSize = 0;
  };

  virtual void startBlow(const char* file, float scale, int count, const vecf2& centre, dr_bitmapColored* fade,
                         dy_base* target);
  void prePaint() override;
  void fillBmpMap(const char* file, float scale, int count);
  // Every point's status := s, phase time := 0.
  void setMapStatus(int s);

  std::vector<ut_bmpMapPoint> points;
  dr_bitmapColored* fadeBmp = nullptr;
};

// The dots start far away and invisible, fly in to form the picture at the target, and drift up
// and away when told (status 1).
class go_blowBmp_iii : public go_blowBmp_ii {
 public:
  void startBlow(const char* file, float scale, int count, const vecf2& centre, dr_bitmapColored* fade,
                 dy_base* target) override;
  void prePaint() override;
};

}  // namespace qvt
