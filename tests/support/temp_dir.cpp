/*
 * Makes a uniquely named folder per object and removes it with its contents.
 */
#include "support/temp_dir.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace qvt::test {

TempDir::TempDir() {
  std::string tmpl = (std::filesystem::temp_directory_path() / "qelvar-test-XXXXXX").string();
  if (!mkdtemp(tmpl.data())) throw std::runtime_error("mkdtemp failed");
  path_ = tmpl + "/";
}

TempDir::~TempDir() {
  std::error_code ec;
  // The error code overload keeps a failed removal from throwing out of the destructor.
  std::filesystem::remove_all(path_, ec);
}

std::string bundleDir() {
  if (const char* e = std::getenv("QELVAR_BUNDLE_DIR"); e && *e) return e;
  return QVT_TEST_BUNDLE_DIR;
}

}  // namespace qvt::test
