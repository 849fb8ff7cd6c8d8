#pragma once
// Keeps every game object, runs the four per-frame callback lists with their deferred changes,
// broadcasts scene and level events, and deletes queued objects at the end of the frame.
#include <vector>

#include "framework/go_base.h"
#include "framework/gofx_base.h"

namespace qvt {

class go_controller {
 public:
  go_controller();
  ~go_controller();
  go_controller(const go_controller&) = delete;
  go_controller& operator=(const go_controller&) = delete;

  struct mList {
    std::vector<go_base*> active, pendingInsert, pendingErase;
  };

  void addObject(go_base* go) { objects.push_back(go); }
  void activateCallback(e_go_callback c, go_base* go);
  void deactivateCallback(e_go_callback c, go_base* go);
  void setGoState(int bits, go_base* go) { go->callbackState |= bits; }
  void unsetGoState(int bits, go_base* go) { go->callbackState &= ~bits; }
  int getCallbackState(int bits, go_base* go) const { return go->callbackState & bits; }

  void prePaint();
  void postPaint();
  void evenPausedPrePaint();
  void preDynamics();

  void preSceneEnd();
  void sceneEnd();
  void sceneStart();
  void gameLevel_playStarts();
  void gameLevel_playFinished();
  void screenResized();

  void deleteAtFrameEnd(go_base* go);
  void doDeleteAtFrameEnd();
  bool doesObjectStillExists(go_base* go) const;
  void clearFromInsertersErasers(go_base* go);
  void addGofx(gofx_base* e) { fx.add(e); }

  std::vector<go_base*> objects;
  mList lists[4];  // prePaint, postPaint, preDynamics, evenPausedPrePaint
  std::vector<go_base*> deleteList;
  gofx_controller fx;

 private:
  void runList(int index, void (go_base::*call)(), bool callInserted);
  template <typename F>
  void broadcast(F f);
};

extern go_controller* G_goC;

}  // namespace qvt
