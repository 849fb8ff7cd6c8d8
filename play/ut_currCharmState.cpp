#include "play/ut_currCharmState.h"

#include "framework/ut_file.h"

namespace qvt {

void ut_currCharmState::SC_setState(int state, int charm) {
  if (!ut_file::SC_checkDirectoryExists(FOLDER, ut_file::e_PATH_writable))
    ut_file::SC_makeDirectory(FOLDER, ut_file::e_PATH_writable);
  ut_file f;
  if (!f.open(FILE_NAME, ut_file_mode_writeBinary, ut_file::e_PATH_writable)) return;
  f.writeDataVersion(DATA_VERSION);
  f.writeInt(state);
  f.writeInt(charm);
  f.writeInt(END_MARKER);
  f.close();
}

void ut_currCharmState::SC_getState(int& state, int& charm) {
  state = STATE_FRESH_OFFER;
  charm = NO_CHARM;
  ut_file f;
  if (!f.open(FILE_NAME, ut_file_mode_readBinary, ut_file::e_PATH_writable)) return;
  const int size = f.getFileSize();
  f.readDataVersion();
  const int s = f.readInt(), c = f.readInt(), marker = f.readInt();
  f.close();
  if (size != 16 || marker != END_MARKER) return;
  state = s;
  charm = c;
}

}  // namespace qvt
