#pragma once
// The one reader and writer of the game's binary files (G_file): values in a fixed little-endian
// layout behind a data-version header, read from a whole-file copy in memory or from disk, plus
// the static helpers for paths, folders, raw dumps, copies and the scrambling of player files.
//
// Every file written whole (a write mode of open, an in-memory write, the dumps and copies) is
// saved by eng::SaveQueue: it first goes to "<name>.part" in the same folder, is flushed to the
// disk and then renamed over the old file, so a process killed at any moment leaves either the old
// or the new file, never half of one; a file still being saved reads as its new bytes. Reads and appends never wait on a FIFO or a device and refuse anything that
// is not a regular file (eng::openRegularFile).
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "framework/ut_types.h"
#include "platform/regular_file.h"

namespace qvt {

enum ut_file_mode : int32_t {
  ut_file_mode_readBinary = 0,
  ut_file_mode_writeBinary = 1,
  ut_file_mode_readText = 2,
  ut_file_mode_writeText = 3,
  ut_file_mode_append = 4,
  ut_file_mode_closed = 5,
};

class ut_file {
 public:
  enum e_PATH : int32_t { e_PATH_asset = 0, e_PATH_writable = 1, e_PATH_full = 2 };

  // Files of this version or later carry a header; an int below it is the first datum of an old file.
  static constexpr int MIN_DATA_VERSION = 1000;
  static constexpr const char* PART_SUFFIX = eng::ReplacingFile::PART_SUFFIX;

  ut_file();
  ~ut_file();
  ut_file(const ut_file&) = delete;
  ut_file& operator=(const ut_file&) = delete;

  bool open(const char* name, ut_file_mode mode, e_PATH path);
  bool openCopyInMemory(const char* name, ut_file_mode mode, e_PATH path);
  // False when a write failed or the file could not be put in place (the old file then stays).
  bool close();

  bool writeBool(bool v);
  bool writeInt(int v);
  bool writeDataVersion(int version);
  bool writeInt16(short v);
  bool writeFloat(float v);
  bool writePoint_f2(const vecf2& p);
  bool writeString(const char* s);
  bool writePrintf(const char* fmt, ...) __attribute__((format(printf, 2, 3)));

  // Reads past the end of the file yield 0 / false and set the end-of-file flag.
  int readDataVersion();
  int readInt();
  short readInt16();
  float readFloat();
  bool readBool();
  const vecf2& readPoint_f2();

  bool isEOF();
  int getFileSize();
  bool seekStart();
  bool seekAdvance(int n);

  bool hadEndOfFile() const { return eof_; }
  bool hadWriteError() const { return writeError_; }
  int getDataVersion() const { return dataVersion_; }
  ut_file_mode getMode() const { return mode_; }

  // Scrambling of the player's files (see ut_fileKeys.h): in place on the read copy, or on the
  // bytes collected so far by an in-memory write.
  void criptDecryptFileInMemory(const char* key, int keyLen);
  void criptDecryptFileInMemory_write(const char* key, int keyLen);
  static void SC_cript(uint8_t* data, size_t len, const char* key, int keyLen);

  static std::string SC_getFullFileName(const char* name, e_PATH path);
  static std::string SC_getWritablePath();
  static std::string SC_getContents(const char* name, e_PATH path);
  static bool SC_checkFileExists(const char* name, e_PATH path);
  static int SC_getFileSize(const char* name, e_PATH path);
  static bool SC_checkDirectoryExists(const char* name, e_PATH path);
  static bool SC_makeDirectory(const char* name, e_PATH path);
  static bool SC_deleteFile(const char* name, e_PATH path);
  // Read ("rb", "rt") or append ("a") modes only; null for anything but a regular file.
  static FILE* SC_getSuitableFOpen(const char* name, const char* mode, e_PATH path);
  static int64_t SC_getLastModified(const char* name, e_PATH path);
  static bool SC_dumpDataToFile(const char* name, const void* data, int len, e_PATH path);
  static bool SC_dump2DataToFile(const char* name, const void* data1, int len1, const void* data2,
                                 int len2, e_PATH path);
  static int SC_dumpFileToData(const char* name, void* buf, int size, e_PATH path);
  static int SC_dumpFileTo2Data(const char* name, void* buf1, int len1, void* buf2, int len2,
                                e_PATH path);
  // False, with nothing written, when the source cannot be read.
  static bool SC_copyFile(const char* src, const char* dst, e_PATH path);
  static void SC_getListOfFiles(std::vector<std::string>& list, const char* dir, e_PATH path);
  static void SC_getListOfFiles_stripPath(std::vector<std::string>& list, const char* dir,
                                          e_PATH path, bool stripExtension);
  static void SC_cleanTmpDir(const char* dir, e_PATH path);
  static int SC_getFreeIndexForFileName_3digits(char* out, const char* prefix, const char* suffix,
                                                e_PATH path);
  static void SC_deleteOldestInDir(const char* dir, int max, e_PATH path);
  // Keeps a damaged player file next to where it was, renamed with BAD_SUFFIX (an older one of
  // that name goes), so that the defaults written in its place never cost the player its bytes.
  // The caller says so in its own log line.
  static bool SC_setAside(const char* name, e_PATH path);
  static constexpr const char* BAD_SUFFIX = eng::BAD_SUFFIX;

 private:
  bool readBytes(void* dst, size_t n);
  bool writeBytes(const void* src, size_t n, bool toMemory);
  void reset();

  bool eof_ = false;
  bool writeError_ = false;
  FILE* file_ = nullptr;
  std::vector<uint8_t> readCopy_;
  bool hasReadCopy_ = false;
  size_t readPos_ = 0;
  std::vector<uint8_t> writeBuffer_;
  std::string pendingName_;
  e_PATH pendingPath_ = e_PATH_writable;
  // A write mode of open: file_ gathers the bytes in memory, saved whole to the target at close.
  char* streamBytes_ = nullptr;
  size_t streamLen_ = 0;
  std::string streamTarget_;
  ut_file_mode mode_ = ut_file_mode_closed;
  int dataVersion_ = 0;
  vecf2 pointBuffer_;
};

extern ut_file* G_file;

}  // namespace qvt
