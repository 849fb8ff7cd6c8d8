// Layout states of the story: a chapter and the first tutorial, each with its first line's boxes
// up and the continue button offered.
#include <gtest/gtest.h>

#include "framework/sc_controller.h"
#include "layout/layout_states.h"
#include "story/go_storyChapter.h"
#include "story/sc_st_base.h"

namespace qvt::test {
namespace {

void waitForBoxes(LayoutDriver& d) {
  for (int i = 0; i < 3000 && !(G_storyChapter && G_storyChapter->isButtonShown()); ++i) d.frames(1);
  ASSERT_NE(G_storyChapter, nullptr);
  ASSERT_TRUE(G_storyChapter->isButtonShown());
  d.settle();
}

}  // namespace

QVT_LAYOUT_STATES(story) {
  return {
      {"story_chapter", "initMenu",
       [](LayoutDriver& d) {
         G_scC->getBackToSceneName() = "initMenu";
         d.loadScene(sc_st_base::SC_handOverChapter(1));
         if (::testing::Test::HasFatalFailure()) return;
         waitForBoxes(d);
       }},
      {"tutorial", "initMenu",
       [](LayoutDriver& d) {
         d.loadScene("st_tutorial");
         if (::testing::Test::HasFatalFailure()) return;
         waitForBoxes(d);
       }},
  };
}

}  // namespace qvt::test
