// The charm catalogue: text ids, the dialogs' questions and the icon frames in the game atlas.
#include <gtest/gtest.h>

#include "play/go_charm.h"

namespace qvt::test {
namespace {

TEST(CharmCatalogue, TextIdsQuestionsAndIconsOfEveryId) {
  // Comes before any lookup; the frame tables read below are static members, not part of an
  // object.
  go_charm::SC_init();
  struct row {
    int charm;
    int text;
    bool inGame, catcher, chooser;
    vecf2 corner;  // big icon, atlas pixels
  };
  // Text ids run as charm + 27 up to charm 10, but 11 has 72 and 12 has 38, so they cannot be
  // computed from the charm. Charms 11 and 12 share one icon corner, and charm 10 is offered in
  // the catcher though not in the game.
  const row rows[] = {
      {0, 27, true, true, false, {512, 512}},   {1, 28, true, true, false, {640, 512}},
      {2, 29, true, true, false, {768, 512}},   {3, 30, true, true, false, {896, 512}},
      {4, 31, true, true, false, {512, 640}},   {5, 32, true, true, false, {640, 640}},
      {6, 33, true, true, true, {768, 640}},    {7, 34, true, true, true, {896, 640}},
      {8, 35, true, true, false, {640, 768}},   {9, 36, true, true, false, {768, 768}},
      {10, 37, false, true, false, {512, 768}}, {11, 72, false, false, false, {512, 896}},
      {12, 38, false, false, false, {512, 896}},
  };
  for (const row& r : rows) {
    EXPECT_EQ(go_charm::SC_getCharmGT(r.charm), r.text) << r.charm;
    EXPECT_EQ(go_charm::SC_isInGameCharm(r.charm), r.inGame) << r.charm;
    EXPECT_EQ(go_charm::SC_isInCarmCatcherCharm(r.charm), r.catcher) << r.charm;
    EXPECT_EQ(go_charm::SC_getUsesBallColorChooser(r.charm), r.chooser) << r.charm;
    // Pixels are divided by the atlas side of 1024. For charm 6, the corner {768, 640} gives 0.75
    // and 0.625, and the right edge is (768 + 128) / 1024 = 0.875.
    EXPECT_FLOAT_EQ(go_charm::SC_bigFrame_uv0[r.charm].x, r.corner.x / 1024) << r.charm;
    EXPECT_FLOAT_EQ(go_charm::SC_bigFrame_uv0[r.charm].y, r.corner.y / 1024) << r.charm;
    EXPECT_FLOAT_EQ(go_charm::SC_bigFrame_uv1[r.charm].x, (r.corner.x + 128) / 1024) << r.charm;
    // The small frame values checked are the same for every charm: -0.125 here and 0.0625 below.
    EXPECT_FLOAT_EQ(go_charm::SC_smallFrame_uv0[r.charm].y, -128.0f / 1024) << r.charm;
    EXPECT_FLOAT_EQ(go_charm::SC_smallFrame_uv1[r.charm].x, 64.0f / 1024) << r.charm;
  }
  // Outside the catalogue: no text, no chooser, no dialog use.
  for (int bad : {13, 99, -1, 1000}) {
    // 13 is the first id past the table and -1 the last before it, so both ends are covered.
    EXPECT_EQ(go_charm::SC_getCharmGT(bad), gt_UNDEFINED) << bad;
    EXPECT_FALSE(go_charm::SC_getUsesBallColorChooser(bad)) << bad;
    EXPECT_FALSE(go_charm::SC_isInGameCharm(bad)) << bad;
    EXPECT_FALSE(go_charm::SC_isInCarmCatcherCharm(bad)) << bad;
  }
}

}  // namespace
}  // namespace qvt::test
