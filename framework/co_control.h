#pragma once
// The seam between the engine and the game: the one layer of the one engine scene. Its draw call
// runs the whole game frame; its touch and key handlers only record input for the next frame.
#include <functional>
#include <string>
#include <vector>

#include "framework/sc_base.h"
#include "framework/ut_types.h"
#include "platform/engine/node.h"

namespace qvt {

class ga_controller;

enum e_engineTag { ENGINE_TAG_EDITOR = 0 };

class co_control : public eng::Layer {
 public:
  static co_control* create();
  static eng::Scene* createScene();
  ~co_control() override;

  bool init() override;
  void draw(eng::Renderer* renderer, const eng::Mat4& transform, uint32_t flags) override;
  void update(float) override {}

  void onTouchesBegan(const std::vector<eng::Touch*>& touches, eng::Event* event);
  void onTouchesMoved(const std::vector<eng::Touch*>& touches, eng::Event* event);
  void onTouchesEnded(const std::vector<eng::Touch*>& touches, eng::Event* event);
  void onTouchesCancelled(const std::vector<eng::Touch*>& touches, eng::Event* event);
  void onKeyPressed(int keyCode, eng::Event* event);
  void onKeyReleased(int keyCode, eng::Event* event);

  // Ends the step's look at the touches: a press becomes held, a release up, or the next press or
  // release that came in the same frame takes their place.
  void unsetJustMouseState();

  void addLabel(eng::Node* label, e_engineTag tag) { addChild(label, tag); }
  void addButton(eng::Node* button, e_engineTag tag) { addChild(button, tag); }
  void addTextField(eng::Node* field, e_engineTag tag) { addChild(field, tag); }
  eng::Node* getEngineItemWithTag(e_engineTag tag) const { return getChildByTag(tag); }
  void removeAllEngineItemsWithTag(e_engineTag tag);

  void finishSystem();

  // Rewarded ads: whether one can be shown now (asking the networks to cache one otherwise), and
  // showing one whose reward posts event to the current scene.
  bool plenix_checkAvalableAd_log_cache();
  void plenix_tryPlayAd(e_scEvent event);

  // Touch states: 0 up, 1 held, 2 released since the last step, 3 pressed since the last step.
  enum { TOUCH_UP = 0, TOUCH_HELD = 1, TOUCH_RELEASED = 2, TOUCH_PRESSED = 3 };

  ga_controller* gameController = nullptr;
  int32_t touchState[3] = {0, 0, 0};
  vecf2 touchPos[3];  // screen pixels, origin top-left
  bool modShift = false, modCtrl = false, modAlt = false;
  eng::Mat4 gameTransform;
  int32_t adPreference = 0;

  // The first scene the game controller shows ("initMenu"; the headless runner may choose another).
  static std::string SC_firstSceneName;
  // Builds the game's own game controller (a subclass of ga_controller); the app sets it before
  // the host layer starts.
  using GameControllerMaker = std::function<ga_controller*(int fixedStepMs, const char* firstScene, float gameW,
                                                           float gameH, float menuPct)>;
  static GameControllerMaker SC_makeGameController;

  static int SC_ad_finishedOkEvent;
  static int SC_plenix_disableFlyrryEndSessionTillMs;
  static constexpr int SC_plenix_disableFlyrryEndSessionTillMs_normalMs = 5000;

 private:
  enum class TouchPhase { Began, Moved, Ended };
  struct PendingTouch {
    int32_t state;
    vecf2 pos;
  };
  static constexpr size_t MAX_PENDING_TOUCHES = 4;
  // Presses and releases that came while the previous one was still unseen by a step, oldest first.
  std::vector<PendingTouch> pending[3];
  void recordTouches(const std::vector<eng::Touch*>& touches, TouchPhase phase);
  void setModifier(int keyCode, bool down);
};

extern co_control* G_coC;

}  // namespace qvt
