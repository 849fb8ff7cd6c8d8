/*
 * Saves the player's settings as one flat run of fields and loads them back. The layout is a
 * version, the fields in a fixed order and an end marker. Loading fills a copy, accepts it only if
 * the version is not newer than DATA_VERSION and the marker arrives intact, repairs single values
 * that are out of range, and then replaces the object in one assignment. A rejected file leaves
 * the current settings as they were.
 */
#include "framework/ut_optionsData.h"

#include <cmath>

#include "framework/ut_file.h"
#include "framework/ut_fileKeys.h"
#include "platform/engine/application.h"
#include "platform/log.h"

namespace qvt {

namespace {

bool isVolume(float v) { return std::isfinite(v) && v >= 0.0f && v <= 1.0f; }

}  // namespace

int32_t ut_optionsData::SC_platformLanguage() {
  const eng::Application* app = eng::Application::getInstance();
  return app && app->getCurrentLanguage() == eng::LanguageType::SPANISH ? 1 : 0;
}

// The language is set before the file is read, so it stands when the file is missing or rejected.
ut_optionsData::ut_optionsData() : language(SC_platformLanguage()) { readFromFile(); }

bool ut_optionsData::writeToFile() const {
  ut_file::SC_makeDirectory("user/", ut_file::e_PATH_writable);
  ut_file f;
  if (!f.open(FILE_NAME, ut_file_mode_writeBinary, ut_file::e_PATH_writable)) {
    eng::log("options: cannot write %s", FILE_NAME);
    return false;
  }
  // The order and types of these writes must match the reads in readFromFile, because nothing in
  // the file names a field.
  f.writeDataVersion(DATA_VERSION);
  f.writeInt(language);
  f.writeBool(sfxOn);
  f.writeFloat(sfxVolume);
  f.writeBool(musicOn);
  f.writeFloat(musicVolume);
  f.writeBool(colourBlind);
  f.writeBool(mapThumbsHidden);
  f.writeBool(gameRated);
  f.writeInt(gameDataConType);
  for (bool on : conEnabled) f.writeBool(on);
  f.writeBool(boxPlayEnabled);
  f.writeBool(boxPlayRetry);
  f.writeBool(boxPlayNever);
  f.writeInt(ut_fileKeys::OPTIONS_END_MARKER);
  if (!f.close()) {
    eng::log("options: cannot write %s", FILE_NAME);
    return false;
  }
  return true;
}

void ut_optionsData::readFromFile() {
  if (!ut_file::SC_checkFileExists(FILE_NAME, ut_file::e_PATH_writable)) {
    eng::log("options: no %s, the defaults stay", FILE_NAME);
    return;
  }
  ut_file f;
  if (!f.openCopyInMemory(FILE_NAME, ut_file_mode_readBinary, ut_file::e_PATH_writable)) return;
  // A file without a version (0) has its first field where the version would be.
  const int version = f.readDataVersion();
  // Version 1001 has the two flags; in a file of version 1000 or below, reading them would eat
  // into the end marker, so they get fixed values instead.
  const bool withRetry = version > DATA_VERSION_NO_RETRY;
  ut_optionsData r = *this;
  r.language = f.readInt();
  r.sfxOn = f.readBool();
  r.sfxVolume = f.readFloat();
  r.musicOn = f.readBool();
  r.musicVolume = f.readFloat();
  r.colourBlind = f.readBool();
  r.mapThumbsHidden = f.readBool();
  r.gameRated = f.readBool();
  r.gameDataConType = f.readInt();
  for (bool& on : r.conEnabled) on = f.readBool();
  r.boxPlayEnabled = f.readBool();
  r.boxPlayRetry = withRetry ? f.readBool() : false;
  r.boxPlayNever = withRetry ? f.readBool() : true;
  const int marker = f.readInt();
  // Reads stop at the end of the copy: a short file fails here, nothing is read past it.
  const bool complete = !f.hadEndOfFile() && marker == ut_fileKeys::OPTIONS_END_MARKER;
  f.close();
  if (version > DATA_VERSION || !complete) {
    ut_file::SC_setAside(FILE_NAME, ut_file::e_PATH_writable);
    eng::log("options: %s is damaged or of an unknown version (kept as %s%s), the defaults stay", FILE_NAME,
             FILE_NAME, ut_file::BAD_SUFFIX);
    return;
  }
  // A value outside its range (a hand-edited file) falls back to its default alone.
  if (r.language != 0 && r.language != 1) r.language = language;
  // The fallback is what the object holds at the call, which in the constructor is the default: a
  // stored music volume of 1.5 becomes 0.6 there and the other fields are kept.
  if (!isVolume(r.sfxVolume)) r.sfxVolume = sfxVolume;
  if (!isVolume(r.musicVolume)) r.musicVolume = musicVolume;
  if (r.gameDataConType < 0 || r.gameDataConType > CON_TYPE_NONE) r.gameDataConType = gameDataConType;
  *this = r;
}

}  // namespace qvt
