#pragma once
// Game objects, drawables, effects and their small buffers are made and dropped all through play
// (a ball spawns, a ray flashes, a dead ball fades): their memory goes back to one pool that hands
// it out again, so a steady frame asks the heap for nothing. The pool keeps what it was given,
// bounded by the busiest moment of the run.
#include <cstddef>
#include <memory_resource>

namespace qvt {

// The pool; safe to use from any thread. Buffers of pooled objects may take their storage from it
// too (a std::pmr container given this resource).
std::pmr::memory_resource* ut_objectPool();

// Objects of a class derived from this take their memory from the pool. The hierarchy needs a
// virtual destructor, so that deleting through a base pointer returns the whole object.
struct ut_pooled {
  static void* operator new(std::size_t n) { return ut_objectPool()->allocate(n); }
  static void operator delete(void* p, std::size_t n) { ut_objectPool()->deallocate(p, n); }
};

}  // namespace qvt
