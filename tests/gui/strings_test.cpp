// GUI strings with the game's real fonts: measuring, wrapping, alignment, the special bytes,
// markers, painting into quads and the character effects.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/gui_stringList.h"
#include "framework/ut_springFx.h"
#include "gui_fixture.h"
#include "render/dr_gxData.h"
#include "render/dr_sdfFont.h"

namespace qvt::test {

namespace {

// The quads a string writes, read back as boxes (x0, y0, x1, y1) in game units.
struct Quad {
  float x0, y0, x1, y1;
  bool empty() const { return x0 == 0 && y0 == 0 && x1 == 0 && y1 == 0; }
};

std::vector<Quad> quadsOf(ut_guiString* s) {
  const int n = s->getNumChars();
  std::vector<float> p(size_t(n) * 12, -1.f);
  std::vector<vecf2> uv(size_t(n) * 4);
  s->fillPaintArrays(p.data(), uv.data());
  std::vector<Quad> q;
  for (int i = 0; i < n; ++i) {
    const float* v = &p[size_t(i) * 12];
    q.push_back({v[0], v[1], v[6], v[7]});
  }
  return q;
}

}  // namespace

class GuiStrings : public GuiFixture {
 protected:
  void SetUp() override {
    GuiFixture::SetUp();
    list = std::make_unique<gui_stringList>(gui_Controller::GUI_LEVEL_TOP, dr_sdfFont::SC_font_guiNormal,
                                            ut_color(255, 255, 255), ut_color(0, 0, 0));
  }
  void TearDown() override {
    list->deleteAll();
    list.reset();
    GuiFixture::TearDown();
  }
  float adv(char c) const { return float(dr_sdfFont::SC_font_guiNormal->GetCharInfo(uint8_t(c))->xAdvance); }
  ut_guiStringMultiLine* block(const std::string& t, float maxWidth, int align = gui_stringList::ALIGN_LEFT) {
    return list->addStringMultiLine(t, {100, 50}, {1, 1}, gui_stringList::STATE_SHOWN, align, maxWidth);
  }
  std::unique_ptr<gui_stringList> list;
};

TEST_F(GuiStrings, WidthsSkipTheSpecialBytesAndTheGuiFontsAreScaled) {
  EXPECT_FLOAT_EQ(list->computePaintWidth("AB", 2), (adv('A') + adv('B')) * 2);
  EXPECT_FLOAT_EQ(list->computePaintWidth("A{B}\xab\xbe", 1), adv('A') + adv('B'));
  EXPECT_FLOAT_EQ(list->computePaintWidth("", 1), 0);
  // An accented letter has a width of its own.
  EXPECT_GT(list->computePaintWidth("\xe9", 1), 0);

  ut_guiString* s = list->addString("Hola", {0, 0}, {1, 2}, gui_stringList::STATE_SHOWN, gui_stringList::ALIGN_LEFT);
  EXPECT_FLOAT_EQ(s->scale.x, 1.1f);
  EXPECT_FLOAT_EQ(s->scale.y, 2.2f);
  EXPECT_FLOAT_EQ(s->paintWidth, list->computePaintWidth("Hola", 1.1f));
  gui_stringList bold(gui_Controller::GUI_LEVEL_TOP, dr_sdfFont::SC_font_guiBold, {}, {});
  gui_stringList score(gui_Controller::GUI_LEVEL_TOP, dr_sdfFont::SC_font_score, {}, {});
  EXPECT_FLOAT_EQ(bold.addString("x", {}, {1, 1}, 1, 0)->scale.x, 0.89f);
  EXPECT_FLOAT_EQ(score.addString("x", {}, {1, 1}, 1, 0)->scale.x, 1.0f);
  bold.deleteAll();
  score.deleteAll();
}

TEST_F(GuiStrings, WrappingBreaksWordsAndTheBreakWord) {
  const float sw = list->computePaintWidth(" ", 1.1f);
  struct Case {
    const char* text;
    float maxWidth;
    std::vector<std::string> lines;
    int chars;
  };
  const Case cases[] = {
      {"A {{ B", 10000, {"A ", "B"}, 2},
      {"A\t\tB\nC", 10000, {"A B C"}, 3},
      {"  one two  ", 10000, {"one two"}, 6},
      {"A {{", 10000, {"A ", ""}, 1},
      {"{{ A", 10000, {"{{ A"}, 3},  // the first word is never a break
      {"", 100, {""}, 0},
      {"aa bb cc", 1, {"aa ", "bb ", "cc"}, 6},  // too wide words get a line each
      {"A {{ Wonderful", 50, {"A ", "", "Wonderful"}, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    ut_guiStringMultiLine* s = block(c.text, c.maxWidth);
    ASSERT_EQ(s->getNumLines(), int(c.lines.size()));
    for (int i = 0; i < s->getNumLines(); ++i) {
      EXPECT_EQ(s->getString_multiLine(i).text, c.lines[size_t(i)]);
      // Every line's width is its text's, trailing space included; only the empty text has 0.
      const float w = list->computePaintWidth(c.lines[size_t(i)], 1.1f);
      const bool lastOfBreak = i == s->getNumLines() - 1 && c.lines[size_t(i)].empty() && c.text[0] != '\0';
      EXPECT_NEAR(s->getPaintWidth_multiLine(i), lastOfBreak ? -sw : w, 0.01f);
    }
    EXPECT_EQ(s->getNumChars(), c.chars);
    EXPECT_FLOAT_EQ(s->totalHeight, float(c.lines.size()) * list->lineHeight() * 1.1f);
  }
}

TEST_F(GuiStrings, WrappingFitsLinesIntoTheMaximumWidth) {
  const std::string text = "the quick brown fox jumps over the lazy dog again and again";
  ut_guiStringMultiLine* s = block(text, 300);
  ASSERT_GT(s->getNumLines(), 2);
  for (int i = 0; i < s->getNumLines(); ++i) EXPECT_LE(s->getPaintWidth_multiLine(i), 300.f);
  // No line could take the next line's first word.
  for (int i = 0; i + 1 < s->getNumLines(); ++i) {
    const std::string& next = s->getString_multiLine(i + 1).text;
    const std::string word = next.substr(0, next.find(' ')) + " ";
    EXPECT_GT(s->getPaintWidth_multiLine(i) + list->computePaintWidth(word, s->scale.x), 300.f);
  }
  // The one-line paint width stays that of the first text when the block is wrapped anew.
  const float first = s->paintWidth;
  s->prepareString("short");
  EXPECT_EQ(s->getNumLines(), 1);
  EXPECT_FLOAT_EQ(s->paintWidth, first);
}

TEST_F(GuiStrings, BlockAlignmentPlacesLineStarts) {
  const float h = list->lineHeight() * 1.1f;
  ut_guiStringMultiLine* left = block("aaaa bb {{ c", 10000, gui_stringList::ALIGN_LEFT);
  ut_guiStringMultiLine* right = block("aaaa bb {{ c", 400, gui_stringList::ALIGN_RIGHT);
  ut_guiStringMultiLine* centre = block("aaaa bb {{ c", 10000, gui_stringList::ALIGN_CENTER);
  ut_guiStringMultiLine* bottom = block("aaaa bb {{ c", 10000, gui_stringList::ALIGN_BOTTOM);
  for (int i = 0; i < 2; ++i) {
    const float w = left->getPaintWidth_multiLine(i);
    EXPECT_FLOAT_EQ(left->lineStartX(i), 100);
    EXPECT_FLOAT_EQ(right->lineStartX(i) + w, 500);  // lines end at pos.x + max width
    EXPECT_FLOAT_EQ(centre->lineStartX(i), 100 - w / 2);
    EXPECT_FLOAT_EQ(bottom->lineStartX(i), 100 - w / 2);
  }
  EXPECT_FLOAT_EQ(left->firstLineY(), 50);
  EXPECT_FLOAT_EQ(centre->firstLineY(), 50 - h);  // two lines, centred on pos.y
  EXPECT_FLOAT_EQ(bottom->firstLineY(), 50 - 2 * h);
  // A block shrinking in y moves down.
  left->zoom.y = 0.5f;
  EXPECT_FLOAT_EQ(left->firstLineY(), 50 + 0.5f * h);
}

TEST_F(GuiStrings, OneLineAnchorsAndSpecialBytesAreDrawn) {
  const float h = list->lineHeight();
  struct Case {
    int align;
    float dx, dyLines;  // first cursor = pos - (dx * width, dyLines * line height)
  };
  const Case cases[] = {{0, 0, 0}, {2, 0.5f, 0.5f}, {3, 1, 0.5f}, {4, 0, 0.5f}, {5, 0, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.align);
    ut_guiString* s = list->addString("Hi", {300, 200}, {1, 1}, gui_stringList::STATE_SHOWN, c.align);
    const vecf2 cur = s->firstCursor();
    EXPECT_FLOAT_EQ(cur.x, 300 - c.dx * s->paintWidth);
    EXPECT_FLOAT_EQ(cur.y, 200 - c.dyLines * h * 1.1f);
    list->deleteString(s);
  }
  // The one-line painter draws braces and the marker bytes with their glyphs.
  ut_guiString* s = list->addString("{a}", {0, 0}, {1, 1}, gui_stringList::STATE_SHOWN, 0);
  for (const Quad& q : quadsOf(s)) EXPECT_FALSE(q.empty());
}

TEST_F(GuiStrings, BlockMarkersAndBlankSlots) {
  // "x \xab y": the marker sits where the cursor is after "x ", and takes no room.
  ut_guiStringMultiLine* s = block("x \xab y {{ z\xab\xbew", 10000);
  const std::vector<Quad> q = quadsOf(s);
  ASSERT_EQ(q.size(), 7u);  // x, marker, y, z, marker, blank, w
  ASSERT_EQ(s->markerCount, 2);
  const float kx = s->scale.x;
  const vecf2 m0 = s->getPositionMarker(0), m1 = s->getPositionMarker(1);
  EXPECT_FLOAT_EQ(m0.x, 100 + (adv('x') + adv(' ')) * kx);
  EXPECT_FLOAT_EQ(m0.y, 50);
  EXPECT_FLOAT_EQ(m1.x, 100 + adv('z') * kx);
  EXPECT_FLOAT_EQ(m1.y, 50 + list->lineHeight() * s->scale.y);
  EXPECT_TRUE(q[1].empty());
  EXPECT_TRUE(q[4].empty());
  EXPECT_TRUE(q[5].empty());
  EXPECT_FALSE(q[6].empty());
  // The blank byte drew nothing and did not move the cursor: w starts where the marker is.
  const CSDFFont::Glyph* w = dr_sdfFont::SC_font_guiNormal->GetCharInfo('w');
  EXPECT_FLOAT_EQ(q[6].x0, m1.x + w->xOffset * kx);

  // Laid out without painting, the same text gives the same markers.
  s->markerCount = 0;
  s->computePositionMarkers(s->text);
  EXPECT_EQ(s->markerCount, 2);
  EXPECT_FLOAT_EQ(s->getPositionMarker(0).x, m0.x);
  EXPECT_FLOAT_EQ(s->getPositionMarker(1).y, m1.y);
}

TEST_F(GuiStrings, TrimAndRemoveInvalidChars) {
  EXPECT_EQ(list->trimAndRemoveInvalidChars("  Hola {amigo}\t\n"), "Hola amigo");
  EXPECT_EQ(list->trimAndRemoveInvalidChars("Espa\xf1" "a \xab" "1"), "Espaa 1");
  EXPECT_EQ(list->trimAndRemoveInvalidChars("a\nb"), "ab");
  EXPECT_EQ(list->trimAndRemoveInvalidChars(" {} "), "");
  EXPECT_EQ(list->trimAndRemoveInvalidChars(std::string(3000, 'a')).size(), gui_stringList::MAX_TRIM_INPUT);
}

TEST_F(GuiStrings, HiddenStringsTakeNoArenaSpace) {
  ut_guiString* a = list->addString("abc", {0, 0}, {1, 1}, gui_stringList::STATE_SHOWN, 0);
  ut_guiStringMultiLine* b = block("one two", 10000);
  EXPECT_EQ(list->countPaintedChars(), 3 + 6);
  a->state = gui_stringList::STATE_HIDDEN;
  b->state = gui_stringList::STATE_HIDDEN;
  EXPECT_EQ(list->countPaintedChars(), 0);
  const size_t before = G_gxData->used();
  list->paint();
  EXPECT_EQ(G_gxData->used(), before);
  b->state = gui_stringList::STATE_SHOWN;
  list->paint();
  // Positions, texture corners and the quads' indices (after at most 3 bytes of alignment).
  const size_t expected = size_t(6) * (4 * 12 + 4 * 8 + 6 * 2);
  EXPECT_GE(G_gxData->used() - before, expected);
  EXPECT_LE(G_gxData->used() - before, expected + 3);
}

TEST_F(GuiStrings, PopInStartsCharactersOneAfterAnother) {
  ut_guiStringMultiLine* s = block("ab cd", 10000);
  s->setSpringFx(ut_springFx::SC_spr_freq20_damp03, ut_springFx::SC_spr_freq22_damp09);
  s->startSpringFx(SPRFX_STR_ZOOMIN, 0, 200);
  frame(16);
  std::vector<Quad> q = quadsOf(s);
  // Characters not started yet have size 0; the first is on its way.
  EXPECT_GT(q[0].x1 - q[0].x0, 0.f);
  EXPECT_FLOAT_EQ(q[3].x1 - q[3].x0, 0.f);
  s->fastFinishSpringFx();
  for (int i = 0; i < 200 && s->effect != SPRFX_NONE; ++i) quadsOf(s), frame(16);
  EXPECT_EQ(s->effect, SPRFX_NONE);
  // Every character ended at its full size at once after the fast finish.
  ut_guiStringMultiLine* plain = block("ab cd", 10000);
  const std::vector<Quad> a = quadsOf(s), b = quadsOf(plain);
  for (size_t i = 0; i < a.size(); ++i) EXPECT_NEAR(a[i].x1 - a[i].x0, b[i].x1 - b[i].x0, 1e-3f);
}

TEST_F(GuiStrings, ZoomOutEndsWithTheScaleAtZero) {
  ut_guiString* s = list->addString("bye", {0, 0}, {1, 1}, gui_stringList::STATE_SHOWN, 0);
  s->setSpringFx(ut_springFx::SC_spr_freq20_damp03, ut_springFx::SC_spr_freq22_damp09);
  s->startSpringFx(SPRFX_STR_ZOOMOUT, 50, 10);
  frame(16);
  // During the start delay a shrinking string is at full size.
  const Quad first = quadsOf(s)[0];
  EXPECT_GT(first.x1 - first.x0, 1.f);
  for (int i = 0; i < 400 && s->effect != SPRFX_NONE; ++i) quadsOf(s), frame(16);
  EXPECT_EQ(s->effect, SPRFX_NONE);
  EXPECT_EQ(s->scale, vecf2(0, 0));
  // A pop-in afterwards shows nothing until the owner restores the scale.
  s->startSpringFx(SPRFX_STR_ZOOMIN, 0, 0);
  for (int i = 0; i < 400 && s->effect != SPRFX_NONE; ++i) quadsOf(s), frame(16);
  for (const Quad& q : quadsOf(s)) EXPECT_FLOAT_EQ(q.x1 - q.x0, 0.f);
}

}  // namespace qvt::test
