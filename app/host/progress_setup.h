#pragma once
// A player's progress laid out before the game starts, for runs that begin further into the game
// (the headless demo, the level prover's recorded runs).
namespace qvt::host {

// True when the slot has a place on the map.
bool isMapSlot(int slot);
// The writable folder's progress: every map slot before `slot` completed (game levels with three
// stars), `slot` open, the rest locked. The folders must be set up already.
void openMapTo(int slot);

}  // namespace qvt::host
