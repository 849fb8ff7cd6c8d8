// The registry, the paint order, the bands between batches and the vertex arena's limit.
#include <algorithm>

#include "render/dr_gxData.h"
#include "render/render_fixture.h"
#include "support/game_fixture.h"

namespace qvt::test {

void DrawFixture::paintFrame() {
  G_gxData->reset();
  dc->paint();
}

namespace {

using Events = std::vector<std::string>;

std::vector<dr_base*> shown(const dr_controller& dc) {
  std::vector<dr_base*> v;
  dc.forEachShown([&](dr_base* d) { v.push_back(d); });
  return v;
}

}  // namespace

TEST_F(DrawFixture, PaintsByLevelThenCreationOrder) {
  // The materials' and drawables' addresses play no part: whatever the heap hands out, a level's
  // drawables paint in the order they were made.
  TestDrawable* a = add(&matB, 20);
  TestDrawable* b = add(&matA, 20);
  TestDrawable* c = add(&matB, 5);
  TestDrawable* d = add(&matA, 20);
  TestDrawable* e = add(&matB, 20);
  std::vector<dr_base*> expect = {c, a, b, d, e};
  EXPECT_EQ(shown(*dc), expect);

  // Hidden drawables leave the paint set and the totals; showing restores their place.
  b->hide();
  dc->updateTotalVertex();
  EXPECT_EQ(dc->getNumShown(), 4u);
  EXPECT_EQ(dc->totalVertex, 16);
  b->show();
  b->show();
  EXPECT_EQ(shown(*dc), expect);

  // Deleting a hidden one only leaves the registry.
  b->hide();
  owned.erase(std::find(owned.begin(), owned.end(), b));
  dc->deleteObject(b);
  EXPECT_EQ(dc->getNumRegistered(), 4u);
  EXPECT_EQ(dc->getNumShown(), 4u);
}

TEST_F(DrawFixture, BandsComeBeforeTheFirstBatchThatReachesThem) {
  struct Case {
    const char* name;
    std::vector<int> levels;  // one quad of material A per entry
    Events bands;
  } cases[] = {
      {"empty", {}, {"rails@0", "psBottom@0", "guiBottom@0", "eyes@0", "psTop@0", "guiTop@0", "psTopTop@0",
                     "guiTopTop@0", "guiTopTopTop@0"}},
      {"below 15 only", {3, 14}, {"rails@2", "psBottom@2", "guiBottom@2", "eyes@2", "psTop@2", "guiTop@2",
                                  "psTopTop@2", "guiTopTop@2", "guiTopTopTop@2"}},
      {"first at 200", {200}, {"rails@0", "psBottom@0", "guiBottom@0", "eyes@0", "psTop@0", "guiTop@0",
                               "psTopTop@0", "guiTopTop@0", "guiTopTopTop@0"}},
      {"thresholds inclusive", {14, 15, 31, 103, 131, 141},
       {"rails@1", "psBottom@2", "guiBottom@2", "eyes@3", "psTop@3", "guiTop@3", "psTopTop@4", "guiTopTop@4",
        "guiTopTopTop@5"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (int l : c.levels) add(&matA, l);
    events.clear();
    paintFrame();
    EXPECT_EQ(events, c.bands);
    EXPECT_EQ(dc->statDrawCalls, c.levels.size());
    for (dr_base* d : owned) dc->deleteObject(d);
    owned.clear();
    dc->statDrawCalls = 0;
  }
}

TEST_F(DrawFixture, TopParticlesOverTopGuiSwapsTheirOrder) {
  dc->setPaintTopParticlesOverTopGui(true);
  paintFrame();
  const auto gui = std::find(events.begin(), events.end(), "guiTop@0");
  const auto ps = std::find(events.begin(), events.end(), "psTop@0");
  ASSERT_NE(gui, events.end());
  EXPECT_LT(gui, ps);
}

TEST_F(DrawFixture, BatchesAreCutAt2048VerticesAndAtMaterialOrLevelChanges) {
  for (int i = 0; i < 600; ++i) add(&matA, 40);
  paintFrame();
  EXPECT_EQ(dc->statDrawCalls, 2u);  // 2048 + 352
  EXPECT_EQ(dc->statVertices, 2400u);

  // One drawable larger than a batch is drawn on its own; others of its material around it too.
  add(&matB, 40, 3000);
  add(&matA, 41);
  dc->statDrawCalls = dc->statVertices = 0;
  paintFrame();
  EXPECT_EQ(dc->statDrawCalls, 4u);
  EXPECT_EQ(dc->statVertices, 2400u + 3000u + 4u);
}

TEST_F(DrawFixture, ABatchNeverMixesVertexLayouts) {
  // Three drawables of one material and level: the middle one has neither a second uv set nor
  // colours, so it is drawn on its own and the others keep theirs.
  add(&matA, 50, 4, true, true);
  add(&matA, 50, 4);
  add(&matA, 50, 4, true, true);
  add(&matA, 50, 4, true, false);
  paintFrame();
  EXPECT_EQ(dc->statDrawCalls, 4u);
  EXPECT_EQ(dc->statVertices, 16u);
}

TEST(VertexArena, RefusesWhatDoesNotFit) {
  dr_gxData arena;
  EXPECT_EQ(arena.alloc(dr_gxData::SIZE + 1), nullptr);
  ASSERT_NE(arena.alloc(dr_gxData::SIZE - 6), nullptr);
  EXPECT_EQ(arena.alloc(8), nullptr);  // 6 bytes left, of which 2 pad the next block to 4 bytes
  uint8_t* last = arena.alloc(4);
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(last + 4, arena.buffer + dr_gxData::SIZE);
  EXPECT_EQ(arena.alloc(0), arena.buffer + dr_gxData::SIZE);
  arena.reset();
  EXPECT_EQ(arena.alloc(16), arena.buffer);
}

TEST_F(DrawFixture, FramesPastTheArenaLimitAreRefusedWithoutWritingPastIt) {
  dr_gxData& arena = *G_gxData;
  // A frame whose vertices alone pass the limit draws no drawable, says so once, and still
  // paints the bands.
  for (int i = 0; i < 7000; ++i) add(&matA, 40);  // 28,000 vertices x 20 bytes
  LogCapture log;
  paintFrame();
  paintFrame();
  EXPECT_EQ(dc->statDrawCalls, 0u);
  EXPECT_EQ(std::count_if(log.lines().begin(), log.lines().end(),
                          [](const std::string& l) { return l.find("vertex arena full") != std::string::npos; }),
            1);
  EXPECT_EQ(events.size(), 18u);

  // Vertices that fit but whose index buffers don't: the batches that fit are drawn.
  for (int i = 0; i < 1000; ++i) {
    dc->deleteObject(owned.back());
    owned.pop_back();
  }
  dc->statDrawCalls = 0;
  paintFrame();  // 24,000 vertices: 480,000 bytes, then 6,144 bytes of indices per full batch
  EXPECT_GT(dc->statDrawCalls, 0u);
  EXPECT_LT(dc->statDrawCalls, 12u);
  EXPECT_LE(arena.used(), dr_gxData::SIZE);
}

TEST_F(DrawFixture, ADrawableThatGrowsUnannouncedCannotOverrunTheFrame) {
  add(&matA, 40);
  TestDrawable* grower = add(&matA, 50);
  paintFrame();
  grower->n = 4000;  // without marking the totals dirty
  LogCapture log;
  paintFrame();
  EXPECT_TRUE(log.contains("grew without marking"));
  paintFrame();  // recounted: drawn in full
  EXPECT_EQ(dc->totalVertex, 4004);
}

TEST_F(DrawFixture, FadeBandOnlyWhileAFadeRuns) {
  add(&matA, 400);
  struct Probe {
    int state;
    bool fadeDrawn;
  };
  // The fade band is the colour-only material's one quad: counted as its own draw call.
  for (Probe p : {Probe{dr_controller::FADE_NONE, false}, Probe{dr_controller::FADE_BLACK, true}}) {
    dc->fadeState = p.state;
    dc->statDrawCalls = 0;
    paintFrame();
    EXPECT_EQ(dc->statDrawCalls, p.fadeDrawn ? 2u : 1u) << "fade state " << p.state;
  }
}

}  // namespace qvt::test
