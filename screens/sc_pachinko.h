#pragma once
// The pachinko screen "pachinko": the board beside a talking character who guides one drop at a
// time. She explains, the player drops a ball, the charm of the slot it reaches is shown as the
// prize and named in her line; once the player takes her last line in, another ball may be
// dropped. The prize is only shown: nothing is stored or granted.
#include <string>

#include "framework/dy_base.h"
#include "framework/sc_base.h"
#include "framework/ut_types.h"

namespace qvt {

class dr_bitmap;
class dr_material;
class goGui_button;
class go_charmPachinkoBottom;
class go_charmPachinkoPrice;
class go_menuChapter;
class go_pachinkoBoard;

class sc_pachinko : public sc_base {
 public:
  // Where the prize and the inspected charms are shown.
  static constexpr vecf2 SC_CHARM_PRICE_POS{200, 250};
  // The items atlas "img/map/pachinkoitems.png" in pixels.
  static constexpr vecf2 SC_MATERIALBMP_SZ{512, 512};
  static constexpr const char* ATLAS_PATH = "img/map/pachinkoitems.png";
  static constexpr const char* BACKGROUND_PATH = "img/map/pachinkoback.png";
  // The board's panel with its gold frame, in game units around the board, over the background.
  static constexpr const char* PANEL_PATH = "img/map/pachinkopanel.png";
  static constexpr vecf2 PANEL_CENTRE{400, 340}, PANEL_SIZE{740, 672};
  static constexpr int PANEL_LEVEL = 2;
  static constexpr int CHAPTER_ID = 51;
  static constexpr float CHAPTER_BASE_Y = SC_CHARM_PRICE_POS.y - 20;
  // The chapter line that names the prize.
  static constexpr const char* PRICE_LINE = "__FILL_PRICEMSG__";

  static constexpr int EV_GO = 78, EV_BALL_RELEASED = 79, EV_BALL_IN_SLOT = 80;
  static constexpr int EV_CONTINUE = 146, EV_ROUND_FINISHED = 147;
  enum e_round { ROUND_NOT_STARTED = 0, ROUND_DROP = 2, ROUND_FALLING = 3, ROUND_PRIZE = 4 };

  int getSceneType() override { return 1; }
  void makeBackground() override;
  void sceneStart() override;
  void doEvent(e_scEvent event, int value, void* sender) override;
  void keyReleased(int keyCode) override;
  void preSceneEnd() override;
  void sceneEnd() override;

  void makeMaterials();
  void makeGui();
  void startTutorialChapter();
  void tutorialFinished();

  go_pachinkoBoard* board = nullptr;
  dr_material* material = nullptr;
  dr_material* panelMaterial = nullptr;
  dr_bitmap* panel = nullptr;
  dy_base panelAt;
  goGui_button* goButton = nullptr;
  go_charmPachinkoBottom* wonCharm = nullptr;
  go_charmPachinkoPrice* prize = nullptr;
  go_menuChapter* chapter = nullptr;
  int roundState = ROUND_NOT_STARTED;
  // What the prize line says now: the placeholder until the first prize names itself there.
  std::string priceLineText = PRICE_LINE;

 private:
  void ballInSlot(go_charmPachinkoBottom* slot);
};

}  // namespace qvt
