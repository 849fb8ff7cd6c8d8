#pragma once
// One running game per writable folder. Two copies on one folder would each keep their own
// picture of the player's files and write it whole, undoing each other's saves; so a copy holds a
// lock on a file of the folder for as long as it runs. The system drops the lock when the
// process ends, however it ends (a kill included), so a stale lock never keeps the player out.
#include <string>

namespace qvt::eng {

class FolderLock {
 public:
  static constexpr const char* FILE_NAME = "qelvar.lock";

  // Takes the lock of folder for this process (giving up the one of another folder it held).
  // False when another process holds it. A lock file that cannot be made (a folder that cannot be
  // written, where nothing can be saved anyway) is no reason to refuse the start: a log line.
  static bool acquire(const std::string& folder);
};

}  // namespace qvt::eng
