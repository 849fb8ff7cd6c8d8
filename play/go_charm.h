#pragma once
// The charms a player takes into a level: their ids, icons in the game atlas, text ids and the
// small questions the dialogs ask about them, and the base of every object that shows one.
#include "framework/dy_base.h"
#include "framework/go_base.h"
#include "framework/la_gt.h"
#include "framework/ut_types.h"

namespace qvt {

class dr_bitmap_base;

class go_charm : public go_base_dynamic {
 public:
  enum e_charm {
    CHARM_MOREENERGY = 0, CHARM_SPMORETIME = 1, CHARM_MORESPBALLS = 2, CHARM_ANTIATTACK = 3,
    CHARM_SLOWBALLS = 4, CHARM_SLOWGENERATOR = 5, CHARM_MOREOFONECOLOR = 6, CHARM_ONECOLORMOREDAMAGE = 7,
    CHARM_MORESCORE = 8, CHARM_NOCHARM = 9, CHARM_JOKER = 10, CHARM_GETCHARM = 11, CHARM_CHARMCATCHER = 12,
    CHARM_COUNT = 13,
    CHARM_NONE = 99,  // no charm, wherever an id is stored
  };

  static constexpr vecf2 SC_BMP_BIGCHARM_FRAMESZ{128, 128};
  static constexpr vecf2 SC_BMP_SMALLCHARM_FRAMESZ{64, 64};
  static constexpr float SC_PACHINKO_PREGAMEINFO_PAINTZOOM = 0.85f;
  static constexpr float SC_PACHINKO_PREGAME_PAINTZOOM = 0.6f;
  static constexpr float SC_PACHINKO_PRICE_PAINTZOOM = 0.8f;
  static constexpr float SC_PACHINKO_BOTTOM_PAINTZOOM = 0.7f;
  static inline vecf2 SC_bigFrame_uv0[CHARM_COUNT], SC_bigFrame_uv1[CHARM_COUNT];
  static inline vecf2 SC_smallFrame_uv0[CHARM_COUNT], SC_smallFrame_uv1[CHARM_COUNT];
  // The glow behind a pachinko prize icon, by charm.
  static const ut_color SC_a_PFXXBACKFX_COLORS[CHARM_COUNT];

  // The atlas frames of every charm; once, before any charm object exists.
  static void SC_init();
  // Charms a level can run with (NOCHARM included), and those the charm catcher offers.
  static bool SC_isInGameCharm(int charm) { return charm >= 0 && charm <= CHARM_NOCHARM; }
  static bool SC_isInCarmCatcherCharm(int charm) { return charm >= 0 && charm <= CHARM_JOKER; }
  // The text id of a charm's name; gt_UNDEFINED outside the catalogue.
  static e_gt SC_getCharmGT(int charm);
  static bool SC_getUsesBallColorChooser(int charm) {
    return charm == CHARM_MOREOFONECOLOR || charm == CHARM_ONECOLORMOREDAMAGE;
  }

  go_charm(int charm, const vecf2& pos);
  ~go_charm() override;

  void start() { init(); }
  void preDelete() override;
  void preSceneEnd() override { deleteAtFrameEnd(); }
  virtual void init() = 0;
  virtual void finish() = 0;

  e_gt getCharmGT() const { return SC_getCharmGT(charm); }
  bool getUsesBallColorChooser() const { return SC_getUsesBallColorChooser(charm); }

  int charm;
  dy_base place;
  dr_bitmap_base* icon = nullptr;
};

}  // namespace qvt
