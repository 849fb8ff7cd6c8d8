#pragma once
// Checks of the layout probe's list (framework/gui_layoutProbe.h): what a player would see as
// broken, one line of text a finding.
//  - a text outside the visible view;
//  - a text cut by its owner's panel, or a caption that does not fit inside its button;
//  - a button, or a text without a panel of its own, that lies mostly on a panel drawn under it
//    and runs off it (a menu's button wider than the menu's plate);
//  - two texts that overlap;
//  - an icon drawn over a text that is not its own, or a text drawn over another one's button;
//  - (findLeftOvers) an item still on screen after what showed it has gone.
// Opaque panels hide what lies under them: a part of a text that a panel drawn over it covers is
// not looked at.
#include <string>
#include <vector>

#include "framework/gui_layoutProbe.h"

namespace qvt::test {

// Rectangles closer than this (view units) do not count as overlapping or sticking out.
inline constexpr float LAYOUT_SLACK = 1.0f;

std::vector<std::string> findLayoutFaults(const gui_layoutSnapshot& s);
// The items of `after` that `before` did not have (same kind, text and place): taken before a
// dialog or button appears and after it has gone, these are what it left on screen.
std::vector<std::string> findLeftOvers(const gui_layoutSnapshot& before, const gui_layoutSnapshot& after);
// One item as in the probe's file.
std::string describe(const gui_layoutItem& i);

}  // namespace qvt::test
