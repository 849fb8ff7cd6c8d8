#pragma once
// Timed effects hung on a game object, stepped by the effects controller inside the object
// controller. An effect ends itself with deleteAfterStep; deleting its owner deletes it at once.
#include <vector>

#include "framework/ut_objectPool.h"

namespace qvt {

class go_base;
class gofx_controller;

class gofx_base : public ut_pooled {
 public:
  explicit gofx_base(go_base* owner);
  virtual ~gofx_base();
  virtual void step(int frameMs) = 0;

  void enableEvenPausedStep() { evenPaused = true; }
  void deleteAfterStep();

  go_base* owner;
  bool evenPaused = false;

  static gofx_controller* SC_gofxC;
};

class gofx_controller {
 public:
  gofx_controller();
  ~gofx_controller();
  gofx_controller(const gofx_controller&) = delete;
  gofx_controller& operator=(const gofx_controller&) = delete;

  void add(gofx_base* e) { effects.push_back(e); }
  void step();
  void pausedStep();
  void deleteGoFxAfterStep(gofx_base* e);
  void deleteGoFxNow(gofx_base* e);
  void deleteGofxFromGo(go_base* go);
  void doDeleteAfterStep();

  std::vector<gofx_base*> effects;
  std::vector<gofx_base*> deleteQueue;
};

}  // namespace qvt
