#pragma once
// What the loading screen shows of the level being loaded (its mask and the mask's eyes), and who
// hears of the tip it picked. The level scene's room supplies one; without it the screen shows the
// bar and its texts only.
#include <string>

#include "framework/ut_types.h"

namespace qvt {

class ut_loadingShow {
 public:
  virtual ~ut_loadingShow() = default;
  // The screen starts with the mask (not in the no-mask mode): it joins still and centred.
  virtual void showMask() = 0;
  // The bar's end moved to end (bar mode, every repaint): the mask's eyes follow it.
  virtual void barEndMoved(vecf2 end) = 0;
  // The screen fades in: the mask fades with the bar.
  virtual void setAlpha(unsigned char alpha) = 0;
  // The screen ends: the mask goes at the end of the frame.
  virtual void hideMask() = 0;
  // The tip the screen shows, for the level's pre-game screen to show again.
  virtual void tipShown(const std::string& tip) = 0;
};

}  // namespace qvt
