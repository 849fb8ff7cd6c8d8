#pragma once
// File access of the engine: the read-only bundle of assets and the writable folder.
#include <cstdint>
#include <string>
#include <vector>

namespace qvt::eng {

class FileUtils {
 public:
  static FileUtils& instance();

  // The bundle folder (read-only assets). Paths without a leading '/' are looked up there.
  void setBundleDir(const std::string& dir);
  const std::string& bundleDir() const { return bundle_; }

  // The writable folder, always ending in '/', made absolute (from the working folder) when it is
  // set. Created on demand by ensureWritablePath().
  void setWritablePath(const std::string& dir);
  const std::string& getWritablePath() const { return writable_; }
  // Creates the writable folder (and its parents). False, with a log line, when that fails.
  bool ensureWritablePath();
  // Whether an absolute path names something inside the writable folder.
  bool isInWritableFolder(const std::string& path) const;

  // Absolute path of a bundle asset; the "file:///android_asset/" prefix maps to the bundle root.
  // Absolute paths are returned as they are.
  std::string fullPathForFilename(const std::string& name) const;

  // A file of the writable folder still being saved reads as its new bytes (eng::SaveQueue).
  // True for a regular file only; a FIFO or a device there is logged and taken as missing.
  bool isFileExist(const std::string& name) const;
  int64_t getFileSize(const std::string& name) const;  // -1 when missing
  // Whole-file read; false (and data cleared) when the file cannot be read, is no regular file (a
  // link to a device never ends) or is larger than MAX_FILE_BYTES, the last two with a log line.
  bool getDataFromFile(const std::string& name, std::vector<uint8_t>& data) const;
  std::string getStringFromFile(const std::string& name) const;

  static constexpr const char* kAssetPrefix = "file:///android_asset/";
  // Far above any asset or player file the game writes (the largest is under a megabyte).
  static constexpr int64_t MAX_FILE_BYTES = int64_t(64) << 20;

 private:
  std::string bundle_;
  std::string writable_;
};

// Default locations: the bundle next to the executable, the writable folder from the environment.
// Environment overrides: QELVAR_BUNDLE_DIR, QELVAR_DATA_DIR.
std::string defaultBundleDir(const char* argv0);
std::string defaultWritableDir();

// Creates a folder and its parents; true when it exists afterwards.
bool makeDirs(const std::string& dir);

}  // namespace qvt::eng
