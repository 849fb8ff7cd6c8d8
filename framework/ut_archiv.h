#pragma once
// STAND-IN for the achievement catalogue: the values of an id outside the catalogue, which is all
// the analytics can report until the catalogue is built.
namespace qvt {

struct ut_archiv {
  static int SC_getArchivOrderPos(int) { return -1; }
  static const char* SC_getName(int) { return "ea_UNDEFINED"; }
  static int SC_getNumPriceDiamonds(int) { return 0; }
};

}  // namespace qvt
