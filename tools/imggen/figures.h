#pragma once
// The story's characters, drawn in one bold cartoon style: a big round head, a small body,
// thick dark outlines and soft shading. Each personage has its look (colours, hair, clothes)
// and each picture an expression and a pose.
#include <string>

#include "tools/imggen/raster.h"

namespace qvt::img {

enum class Personage { Hero, She, Salesman, Master, Mague, Riot, Cloak };

enum class Face {
  Normal, Angry, AngryB, Happy, Laugh, Shameful, Surprise, Woken, WokenB, Broken, Baffled, Upset
};

// A character of the given personage and expression, filling a w x h picture; the figure's
// hanging point (its middle, a little above the feet) lands near `anchor`. `walking` draws the
// slim side-facing walker of the bookshop atlas.
Image figurePicture(int w, int h, Vec anchor, Personage who, Face face, bool walking = false);

// One of the expression pictures of img/story/cast/ by its file name without ".png"
// (the first one for an unknown name).
Image castPictureNamed(const std::string& name);

// Mirror image (left-right).
Image flippedX(const Image& src);

// The picture resampled to w x h (box filter).
Image scaledTo(const Image& src, int w, int h);

}  // namespace qvt::img
