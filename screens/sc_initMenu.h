#pragma once
// The first scene. Until the title menu is built, a plain screen that leads to the other scenes:
// a tap (or M) opens the map, O the options, E the editor, T the debug scene.
#include "framework/sc_base.h"

namespace qvt {

class sc_initMenu : public sc_base {
 public:
  sc_initMenu();
  int getSceneType() override { return 1; }
  void sceneStart() override;
  void prePaint() override;
  void keyReleased(int keyCode) override;
};

}  // namespace qvt
