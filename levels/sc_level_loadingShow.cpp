/*
 * Shows the mask of the level being loaded, with its eyes following the end of the loading bar,
 * and keeps the last tip for the level scene to read.
 */
#include "framework/ut_loadingShow.h"
#include "levels/sc_level.h"
#include "play/go_mask.h"
#include "play/ut_mask_eyes.h"

namespace qvt {

namespace {

// The next level's mask on the loading screen, its eyes on the bar's end.
class levelLoadingShow : public ut_loadingShow {
 public:
  void showMask() override { mask = new go_mask(sc_level::SC_NNLL_maskId, go_mask::MODE_LOADING); }
  void barEndMoved(vecf2 end) override {
    // Bar moves before showMask or after hideMask are ignored, as is a mask without eyes.
    if (!mask || !mask->getEyes()) return;
    ut_mask_eyes::SC_nL_pos = end;
    mask->getEyes()->lookAt(ut_mask_eyes::LOOK_POS_GAME_NOW);
  }
  void setAlpha(unsigned char alpha) override {
    if (mask) mask->setAlpha(alpha);
  }
  void hideMask() override {
    if (!mask) return;
    mask->deleteAtFrameEnd();
    mask = nullptr;
  }
  void tipShown(const std::string& tip) override { sc_level::SC_NL_loadingTip = tip; }

 private:
  go_mask* mask = nullptr;
};

}  // namespace

ut_loadingShow* sc_level::SC_loadingShow() {
  // One object serves all loads, so hideMask clears its pointer.
  static levelLoadingShow show;
  return &show;
}

}  // namespace qvt
