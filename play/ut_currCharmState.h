#pragma once
// The charm offer of the pre-level dialog kept between visits in "user/ccst.dat": the dialog's
// charm state and the charm it settled on. A missing or cut-short file reads as the fresh offer:
// a free charm to draw, no charm yet.
namespace qvt {

class ut_currCharmState {
 public:
  static constexpr const char* FILE_NAME = "user/ccst.dat";
  static constexpr const char* FOLDER = "user/";
  static constexpr int DATA_VERSION = 1000;
  // Written last: a file without it was not written to the end.
  static constexpr int END_MARKER = 0x5a17c0de;
  static constexpr int STATE_FRESH_OFFER = 7;
  static constexpr int NO_CHARM = 99;

  static void SC_setState(int state, int charm);
  static void SC_getState(int& state, int& charm);
};

}  // namespace qvt
