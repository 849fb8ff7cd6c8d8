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

// The driver's when a frame below the first one of this program lies in a GL library.
bool isDriversAllocation(int k) {
  Dl_info self{}, at{};
  dladdr(reinterpret_cast<void*>(&allocate), &self);
  for (int i = 0; i < traceDepth[k]; ++i) {
    if (!dladdr(traces[k][i], &at) || !at.dli_fname) continue;
    if (std::strcmp(at.dli_fname, self.dli_fname) == 0) {
      if (i > 1) return false;  // allocate() and operator new themselves
      continue;
    }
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

class SteadyFrame : public HeadlessFixture {};

// Disabled until the game objects made by play events (rays, balls, lines) and their drawables
// are pooled; run it with --gtest_also_run_disabled_tests to list what still allocates.
TEST_F(SteadyFrame, DISABLED_ABusyLevelAllocatesNothingPerFrame) {
  options.level = 120;
  start();
  // Warm-up: the background is generated, play is pressed, the balls come in and every
  // drawable, string and scratch buffer has reached its working size.
  game->runFrames(900);
  ASSERT_EQ(G_scC->currentName, "level");
  ASSERT_GT(static_cast<sc_level*>(G_scC->currentScene)->getSceneMode(), sc_level::MODE_PRELEVEL);
  void* probe[1];
  backtrace(probe, 1);  // loads the unwinder now, not inside the counted frames
  countedThread = std::this_thread::get_id();
  counting = true;
  game->runFrames(600);
  counting = false;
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
