// The bookshop scene: the chapter begins only when the walkers have come in along their routes;
// with routes that are too short or a path file that is not well-formed they skip the walk.
#include <gtest/gtest.h>

#include "story/sc_st01_bookshop.h"
#include "story_fixture.h"

namespace qvt::test {
namespace {

class Bookshop : public StoryFixture {
 protected:
  sc_st01_bookshop* shop() const { return dynamic_cast<sc_st01_bookshop*>(G_scC->currentScene); }
};

TEST_F(Bookshop, TheChapterBeginsWhenTheWalkersHaveComeIn) {
  options.stepMs = 40;
  playChapter(1);
  ASSERT_NE(shop(), nullptr);
  EXPECT_EQ(G_storyChapter->getState(), go_storyChapter::ST_NOTSTARTED);
  EXPECT_TRUE(G_storyChapter->buttonDisabled) << "only skip works while they walk";
  const vecf2 heroStart = shop()->actors[0].pos.getPos();
  ASSERT_TRUE(runUntil([&] { return shop()->getHeroStep() == 9; }, 3000));
  EXPECT_NE(shop()->actors[0].pos.getPos().x, heroStart.x) << "the hero walks his route";
  ASSERT_TRUE(runUntil([&] { return G_storyChapter->getState() != go_storyChapter::ST_NOTSTARTED; }, 4000));
  EXPECT_EQ(shop()->getSheStep(), -1);
  EXPECT_EQ(shop()->getHeroStep(), -1);
  EXPECT_FALSE(G_storyChapter->buttonDisabled);
  // She stands where her route's seventh segment ends.
  const ut_svgPath* she = shop()->svg.route(1, sc_st01_bookshop::SHE_SEGMENTS);
  ASSERT_NE(she, nullptr);
  EXPECT_NEAR(shop()->actors[1].pos.getPos().x, she->points[6 * 7], 2);
  EXPECT_NEAR(shop()->actors[1].pos.getPos().y, she->points[6 * 7 + 1], 2);
}

TEST_F(Bookshop, BrokenPathFilesLetTheWalkersSkipTheirWalk) {
  const char* files[] = {
      "<svg><path d='M0 0 L10 0'/><path d='M0 0 L10 0'/></svg>",  // routes far too short
      "<svg><path d='M0 0 L10 0'",                                  // not well-formed
  };
  for (const char* f : files) {
    SCOPED_TRACE(f);
    put("img/story/bookshop_path.svg", f);
    LogCapture log;
    playChapter(1);
    ASSERT_NE(shop(), nullptr);
    EXPECT_TRUE(log.contains("the walkers skip their walk"));
    EXPECT_EQ(G_storyChapter->getState(), go_storyChapter::ST_SHOWING) << "the chapter plays at once";
    EXPECT_FALSE(G_storyChapter->buttonDisabled);
    G_scC->currentScene->doEvent(sc_st_base::EV_SKIP, 0, nullptr);
    ASSERT_TRUE(runUntil([&] { return G_scC->currentName == "initMenu" && G_gaC->state == ga_controller::ST_RUNNING; }));
  }
}

}  // namespace
}  // namespace qvt::test
