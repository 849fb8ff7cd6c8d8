/*
 * Resolves names to paths and reads whole files from the bundle or the writable folder. Lookups go
 * through fullPathForFilename() and then ask the save queue before the disk, so bytes still
 * waiting to be written are seen at once. The two folders are held by one shared instance and must
 * be set before names are resolved against them. The free functions at the end work out default
 * places for both folders.
 */
#include "platform/fileutils.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "platform/log.h"
#include "platform/regular_file.h"
#include "platform/save_queue.h"

namespace qvt::eng {

namespace fs = std::filesystem;

FileUtils& FileUtils::instance() {
  static FileUtils f;
  return f;
}

void FileUtils::setBundleDir(const std::string& dir) {
  bundle_ = dir;
  if (!bundle_.empty() && bundle_.back() != '/') bundle_ += '/';
}

void FileUtils::setWritablePath(const std::string& dir) {
  // Made absolute once, here: a relative name would otherwise be taken as a bundle asset.
  std::error_code ec;
  // An empty name stays empty and means "not set". Otherwise dots are resolved by text alone:
  // "data/../save" in /home becomes "/home/save/", with the slash added below.
  writable_ = dir.empty() ? dir : fs::absolute(dir, ec).lexically_normal().string();
  if (ec) writable_ = dir;
  if (!writable_.empty() && writable_.back() != '/') writable_ += '/';
}

bool FileUtils::ensureWritablePath() {
  if (writable_.empty()) {
    log("writable folder is not set");
    return false;
  }
  if (!makeDirs(writable_)) {
    log("cannot create the writable folder %s: %s", writable_.c_str(), std::strerror(errno));
    return false;
  }
  if (access(writable_.c_str(), W_OK) != 0) {
    log("the writable folder %s is not writable", writable_.c_str());
    return false;
  }
  return true;
}

// Compares text only, so the path must be absolute and normalized like the folder. The closing
// slash keeps a sibling out: "/d/save2/x" does not match "/d/save/".
bool FileUtils::isInWritableFolder(const std::string& path) const {
  return !writable_.empty() && path.compare(0, writable_.size(), writable_) == 0;
}

std::string FileUtils::fullPathForFilename(const std::string& name) const {
  std::string n = name;
  const size_t plen = std::strlen(kAssetPrefix);
  if (n.compare(0, plen, kAssetPrefix) == 0) n = n.substr(plen);
  if (!n.empty() && n[0] == '/') return n;
  return bundle_ + n;
}

bool FileUtils::isFileExist(const std::string& name) const {
  const std::string path = fullPathForFilename(name);
  if (SaveQueue::instance().pending(path)) return true;
  struct stat st;
  if (stat(path.c_str(), &st) != 0) return false;
  // A FIFO or a device is never opened as a file: it counts as missing, and says so.
  if (!S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode)) log("%s is not a regular file: taken as missing", path.c_str());
  return S_ISREG(st.st_mode);
}

int64_t FileUtils::getFileSize(const std::string& name) const {
  std::vector<uint8_t> saving;
  // A queued save answers first, since the file on disk may still have its old size or not exist
  // yet.
  if (SaveQueue::instance().pending(fullPathForFilename(name), &saving)) return int64_t(saving.size());
  struct stat st;
  if (stat(fullPathForFilename(name).c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return -1;
  return st.st_size;
}

bool FileUtils::getDataFromFile(const std::string& name, std::vector<uint8_t>& data) const {
  data.clear();
  const std::string path = fullPathForFilename(name);
  if (SaveQueue::instance().pending(path, &data)) return true;
  struct stat st;
  // stat follows links, so the type tested below is that of the target: a link to a device is
  // refused like the device.
  if (stat(path.c_str(), &st) != 0) return false;
  if (!S_ISREG(st.st_mode)) {
    // Folders read as huge files, devices and pipes may never end.
    if (!S_ISDIR(st.st_mode)) log("%s is not a regular file, not read", path.c_str());
    return false;
  }
  if (st.st_size > MAX_FILE_BYTES) {
    log("%s has %lld bytes, more than the %lld a game file may have: not read", path.c_str(),
        static_cast<long long>(st.st_size), static_cast<long long>(MAX_FILE_BYTES));
    return false;
  }
  // Opened without blocking: what stood there may have been swapped for a FIFO meanwhile.
  std::FILE* in = openRegularFile(path, "rb");
  if (!in) return false;
  // Never more than the size checked above, even if the file grows meanwhile.
  data.resize(static_cast<size_t>(st.st_size));
  // A file that shrank since the size check gives a short read, which counts as failure; the
  // partial bytes are then dropped. An empty file reads zero of zero bytes and succeeds.
  const bool ok = std::fread(data.data(), 1, data.size(), in) == data.size();
  std::fclose(in);
  if (!ok) data.clear();
  return ok;
}

// An empty result can mean an empty file or a failed read; getDataFromFile() tells them apart.
std::string FileUtils::getStringFromFile(const std::string& name) const {
  std::vector<uint8_t> d;
  if (!getDataFromFile(name, d)) return {};
  return std::string(d.begin(), d.end());
}

std::string defaultBundleDir(const char* argv0) {
  if (const char* e = std::getenv("QELVAR_BUNDLE_DIR"); e && *e) return e;
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  // argv0 is only used when the link cannot be read.
  if (ec && argv0) exe = fs::absolute(argv0, ec);
  // Executables live in build/app/ (or build/tests/...); the bundle is build/bundle/.
  for (fs::path p = exe.parent_path(); !p.empty() && p != p.root_path(); p = p.parent_path()) {
    if (fs::is_directory(p / "bundle", ec)) return (p / "bundle").string();
  }
  return (exe.parent_path() / "bundle").string();
}

std::string defaultWritableDir() {
  // The first variable that is set and not empty wins, here and in the two steps below.
  if (const char* e = std::getenv("QELVAR_DATA_DIR"); e && *e) return e;
  if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x) return std::string(x) + "/qelvar";
  if (const char* h = std::getenv("HOME"); h && *h) return std::string(h) + "/.local/share/qelvar";
  return "/tmp/qelvar";
}

bool makeDirs(const std::string& dir) {
  std::error_code ec;
  fs::create_directories(dir, ec);
  // create_directories returns false for a folder that already exists, so the result is judged by
  // what is there afterwards.
  return fs::is_directory(dir, ec);
}

}  // namespace qvt::eng
