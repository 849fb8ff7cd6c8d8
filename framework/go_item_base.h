#pragma once
// Economy icons: a picture on a position with an optional text label in a small box. Alone on
// buttons (a button's item icon) and dialogs (diamond and energy icons), or stacked in the economy
// HUD (counters and VIP cards).
// go_diamondShowCompsumption is the icon that flies off a counter when a point goes or comes.
#include <string>

#include "framework/dy_base.h"
#include "framework/go_base.h"
#include "framework/ut_types.h"

namespace qvt {

class dr_bitmap;
class dr_material;
class goGui_dialog;
class ut_springFx;

class go_item_base : public go_base {
 public:
  static constexpr int LABEL_LOOK = 57;
  static constexpr float LABEL_BORDER = 27;
  // The label box appears after the delay, its text 200 ms later.
  static constexpr int LABEL_TEXT_DELAY_MS = 200;
  // An item springing out is deleted this long after its delay.
  static constexpr int FINISH_DELETE_MS = 700;

  go_item_base(const vecf2& pos, const std::string& label, const vecf2& labelOffset, const vecf2& labelScale,
               int delayMs, float scale);
  ~go_item_base() override;
  void preSceneEnd() override;
  void evenPausedPrePaint() override;

  // The label springs out and the picture zooms to nothing after the delay, then the item goes.
  virtual void springFinish(int delayMs);
  void setPos(const vecf2& p);
  // A new label text at the given scale, the box fitted to it.
  void setLabel(const std::string& text, const vecf2& textScale);
  void adjustDialogWidthToText();
  const std::string& getLabel() const { return labelText; }

  dy_base holder;
  dr_bitmap* bmp = nullptr;     // owned
  goGui_dialog* label = nullptr;  // a game object of its own
  vecf2 labelOffset;
  std::string labelText;
  float scale;
  bool finishing = false;
  int deleteAtMs = 0;

 protected:
  // The picture zooms in from nothing along a spring after the delay (also while paused): on
  // `curve` when given, else on the badge curve or the shared default one.
  void makeBmp(int level, const vecf2& size, dr_material* material, const vecf2& uv0, const vecf2& uv1, int delayMs,
               bool badgeCurve, ut_springFx* curve = nullptr);
};

class go_itemDiamond : public go_item_base {
 public:
  enum e_mode : int {
    MODE_DIAMOND = 0,
    MODE_DIAMOND_DIMMED = 1,
    MODE_ENERGY = 2,
    MODE_ENERGY_BAR = 3,
    MODE_BEST_SCORE = 4,
    MODE_GUI_A = 5,
    MODE_GUI_B = 6,
    MODE_CUSTOM = 7,
  };
  static constexpr vecf2 LABEL_OFFSET{33, -21};
  static constexpr vecf2 SC_DIALOG_FONTSZ_NORMAL{1.1f, 1.1f};
  static constexpr vecf2 SC_DIALOG_FONTSZ_MINSEC{0.9f, 0.9f};

  go_itemDiamond(int kind, const vecf2& pos, const std::string& label, int delayMs, float scale, int drawLevel);
  // A custom picture (kind 7) of the given size, zooming in on `spring` (the default curve when null).
  go_itemDiamond(const vecf2& size, dr_material* material, const vecf2& uv0, const vecf2& uv1, ut_springFx* spring,
                 const vecf2& pos, const std::string& label, int delayMs, float scale, int drawLevel);
  int kind;
};

class go_itemMiniCard : public go_item_base {
 public:
  static constexpr vecf2 SC_VIPCARD_SMALLFRAME_FRAMESZ{102, 84};
  // The card is wider than a diamond: its label starts right of the picture.
  static constexpr vecf2 LABEL_OFFSET{45, -21};
  static constexpr int DRAW_LEVEL = 106;
  go_itemMiniCard(int cardKind, const vecf2& pos, const std::string& label, int delayMs, float scale);
  int cardKind;
};

class go_diamondShowCompsumption : public go_base {
 public:
  static constexpr int DRAW_LEVEL = 105;
  static constexpr float VIEW_MARGIN = 50;
  // kind 0 a diamond, 1 an energy point; velocity in units per ms.
  go_diamondShowCompsumption(int kind, const vecf2& pos, const vecf2& velocity, float scale);
  ~go_diamondShowCompsumption() override;
  void prePaint() override;
  void preSceneEnd() override;

  dy_base holder;
  dr_bitmap* bmp = nullptr;
  vecf2 velocity;
};

}  // namespace qvt
