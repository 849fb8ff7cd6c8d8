#pragma once
// The copies a search plays ahead need the game's state, not its pictures: with drawing off the
// game runs its whole frame, GL state and uploads included, but no triangle reaches the driver's
// rasterizer, which is most of a frame's cost. The played line itself is always drawn. Tests that
// read where things stand rather than the pixels (the layout and story-box checks) use it too.
namespace qvt::prover {

void setDrawing(bool on);

}  // namespace qvt::prover
