#pragma once
// The achievements list: a column of wooden signs (the score board, two captions, the 45
// achievements in list order, long ropes above and below) scrolled by a swipe with inertia. A
// tap on a sign posts the achievement-clicked event with the sign's id to the current scene;
// the up and down buttons glide to the next sign ready to claim.
#include <memory>

#include "framework/dy_base.h"
#include "framework/go_base.h"
#include "framework/gui_layoutProbe.h"
#include "framework/sc_base.h"
#include "framework/ut_archivCatalog.h"
#include "framework/ut_swipper.h"
#include "screens/ut_archiv.h"
#include "screens/ut_archiv_base.h"

namespace qvt {

class gui_stringList;
class ut_guiString;

class go_archivs : public go_base, public gui_layoutGroup {
 public:
  static constexpr float SC_WOODWOOD_DISP_NORMAL = 145;
  static constexpr float SC_WOODWOOD_DISP_LASTINBLOCK_ADD = 35;
  static constexpr float INERTIA = 0.998f;
  static constexpr float GLIDE_SPEED = 2.5f, GLIDE_SPEED_BOTTOM = 0.8f;
  static constexpr e_scEvent EV_ARCHIV_CLICKED = 86;
  // The dimmed texts of signs in progress and of levels not done yet.
  static inline gui_stringList* SC_dimmedLabels_bottom = nullptr;

  explicit go_archivs(const vecf2& position);
  ~go_archivs() override;
  void init();
  void prePaint() override;
  void finish();

  void step_archs();
  void step_mouse();
  // After a screen change: swipes start anywhere in the new view, and the list scrolls within it.
  void viewChanged();
  void upClicked();
  void downClicked();

  ut_archiv* getArchiv(int ea);
  void setSelectedArchiv(int ea) { selected = getArchiv(ea); }
  void unsetSelectedArchiv() { selected = nullptr; }
  void setArchScoreStrings(int achievements, int stars, int starsTotal);
  bool getIsAnyReadyToOpen() const;
  // The scroll offset now (the displacement's position).
  float currentOffset() const { return displacement.pos.y; }
  // The signs' texts and rewards scroll through the view with the list.
  const char* layoutName() const override { return "achievementList"; }
  void layoutParts(gui_layoutParts& parts) const override;

  dy_base displacement;
  vecf2 scrollOffset;
  std::unique_ptr<ut_swipper> swipper;
  ut_archiv_score score;
  ut_archiv_caption captions[2];
  ut_archiv_longRope ropeTop, ropeBottom;
  std::unique_ptr<ut_archiv> archs[ut_archivCatalog::NUM];  // list order
  ut_archiv* selected = nullptr;
  float extraAbove = 0;
  float extraTotal = 0;
  vecf2 basePosition;

 private:
  void renewScrollLimits();
  void glideTo(float offset, float speed);
  bool finished = false;
};

}  // namespace qvt
