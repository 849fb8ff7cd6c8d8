#pragma once
// Where the rails meet each switch kind: the side points in the switch's own frame, read from the
// switch classes' geometry tables (the four-way crossing has none: its sides lie at its half length
// on the axes). A rail joins a side at that point, leaving it along the ray from the centre.
#include "framework/ut_types.h"

namespace qvt::levelgen {

// Number of sides of a switch record tag (2 to 6), 0 for any other tag.
int sideCount(int tag);
// Side point of a kind, unturned, relative to the centre. SC_initTables must have run.
vecf2 sideLocal(int tag, int side);
// Fills the switch classes' tables once (idempotent) and frees them again.
void SC_initTables();
void SC_finishTables();

}  // namespace qvt::levelgen
