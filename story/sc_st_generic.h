#pragma once
// The story scene of every chapter but the two bookshop ones: the chapter in front of the game's
// backdrop coloured by one mask chapter, and the acts the chapter posts, played as one numbered
// step machine with props hung on the characters and particle effects.
#include <cstdint>

#include "framework/ut_types.h"
#include "render/dr_base.h"
#include "story/sc_st_base.h"

namespace qvt {

class dr_ut_bmpColored_material_dyDisplaced;
class dy_base;
class go_blowBmp_ii;
class go_blowBmp_iii;
class go_cast;
class go_storyChapter;
class ut_dr_ray;
struct ps_particle_base;

class sc_st_generic : public sc_st_base {
 public:
  static constexpr const char* NAME = "st_generic";
  // The scene event the master's blow posts when it reaches her.
  static constexpr int EV_MASTERBLOW_ARRIVED = 190;

  sc_st_generic();
  ~sc_st_generic() override;

  int getSceneType() override { return 1; }
  void makeBackground() override;
  void sceneStart() override;
  void prePaint() override;
  void preSceneEnd() override;
  void doEvent(e_scEvent event, int value, void* sender) override;

  // The mask whose backdrop a chapter shows, -1 for none (black); the layer zoom.
  static int SC_backdropMask(int chapter, float& zoom);
  // Whether the scene plays the act of this scene event.
  static bool SC_knowsAct(int event);

  // Props.
  void createMagicWand();
  void createHelmet();
  void createMaskForShe();
  void createSheForMaskTransform();
  void createMagueForTransform();
  void createMasterForTransform();
  void createMagicRing();
  void createRocket(int personage, e_dr_level level);
  void createSpaceHelmetHero();
  void createSpaceHelmetShe();
  void deleteProps();

  // The step machine of the acts, run every frame.
  void doActs();
  int getStep() const { return step; }

  // Effects; those run "each frame" are called once per frame by their steps.
  void fx_MASTERHITSHERO();
  // The master's blow on the hero, also played by the second tutorial.
  static void SC_fx_masterHitsHero(go_cast* hero);
  void fx_HEROCOLLIDESMASK();
  void fx_MASKSMOKETOHERO();
  void fx_MASTERSMOKETOHERO();
  void fx_MAGUESUPERSMOKE();
  void fx_TWOMASKSSMOKETOSHE();
  void fx_SHEPAYS(int n);
  void fx_maskHeroCoinExange(int giver, int receiver);
  void fx_SHESLEEPSLAW();
  void fx_MAGICRING();
  void fx_MASTERFINALMAGIC(bool lift);
  void fx_MASTERBLOWSSHE();
  static void fx_MASTERBLOWSSHE_II(const vecf2& pos);
  void fx_SHEMASKRAYTOHERO();
  void fx_SHEMASKRAYTOHERO_II(int t);
  void fx_STARS();
  void fx_ROCKETEXHAUST();
  void fx_FINALBLOW(const vecf2& pos);
  void fx_UNITYSPLITTER();
  void fx_MASKGUIFIRE();
  void fx_STARFXSUPPORT();
  void fx_MALONRAIN();

  dr_ut_bmpColored_material_dyDisplaced* magicWand = nullptr;
  dr_ut_bmpColored_material_dyDisplaced* lawHelmet = nullptr;
  dr_ut_bmpColored_material_dyDisplaced* lawMaskOnShe = nullptr;
  dr_ut_bmpColored_material_dyDisplaced* sheForTransform = nullptr;
  dr_ut_bmpColored_material_dyDisplaced* magicRing = nullptr;
  dr_ut_bmpColored_material_dyDisplaced* rocket = nullptr;
  dr_ut_bmpColored_material_dyDisplaced* spaceHelmetHero = nullptr;
  dr_ut_bmpColored_material_dyDisplaced* spaceHelmetShe = nullptr;
  dr_ut_bmpColored_material_dyDisplaced* magueForTransform = nullptr;
  dr_ut_bmpColored_material_dyDisplaced* masterForTransform = nullptr;
  ut_dr_ray* ray = nullptr;
  go_blowBmp_ii* blowKept = nullptr;
  go_blowBmp_iii* blowKeptIII = nullptr;
  ut_color sleepSmokeColor{255, 0, 0, 255};
  int repeatCounter = 0;
  bool maskDialogFire = false;
  bool helmetAfterPayment = false;
  int rainClock = -1;
  vecf2 rocketSpot;
  int starsOn = 0;
  int step = 0;
  int stepClock = 0;
  bool hasBackdrop = false;

  // The scene that plays now, for the particle callbacks.
  static inline sc_st_generic* SC_current = nullptr;

 protected:
  void layoutScene(gui_layoutParts& parts) const override;

 private:
  go_cast* cast(int personage) const;
  vecf2 bodyPos(int personage) const;
  vecf2 displayPos(int personage) const;
  vecf2 basePos(int personage) const;
  void moveTo(int personage, const vecf2& to, float maxSpeed, float damping = 0.95f, float freq = 1.0f);
  void curveTo(int personage, const vecf2& a, const vecf2& b, const vecf2& to, float maxSpeed);
  void curveFromTo(int personage, const vecf2& from, const vecf2& a, const vecf2& b, const vecf2& to,
                   float maxSpeed);
  void setExpr(int personage, int expr);
  // Who blows the mague's smoke: the Mague herself once she is unmasked, else the mask.
  int smoker() const;
  // Whether a character is still on a move.
  bool moving(int personage) const;
  void disable();
  void enable();
  void nextLine();
  void go(int next) {
    step = next;
    stepClock = 0;
  }
  void setJointFreq(int personage, float hz);
  void setPictureAlpha(int personage, int expr, int alpha);
  void hideOverlay(int personage);
  dr_ut_bmpColored_material_dyDisplaced* makeProp(const char* file, dy_base* on, const vecf2& offset,
                                                  e_dr_level level, float zoom);
  void dropProp(dr_ut_bmpColored_material_dyDisplaced*& prop);
  bool forgetKeptBlows();
};

}  // namespace qvt
