/*
 * Ties the platform's life cycle to the game and its analytics session. Launch runs the scene
 * whose layer builds the game, and G_coC, null after a failed start, gives the result. Going to
 * the background may end the session; coming back makes a new session object only when the old one
 * is gone.
 */
#include "framework/co_app.h"

#include "framework/box_flurry.h"
#include "framework/co_control.h"
#include "framework/ga_controller.h"
#include "platform/engine/director.h"
#include "platform/log.h"
#include "platform/services/services.h"

namespace qvt {

void co_app::initGLContextAttrs() { eng::GLView::contextAttrs() = {8, 8, 8, 8, 0, 0}; }

bool co_app::applicationDidFinishLaunching() {
  eng::Director* d = eng::Director::getInstance();
  if (!d->getOpenGLView()) {
    eng::GLView* view = eng::createGLView("rw3");
    if (!view) {
      eng::log("no GL view could be created");
      return false;
    }
    d->setOpenGLView(view);
    view->release();
  }
  d->setDisplayStats(true);
  d->setAnimationInterval(1.0 / 60.0);
  eng::GLView* view = d->getOpenGLView();
  const eng::Size f = view->getFrameSize();
  view->setDesignResolutionSize(f.width, f.height, 0);
  d->runWithScene(co_control::createScene());
  return G_coC != nullptr;
}

void co_app::applicationDidEnterBackground() {
  eng::Director::getInstance()->stopAnimation();
  if (G_gaC) G_gaC->host__enteredBackground();
  eng::FlurryAnalytics& flurry = eng::Services::instance().flurry;
  flurry.setSessionContinueSeconds(60);
  // Up to this limit, counted in game time, the session outlives a trip to the background: with a
  // limit of 12000, gameMs 12000 keeps it and 12001 ends it.
  if (G_gaC && G_gaC->gameMs > co_control::SC_plenix_disableFlyrryEndSessionTillMs) {
    // Deleted before endSession, because the destructor still sends events into the session.
    delete G_boxFlurry;  // saves the counters and clears G_boxFlurry
    flurry.endSession();
    co_control::SC_plenix_disableFlyrryEndSessionTillMs = 0;
  }
}

void co_app::applicationWillEnterForeground() {
  eng::Director::getInstance()->startAnimation();
  if (G_gaC) G_gaC->host__enteringForeground();
  eng::Services::instance().flurry.startSession();
  if (!G_boxFlurry) new box_flurry();  // becomes G_boxFlurry
}

}  // namespace qvt
