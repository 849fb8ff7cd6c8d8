// Layout states of the story: a chapter and a tutorial, each with a character's box up and the
// continue button waiting for the player.
#include <gtest/gtest.h>

#include "layout/layout_states.h"
#include "story/go_storyChapter.h"
#include "story/sc_st_base.h"

namespace qvt::test {
namespace {

// Plays until the chapter's line waits for the continue button.
void untilContinueWaits(LayoutDriver& d) {
  for (int i = 0; i < 3000 && !(G_storyChapter && G_storyChapter->getState() == go_storyChapter::ST_WAITING); ++i)
    d.frames(1);
  ASSERT_NE(G_storyChapter, nullptr);
  ASSERT_EQ(G_storyChapter->getState(), go_storyChapter::ST_WAITING);
  ASSERT_NE(G_storyChapter->getSpeakerDialogBox(), nullptr);
  d.settle();
}

}  // namespace

QVT_LAYOUT_STATES(story) {
  return {
      {"story_chapter", "initMenu",
       [](LayoutDriver& d) {
         // The first chapter of the generic story scene, as the chapter book starts it.
         d.loadScene(sc_st_base::SC_handOverChapter(3));
         untilContinueWaits(d);
       }},
      {"tutorial", "st_tutorial", [](LayoutDriver& d) { untilContinueWaits(d); }},
  };
}

}  // namespace qvt::test
