#include "platform/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/log.h"
#include "platform/regular_file.h"

namespace qvt::eng {

namespace {

// The lock this process holds: the descriptor stays open until the process ends. A second open
// of the same file in this process would be refused by its own lock, so a folder already held
// is taken as it is.
struct Held {
  std::string folder;
  int fd = -1;
};

Held& held() {
  static Held h;
  return h;
}

}  // namespace

bool FolderLock::acquire(const std::string& folder) {
  Held& h = held();
  if (h.fd >= 0 && h.folder == folder) return true;
  const std::string path = folder + (!folder.empty() && folder.back() == '/' ? "" : "/") + FILE_NAME;
  int fd = openOwnFile(path, O_RDWR | O_CREAT);
  if (fd < 0) fd = openOwnFile(path, O_RDONLY);  // a folder that cannot be written to
  if (fd >= 0 && flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int err = errno;
    ::close(fd);
    if (err == EWOULDBLOCK) return false;
    log("%s cannot be locked (%s): another copy of the game could use the folder too", path.c_str(),
        std::strerror(err));
    fd = -1;
  } else if (fd < 0) {
    log("no lock file %s: another copy of the game could use the folder too", path.c_str());
  }
  if (h.fd >= 0) ::close(h.fd);
  h = {folder, fd};
  return true;
}

}  // namespace qvt::eng
