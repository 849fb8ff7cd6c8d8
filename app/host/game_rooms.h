#pragma once
// Hands the framework what the rooms above it make: every scene under its name and the game's own
// game controller. Call once before the game or a game controller starts (again is harmless).
namespace qvt::host {

void installGame();

}  // namespace qvt::host
