/*
 * Drives game objects and their effects through a frame. Constructors register objects and
 * effects, so a go_controller must exist before the first object is built. Requests to start or
 * stop a callback wait in pending lists until runList merges them, and deletions wait in a queue
 * until doDeleteAtFrameEnd. Lists that handlers can lengthen are walked by index, because an
 * append may reallocate the vector.
 */
#include "framework/go_controller.h"

#include <algorithm>

#include "framework/ga_controller.h"

namespace qvt {

go_controller* G_goC = nullptr;
gofx_controller* gofx_base::SC_gofxC = nullptr;

namespace {

// Per callback: list index, active bit, pending-insert bit, pending-erase bit.
struct CbBits {
  // The active bit equals the enum value, so getCallbackState(GO_CB_PREPAINT) turns non-zero only
  // once runList has merged the object, not when it asks.
  int index, active, insert, erase;
};

// Accepts exactly one callback; a combined mask such as 3 (prepaint and postpaint) returns false,
// leaves out untouched, and the callers then do nothing.
bool bitsFor(int c, CbBits& out) {
  switch (c) {
    case GO_CB_PREPAINT: out = {0, 1, 16, 32}; return true;
    case GO_CB_POSTPAINT: out = {1, 2, 64, 128}; return true;
    case GO_CB_PREDYNAMICS: out = {2, 4, 256, 512}; return true;
    case GO_CB_EVENPAUSEDPREPAINT: out = {3, 8, 1024, 2048}; return true;
    default: return false;
  }
}

// The same rows as bitsFor, indexed by list. Both must agree: requests set bits from bitsFor,
// runList clears them from here.
const CbBits kBits[4] = {{0, 1, 16, 32}, {1, 2, 64, 128}, {2, 4, 256, 512}, {3, 8, 1024, 2048}};

void removeAll(std::vector<go_base*>& v, go_base* go) { v.erase(std::remove(v.begin(), v.end(), go), v.end()); }

}  // namespace

// --- go_base -----------------------------------------------------------------------------------

go_base::go_base() { G_goC->addObject(this); }

void go_base::activateCallback(e_go_callback c) { G_goC->activateCallback(c, this); }
void go_base::deactivateCallback(e_go_callback c) { G_goC->deactivateCallback(c, this); }

// An object whose insert is still pending has no active bit yet, so the call is ignored and the
// insert still takes place.
void go_base::deactivateCallback_safeRecall(e_go_callback c) {
  CbBits b;
  if (!bitsFor(c, b)) return;
  if ((callbackState & b.active) && !(callbackState & b.erase)) deactivateCallback(c);
}

void go_base::deleteAtFrameEnd() { G_goC->deleteAtFrameEnd(this); }

// --- effects -----------------------------------------------------------------------------------

gofx_base::gofx_base(go_base* o) : owner(o) {
  SC_gofxC->add(this);
  owner->effectCount += 1;
}

// Writes to the owner, so an effect has to be destroyed while its owner is still alive.
gofx_base::~gofx_base() { owner->effectCount -= 1; }

void gofx_base::deleteAfterStep() { SC_gofxC->deleteGoFxAfterStep(this); }

gofx_controller::gofx_controller() { gofx_base::SC_gofxC = this; }

gofx_controller::~gofx_controller() {
  if (gofx_base::SC_gofxC == this) gofx_base::SC_gofxC = nullptr;
}

void gofx_controller::step() {
  // Effects created during the pass are appended and stepped in the same pass.
  for (size_t i = 0; i < effects.size(); ++i) effects[i]->step(G_gaC->frameMs);
  // Deleting only after the pass lets an effect call deleteAfterStep on itself and go on using its
  // members in the same step.
  doDeleteAfterStep();
}

void gofx_controller::pausedStep() {
  for (size_t i = 0; i < effects.size(); ++i)
    if (effects[i]->evenPaused) effects[i]->step(G_gaC->frameMs);
  doDeleteAfterStep();
}

void gofx_controller::deleteGoFxAfterStep(gofx_base* e) {
  // An effect already queued is deleted once.
  if (std::find(deleteQueue.begin(), deleteQueue.end(), e) != deleteQueue.end()) return;
  deleteQueue.push_back(e);
  // The owner hears of it at queueing time, while the effect still exists, and the check above
  // keeps this to one notice.
  e->owner->goFxBeingDeleted(e);
}

void gofx_controller::deleteGoFxNow(gofx_base* e) {
  e->owner->goFxBeingDeleted(e);
  effects.erase(std::remove(effects.begin(), effects.end(), e), effects.end());
  deleteQueue.erase(std::remove(deleteQueue.begin(), deleteQueue.end(), e), deleteQueue.end());
  delete e;
}

// Works at once and without goFxBeingDeleted. Effects that already asked to go are skipped here,
// since a second queue entry would delete them twice; the flush then empties the whole queue,
// including other owners' effects.
void gofx_controller::deleteGofxFromGo(go_base* go) {
  for (gofx_base* e : effects)
    if (e->owner == go && std::find(deleteQueue.begin(), deleteQueue.end(), e) == deleteQueue.end())
      deleteQueue.push_back(e);
  doDeleteAfterStep();
}

void gofx_controller::doDeleteAfterStep() {
  // Deleting an effect may queue others (an effect owning effects): walk until the queue is empty.
  for (size_t i = 0; i < deleteQueue.size(); ++i) {
    gofx_base* e = deleteQueue[i];
    effects.erase(std::remove(effects.begin(), effects.end(), e), effects.end());
    delete e;
  }
  deleteQueue.clear();
}

// --- go_controller -----------------------------------------------------------------------------

// Room for a busy level's objects and their callback changes, so that steady frames do not grow
// the lists (each growth is a heap allocation in the middle of play).
go_controller::go_controller() {
  G_goC = this;
  constexpr size_t ROOM = 1024;
  objects.reserve(ROOM);
  deleteList.reserve(ROOM);
  for (mList& l : lists) {
    l.active.reserve(ROOM);
    l.pendingInsert.reserve(ROOM);
    l.pendingErase.reserve(ROOM);
  }
}

go_controller::~go_controller() {
  if (G_goC == this) G_goC = nullptr;
}

void go_controller::activateCallback(e_go_callback c, go_base* go) {
  CbBits b;
  if (!bitsFor(c, b)) return;
  lists[b.index].pendingInsert.push_back(go);
  go->callbackState |= b.insert;
}

void go_controller::deactivateCallback(e_go_callback c, go_base* go) {
  CbBits b;
  if (!bitsFor(c, b)) return;
  lists[b.index].pendingErase.push_back(go);
  go->callbackState |= b.erase;
}

// An object activated during the walk is inserted in the same run, while one deactivated during it
// stays listed until the next run removes it before calling anybody. With both requests pending,
// the erase goes first and the object ends up active.
void go_controller::runList(int index, void (go_base::*call)(), bool callInserted) {
  mList& l = lists[index];
  const CbBits& b = kBits[index];
  // 1. Pending erases first.
  for (size_t i = 0; i < l.pendingErase.size(); ++i) {
    go_base* go = l.pendingErase[i];
    removeAll(l.active, go);
    go->callbackState &= ~(b.erase | b.active);
  }
  l.pendingErase.clear();
  // 2. The active list; changes made meanwhile wait in the pending lists.
  for (size_t i = 0; i < l.active.size(); ++i) (l.active[i]->*call)();
  // 3. Pending inserts, including those added while walking them.
  for (size_t i = 0; i < l.pendingInsert.size(); ++i) {
    go_base* go = l.pendingInsert[i];
    l.active.push_back(go);
    // The bits are settled before the call, so a handler that uses deactivateCallback_safeRecall
    // in its very first call already counts as active.
    go->callbackState = (go->callbackState & ~b.insert) | b.active;
    if (callInserted) (go->*call)();
  }
  l.pendingInsert.clear();
}

void go_controller::prePaint() {
  runList(0, &go_base::prePaint, true);
  // Effects step after the objects, so one created in a prePaint handler gets its first step in
  // the same frame.
  fx.step();
}

void go_controller::postPaint() { runList(1, &go_base::postPaint, true); }

void go_controller::evenPausedPrePaint() {
  runList(3, &go_base::evenPausedPrePaint, true);
  fx.pausedStep();
}

// Objects inserted in this run get their first call in the next one.
void go_controller::preDynamics() { runList(2, &go_base::preDynamics, false); }

// Objects already queued for deletion stay in the list until the end of the frame and still
// receive events, so handlers check deleted themselves.
template <typename F>
void go_controller::broadcast(F f) {
  // Objects created by a handler are appended and receive the event too.
  for (size_t i = 0; i < objects.size(); ++i) f(objects[i]);
}

void go_controller::preSceneEnd() { broadcast([](go_base* g) { g->preSceneEnd(); }); }
void go_controller::sceneEnd() { broadcast([](go_base* g) { g->sceneEnd(); }); }
void go_controller::sceneStart() { broadcast([](go_base* g) { g->sceneStart(); }); }
void go_controller::gameLevel_playStarts() { broadcast([](go_base* g) { g->gameLevel_playStarts(); }); }
void go_controller::gameLevel_playFinished() { broadcast([](go_base* g) { g->gameLevel_playFinished(); }); }
void go_controller::screenResized() { broadcast([](go_base* g) { g->screenResized(); }); }

void go_controller::deleteAtFrameEnd(go_base* go) {
  if (go->deleted) return;
  deleteList.push_back(go);
  if (go->effectCount > 0) fx.deleteGofxFromGo(go);
  // Set before preDelete, so that a handler asking for deletion again returns at the top instead
  // of queueing the object twice.
  go->deleted = true;
  go->preDelete();
}

void go_controller::doDeleteAtFrameEnd() {
  for (size_t i = 0; i < deleteList.size(); ++i) {
    go_base* go = deleteList[i];
    for (int k = 0; k < 4; ++k) {
      // All lists are searched whatever the state bits say, so that none keeps a pointer to the
      // freed object.
      removeAll(lists[k].active, go);
      removeAll(lists[k].pendingInsert, go);
      removeAll(lists[k].pendingErase, go);
    }
    removeAll(objects, go);
    delete go;
  }
  deleteList.clear();
}

// Compares addresses and never reads through go, so it can be asked about an object that may be
// gone.
bool go_controller::doesObjectStillExists(go_base* go) const {
  return std::find(objects.begin(), objects.end(), go) != objects.end();
}

// Cancels waiting changes but leaves active membership alone: a prepaint state of 33 (active 1,
// erase 32) becomes 1 and the object keeps being called.
void go_controller::clearFromInsertersErasers(go_base* go) {
  for (const CbBits& b : kBits) {
    if (go->callbackState & b.insert) removeAll(lists[b.index].pendingInsert, go);
    if (go->callbackState & b.erase) removeAll(lists[b.index].pendingErase, go);
    go->callbackState &= ~(b.insert | b.erase);
  }
}

}  // namespace qvt
