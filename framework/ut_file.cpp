/*
 * Moves values between the game and its files along three paths: a read copy held in memory, bytes
 * gathered in memory for a write, or a plain stream on disk. Opening picks the path by setting the
 * read copy, the pending name or the stream, and the read, write and seek methods then look at
 * which of them is set. Whole-file writes reach the save queue only in close(), so an object that
 * is reset or destroyed before that leaves the old file as it was. Errors are remembered in flags
 * that outlive close(). The static helpers need no open file and resolve their own paths.
 */
#include "framework/ut_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdarg>
#include <cstdlib>
#include <cstring>

#include "framework/ha_strings.h"
#include "framework/ut_fileKeys.h"
#include "platform/fileutils.h"
#include "platform/log.h"
#include "platform/regular_file.h"
#include "platform/save_queue.h"

namespace qvt {

ut_file* G_file = nullptr;

namespace {

using eng::FileUtils;

// The name the C library can open: only assets are looked up in the bundle folder; a writable or
// full path is used as it is.
std::string stdioPath(const char* name, ut_file::e_PATH path) {
  const std::string resolved = ut_file::SC_getFullFileName(name, path);
  if (path != ut_file::e_PATH_asset || resolved.empty()) return resolved;
  return FileUtils::instance().fullPathForFilename(resolved);
}

// Whole-file read of a regular file only (a folder opened as a file has no sane size).
bool readWhole(const std::string& resolved, std::vector<uint8_t>& data) {
  data.clear();
  const FileUtils& fu = FileUtils::instance();
  return !resolved.empty() && fu.isFileExist(resolved) && fu.getDataFromFile(resolved, data);
}

// An empty name stands for the current folder. stat follows links, so a link to a folder counts as
// one.
bool isFolder(const std::string& dir) {
  struct stat st;
  return stat(dir.empty() ? "." : dir.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool isDotEntry(const char* n) { return std::strcmp(n, ".") == 0 || std::strcmp(n, "..") == 0; }

// A borrowed piece of memory; it has to stay valid until writeWhole returns.
struct Block {
  const void* data;
  size_t len;
};

bool writeWhole(const std::string& path, std::initializer_list<Block> blocks) {
  if (path.empty()) return false;
  // The blocks are joined first so that they go out in a single save; a header can't end up on
  // disk without its data.
  std::vector<uint8_t> bytes;
  for (const Block& b : blocks) {
    const uint8_t* p = static_cast<const uint8_t*>(b.data);
    bytes.insert(bytes.end(), p, p + b.len);
  }
  return eng::SaveQueue::instance().write(path, bytes.data(), bytes.size());
}

// The first bytes of a file into the blocks in turn; how many were filled.
int readInto(const std::string& resolved, std::initializer_list<std::pair<void*, int>> blocks) {
  std::vector<uint8_t> data;
  if (!readWhole(resolved, data)) return 0;
  // Fills the blocks in order and stops at the first that is not filled: with a file of 10 bytes
  // and blocks of 4 and 8 the result is 10, and the last 2 bytes of the second block keep what
  // they held. Callers detect a short file by comparing the result with the sum of the lengths.
  size_t at = 0;
  for (const auto& [buf, len] : blocks) {
    // A null or empty block also ends the filling, so blocks after it are not touched.
    if (len <= 0 || !buf) break;
    const size_t n = std::min(data.size() - at, static_cast<size_t>(len));
    if (n > 0) std::memcpy(buf, data.data() + at, n);
    at += n;
    if (n < static_cast<size_t>(len)) break;
  }
  return static_cast<int>(at);
}

}  // namespace

// The first file object is the game's; a local one (a marker written on the side) must not
// take its place, or the game is left without one when the local one goes.
ut_file::ut_file() {
  if (!G_file) G_file = this;
}

ut_file::~ut_file() {
  reset();
  // A local object that was never the game's file must leave the pointer alone.
  if (G_file == this) G_file = nullptr;
}

// Forgets whatever is open without committing it.
void ut_file::reset() {
  // Closed before the buffer is freed below, because closing a memory stream still writes to that
  // buffer.
  if (file_) std::fclose(file_);
  file_ = nullptr;
  std::free(streamBytes_);  // an unclosed whole-file write leaves the old file
  streamBytes_ = nullptr;
  streamLen_ = 0;
  streamTarget_.clear();
  readCopy_.clear();
  hasReadCopy_ = false;
  readPos_ = 0;
  writeBuffer_.clear();
  pendingName_.clear();
  mode_ = ut_file_mode_closed;
  eof_ = writeError_ = false;
  dataVersion_ = 0;
}

bool ut_file::open(const char* name, ut_file_mode mode, e_PATH path) {
  if (mode_ != ut_file_mode_closed) eng::log("ut_file: %s opened while another file was open", name);
  reset();
  static const char* const kModes[] = {"rb", "wb", "rt", "wt", "a"};
  // Has to come before kModes is indexed; ut_file_mode_closed is not a mode to open with.
  if (mode < ut_file_mode_readBinary || mode > ut_file_mode_append) return false;
  const std::string target = stdioPath(name, path);
  if (target.empty()) return false;
  if (mode == ut_file_mode_writeBinary || mode == ut_file_mode_writeText) {
    // Gathered in memory, saved whole at close; a folder that is not there fails at once.
    if (!isFolder(target.substr(0, target.find_last_of('/') + 1))) return false;
    // The stream keeps the addresses of both members and updates them when it is flushed or
    // closed, so they are not to be relied on before that.
    file_ = open_memstream(&streamBytes_, &streamLen_);
    // A non-empty target is what tells close() to hand the gathered bytes to the save queue,
    // instead of just closing a disk file.
    streamTarget_ = target;
  } else if (mode != ut_file_mode_append && eng::SaveQueue::instance().pending(target, &readCopy_)) {
    hasReadCopy_ = true;  // still being saved: its new bytes
    mode_ = mode;
    return true;
  } else {
    // Reaches the disk directly: reads of a file that is not being saved, and appends, which add
    // to the existing file and do not replace it whole.
    file_ = eng::openRegularFile(target, kModes[mode]);
  }
  if (!file_) return false;
  mode_ = mode;
  return true;
}

bool ut_file::openCopyInMemory(const char* name, ut_file_mode mode, e_PATH path) {
  if (mode_ != ut_file_mode_closed) eng::log("ut_file: %s opened while another file was open", name);
  reset();
  if (mode == ut_file_mode_readBinary || mode == ut_file_mode_readText) {
    // Set before the read is tried: a file that cannot be read still opens, as a copy without
    // data, and the first read then gives 0 and sets the end-of-file flag. The return value does
    // not tell, so callers look at the flag or the size.
    hasReadCopy_ = true;
    if (!readWhole(SC_getFullFileName(name, path), readCopy_)) {
      eng::log("ut_file: cannot read %s", name);
    }
    mode_ = ut_file_mode_readBinary;
  } else if (mode == ut_file_mode_writeBinary) {
    // Nothing touches the disk yet; the name is kept and the path is resolved in close().
    pendingName_ = name;
    pendingPath_ = path;
    mode_ = ut_file_mode_writeBinary;
  }
  return true;
}

bool ut_file::close() {
  bool ok = true;
  if (hasReadCopy_) {
    // nothing to write back
  } else if (!pendingName_.empty()) {
    const std::string target = stdioPath(pendingName_.c_str(), pendingPath_);
    // One value that could not be stored gives up the whole save, since a file with a gap would
    // shift everything read after it.
    if (writeError_) {
      eng::log("ut_file: %s not written, a value could not be stored", pendingName_.c_str());
      ok = false;
    } else {
      ok = writeWhole(target, {{writeBuffer_.data(), writeBuffer_.size()}});
    }
  } else if (!streamTarget_.empty() && file_) {
    // Closing comes first, as only then are streamBytes_ and streamLen_ final; its result also
    // reveals a failed flush.
    ok = std::fclose(file_) == 0 && !writeError_;
    file_ = nullptr;
    if (ok) ok = eng::SaveQueue::instance().write(streamTarget_, streamBytes_, streamLen_);
    else eng::log("ut_file: %s not written, a value could not be stored", streamTarget_.c_str());
  } else if (file_) {
    ok = std::fclose(file_) == 0 && !writeError_;
    file_ = nullptr;
  }
  // reset() clears both flags, so they are carried across it and hadEndOfFile() and
  // hadWriteError() can still be asked after closing. The next open clears them.
  const bool eof = eof_, werr = writeError_;
  reset();
  eof_ = eof;
  writeError_ = werr;
  return ok;
}

bool ut_file::writeBytes(const void* src, size_t n, bool toMemory) {
  // Only bools, ints and the data version pass toMemory. Other values have no stream to go to
  // during an in-memory write, so they set the write error and close() then refuses to save.
  if (toMemory && !pendingName_.empty()) {
    const uint8_t* p = static_cast<const uint8_t*>(src);
    writeBuffer_.insert(writeBuffer_.end(), p, p + n);
    return true;
  }
  if (!file_ || std::fwrite(src, 1, n, file_) != n) {
    writeError_ = true;
    return false;
  }
  return true;
}

bool ut_file::writeBool(bool v) {
  const uint8_t b = v ? 1 : 0;
  return writeBytes(&b, 1, true);
}

bool ut_file::writeInt(int v) {
  const int32_t i = v;
  return writeBytes(&i, 4, true);
}

// Meant as the first value of a file. A version below MIN_DATA_VERSION would be taken for data by
// readDataVersion().
bool ut_file::writeDataVersion(int version) {
  dataVersion_ = version;
  return writeInt(version);
}

bool ut_file::writeInt16(short v) {
  const int16_t i = v;
  return writeBytes(&i, 2, false);
}

bool ut_file::writeFloat(float v) { return writeBytes(&v, 4, false); }

bool ut_file::writePoint_f2(const vecf2& p) { return writeFloat(p.x) && writeFloat(p.y); }

// The closing zero is stored too, so "abc" takes 4 bytes.
bool ut_file::writeString(const char* s) { return writeBytes(s, std::strlen(s) + 1, false); }

bool ut_file::writePrintf(const char* fmt, ...) {
  if (!file_) {
    writeError_ = true;
    return false;
  }
  va_list ap;
  va_start(ap, fmt);
  const int n = std::vfprintf(file_, fmt, ap);
  va_end(ap);
  if (n < 0) writeError_ = true;
  return n >= 0;
}

// Every read goes through here: a read copy never yields bytes beyond its end, a short disk read
// leaves zeros; both set the end-of-file flag.
bool ut_file::readBytes(void* dst, size_t n) {
  size_t got = 0;
  if (hasReadCopy_) {
    // Compared with what is left, not as readPos_ + n, which could overflow; readPos_ never passes
    // the size, so the subtraction cannot wrap.
    if (n <= readCopy_.size() - readPos_) {
      std::memcpy(dst, readCopy_.data() + readPos_, n);
      readPos_ += n;
      return true;
    }
    // A value is read whole or not at all: with 3 bytes left, an int gives 0 and the rest is
    // skipped, so later reads fail as well.
    readPos_ = readCopy_.size();
  } else if (file_) {
    got = std::fread(dst, 1, n, file_);
    if (got == n) return true;
  }
  // Also wipes the bytes a short disk read did deliver, so no half value gets out.
  std::memset(dst, 0, n);
  eof_ = true;
  return false;
}

// Has to be the first read, because the way back for an old file goes to the very start. A file
// beginning with 1000 gives 1000 and the next read continues behind it; one beginning with 37
// gives 0 and the next readInt() returns 37. Fewer than 4 bytes also give 0, with the end-of-file
// flag set.
int ut_file::readDataVersion() {
  int32_t v = 0;
  dataVersion_ = 0;
  if (!readBytes(&v, 4)) return 0;
  if (v < MIN_DATA_VERSION) {
    // An old file without header: those four bytes are its first datum.
    if (hasReadCopy_) readPos_ = 0;
    else if (file_) std::fseek(file_, 0, SEEK_SET);
    return 0;
  }
  dataVersion_ = v;
  return v;
}

int ut_file::readInt() {
  int32_t v;
  readBytes(&v, 4);
  return v;
}

short ut_file::readInt16() {
  int16_t v;
  readBytes(&v, 2);
  return v;
}

float ut_file::readFloat() {
  float v;
  readBytes(&v, 4);
  return v;
}

bool ut_file::readBool() {
  uint8_t b;
  readBytes(&b, 1);
  return b != 0;
}

// The result refers to a member that the next call overwrites; copy it to keep two points.
const vecf2& ut_file::readPoint_f2() {
  pointBuffer_.x = readFloat();
  pointBuffer_.y = readFloat();
  return pointBuffer_;
}

bool ut_file::isEOF() {
  if (hasReadCopy_) return readPos_ >= readCopy_.size();
  if (!file_) return true;
  // Looks one byte ahead and steps back, so the end is noticed before a read fails. Unlike a
  // failed read, this does not set eof_.
  const int c = std::fgetc(file_);
  if (c == EOF) return true;
  std::fseek(file_, -1, SEEK_CUR);
  return false;
}

int ut_file::getFileSize() {
  if (hasReadCopy_) return static_cast<int>(readCopy_.size());
  if (!file_) return 0;
  std::fseek(file_, 0, SEEK_END);
  const long size = std::ftell(file_);
  // On disk the position ends up at the start wherever it was before, so the size is best asked
  // before reading; a read copy keeps its position.
  std::fseek(file_, 0, SEEK_SET);
  return size < 0 ? 0 : static_cast<int>(size);
}

bool ut_file::seekStart() {
  if (hasReadCopy_) {
    readPos_ = 0;
    return true;
  }
  return file_ && std::fseek(file_, 0, SEEK_SET) == 0;
}

bool ut_file::seekAdvance(int n) {
  if (n < 0) return false;
  if (hasReadCopy_) {
    // Going past the end of a read copy stops at the end and sets the flag at once. On disk the
    // seek itself can succeed, and the next read is what reports the end.
    if (static_cast<size_t>(n) <= readCopy_.size() - readPos_) {
      readPos_ += static_cast<size_t>(n);
      return true;
    }
    readPos_ = readCopy_.size();
    eof_ = true;
    return false;
  }
  return file_ && std::fseek(file_, n, SEEK_CUR) == 0;
}

// XOR with both keys, so a second run with the same key restores the data. The key bytes depend on
// the offset from the start of data: with a key of 3 bytes, byte 4 uses key[1]. A buffer therefore
// has to be handled from its first byte, not in separate pieces. With a keyLen of 0 only the
// built-in key takes part.
void ut_file::SC_cript(uint8_t* data, size_t len, const char* key, int keyLen) {
  for (size_t i = 0; i < len; ++i) {
    const uint8_t a = keyLen > 0 ? static_cast<uint8_t>(key[i % static_cast<size_t>(keyLen)]) : 0;
    const uint8_t b = static_cast<uint8_t>(ut_fileKeys::BUILTIN[i % ut_fileKeys::BUILTIN_LEN]);
    data[i] ^= a ^ b;
  }
}

// Call once, after openCopyInMemory() and before the first read; a second call would scramble the
// copy again.
void ut_file::criptDecryptFileInMemory(const char* key, int keyLen) {
  SC_cript(readCopy_.data(), readCopy_.size(), key, keyLen);
}

// Call once, after the last value is written: bytes added later would be saved unscrambled.
void ut_file::criptDecryptFileInMemory_write(const char* key, int keyLen) {
  SC_cript(writeBuffer_.data(), writeBuffer_.size(), key, keyLen);
}

std::string ut_file::SC_getFullFileName(const char* name, e_PATH path) {
  switch (path) {
    case e_PATH_asset:
    case e_PATH_full:
      return name;
    case e_PATH_writable:
      return SC_getWritablePath() + name;
  }
  // An unknown path kind gives an empty name, which the callers treat as no file.
  return {};
}

std::string ut_file::SC_getWritablePath() { return FileUtils::instance().getWritablePath(); }

// A file that does not exist gives an empty string, the same as an empty file does.
std::string ut_file::SC_getContents(const char* name, e_PATH path) {
  std::vector<uint8_t> data;
  readWhole(SC_getFullFileName(name, path), data);
  return std::string(data.begin(), data.end());
}

bool ut_file::SC_checkFileExists(const char* name, e_PATH path) {
  const std::string full = SC_getFullFileName(name, path);
  return !full.empty() && FileUtils::instance().isFileExist(full);
}

int ut_file::SC_getFileSize(const char* name, e_PATH path) {
  const std::string full = SC_getFullFileName(name, path);
  return full.empty() ? -1 : static_cast<int>(FileUtils::instance().getFileSize(full));
}

bool ut_file::SC_checkDirectoryExists(const char* name, e_PATH path) {
  const std::string p = stdioPath(name, path);
  struct stat st;
  return !p.empty() && stat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool ut_file::SC_makeDirectory(const char* name, e_PATH path) {
  const std::string p = stdioPath(name, path);
  return !p.empty() && eng::makeDirs(p);
}

bool ut_file::SC_deleteFile(const char* name, e_PATH path) {
  const std::string p = stdioPath(name, path);
  return !p.empty() && unlink(p.c_str()) == 0;
}

// The caller owns the stream and has to close it.
FILE* ut_file::SC_getSuitableFOpen(const char* name, const char* mode, e_PATH path) {
  const std::string p = stdioPath(name, path);
  return p.empty() ? nullptr : eng::openRegularFile(p, mode);
}

// In seconds; 0 when the file cannot be examined, which makes it older than a real file in
// comparisons.
int64_t ut_file::SC_getLastModified(const char* name, e_PATH path) {
  const std::string p = stdioPath(name, path);
  struct stat st;
  if (p.empty() || stat(p.c_str(), &st) != 0) return 0;
  return static_cast<int64_t>(st.st_mtime);
}

bool ut_file::SC_dumpDataToFile(const char* name, const void* data, int len, e_PATH path) {
  if (len < 0) return false;
  return writeWhole(stdioPath(name, path), {{data, static_cast<size_t>(len)}});
}

bool ut_file::SC_dump2DataToFile(const char* name, const void* data1, int len1, const void* data2,
                                 int len2, e_PATH path) {
  if (len1 < 0 || len2 < 0) return false;
  return writeWhole(stdioPath(name, path),
                    {{data1, static_cast<size_t>(len1)}, {data2, static_cast<size_t>(len2)}});
}

int ut_file::SC_dumpFileToData(const char* name, void* buf, int size, e_PATH path) {
  return readInto(stdioPath(name, path), {{buf, size}});
}

int ut_file::SC_dumpFileTo2Data(const char* name, void* buf1, int len1, void* buf2, int len2,
                                e_PATH path) {
  return readInto(stdioPath(name, path), {{buf1, len1}, {buf2, len2}});
}

bool ut_file::SC_copyFile(const char* src, const char* dst, e_PATH path) {
  std::vector<uint8_t> data;
  // The source is in memory in full before the target is written.
  if (!readWhole(SC_getFullFileName(src, path), data)) {
    eng::log("ut_file: cannot copy %s, it cannot be read", src);
    return false;
  }
  return writeWhole(stdioPath(dst, path), {{data.data(), data.size()}});
}

void ut_file::SC_getListOfFiles(std::vector<std::string>& list, const char* dir, e_PATH path) {
  const std::string resolved = SC_getFullFileName(dir, path);
  const std::string folder = stdioPath(dir, path);
  DIR* d = folder.empty() ? nullptr : opendir(folder.c_str());
  if (!d) return;
  while (const dirent* e = readdir(d)) {
    // The entry name is joined on directly, so dir has to end with a slash. Subfolders are listed
    // too, the order is whatever the system returns, and the list is added to, not cleared.
    if (!isDotEntry(e->d_name)) list.push_back(resolved + e->d_name);
  }
  closedir(d);
}

void ut_file::SC_getListOfFiles_stripPath(std::vector<std::string>& list, const char* dir,
                                          e_PATH path, bool stripExtension) {
  std::vector<std::string> full;
  SC_getListOfFiles(full, dir, path);
  for (const std::string& f : full) list.push_back(ha_getFileNameFromPath(f, stripExtension));
}

void ut_file::SC_cleanTmpDir(const char* dir, e_PATH path) {
  // Only a folder of our own caches: its own name must begin with "tmp_".
  std::string own = dir;
  while (!own.empty() && own.back() == '/') own.pop_back();
  // Leaves the last part of the path: "user/tmp_a/" gives "tmp_a" and passes, while "tmp_a/user"
  // gives "user" and is refused. Without a slash the whole name is kept, as npos + 1 is 0.
  own = own.substr(own.find_last_of('/') + 1);
  if (own.compare(0, 4, "tmp_") != 0) return;
  const std::string folder = stdioPath(dir, path);
  DIR* d = folder.empty() ? nullptr : opendir(folder.c_str());
  if (!d) return;
  while (const dirent* e = readdir(d)) {
    if (isDotEntry(e->d_name)) continue;
    const std::string p = folder + "/" + e->d_name;
    struct stat st;
    // lstat looks at the entry itself, so links are skipped, just like subfolders.
    if (lstat(p.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
    if (unlink(p.c_str()) != 0) {
      eng::log("ERROR ut_file::SC_cleanTmpDir DELETE");
      break;
    }
  }
  closedir(d);
}

int ut_file::SC_getFreeIndexForFileName_3digits(char* out, const char* prefix, const char* suffix,
                                                e_PATH path) {
  char name[128];
  // Takes the lowest free number: with 001 and 003 present the result is 2. The name is not
  // reserved, so the caller should create the file before asking again.
  for (int n = 1; n <= 999; ++n) {
    const int len = std::snprintf(name, sizeof name, "%s%03d%s", prefix, n, suffix);
    if (len < 0 || len >= static_cast<int>(sizeof name)) return -1;
    if (!SC_checkFileExists(name, path)) {
      // out needs room for up to 128 bytes, the closing zero included; it gets the name without
      // the folder that path stands for.
      if (out) std::memcpy(out, name, static_cast<size_t>(len) + 1);
      return n;
    }
  }
  return -1;
}

// Makes room for one new file: each pass counts the regular files afresh and removes the oldest
// one. With max 3 and 5 files the passes see 5, 4 and 3, delete one each time and leave 2. With
// fewer than max files nothing is deleted.
void ut_file::SC_deleteOldestInDir(const char* dir, int max, e_PATH path) {
  const std::string folder = stdioPath(dir, path);
  int count;
  do {
    DIR* d = folder.empty() ? nullptr : opendir(folder.c_str());
    if (!d) {
      eng::log("ERROR ut_file::SC_deleteOldestInDir OPEN");
      return;
    }
    count = 0;
    std::string oldest;
    uint64_t oldestTime = 0;
    while (const dirent* e = readdir(d)) {
      if (isDotEntry(e->d_name)) continue;
      const std::string p = folder + "/" + e->d_name;
      struct stat st;
      if (lstat(p.c_str(), &st) != 0) {
        eng::log("ERROR ut_file::SC_deleteOldestInDir STAT");
        closedir(d);
        return;
      }
      if (!S_ISREG(st.st_mode)) continue;
      // Nanoseconds, so that files written within the same second can still be told apart.
      const uint64_t t = static_cast<uint64_t>(st.st_mtim.tv_sec) * 1000000000u +
                         static_cast<uint64_t>(st.st_mtim.tv_nsec);
      if (count == 0 || t < oldestTime) {
        oldest = p;
        oldestTime = t;
      }
      ++count;
    }
    closedir(d);
    // Deletes at count equal to max too, while the loop goes on only above it; that last deletion
    // is what leaves the free place.
    if (count > 0 && count >= max && unlink(oldest.c_str()) != 0) {
      eng::log("ERROR ut_file::SC_deleteOldestInDir DELETE");
      return;
    }
  } while (count > max);
}

bool ut_file::SC_setAside(const char* name, e_PATH path) {
  const std::string p = stdioPath(name, path);
  return !p.empty() && eng::setAside(p);
}

}  // namespace qvt
