#include "framework/co_app.h"

#include "framework/co_control.h"
#include "framework/ga_controller.h"
#include "framework/ga_placeholders.h"
#include "platform/engine/director.h"
#include "platform/log.h"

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
  ph_services::keepSessionInBackground(60);
  if (G_gaC && G_gaC->gameMs > co_control::SC_plenix_disableFlyrryEndSessionTillMs) {
    if (G_ph_analytics) {
      delete G_ph_analytics;
      G_ph_analytics = nullptr;
    }
    ph_services::endAnalyticsSession();
    co_control::SC_plenix_disableFlyrryEndSessionTillMs = 0;
  }
}

void co_app::applicationWillEnterForeground() {
  eng::Director::getInstance()->startAnimation();
  if (G_gaC) G_gaC->host__enteringForeground();
  ph_services::startAnalyticsSession();
  if (!G_ph_analytics) G_ph_analytics = new ph_analytics();
}

}  // namespace qvt
