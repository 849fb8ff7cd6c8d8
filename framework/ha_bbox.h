#pragma once
// Bounding boxes (min corner, max corner), texture-coordinate frames and raw pixel helpers.
#include <cstdint>

#include "framework/ut_types.h"

namespace qvt {

// Grows the box min..max to hold otherMin..otherMax too.
void ha_bBox_grow(veci2& min, veci2& max, const veci2& otherMin, const veci2& otherMax);
// Grows the box by margin on every side without leaving limitMin..limitMax.
void ha_bBox_addMarginWithLimits(const veci2& margin, veci2& min, veci2& max,
                                 const veci2& limitMin, const veci2& limitMax);
void ha_bBox_cropToLimits(veci2& min, veci2& max, const veci2& limitMin, const veci2& limitMax);

bool ha_isPointInsideBBox(const vecf2& p, const vecf2& min, const vecf2& max);
bool ha_isPointInsideBBox_withMargin(const vecf2& p, const vecf2& min, const vecf2& max, float margin);
// Clamps p into the box.
void ha_setPointInsideBBoxLimit(vecf2& p, const vecf2& min, const vecf2& max);

// Texture corners of the frame of frameSize at frameP0 in a bitmap of bmpSize.
void ha_getUvP0UvP1_from_bmpSz_frameSz_frameP0(vecf2& uv0, vecf2& uv1, const vecf2& bmpSize,
                                               const vecf2& frameSize, const vecf2& frameP0);
// The same for frame n of a sheet laid out in rows of framesInARow frames from firstFrameP0.
void ha_getUvP0UvP1_from_bmpSz_frameSz_firstFrameP0_framesInARow_frameNum(
    vecf2& uv0, vecf2& uv1, const vecf2& bmpSize, const vecf2& frameSize, const vecf2& firstFrameP0,
    int framesInARow, int n);

// Turns the rows of a raw image upside down.
void ha_rawImg_flipVertical(uint8_t* pixels, int width, int bytesPerPixel, int height);
// Sets byte `channel` of each of width x height pixels, pixelStep bytes apart, to value.
void ha_rawImg_setRGBAChannel(uint8_t* pixels, int pixelStep, int width, int height, uint8_t value,
                              int channel);

}  // namespace qvt
