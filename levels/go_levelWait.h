#pragma once
// The dialog the map opens when the player taps the next level while its time lock still runs:
// it counts the remaining time down as H:MM:SS and offers to open the level at once for
// diamonds. It only posts events (46 open now, 49 close, 52 the lock ran out); the map spends
// and closes.
#include <string>

#include "framework/go_base.h"
#include "framework/sc_base.h"
#include "framework/ut_types.h"
#include "levels/ga_levels.h"

namespace qvt {

class goGui_button;
class gui_buttonList;
class gui_stringList;
class ut_guiString;

class go_levelWait : public go_base {
 public:
  static constexpr e_scEvent EV_OPEN_NOW = 46, EV_CLOSE = 49, EV_LOCK_PASSED = 52;
  static constexpr int OPEN_NOW_DIAMONDS = 10;
  static constexpr float CENTRE_Y = 340;
  static constexpr vecf2 HALF_SIZE{350, 285};

  // The lists its buttons and texts are drawn with; made when the map builds its background
  // and freed at the map's end.
  static void SC_init();
  static void SC_finish();
  static gui_buttonList* SC_guiButtonList;
  static gui_stringList* SC_guiStringList_bold;
  static gui_stringList* SC_guiStringList_normal;

  explicit go_levelWait(e_levelId level);
  ~go_levelWait() override;
  void prePaint() override;
  void preDelete() override;
  void preSceneEnd() override;

  vecf2 getPos() const;
  // Everything springs out; the object goes two seconds later.
  void springFinish();
  // While a modal dialog stands over this one, the open-now diamond (drawn over every dialog's
  // texts, at level 131) is hidden with it.
  void setCovered(bool covered);

  e_levelId level;
  goGui_button* background = nullptr;
  goGui_button* openNow = nullptr;
  goGui_button* close = nullptr;
  ut_guiString* title = nullptr;
  ut_guiString* countdown = nullptr;
  bool finishing = false;
  int deleteAtMs = 0;

 private:
  void deleteTexts();
  bool alive(const go_base* o) const;
};

}  // namespace qvt
