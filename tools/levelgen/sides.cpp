/*
 * Answers how many sides a switch kind has and where they lie, and fills and frees the switch
 * classes' tables behind one shared flag, so that a repeated call does nothing.
 */
#include "tools/levelgen/sides.h"

#include "levels/ut_levelFile.h"
#include "rails/go_railSwitch_n2.h"
#include "rails/go_railSwitch_n3.h"
#include "rails/go_railSwitch_n4.h"
#include "rails/go_railSwitch_n6a.h"
#include "rails/go_railSwitch_n6b.h"

namespace qvt::levelgen {

namespace {
bool tablesReady = false;
}

// Control point 0 is the centre and not a side, hence the minus one.
int sideCount(int tag) {
  return ut_levelFile::SC_isSwitchTag(tag) ? ut_levelFile::SC_getNumControlPoints(tag) - 1 : 0;
}

void SC_initTables() {
  if (tablesReady) return;
  go_railSwitch_n4::SC_init();
  go_railSwitch_n3::SC_init();
  go_railSwitch_n6a::SC_init();
  go_railSwitch_n6b::SC_init();
  go_railSwitch_n2::SC_init();
  tablesReady = true;
}

void SC_finishTables() {
  if (!tablesReady) return;
  go_railSwitch_n4::SC_finish();
  go_railSwitch_n3::SC_finish();
  go_railSwitch_n6a::SC_finish();
  go_railSwitch_n6b::SC_finish();
  go_railSwitch_n2::SC_finish();
  tablesReady = false;
}

vecf2 sideLocal(int tag, int side) {
  constexpr float h = go_railSwitch_n4::DRAW_HALF_LENGTH;
  switch (tag) {
    case ed_fileId_n4: {
      // Left, up, right, down, with y growing downwards; side & 3 wraps larger numbers, so 5 gives
      // side 1.
      const vecf2 axes[4] = {{-h, 0}, {0, -h}, {h, 0}, {0, h}};
      return axes[side & 3];
    }
    case ed_fileId_n3: return go_railSwitch_n3::b_cp[side][0][0];
    case ed_fileId_n6a: return go_railSwitch_n6a::get_baCP_c0(0, side);
    case ed_fileId_n6b:
      // Sides 0 to 2 come from one table and 3 to 5 from the other: side 4 is entry 1 of the
      // second.
      return side < 3 ? go_railSwitch_n6b::get_bCP_c00a(0, side) : go_railSwitch_n6b::get_bCP_c11a(0, side - 3);
    case ed_fileId_n2: return side == 0 ? go_railSwitch_n2::b_c00_a[0] : go_railSwitch_n2::b_c11_a[0];
    default: return {0, 0};
  }
}

}  // namespace qvt::levelgen
