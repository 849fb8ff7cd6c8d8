// A steady frame of a busy level allocates nothing on the game thread: this program replaces the
// global operator new and records the calls the game thread makes while the frames run. What the
// GL driver allocates (its shader compiler runs on the game thread) is not counted, nor its other
// threads.
#include <dlfcn.h>
#include <execinfo.h>
#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <thread>

#include "framework/sc_controller.h"
#include "levels/sc_level.h"
#include "support/game_fixture.h"

namespace {

std::atomic<bool> counting{false};
std::atomic<long> counted{0};
std::thread::id countedThread;

// The allocations' call stacks; those past the last one kept count as the game's.
constexpr int TRACES = 4096, DEPTH = 24;
void* traces[TRACES][DEPTH];
int traceDepth[TRACES];

void* allocate(std::size_t n) {
  if (counting.load(std::memory_order_relaxed) && std::this_thread::get_id() == countedThread) {
    const long k = counted.fetch_add(1);
    if (k < TRACES) traceDepth[k] = backtrace(traces[k], DEPTH);
  }
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}

// The driver's when any frame of its stack lies in a GL library: the game never runs inside the
// driver, but the driver's compiler may run library templates that this program holds (a
// std::string's growth), so the frames right above the allocation can be this program's.
bool isDriversAllocation(int k) {
  Dl_info at{};
  for (int i = 0; i < traceDepth[k]; ++i) {
    if (!dladdr(traces[k][i], &at) || !at.dli_fname) continue;
    for (const char* lib : {"LLVM", "dri", "libGL", "libEGL", "glapi", "gallium"})
      if (std::strstr(at.dli_fname, lib)) return true;
  }
  return false;
}

}  // namespace

// Every plain form is replaced (the driver's compiler uses the nothrow ones), so each delete
// meets the allocator of its new.
void* operator new(std::size_t n) { return allocate(n); }
void* operator new[](std::size_t n) { return allocate(n); }
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
  try {
    return allocate(n);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}
void* operator new[](std::size_t n, const std::nothrow_t& t) noexcept { return operator new(n, t); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }

namespace qvt::test {

class SteadyFrame : public HeadlessFixture {
 protected:
  // Frames as a loaded machine delivers them: every tenth one comes late, so the game catches up
  // (the longest frame, several physics steps in one).
  void runFrames(int n) {
    for (int i = 0; i < n; ++i) {
      if (game->frame() % 10 == 0) game->clock().advance(LATE_MS);
      game->runFrame();
    }
  }
  static constexpr int LATE_MS = 50;
};

TEST_F(SteadyFrame, ABusyLevelAllocatesNothingPerFrame) {
  options.level = 120;
  start();
  // Warm-up: the background is generated, play is pressed, the balls come in and every
  // drawable, string and scratch buffer has reached its working size.
  runFrames(900);
  ASSERT_EQ(G_scC->currentName, "level");
  ASSERT_GT(static_cast<sc_level*>(G_scC->currentScene)->getSceneMode(), sc_level::MODE_PRELEVEL);
  void* probe[1];
  backtrace(probe, 1);  // loads the unwinder now, not inside the counted frames
  countedThread = std::this_thread::get_id();
  counting = true;
  runFrames(600);
  counting = false;
  // Still a frame of play: the level neither ended nor left its scene while counted.
  ASSERT_EQ(G_scC->currentName, "level");
  EXPECT_EQ(static_cast<sc_level*>(G_scC->currentScene)->getSceneMode(), sc_level::MODE_INGAME);
  long games = counted.load() - TRACES > 0 ? counted.load() - TRACES : 0;
  int shown = 0;
  for (int k = 0; k < TRACES && k < counted.load(); ++k) {
    if (isDriversAllocation(k)) continue;
    ++games;
    if (shown++ >= 6) continue;
    std::fprintf(stderr, "allocation %d:\n", k + 1);
    backtrace_symbols_fd(traces[k], traceDepth[k], 2);
  }
  EXPECT_EQ(games, 0) << "of " << counted.load() << " on the game thread";
}

}  // namespace qvt::test
