#pragma once
// Debug scene of the generated backgrounds: a fixed rail network of three groups with switches
// and portals, shown over the background of one mask chapter. Left and right arrows step through
// the chapters, 1 to 9 pick one, T shows the thumbnail recipe; back or space returns to the first
// menu.
#include <string>

#include "framework/sc_base.h"
#include "render/dr_sg_rails.h"

namespace qvt {

class sc_dev_back : public sc_base {
 public:
  static constexpr int NUM_CHAPTERS = 15;
  static constexpr int CHAPTER_THUMBNAIL = 0;
  // The chapter the scene starts with (1 to 15, or 0 for the thumbnail recipe).
  static int SC_firstChapter;
  // The recipe of a chapter.
  static std::string SC_recipe(int chapter);
  // The rails the scene shows, in game units.
  static dr_sg_rails SC_testRails();

  int getSceneType() override { return 2; }
  void sceneStart() override;
  void sceneEnd() override;
  void makeBackground() override;
  void keyReleased(int keyCode) override;

 private:
  void showChapter(int chapter);

  int chapter = 1;
  std::function<dr_sg_rails()> railsSource;
};

}  // namespace qvt
