#pragma once
// Checks of the layout probe's list (framework/gui_layoutProbe.h): what a player would see as
// broken, one line of text a finding.
//  - a text outside the visible view;
//  - a text cut by its owner's panel, or a caption that does not fit inside its button;
//  - a button, or a text without a panel of its own, that lies mostly on a panel drawn under it
//    and runs off it (a menu's button wider than the menu's plate);
//  - two texts that overlap;
//  - an icon drawn over a text that is not its own (over a caption, even its own button's icon),
//    or a text drawn over another one's button;
//  - a text that runs at one of its ends under a picture of its own owner (a dialog's text under
//    its screenshot);
//  - (findLeftOvers) a picture still on screen after what showed it has gone.
// Opaque panels hide what lies under them: a part of a text that a panel drawn over it covers is
// not looked at.
#include <string>
#include <vector>

#include "framework/gui_layoutProbe.h"

namespace qvt::test {

// Rectangles closer than this (view units) do not count as overlapping or sticking out.
inline constexpr float LAYOUT_SLACK = 1.0f;

std::vector<std::string> findLayoutFaults(const gui_layoutSnapshot& s);
// The pictures (icons that are not panels: item icons, glows) of `after` that `before` did not
// have at that place: taken before a dialog or button appears and after it has gone, these are
// what it left on screen. Texts and panels are left out: counters and their label boxes change
// with what the dialog did.
std::vector<std::string> findLeftOvers(const gui_layoutSnapshot& before, const gui_layoutSnapshot& after);
// The same, given also the layout while it showed (`shown`): only pictures drawn at or above
// the lowest panel that went away count, so the screen's own animations under it do not.
std::vector<std::string> findLeftOvers(const gui_layoutSnapshot& before, const gui_layoutSnapshot& shown,
                                       const gui_layoutSnapshot& after);
// How far (view units) an item may stand from where a fresh start puts it after a live resize.
inline constexpr float RESIZE_SLACK = 2.0f;
// What differs between the layout of a fresh start at a size (`fresh`) and that of the same state
// reached at another size and then resized to it (`resized`): a different view, an item that
// stands elsewhere, one that is missing, one left behind. Only the GUI counts: texts, panels and
// pictures with an owner. Items are told apart by kind, text, kind of owner and draw level; those
// within `slack` units of their place match. With `scrolledMayShift` the scrolling texts (a map
// the player has scrolled) may stand shifted, but as one piece.
std::vector<std::string> findMoves(const gui_layoutSnapshot& fresh, const gui_layoutSnapshot& resized,
                                   bool scrolledMayShift = false, float slack = RESIZE_SLACK);
// One item as in the probe's file.
std::string describe(const gui_layoutItem& i);

}  // namespace qvt::test
