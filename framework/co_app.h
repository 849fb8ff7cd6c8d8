#pragma once
// The application object: asks for the GL context, starts the game at launch and tells it about
// going to the background and coming back.
#include "platform/engine/application.h"

namespace qvt {

class co_app : public eng::Application {
 public:
  void initGLContextAttrs() override;
  bool applicationDidFinishLaunching() override;
  void applicationDidEnterBackground() override;
  void applicationWillEnterForeground() override;
};

}  // namespace qvt
