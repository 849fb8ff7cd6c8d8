#pragma once
// Files of the writable folder as the game reads and writes them. Anything can stand where a
// file is expected (a FIFO, a device, a folder): opening one of those could wait for ever, so
// every open here never blocks and refuses what is not a regular file, with one log line.
//
// A file written whole goes to "<path>.part" beside its place, is flushed to the disk and then
// renamed over the old file: a process killed at any moment leaves the old or the new file,
// never half of one, and at worst a stale part file that the next start removes.
#include <cstdio>
#include <string>

namespace qvt::eng {

// Opens a regular file through stdio: "r"/"rb"/"rt" read, "a" appends (created when missing).
// Null when it is missing or cannot be opened, and, with a log line, when it is no regular file.
// A file of the writable folder is opened as openOwnFile does.
std::FILE* openRegularFile(const std::string& path, const char* mode);

// Opens a file of the game's own folder with open(2) flags, never through a link: a link standing
// at path is set aside, with a log line, and the open is tried once more, so a read then finds
// nothing and a create makes a fresh file. -1 when it cannot be opened, with a log line when it is
// no regular file.
int openOwnFile(const std::string& path, int flags);

// True when something that is no regular file (a device, a FIFO, a folder) stands at path, seen
// through a link: a picture or a list asked for there is refused rather than put in its place.
bool holdsNoRegularFile(const std::string& path);

// Makes a rename inside the folder of path durable.
void syncFolderOf(const std::string& path);

// A damaged file, a folder where a file belongs or a link where a file is expected is kept next to
// its place renamed with BAD_SUFFIX (an older one of that name goes) and the folder synced, so the
// file written in its place costs nothing. False, with a log line, when it could not.
constexpr const char* BAD_SUFFIX = ".bad";
bool setAside(const std::string& path);

class ReplacingFile {
 public:
  static constexpr const char* PART_SUFFIX = ".part";

  // Opens "<path>.part" for writing (whatever stood under that name goes first); file() is null
  // when it cannot be created.
  explicit ReplacingFile(const std::string& path, bool text = false);
  ~ReplacingFile();  // a part file that was never committed goes
  ReplacingFile(const ReplacingFile&) = delete;
  ReplacingFile& operator=(const ReplacingFile&) = delete;

  std::FILE* file() const { return file_; }
  // False when the part file could not be opened.
  bool write(const void* data, size_t len);
  // Flushes the part file to the disk and puts it in place of the target. False, with a log line,
  // when anything failed or ok is false: the part file then goes and the old file stays.
  bool commit(bool ok = true);
  // The two halves of commit for a batch of files: prepare flushes the part file to the disk (false
  // when anything failed or ok is false), place puts a prepared part in place of the target; the
  // folder is not synced. A prepared part never placed goes with the object.
  bool prepare(bool ok = true);
  bool place();
  // The errno of the first failure, 0 when none.
  int error() const { return error_; }

  // Removes the part files that killed writes left in a folder and its sub-folders; returns how many.
  static int removeStale(const std::string& dir);

  // Called, when set, once a part file reached the disk and before it replaces the old file;
  // lets the tests stop the process at exactly that moment.
  static void (*beforeReplace)(const char* partPath);
  // Called, when set, before a part file is flushed; a non-zero errno fails the write with it, as
  // a full disk would. Lets the tests make any save fail.
  static int (*injectedError)(const char* path);

 private:
  void fail();
  std::string path_;
  std::FILE* file_ = nullptr;
  bool ok_ = true;
  bool prepared_ = false;
  int error_ = 0;
};

}  // namespace qvt::eng
