#pragma once
// The hi-scores scene ("hiScores"): the player's own best results, one block per mask: a line per
// level of the mask, the block's total and the mask itself. Buttons page through the blocks, open
// the game services' leaderboard of the block's mask, share a screenshot and go back.
#include <memory>
#include <string>

#include "framework/sc_base.h"
#include "levels/ut_levelStats.h"

namespace qvt {

class goGui_button;
class go_hiScorePanels;
class go_mask;
class ut_guiString;

class sc_hiScores : public sc_base {
 public:
  enum : e_scEvent {
    EV_NEXT = 41, EV_PREV = 42, EV_SHARE = 43, EV_GLOBAL = 44, EV_BACK = 45, EV_PLENIX_CONNECT = 94,
    EV_PLENIX_CANCEL = 95,
  };
  static constexpr int NUM_BLOCKS = 15;

  sc_hiScores();
  ~sc_hiScores() override;
  int getSceneType() override { return 1; }
  void makeBackground() override;
  void prePaint() override;
  void doEvent(e_scEvent event, int value, void* sender) override;
  void keyReleased(int keyCode) override;
  void preSceneEnd() override;
  void sceneEnd() override;
  void screenResized() override;

  // The mask shown first (set by the map) and the player's records while the scene runs.
  static inline int SC_NL_maskId = 0;
  static inline ut_levelStats* SC_levelStats = nullptr;

  // Block N after (or before) block n, wrapping round.
  static int SC_nextBlock(int n, bool next);
  std::string currentBlockString(int n) const;
  std::string currentBlockTotalScoreString(int n) const;
  void nextPrevScoresBlock(e_scEvent event);
  void plenix_showGlobalScores();

  e_scEvent pendingEvent = 0;
  int blockN = 1;
  go_hiScorePanels* panels = nullptr;
  go_mask* mask = nullptr;
  goGui_button* nextBtn = nullptr;
  goGui_button* prevBtn = nullptr;
  goGui_button* shareBtn = nullptr;
  goGui_button* globalBtn = nullptr;
  goGui_button* backBtn = nullptr;
  ut_guiString* title = nullptr;
  ut_guiString* blockText = nullptr;
  ut_guiString* totalText = nullptr;

 private:
  void makeGui();
  void placeGui();
  void makePanels();
  // The mask's eyes follow the player's touch, and linger where it was released.
  void followTouch();
};

}  // namespace qvt
