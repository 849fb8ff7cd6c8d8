#include "render/dr_rasterPool.h"

#include <sched.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "render/dr_rasterLog.h"

namespace qvt::dr_rasterPool {

namespace {

// Bands per thread: small enough that a slow band does not hold the others up for long.
constexpr int BANDS_PER_THREAD = 8;

thread_local bool inBand = false;

// How long the caller spins for the workers' last bands before it sleeps: on a busy machine a
// sleeping caller may wait long to be scheduled again, and a loop's last bands are short.
constexpr auto SPIN_FOR = std::chrono::milliseconds(2);

// One loop being run: its bands are handed out by `next` and counted by `finished`. Workers keep
// it alive while they look at it, so the caller only waits for the bands themselves.
struct job {
  const std::function<void(int, int)>* band = nullptr;
  int rows = 0, bandRows = 1, bands = 0;
  std::atomic<int> next{0}, doneRows{0}, finished{0};

  // Runs one band; false when none is left. True in `last` for the band that ends the loop.
  bool runOne(bool& last) {
    const int b = next.fetch_add(1);
    if (b >= bands) return false;
    const int r0 = b * bandRows, r1 = std::min(rows, r0 + bandRows);
    inBand = true;
    (*band)(r0, r1);
    inBand = false;
    doneRows.fetch_add(r1 - r0);
    last = finished.fetch_add(1) + 1 == bands;
    return true;
  }
  bool done() const { return finished.load() == bands; }
};

class pool {
 public:
  ~pool() { resize(0); }

  int threads() const { return int(workers.size()) + 1; }

  void resize(int helpers) {
    {
      std::lock_guard<std::mutex> lock(m);
      stopping = true;
      ++generation;
    }
    wake.notify_all();
    for (std::thread& t : workers) t.join();
    workers.clear();
    stopping = false;
    for (int i = 0; i < helpers; ++i) workers.emplace_back([this] { work(); });
  }

  void run(const std::shared_ptr<job>& j) {
    {
      std::lock_guard<std::mutex> lock(m);
      current = j;
      ++generation;
    }
    wake.notify_all();
    bool last = false;
    while (j->runOne(last)) progress(*j);
    // The last bands may still run on the workers; the loop's result is needed at once.
    const auto until = std::chrono::steady_clock::now() + SPIN_FOR;
    while (!j->done() && std::chrono::steady_clock::now() < until) {
    }
    std::unique_lock<std::mutex> lock(m);
    allDone.wait(lock, [&] { return j->done(); });
    current = nullptr;
  }

  // Progress steps due by the rows done so far.
  std::function<void(const job&)> progress;

 private:
  void work() {
    long seen = 0;
    for (;;) {
      std::shared_ptr<job> j;
      {
        std::unique_lock<std::mutex> lock(m);
        wake.wait(lock, [&] { return stopping || (current && generation != seen); });
        if (stopping) return;
        seen = generation;
        j = current;
      }
      bool last = false;
      while (j->runOne(last)) {
      }
      if (last) {
        { std::lock_guard<std::mutex> lock(m); }
        allDone.notify_all();
      }
    }
  }

  std::vector<std::thread> workers;
  std::mutex m;
  std::condition_variable wake, allDone;
  std::shared_ptr<job> current;
  long generation = 0;
  bool stopping = false;
};

pool& thePool() {
  static pool p;
  return p;
}

int wanted = 0;  // 0: not chosen yet

}  // namespace

void SC_setThreads(int n) {
  wanted = std::clamp(n, 1, MAX_THREADS);
  if (thePool().threads() != wanted) thePool().resize(wanted - 1);
}

int SC_getThreads() {
  if (wanted == 0) SC_setThreads(SC_defaultThreads());
  return wanted;
}

int SC_defaultThreads() {
  // The cores this process may run on (a machine's share given by its affinity mask), else all.
  cpu_set_t set;
  int cores = sched_getaffinity(0, sizeof set, &set) == 0 ? CPU_COUNT(&set) : 0;
  if (cores <= 0) cores = int(std::thread::hardware_concurrency());
  return std::clamp(cores, 1, MAX_THREADS);
}

void forRows(int rows, const std::function<void(int, int)>& band, int steps, const char* label) {
  if (rows <= 0) {
    for (int k = 0; k < steps; ++k) dr_rasterLogStep(label);
    return;
  }
  const int threads = inBand ? 1 : SC_getThreads();
  int taken = 0;
  auto stepsDue = [&](int doneRows) {
    // Step k is due once k / steps of the rows are done.
    while (taken < steps && int64_t(taken) * rows <= int64_t(doneRows) * steps) {
      ++taken;
      dr_rasterLogStep(label);
    }
  };
  if (threads == 1) {
    stepsDue(0);
    const int bandRows = steps > 0 ? std::max(1, rows / steps) : rows;
    for (int r0 = 0; r0 < rows; r0 += bandRows) {
      const int r1 = std::min(rows, r0 + bandRows);
      const bool outer = !inBand;
      inBand = true;
      band(r0, r1);
      if (outer) inBand = false;
      stepsDue(r1);
    }
  } else {
    auto j = std::make_shared<job>();
    j->band = &band;
    j->rows = rows;
    j->bandRows = std::max(1, (rows + threads * BANDS_PER_THREAD - 1) / (threads * BANDS_PER_THREAD));
    j->bands = (rows + j->bandRows - 1) / j->bandRows;
    stepsDue(0);
    pool& p = thePool();
    p.progress = [&](const job& done) { stepsDue(done.doneRows.load()); };
    p.run(j);
    p.progress = nullptr;
  }
  stepsDue(rows);  // every step is due by now
}

}  // namespace qvt::dr_rasterPool
