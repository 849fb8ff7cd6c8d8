#pragma once
// Stands in for a scene that is not written yet: a plain coloured screen under the scene's name.
// A tap, the back key or space goes back to the scene named as back-to scene.
#include <string>

#include "framework/sc_base.h"

namespace qvt {

class sc_placeholder : public sc_base {
 public:
  sc_placeholder(std::string name, int type);
  int getSceneType() override { return type_; }
  void sceneStart() override;
  void sceneEnd() override;
  void prePaint() override;
  void keyReleased(int keyCode) override;

 private:
  void leave();
  std::string name_;
  int type_;
};

}  // namespace qvt
