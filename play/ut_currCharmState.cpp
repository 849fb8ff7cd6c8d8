/*
 * Writes the offer as a data version, state, charm and end marker, and reads it back in that
 * order. Reading checks the marker first and then the values, and hands out either both stored
 * values or the fresh offer, never a mix.
 */
#include "play/ut_currCharmState.h"

#include "framework/ut_file.h"
#include "platform/log.h"
#include "play/go_charm.h"

namespace qvt {

bool ut_currCharmState::SC_isStoredState(int state) {
  // 7 the fresh offer, 9 the free charm drawn, 10 the joker drawn, 12 a VIP card's charm, 13 the
  // joker from an ad.
  return state == STATE_FRESH_OFFER || state == 9 || state == 10 || state == 12 || state == 13;
}

bool ut_currCharmState::SC_isStoredCharm(int charm) {
  return charm == NO_CHARM || (charm >= 0 && charm <= go_charm::CHARM_JOKER) || charm == go_charm::CHARM_CHARMCATCHER;
}

void ut_currCharmState::SC_setState(int state, int charm) {
  if (!ut_file::SC_checkDirectoryExists(FOLDER, ut_file::e_PATH_writable))
    ut_file::SC_makeDirectory(FOLDER, ut_file::e_PATH_writable);
  ut_file f;
  if (!f.open(FILE_NAME, ut_file_mode_writeBinary, ut_file::e_PATH_writable)) return;
  f.writeDataVersion(DATA_VERSION);
  // The values are not checked here; an unknown state is written and then refused by
  // SC_getState().
  f.writeInt(state);
  f.writeInt(charm);
  f.writeInt(END_MARKER);
  f.close();
}

void ut_currCharmState::SC_clearState() {
  if (ut_file::SC_checkFileExists(FILE_NAME, ut_file::e_PATH_writable))
    ut_file::SC_deleteFile(FILE_NAME, ut_file::e_PATH_writable);
}

bool ut_currCharmState::SC_checkDataFile() {
  if (!ut_file::SC_checkFileExists(FILE_NAME, ut_file::e_PATH_writable)) return false;
  ut_file f;
  if (!f.open(FILE_NAME, ut_file_mode_readBinary, ut_file::e_PATH_writable)) return false;
  const int size = f.getFileSize();
  // The size test comes first, so a file shorter than the marker never leads to a negative seek.
  bool ok = size >= 4 && f.seekStart() && f.seekAdvance(size - 4);
  ok = ok && f.readInt() == END_MARKER && !f.hadEndOfFile();
  f.close();
  return ok;
}

void ut_currCharmState::SC_getState(int& state, int& charm) {
  // Set before anything can fail, so every early return leaves a usable offer.
  state = STATE_FRESH_OFFER;
  charm = NO_CHARM;
  if (!SC_checkDataFile()) return;
  ut_file f;
  if (!f.open(FILE_NAME, ut_file_mode_readBinary, ut_file::e_PATH_writable)) return;
  // The version is not compared; the read only moves on to the state.
  f.readDataVersion();
  const int s = f.readInt();
  const int c = f.readInt();
  const bool eof = f.hadEndOfFile();
  f.close();
  // State 9 with charm 99 is refused, as only the fresh offer may come without a charm.
  if (eof || !SC_isStoredState(s) || !SC_isStoredCharm(c) || (s != STATE_FRESH_OFFER && c == NO_CHARM)) {
    eng::log("%s holds no charm offer the game knows (state %d, charm %d): a new offer", FILE_NAME, s, c);
    return;
  }
  state = s;
  charm = c;
}

}  // namespace qvt
