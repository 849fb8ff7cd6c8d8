#pragma once
// A fresh writable folder for one test, removed afterwards.
#include <string>

namespace qvt::test {

class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::string& path() const { return path_; }  // ends with '/'

 private:
  std::string path_;
};

// The bundle the tests run against (the build's bundle folder).
std::string bundleDir();

}  // namespace qvt::test
