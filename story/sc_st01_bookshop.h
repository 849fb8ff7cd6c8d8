#pragma once
// The bookshop story scene of the first and the last chapter: besides the chapter's characters,
// seven atlas sprites; the hero and she walk along the routes of "img/story/bookshop_path.svg",
// carry props and are blown into particles. Two step machines, the hero's and hers, advance
// whenever their walker has finished its move.
#include "play/ut_kineMover.h"
#include "story/sc_st_base.h"
#include "story/ut_story_actor.h"
#include "story/ut_svgPath.h"

namespace qvt {

class dr_ut_bmpColored_material_dyDisplaced;

class sc_st01_bookshop : public sc_st_base {
 public:
  static constexpr const char* NAME = "st01_bookshop";
  static constexpr const char* PATH_FILE = "img/story/bookshop_path.svg";
  static constexpr int HERO_SEGMENTS = 38, SHE_SEGMENTS = 12;

  sc_st01_bookshop();
  ~sc_st01_bookshop() override;

  int getSceneType() override { return 1; }
  void makeBackground() override;
  void sceneStart() override;
  void prePaint() override;
  void preSceneEnd() override;
  void doEvent(e_scEvent event, int value, void* sender) override;

  static bool SC_knowsAct(int event) { return event == 148 || event == 149 || event == 150 || event == 196 || event == 197; }
  int getHeroStep() const { return heroStep; }
  int getSheStep() const { return sheStep; }

  ut_story_actor actors[ut_story_actor::NUM_ACTORS];
  ut_svgImage svg;
  const ut_svgPath* heroPath = nullptr;
  const ut_svgPath* shePath = nullptr;
  int heroStep = -1, sheStep = -1, bookClock = -1;
  ut_kineMover propMover;
  int timer = 0;
  dr_ut_bmpColored_material_dyDisplaced* magicRing = nullptr;

 protected:
  void layoutScene(gui_layoutParts& parts) const override;

 private:
  void heroSteps();
  void sheSteps();
  // The points of a route from segment k; null when the route is too short for n segments.
  const float* route(const ut_svgPath* p, int k, int n);
  void chain(ut_story_actor& a, const ut_svgPath* p, int k, int n, float speed, float freq = 1, float damp = 0.85f);
  void floatUp(ut_story_actor& a);
  bool floatUpDone(float growth);
  void blowWalker(ut_story_actor& walker, const char* picture);
  void pfx_magicBookStart(const vecf2& pos, int n, float speed);
  void pfx_magicBookStep();
  void walkersSkip();
};

}  // namespace qvt
