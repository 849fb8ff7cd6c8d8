#include "platform/save_queue.h"

#include <pthread.h>
#include <sys/stat.h>

#include <cstring>
#include <memory>
#include <new>

#include "platform/fileutils.h"
#include "platform/log.h"
#include "platform/regular_file.h"

namespace qvt::eng {

namespace {

std::string folderOf(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? "." : path.substr(0, slash + 1);
}

// What a file keeps, in the player's words, by its name in the writable folder.
std::string kindOf(const std::string& path) {
  static const struct {
    const char* prefix;
    const char* words;
  } KINDS[] = {
      {"user/pfa", "your progress (levels, stars and scores)"},
      {"user/arch", "your achievements"},
      {"user/options", "your options"},
      {"c/", "your diamonds and energy"},
      {"services/game_services", "your game-services scores"},
  };
  const std::string& folder = FileUtils::instance().getWritablePath();
  const std::string name = path.compare(0, folder.size(), folder) == 0 ? path.substr(folder.size()) : path;
  for (const auto& k : KINDS)
    if (name.compare(0, std::strlen(k.prefix), k.prefix) == 0) return k.words;
  return "the file " + name;
}

// A folder where a player file or its part file belongs would block every save of it: it is kept
// aside, and the file written in its place.
void setAsideFolder(const std::string& path) {
  struct stat st;
  if (lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && setAside(path))
    log("a folder stood at %s: kept as %s%s, the file is written in its place", path.c_str(), path.c_str(), BAD_SUFFIX);
}

}  // namespace

SaveQueue& SaveQueue::instance() {
  static SaveQueue q;
  static const bool atFork = pthread_atfork(nullptr, nullptr, forgetThreadInChild) == 0;
  (void)atFork;
  return q;
}

SaveQueue::~SaveQueue() {
  std::unique_lock<std::mutex> lock(mutex_);
  if (!thread_.joinable()) return;
  stop_ = true;
  changed_.notify_all();
  lock.unlock();
  thread_.join();  // the thread finishes the queue first
}

// A forked child has no writer thread, only its object: it is dropped unjoined, the lock the
// thread may have held is made anew, and the child saves for itself.
void SaveQueue::forgetThreadInChild() {
  SaveQueue& q = instance();
  new (&q.thread_) std::thread();
  new (&q.mutex_) std::mutex();
  new (&q.changed_) std::condition_variable();
  q.background_ = false;
  q.busy_ = false;
  q.queue_.clear();
}

SaveQueue::Batch::Batch() {
  SaveQueue& q = instance();
  std::lock_guard<std::mutex> lock(q.mutex_);
  ++q.depth_;
}

SaveQueue::Batch::~Batch() {
  SaveQueue& q = instance();
  std::unique_lock<std::mutex> lock(q.mutex_);
  if (--q.depth_ > 0 || q.staged_.empty()) return;
  Files files = std::move(q.staged_);
  q.staged_.clear();
  q.submit(std::move(files), lock);
}

bool SaveQueue::write(const std::string& path, const void* data, size_t len) {
  if (path.empty()) return false;
  const uint8_t* p = static_cast<const uint8_t*>(data);
  std::unique_lock<std::mutex> lock(mutex_);
  if (depth_ > 0) {
    // A file written again in the batch keeps its place in the order with its newest bytes.
    Pending& pend = pending_[path];
    pend.bytes.assign(p, p + len);
    for (File& f : staged_) {
      if (f.path == path) {
        f.bytes = pend.bytes;
        return true;
      }
    }
    ++pend.count;
    staged_.push_back({path, pend.bytes});
    return true;
  }
  Pending& pend = pending_[path];
  pend.bytes.assign(p, p + len);
  ++pend.count;
  Files files{{path, pend.bytes}};
  if (background_) {
    submit(std::move(files), lock);
    return true;
  }
  lock.unlock();
  const bool ok = save(files);
  lock.lock();
  done(files);
  return ok;
}

// Called with the lock held; a batch of the caller's own is saved at once when no thread runs.
void SaveQueue::submit(Files files, std::unique_lock<std::mutex>& lock) {
  if (background_) {
    if (!thread_.joinable()) thread_ = std::thread([this] { run(); });
    queue_.push_back(std::move(files));
    changed_.notify_all();
    return;
  }
  lock.unlock();
  save(files);
  lock.lock();
  done(files);
}

// Called with the lock held, once a batch is on disk or failed.
void SaveQueue::done(const Files& files) {
  for (const File& f : files) {
    auto it = pending_.find(f.path);
    if (it != pending_.end() && --it->second.count <= 0) pending_.erase(it);
  }
  changed_.notify_all();
}

bool SaveQueue::pending(const std::string& path, std::vector<uint8_t>* bytes) const {
  std::lock_guard<std::mutex> lock(mutex_);
  auto it = pending_.find(path);
  if (it == pending_.end()) return false;
  if (bytes) *bytes = it->second.bytes;
  return true;
}

void SaveQueue::settle() {
  std::unique_lock<std::mutex> lock(mutex_);
  changed_.wait(lock, [this] { return queue_.empty() && !busy_; });
}

void SaveQueue::setBackground(bool on) {
  std::unique_lock<std::mutex> lock(mutex_);
  background_ = on;
  if (!on) changed_.wait(lock, [this] { return queue_.empty() && !busy_; });
}

void SaveQueue::newSession() {
  std::lock_guard<std::mutex> lock(mutex_);
  told_.clear();
}

void SaveQueue::run() {
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    changed_.wait(lock, [this] { return stop_ || !queue_.empty(); });
    if (queue_.empty()) return;
    Files files = std::move(queue_.front());
    queue_.pop_front();
    busy_ = true;
    lock.unlock();
    save(files);
    lock.lock();
    busy_ = false;
    done(files);
  }
}

bool SaveQueue::save(const Files& files) {
  std::vector<std::unique_ptr<ReplacingFile>> parts;
  for (const File& f : files) {
    setAsideFolder(f.path + ReplacingFile::PART_SUFFIX);
    setAsideFolder(f.path);
    auto part = std::make_unique<ReplacingFile>(f.path);
    part->write(f.bytes.data(), f.bytes.size());
    if (!part->prepare()) {
      tellNotSaved(files, f.path, part->error());
      return false;  // the prepared parts go, every file stays as it was
    }
    parts.push_back(std::move(part));
  }
  std::set<std::string> folders;
  for (size_t i = 0; i < parts.size(); ++i) {
    if (!parts[i]->place()) {
      tellNotSaved(files, files[i].path, parts[i]->error());
      return false;
    }
    folders.insert(folderOf(files[i].path));
  }
  for (const std::string& folder : folders) syncFolderOf(folder);
  return true;
}

void SaveQueue::tellNotSaved(const Files& files, const std::string& failed, int error) {
  std::string what;
  for (const File& f : files) {
    const std::string kind = kindOf(f.path);
    bool newKind;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      newKind = told_.insert(kind).second;
    }
    if (newKind && what.find(kind) == std::string::npos) what += (what.empty() ? "" : ", ") + kind;
  }
  log("saving %zu file(s) failed at %s: %s", files.size(), failed.c_str(), std::strerror(error));
  if (!what.empty())
    warn("could not save %s (%s): the game keeps the earlier save and tries again at the next one",
         what.c_str(), std::strerror(error));
}

}  // namespace qvt::eng
