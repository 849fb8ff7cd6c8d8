#include "framework/la_loadingTip.h"

#include "framework/la_controller.h"
#include "framework/ut_file.h"
#include "platform/log.h"

namespace qvt {

std::string ut_loadingTip::SC_getFileName() {
  const bool spanish = G_langC && G_langC->getLanguage() == la_controller::e_language_es;
  return spanish ? "lang/es/la_es_tips.txt" : "lang/en/la_en_tips.txt";
}

std::string ut_loadingTip::NA_getNextTip() {
  const std::vector<std::string> tips = la_readLines(SC_getFileName().c_str());
  if (!G_file) return tips.empty() ? std::string() : tips[0];
  int shown = 0;
  if (ut_file::SC_checkFileExists(INDEX_FILE, ut_file::e_PATH_writable)) {
    G_file->openCopyInMemory(INDEX_FILE, ut_file_mode_readBinary, ut_file::e_PATH_writable);
    const bool versionOk = G_file->readDataVersion() == INDEX_VERSION;
    shown = G_file->readInt();
    if (!versionOk || G_file->hadEndOfFile() || shown < 0) {
      eng::log("ut_loadingTip: %s is damaged, starting with the first tip", INDEX_FILE);
      shown = 0;
    }
    G_file->close();
  }
  // The tips file may have shrunk since the index was kept (and a stored index may be anything, so
  // it is brought into range before anything is counted from it): the first tip now, and the
  // rotation starts over from it.
  const int count = static_cast<int>(tips.size());
  const bool past = shown >= count;
  if (past) shown = 0;
  const int next = !past && shown + 1 < count ? shown + 1 : 0;

  if (!ut_file::SC_checkDirectoryExists("user", ut_file::e_PATH_writable)) {
    ut_file::SC_makeDirectory("user", ut_file::e_PATH_writable);
  }
  if (G_file->open(INDEX_FILE, ut_file_mode_writeBinary, ut_file::e_PATH_writable)) {
    G_file->writeDataVersion(INDEX_VERSION);
    G_file->writeInt(next);
    G_file->close();
  }
  return tips.empty() ? std::string() : tips[static_cast<size_t>(shown)];
}

}  // namespace qvt
