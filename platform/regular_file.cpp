/*
 * Opens files without hanging on special ones, and replaces whole files through a part file. Reads
 * and appends go through openNonBlocking, which checks the type of what it opened; openOwnFile
 * adds the refusal of links. A ReplacingFile moves from write to prepare to place, and the first
 * error on the way is kept and blocks the rename. Its destructor removes a part file that was not
 * placed.
 */
#include "platform/regular_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/fileutils.h"
#include "platform/log.h"

namespace qvt::eng {

void (*ReplacingFile::beforeReplace)(const char*) = nullptr;
int (*ReplacingFile::injectedError)(const char*) = nullptr;

namespace {

void refuse(const std::string& path) { log("%s is not a regular file: not opened", path.c_str()); }

bool endsWith(const char* s, const char* suffix) {
  const size_t n = std::strlen(s), k = std::strlen(suffix);
  // The name must be longer than the suffix: "a.part" matches, a bare ".part" does not.
  return n > k && std::strcmp(s + n - k, suffix) == 0;
}

// Without O_NONBLOCK opening a FIFO waits for its other end.
int openNonBlocking(const std::string& path, int flags) {
  const int fd = ::open(path.c_str(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
  if (fd < 0) {
    if (errno == ENXIO) refuse(path);  // a FIFO opened for writing with no reader
    return -1;
  }
  // The type is read from the open descriptor, not the path, so it describes the very file that
  // was opened.
  struct stat st;
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    refuse(path);
    ::close(fd);
    return -1;
  }
  // Non-blocking mode was needed just for the open; later reads and writes use the normal mode.
  fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  return fd;
}

}  // namespace

void syncFolderOf(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  // The slash is kept so that "/x" gives "/" and not an empty name; "a/b" gives "a/" and "b" gives
  // ".".
  const std::string dir = slash == std::string::npos ? "." : path.substr(0, slash + 1);
  const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);
  ::close(fd);
}

bool setAside(const std::string& path) {
  const std::string bad = path + BAD_SUFFIX;
  if (std::rename(path.c_str(), bad.c_str()) != 0) {
    log("could not set %s aside: %s", path.c_str(), std::strerror(errno));
    return false;
  }
  syncFolderOf(path);
  return true;
}

int openOwnFile(const std::string& path, int flags) {
  const int fd = openNonBlocking(path, flags | O_NOFOLLOW);
  // With O_NOFOLLOW, ELOOP reports a link as the last part of the path. Links among the parent
  // folders are still followed.
  if (fd >= 0 || errno != ELOOP) return fd;
  if (!setAside(path)) {
    log("%s is a link: not opened", path.c_str());
    return -1;
  }
  log("%s is a link, not a file: kept with %s", path.c_str(), BAD_SUFFIX);
  return openNonBlocking(path, flags | O_NOFOLLOW);
}

bool holdsNoRegularFile(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode);
}

std::FILE* openRegularFile(const std::string& path, const char* mode) {
  int flags = 0;
  if (mode[0] == 'r') flags = O_RDONLY;
  else if (mode[0] == 'a') flags = O_WRONLY | O_CREAT | O_APPEND;
  else return nullptr;
  // Links are set aside in the writable folder alone; elsewhere they are followed.
  const int fd = FileUtils::instance().isInWritableFolder(path) ? openOwnFile(path, flags) : openNonBlocking(path, flags);
  if (fd < 0) return nullptr;
  std::FILE* f = fdopen(fd, mode);
  if (!f) ::close(fd);
  return f;
}

ReplacingFile::ReplacingFile(const std::string& path, bool text) : path_(path) {
  if (path_.empty()) return;
  const std::string part = path_ + PART_SUFFIX;
  // The part name is the game's own: whatever a killed write or anything else left there goes,
  // and the new one is created afresh, so it can never be a FIFO or a device.
  struct stat st;
  // lstat sees a link itself, so the link goes and its target stays. A folder is left standing and
  // makes the O_EXCL open below fail.
  if (lstat(part.c_str(), &st) == 0 && !S_ISDIR(st.st_mode)) unlink(part.c_str());
  const int fd = ::open(part.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOCTTY | O_CLOEXEC, 0666);
  if (fd < 0) {
    fail();
    return;
  }
  file_ = fdopen(fd, text ? "w" : "wb");
  if (!file_) {
    // Called before close and unlink, which could change errno.
    fail();
    ::close(fd);
    unlink(part.c_str());
  }
}

ReplacingFile::~ReplacingFile() {
  if (file_) std::fclose(file_);
  // After a successful place both conditions are false, so nothing is removed.
  if (file_ || prepared_) unlink((path_ + PART_SUFFIX).c_str());
}

void ReplacingFile::fail() {
  // Later failures often follow from the first, so its errno is the one kept.
  if (ok_) error_ = errno;
  ok_ = false;
}

bool ReplacingFile::write(const void* data, size_t len) {
  if (!file_) return false;
  // A short write is remembered in ok_, so a caller may ignore this result and check commit.
  if (len > 0 && std::fwrite(data, 1, len, file_) != len) fail();
  return ok_;
}

bool ReplacingFile::prepare(bool ok) {
  if (!file_) {
    log("cannot write %s: %s", path_.c_str(), std::strerror(error_));
    return false;
  }
  // The caller's own refusal has no errno, so EIO stands for it.
  if (!ok && ok_) error_ = EIO;
  ok_ = ok && ok_;
  if (ok_ && injectedError) {
    if (const int e = injectedError(path_.c_str())) {
      errno = e;
      fail();
    }
  }
  // fflush must come first: fsync covers just what has left the stdio buffer.
  if (std::fflush(file_) != 0 || fsync(fileno(file_)) != 0) fail();
  if (std::fclose(file_) != 0) fail();
  file_ = nullptr;
  // Set after a failure too, so that the destructor still removes the part file.
  prepared_ = true;
  if (!ok_) log("cannot write %s: %s", path_.c_str(), std::strerror(error_));
  return ok_;
}

bool ReplacingFile::place() {
  if (!prepared_ || !ok_) return false;
  const std::string part = path_ + PART_SUFFIX;
  if (beforeReplace) beforeReplace(part.c_str());
  if (std::rename(part.c_str(), path_.c_str()) != 0) {
    fail();
    log("cannot write %s: %s", path_.c_str(), std::strerror(error_));
    return false;
  }
  // The part name is gone now; a second place returns false.
  prepared_ = false;
  return true;
}

bool ReplacingFile::commit(bool ok) {
  if (!prepare(ok) || !place()) return false;
  // The rename is an entry in the folder, so the folder is synced after it.
  syncFolderOf(path_);
  return true;
}

int ReplacingFile::removeStale(const std::string& dir) {
  DIR* d = opendir(dir.c_str());
  if (!d) return 0;
  int removed = 0;
  while (const dirent* e = readdir(d)) {
    // Following these two entries would make the recursion loop or climb out of dir.
    if (std::strcmp(e->d_name, ".") == 0 || std::strcmp(e->d_name, "..") == 0) continue;
    const std::string p = dir + (dir.empty() || dir.back() == '/' ? "" : "/") + e->d_name;
    struct stat st;
    // lstat keeps the walk from entering folders through links.
    if (lstat(p.c_str(), &st) != 0) continue;
    if (S_ISDIR(st.st_mode)) removed += removeStale(p);
    else if (endsWith(e->d_name, PART_SUFFIX) && unlink(p.c_str()) == 0) ++removed;
  }
  closedir(d);
  return removed;
}

}  // namespace qvt::eng
