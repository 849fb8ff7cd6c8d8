#pragma once
// The charm offer of the pre-level dialog kept between visits in "user/ccst.dat": the dialog's
// charm state and the charm it settled on, so that leaving a level and coming back (or quitting
// the game) shows the same offer. A file that is missing, cut short or holds values outside the
// known set reads as the fresh offer: a free charm to draw, no charm yet.
namespace qvt {

class ut_currCharmState {
 public:
  static constexpr const char* FILE_NAME = "user/ccst.dat";
  static constexpr const char* FOLDER = "user/";
  static constexpr int DATA_VERSION = 1000;
  // Written last: a file without it was not written to the end.
  static constexpr int END_MARKER = 0x5a17c0de;
  // The dialog's state that offers a free charm not yet drawn, and "no charm".
  static constexpr int STATE_FRESH_OFFER = 7;
  static constexpr int NO_CHARM = 99;

  static void SC_setState(int state, int charm);
  static void SC_clearState();
  // The file exists and ends with the marker.
  static bool SC_checkDataFile();
  static void SC_getState(int& state, int& charm);

  // The states the file may hold, and the charms that go with them.
  static bool SC_isStoredState(int state);
  static bool SC_isStoredCharm(int charm);
};

}  // namespace qvt
