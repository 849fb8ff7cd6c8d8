// Characters a font has no glyph for: one log line per text set, and the character is skipped.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "framework/gui_stringList.h"
#include "gui_fixture.h"
#include "render/dr_sdfFont.h"

namespace qvt::test {

class GuiMissingGlyphs : public GuiFixture {
 protected:
  void SetUp() override {
    GuiFixture::SetUp();
    // The score font has no accented letters.
    list = std::make_unique<gui_stringList>(gui_Controller::GUI_LEVEL_TOP, dr_sdfFont::SC_font_score,
                                            ut_color(255, 255, 255), ut_color(0, 0, 0));
  }
  void TearDown() override {
    list->deleteAll();
    list.reset();
    GuiFixture::TearDown();
  }
  size_t glyphLogs(const LogCapture& logs) const {
    size_t n = 0;
    for (const std::string& l : logs.lines()) n += l.find("without a glyph") != std::string::npos;
    return n;
  }
  std::unique_ptr<gui_stringList> list;
};

TEST_F(GuiMissingGlyphs, OneLogLinePerTextAndTheCharacterIsSkipped) {
  ASSERT_NE(dr_sdfFont::SC_font_score->GetCharInfo('1'), nullptr);
  ASSERT_EQ(dr_sdfFont::SC_font_score->GetCharInfo(0xe9), nullptr);
  LogCapture logs;
  ut_guiString* s = list->addString("1\xe9\xe9 2", {100, 100}, {1, 1}, gui_stringList::STATE_SHOWN,
                                    gui_stringList::ALIGN_LEFT);
  EXPECT_EQ(glyphLogs(logs), 1u);
  EXPECT_TRUE(logs.contains("2 bytes without a glyph (first 0xe9)"));
  EXPECT_FLOAT_EQ(s->paintWidth, list->computePaintWidth("1 2", 1));

  // The skipped characters write empty quads; the others sit as if they were not there.
  std::vector<float> p(size_t(s->getNumChars()) * 12, -1.f);
  std::vector<vecf2> uv(size_t(s->getNumChars()) * 4);
  s->fillPaintArrays(p.data(), uv.data());
  for (int k : {1, 2})
    for (int i = 0; i < 12; ++i) EXPECT_EQ(p[size_t(k) * 12 + size_t(i)], 0.f) << "char " << k;
  const CSDFFont::Glyph* one = dr_sdfFont::SC_font_score->GetCharInfo('1');
  const CSDFFont::Glyph* space = dr_sdfFont::SC_font_score->GetCharInfo(' ');
  const CSDFFont::Glyph* two = dr_sdfFont::SC_font_score->GetCharInfo('2');
  EXPECT_FLOAT_EQ(p[4 * 12], 100.f + float(one->xAdvance + space->xAdvance + two->xOffset));

  // A block logs once when made and once when given a new text; drawable texts log nothing.
  list->addStringMultiLine("a \xf1 b", {100, 200}, {1, 1}, gui_stringList::STATE_SHOWN, gui_stringList::ALIGN_LEFT,
                           400);
  EXPECT_EQ(glyphLogs(logs), 2u);
  auto* block = list->addStringMultiLine("12 34", {100, 300}, {1, 1}, gui_stringList::STATE_SHOWN,
                                         gui_stringList::ALIGN_LEFT, 400);
  s->prepareString("56");
  EXPECT_EQ(glyphLogs(logs), 2u);
  block->prepareString("\xbf" "5?");
  EXPECT_EQ(glyphLogs(logs), 3u);
}

}  // namespace qvt::test
