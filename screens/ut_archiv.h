#pragma once
// One achievement's sign in the achievements list: its icon (locked while in progress, the
// treasure picture when ready to claim, its own once claimed), title, percent done, the diamonds
// it pays, and the progress panel a click opens below it. Claiming plays the sign's animation.
#include <string>

#include "framework/ut_archivCatalog.h"
#include "screens/ut_archiv_base.h"

namespace qvt {

class go_base;
class go_itemDiamond;
class ut_archiv_ext_base;
struct ut_archivData;

class ut_archiv : public ut_archiv_base, public ut_archivCatalog {
 public:
  static constexpr float ICON_ZOOM = 0.5f;
  static constexpr vecf2 ICON_SZ{226, 226};
  static constexpr float TITLE_MAX_WIDTH = 325;
  static constexpr float DIAMOND_ZOOM = 0.65f;

  // The record comes from G_archData.
  explicit ut_archiv(int ea);
  ~ut_archiv() override;

  void init(const vecf2& position);
  // Moves every part with the board; the extra height of an open panel (0 when none).
  float step(const vecf2& offset);
  void finish();

  // False when a closing panel refuses; a one-shot has no panel but counts as opened.
  bool tryOpenExtension();
  void closeExtension();
  bool isExtensionOpen() const;
  // Plays the claim of a record just claimed (sc_archiv::SC_claimReward).
  void showClaimed();
  // The board rectangle a click must land in.
  bool containsPoint(const vecf2& p) const;

  std::string getGT_name() const;
  std::string getGT_e() const { return getGT_name(); }
  std::string getGT_description() const;
  int getUVIconOrder() const { return SC_getIconCell(ea); }

  int ea;
  ut_archivData* data;
  dy_base iconHolder, readyHolder, diamondPos;
  dr_bitmap* icon = nullptr;
  dr_bitmap* readyBmp = nullptr;
  ut_guiStringMultiLine* title = nullptr;
  ut_guiString* pctText = nullptr;
  go_itemDiamond* diamond = nullptr;
  ut_archiv_ext_base* ext = nullptr;
  // Owner of the sign's effects: deleting it ends them at once.
  go_base* fx = nullptr;

 private:
  dr_bitmap* makeArchIconBmp(bool claimedLook);
  void makeTitle();
  void startReadyGlows();
  void deleteTitle();
};

}  // namespace qvt
