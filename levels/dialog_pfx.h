#pragma once
// Sparkles of the level's dialogs. They live in the particle layer over the top GUI, which a
// dialog turns on while it is open; with an anchor a sparkle's place is relative to it, and the
// anchor's owner ends its sparkles by it before the anchor goes.
#include "framework/ut_types.h"

namespace qvt {
class dy_base;
}

namespace qvt::dialog_pfx {

// One sparkle that flies off from pos and fades out over ms (nothing while the layer is off).
void sparkle(const vecf2& pos, const vecf2& speed, float size, ut_color c, int ms, dy_base* anchor = nullptr);
// n sparkles from random points of a disc around at, flying off in random directions.
void burst(const vecf2& at, float radius, int n, float speed, float size, ut_color c, int ms,
           dy_base* anchor = nullptr);
// A flash at pos whose half size grows from `from` to `to` while it fades out over ms.
void flash(const vecf2& pos, float from, float to, ut_color c, int ms, dy_base* anchor = nullptr);
// Ends the anchor's sparkles in the layer; how many it ended.
int finish(dy_base* anchor);

}  // namespace qvt::dialog_pfx
