/*
 * Hosts the game inside the engine. init hooks up input, has the installed maker build the game
 * controller, then starts the ad, game and analytics services. Input handlers store touches per
 * finger for the next step to read, and unsetJustMouseState moves each finger on to its next
 * state; draw sets the game's transform and runs the controller's stepper. The destructor ends
 * analytics first, then the game, then the services.
 */
#include "framework/co_control.h"

#include <memory>
#include <new>

#include "framework/box_flurry.h"
#include "framework/co_plenix.h"
#include "framework/co_plenix_settings.h"
#include "framework/ga_controller.h"
#include "framework/ut_optionsData.h"
#include "platform/engine/director.h"
#include "platform/log.h"
#include "platform/services/services.h"
#include "render/dr_controller.h"

namespace qvt {

co_control* G_coC = nullptr;
std::string co_control::SC_firstSceneName = "initMenu";
co_control::GameControllerMaker co_control::SC_makeGameController;
// 1 is SC_EVENT_AD_NONE, so no reward is pending at the start.
int co_control::SC_ad_finishedOkEvent = 1;
int co_control::SC_plenix_disableFlyrryEndSessionTillMs = 0;

co_control* co_control::create() {
  auto* layer = new (std::nothrow) co_control();
  if (!layer) return nullptr;
  if (!layer->init()) {
    // This drops the only reference, so the destructor runs on a layer whose init stopped early:
    // it must cope with a null gameController, and it sets G_coC back to null.
    layer->release();
    return nullptr;
  }
  layer->autorelease();
  return layer;
}

eng::Scene* co_control::createScene() {
  eng::Scene* scene = eng::Scene::create();
  if (co_control* layer = create()) scene->addChild(layer);
  return scene;
}

bool co_control::init() {
  adPreference = 0;
  if (!eng::Layer::init()) return false;

  eng::EventListenerTouchAllAtOnce touch;
  touch.onTouchesBegan = [this](const auto& t, eng::Event* e) { onTouchesBegan(t, e); };
  touch.onTouchesMoved = [this](const auto& t, eng::Event* e) { onTouchesMoved(t, e); };
  touch.onTouchesEnded = [this](const auto& t, eng::Event* e) { onTouchesEnded(t, e); };
  touch.onTouchesCancelled = [this](const auto& t, eng::Event* e) { onTouchesCancelled(t, e); };
  addTouchListener(touch);
  eng::EventListenerKeyboard keys;
  keys.onKeyPressed = [this](int k, eng::Event* e) { onKeyPressed(k, e); };
  keys.onKeyReleased = [this](int k, eng::Event* e) { onKeyReleased(k, e); };
  addKeyboardListener(keys);

  eng::Director* d = eng::Director::getInstance();
  d->setProjection(eng::Director::Projection::_2D);
  d->setDisplayStats(false);

  for (int i = 0; i < 3; ++i) {
    touchState[i] = TOUCH_UP;
    touchPos[i] = {0, 0};
    pending[i].clear();
  }
  modShift = modCtrl = modAlt = false;
  G_coC = this;

  if (!SC_makeGameController) {
    eng::log("no game controller to start");
    return false;
  }
  gameController = SC_makeGameController(8, SC_firstSceneName.c_str(), 1020.0f, 680.0f, 10.0f);

  eng::Services& svc = eng::Services::instance();
  svc.start();
  // Listeners go in before the networks and game services are initialised, so an early callback
  // finds its receiver.
  svc.ads.setAdColonyListener(std::make_unique<co_plenix_adcolony_listener>());
  svc.ads.setChartboostListener(std::make_unique<co_plenix_chartboost_listener>());
  svc.gameServices.setListener(std::make_unique<co_plenixListener>());
  svc.gameServices.init();
  svc.ads.initAdColony(co_plenix_settings::ADCOLONY_APP_ID, co_plenix_settings::ADCOLONY_PLACEMENT);
  svc.ads.initChartboost(co_plenix_settings::CHARTBOOST_APP_ID, co_plenix_settings::CHARTBOOST_APP_SIGNATURE);
  svc.initReviewPrompt();
  // Reads the controller's clock, so the controller must exist by now; at gameMs 0 the limit
  // becomes 5000.
  SC_plenix_disableFlyrryEndSessionTillMs = gameController->gameMs + SC_plenix_disableFlyrryEndSessionTillMs_normalMs;
  svc.flurry.init(co_plenix_settings::FLURRY_API_KEY);
  svc.flurry.startSession();
  new box_flurry();  // becomes G_boxFlurry
  if (G_gaC && G_gaC->optionsData && G_gaC->optionsData->boxPlayEnabled) svc.gameServices.signIn();
  return true;
}

co_control::~co_control() {
  // Deleting the object sends its last events, so this comes before endSession and while the game
  // and the services still exist.
  if (G_boxFlurry) {
    delete G_boxFlurry;  // clears G_boxFlurry
    eng::Services::instance().flurry.endSession();
  }
  finishSystem();
  eng::Services::instance().shutdown();
  if (G_coC == this) G_coC = nullptr;
}

// Can be called more than once: the cleared pointer makes the destructor's later call do nothing.
void co_control::finishSystem() {
  if (!gameController) return;
  gameController->stepper_finishAll();
  delete gameController;
  gameController = nullptr;
}

void co_control::draw(eng::Renderer*, const eng::Mat4& transform, uint32_t) {
  if (!gameController) return;
  gameTransform = transform;
  // The translation acts in game units since it follows the scale: with 2 pixels per unit and
  // viewMinX -10, x = -10 gives 0 and x = 5 gives 30.
  gameTransform.scale(G_drC->pixelsPerUnit, G_drC->pixelsPerUnit, 1);
  // The view's corner of smallest x and y (-ox, -oy) lands on the screen's origin.
  gameTransform.translate(-G_drC->viewMinX, -G_drC->viewMinY, 0);
  gameController->stepper();
}

void co_control::recordTouches(const std::vector<eng::Touch*>& touches, TouchPhase phase) {
  const size_t n = touches.size() < 3 ? touches.size() : 3;
  for (size_t k = 0; k < n; ++k) {
    const eng::Touch* t = touches[k];
    if (t->id < 0 || t->id > 2) continue;
    const int i = t->id;
    const float h = G_drC ? float(G_drC->screenH) : 0.f;
    // Turns the engine's upward y into one counted from the top: with screenH 768, y 700 becomes
    // 68.
    const vecf2 pos{t->location.x, h - t->location.y};
    std::vector<PendingTouch>& queue = pending[i];
    if (phase == TouchPhase::Moved) {
      // With events waiting, the move belongs to the newest of them; writing touchPos would shift
      // the point of an event no step has seen yet.
      if (queue.empty()) touchPos[i] = pos;
      else queue.back().pos = pos;
      continue;
    }
    const int32_t state = phase == TouchPhase::Began ? TOUCH_PRESSED : TOUCH_RELEASED;
    // A press or release no step has seen yet is kept: what follows it in the same frame (a quick
    // click's release) waits for the next step instead of overwriting it.
    const bool unseen = touchState[i] == TOUCH_PRESSED || touchState[i] == TOUCH_RELEASED;
    if (!unseen && queue.empty()) {
      touchState[i] = state;
      touchPos[i] = pos;
    } else if (queue.size() < MAX_PENDING_TOUCHES) {
      queue.push_back({state, pos});
    } else {
      // A full queue gives up its newest entry, not its oldest, so the last entry still tells
      // whether the finger ended up or down.
      queue.back() = {state, pos};
    }
  }
}

void co_control::onTouchesBegan(const std::vector<eng::Touch*>& t, eng::Event*) { recordTouches(t, TouchPhase::Began); }
void co_control::onTouchesMoved(const std::vector<eng::Touch*>& t, eng::Event*) { recordTouches(t, TouchPhase::Moved); }
void co_control::onTouchesEnded(const std::vector<eng::Touch*>& t, eng::Event*) { recordTouches(t, TouchPhase::Ended); }
void co_control::onTouchesCancelled(const std::vector<eng::Touch*>& t, eng::Event*) { recordTouches(t, TouchPhase::Ended); }

void co_control::setModifier(int keyCode, bool down) {
  switch (keyCode) {
    case eng::KEY_LEFT_SHIFT:
    case eng::KEY_RIGHT_SHIFT: modShift = down; break;
    case eng::KEY_LEFT_CTRL:
    case eng::KEY_RIGHT_CTRL: modCtrl = down; break;
    case eng::KEY_LEFT_ALT:
    case eng::KEY_RIGHT_ALT: modAlt = down; break;
    default: break;
  }
}

void co_control::onKeyPressed(int keyCode, eng::Event*) {
  // The flag changes before the controller is told, so its handler already sees the new modifier
  // state.
  setModifier(keyCode, true);
  if (gameController) gameController->co_control__onKeyPressed(keyCode);
}

void co_control::onKeyReleased(int keyCode, eng::Event*) {
  setModifier(keyCode, false);
  if (gameController) gameController->co_control__onKeyReleased(keyCode);
}

// Moves each finger on by one state per call. A click within one frame is seen as 3, then as 2
// from the queue, then as 0; with no release, 3 becomes 1 and stays there.
void co_control::unsetJustMouseState() {
  for (int i = 0; i < 3; ++i) {
    int32_t& s = touchState[i];
    if (!pending[i].empty()) {
      s = pending[i].front().state;
      touchPos[i] = pending[i].front().pos;
      pending[i].erase(pending[i].begin());
    } else if (s == TOUCH_PRESSED) {
      s = TOUCH_HELD;
    } else if (s == TOUCH_RELEASED) {
      s = TOUCH_UP;
    }
  }
}

// The lookup gives one node at a time, so it is repeated until none with the tag is left.
void co_control::removeAllEngineItemsWithTag(e_engineTag tag) {
  while (eng::Node* n = getEngineItemWithTag(tag)) removeChild(n);
}

}  // namespace qvt
