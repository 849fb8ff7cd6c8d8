#pragma once
// Saving the player's files: every file is written whole (eng::ReplacingFile), and what one moment
// of play changes together (a level's end: the energy it returns, the progress, the achievements)
// is saved as one batch. A batch first writes each of its files beside its place and flushes it to
// the disk; only once all of them are there are they put in place, in the order they were first
// written, and each folder is synced once. A file that cannot be written (a full disk, a read-only
// folder) leaves the whole batch unsaved: the earlier files stay as they were, the player reads a
// warning on the console once per kind of file and session, and every later save tries again.
//
// In the game the batches are written by a thread of their own, so that a frame never waits on the
// disk. Until a file is on disk the file utilities read its new bytes from here.
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace qvt::eng {

class SaveQueue {
 public:
  static SaveQueue& instance();
  ~SaveQueue();  // finishes what is queued, ends the thread

  // While one is alive, every whole-file write joins one batch, saved when the outermost ends.
  class Batch {
   public:
    Batch();
    ~Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;
  };

  // Saves a whole file, or adds it to the open batch. False when it was not written; a file handed
  // to the writer thread or to a batch counts as written (a failure there reaches the console).
  bool write(const std::string& path, const void* data, size_t len);
  // The bytes of a file not yet on disk; false when none wait.
  bool pending(const std::string& path, std::vector<uint8_t>* bytes = nullptr) const;
  // Waits until everything handed over is on disk (or failed).
  void settle();
  // On: the writer thread saves what is handed over. Off (the start): waits for what the thread
  // still has; later saves are made by the caller.
  void setBackground(bool on);
  // A game started: its player is warned afresh about a file that cannot be saved.
  void newSession();

 private:
  struct File {
    std::string path;
    std::vector<uint8_t> bytes;
  };
  using Files = std::vector<File>;
  SaveQueue() = default;
  void submit(Files files, std::unique_lock<std::mutex>& lock);
  bool save(const Files& files);
  void tellNotSaved(const Files& files, const std::string& failed, int error);
  void run();
  void done(const Files& files);
  static void forgetThreadInChild();

  mutable std::mutex mutex_;
  std::condition_variable changed_;
  int depth_ = 0;  // open batches
  Files staged_;
  std::deque<Files> queue_;
  bool busy_ = false;
  bool background_ = false;
  bool stop_ = false;
  std::thread thread_;  // started the first time it is needed
  // Per file: its newest bytes not yet on disk, and how many saves of it are still to come.
  struct Pending {
    std::vector<uint8_t> bytes;
    int count = 0;
  };
  std::map<std::string, Pending> pending_;
  std::set<std::string> told_;  // kinds of file the player was warned about
};

}  // namespace qvt::eng
