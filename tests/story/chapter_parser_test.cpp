// Chapter lines as the parser reads them: speaker tags, pause markup, every token kind and the
// bounds of a line (unclosed brackets and markup, pauses out of range, over-long text).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "story/go_storyChapter.h"
#include "support/game_fixture.h"

namespace qvt::test {
namespace {

using Chapter = go_storyChapter;

// Feeds chapter lines to parseStory and compares the result with expected values: the text, time
// and speaker of a line, the events of the chapter, the cast, and the numbers that tie acts to
// scene events. Most cases are rows of one table, which a single loop parses and checks together
// with the warning each should log. Pauses show up in the parsed text as runs of a glyph, which
// this helper builds, so they count towards text length and line time.
std::string glyphs(int n) { return std::string(size_t(n), Chapter::PAUSE_GLYPH); }

// line is an index into the chapter's lines, and time is an offset of 10 for each character before
// the token: after "ab" it is 20.
struct Event {
  int kind, line, time, personage, expr;
};

// A lineTime of -1 means that text and time are not compared, only the length bound. A mask of 999
// means no mask slot.
struct LineCase {
  const char* name;
  std::vector<std::string> lines;  // the last one is checked
  std::string text;
  int lineTime;
  int speaker, mask;
  bool waits, last;
  std::vector<Event> events;  // all events of the chapter
  const char* log;            // a log line that must appear, or null for none at all
};

constexpr int HE = go_cast::HERO, SH = go_cast::SHE, EN = go_cast::ENEMY, E2 = go_cast::ENEMY2;
constexpr int NONE = go_cast::UNKNOWN, NOEXPR = go_cast::EXPR_NONE;

// Line time is 200 plus 10 for each character of the parsed text, pause glyphs included: "Hi", 20
// glyphs and " you" make 26 characters, so 460. D with a number and inner brackets puts that many
// glyphs before each character; W puts them between words.
const std::vector<LineCase>& cases() {
  // A speaker tag takes the first four characters whatever the fourth is, so "[15_Boo" still gives
  // "Boo". Mask tags run from 01 to 15 and are stored less one, as 0 to 14. Markup that is not
  // closed keeps the text before it, and a mood after the button belongs to the next line at time
  // 0.
  static const std::vector<LineCase> c = {
      {"pause", {"[HE]Hi(D20) you[BTN]"}, "Hi" + glyphs(20) + " you", 460, HE, 999, true, false, {}, nullptr},
      {"word pauses", {"[HE](W3(a b c))"}, "a" + glyphs(3) + " b" + glyphs(3) + " c", 200 + 10 * 11, HE, 999, false,
       false, {}, nullptr},
      {"slow text", {"[SH](D2(ab)) ok"}, glyphs(2) + "a" + glyphs(2) + "b ok", 200 + 10 * 9, SH, 999, false, false,
       {}, nullptr},
      {"parenthesis never copied", {"[SH](so)"}, "so)", 230, SH, 999, false, false, {}, nullptr},
      {"mood after the button goes to the next line", {"[SH]Look[BTN][SH*HAPPY]"}, "Look", 240, SH, 999, true,
       false, {{0, 1, 0, SH, go_cast::HAPPY}}, nullptr},
      {"mood before the text", {"[SH][SH*HAPPY]Look[BTN]"}, "Look", 240, SH, 999, true, false,
       {{0, 0, 0, SH, go_cast::HAPPY}}, nullptr},
      {"mood in the middle", {"[HE]ab[HE*ANGRY]cd"}, "abcd", 240, HE, 999, false, false,
       {{0, 0, 20, HE, go_cast::ANGRY}}, nullptr},
      {"preload makes no event", {"[HE][HE:BROKEN]x"}, "x", 210, HE, 999, false, false, {}, nullptr},
      {"unknown mood", {"[HE][HE*GRUMPY]x"}, "x", 210, HE, 999, false, false, {}, "unknown mood"},
      {"mood without a picture", {"[SA][SA*ANGRY]x"}, "x", 210, go_cast::SALESMAN, 999, false, false, {},
       "no picture"},
      {"last line", {"[MA]End.[BTN_LAST]"}, "End.", 240, go_cast::MASTER, 999, true, true, {}, nullptr},
      {"mask slot", {"[01][DrawTop*EN]Boo"}, "Boo", 230, EN, 0, false, false, {}, nullptr},
      {"second mask slot", {"[15_Boo"}, "Boo", 230, E2, 14, false, false, {}, nullptr},
      {"no speaker", {"[__][ACT_I*SHRAY]"}, "", 200, go_cast::NO_SPEAKER, 999, false, false,
       {{27, 0, 0, NONE, NOEXPR}}, nullptr},
      {"acts at their time", {"[HE]ab[ACT_I*MASTERHITSHERO_1]c[ACT_I*TUTGOODB_04_SUPERBOMB]"}, "abc", 230, HE, 999,
       false, false, {{5, 0, 20, NONE, NOEXPR}, {80, 0, 30, NONE, NOEXPR}}, nullptr},
      {"unknown act", {"[HE]a[ACT_I*DANCE]"}, "a", 210, HE, 999, false, false, {}, "unknown act"},
      {"close dialog", {"[HE]a[CLOSEDIALOG*SH]"}, "a", 210, HE, 999, false, false, {{1, 0, 10, SH, NOEXPR}},
       nullptr},
      {"ignored tokens", {"[HE]a[ACT*X][FMT*B][END][WHAT][CLOSEDIALOG*ZZ][DrawTop*QQ]b"}, "ab", 220, HE, 999, false,
       false, {}, nullptr},
      {"unknown tag", {"[XX]hello"}, "hello", 250, NONE, 999, false, false, {}, nullptr},
      {"mask tag out of range", {"[16]hello"}, "hello", 250, NONE, 999, false, false, {}, nullptr},
      {"short line", {"[H"}, "", 200, NONE, 999, false, false, {}, nullptr},
      {"unclosed token", {"[HE]ab[BTN"}, "ab", 220, HE, 999, false, false, {}, "token not closed"},
      {"unclosed pause", {"[HE]ab(D5"}, "ab", 220, HE, 999, false, false, {}, "pause markup not closed"},
      {"pause out of range", {"[HE]a(D99999999999)"}, "a" + glyphs(Chapter::MAX_PAUSE),
       200 + 10 * (1 + Chapter::MAX_PAUSE), HE, 999, false, false, {}, "pause longer"},
      {"over-long text", {"[HE]" + std::string(Chapter::MAX_TEXT + 50, 'x')}, std::string(Chapter::MAX_TEXT, 'x'),
       200 + 10 * int(Chapter::MAX_TEXT), HE, 999, false, false, {}, "cut"},
      {"slow text blowing past the bound", {"[HE](D200(" + std::string(500, 'y') + "))"}, "", -1, HE, 999, false,
       false, {}, "too long"},
  };
  return c;
}

TEST(ChapterParser, LinesOfEveryKind) {
  for (const LineCase& c : cases()) {
    SCOPED_TRACE(c.name);
    LogCapture log;
    Chapter::ut_parsedChapter out;
    Chapter::parseStory(c.lines, out);
    // back() below needs at least one line, so a wrong count ends the test here.
    ASSERT_EQ(out.lines.size(), c.lines.size());
    const Chapter::ut_lineInfo& l = out.lines.back();
    if (c.lineTime >= 0) {
      EXPECT_EQ(l.text, c.text);
      EXPECT_EQ(l.lineTime, c.lineTime);
    } else {
      // Here 500 characters with 200 glyphs each would make 100500.
      EXPECT_LE(l.text.size(), Chapter::MAX_TEXT);
    }
    EXPECT_EQ(l.speaker, c.speaker);
    EXPECT_EQ(l.mask, c.mask);
    EXPECT_EQ(l.waitsButton, c.waits);
    EXPECT_EQ(l.lastLine, c.last);
    ASSERT_EQ(out.events.size(), c.events.size());
    for (size_t i = 0; i < c.events.size(); ++i) {
      const Chapter::ut_eventInfo& e = out.events[i];
      EXPECT_EQ(e.kind, c.events[i].kind) << i;
      EXPECT_EQ(e.line, c.events[i].line) << i;
      EXPECT_EQ(e.time, c.events[i].time) << i;
      EXPECT_EQ(e.personage, c.events[i].personage) << i;
      EXPECT_EQ(e.expr, c.events[i].expr) << i;
    }
    // A null log asks for silence. front() is evaluated only when the check fails, so it never
    // runs on an empty list.
    if (c.log) EXPECT_TRUE(log.contains(c.log)) << c.log;
    else EXPECT_TRUE(log.lines().empty()) << log.lines().front();
  }
}

// Who takes part: speakers, draw tokens, moods; places read for the whole chapter.
TEST(ChapterParser, CharactersTheirLevelsMasksAndPlaces) {
  Chapter::ut_parsedChapter out;
  Chapter::parseStory({"[01][DrawTop*EN]I am here.", "[HE][PosL]Hello.[HE*ANGRY]", "[SH][DrawBot*SH]Hi.",
                       "[HE][PosR]Later.", "[HE][DrawTop*HE]No new character.", "[MA][SH*SURPRISED]x"},
                      out);
  const auto& en = out.cast[EN];
  EXPECT_TRUE(en.present);
  EXPECT_EQ(en.mask, 0);
  EXPECT_EQ(en.level, Chapter::DRAW_LEVEL_TOP);
  EXPECT_EQ(en.pos, Chapter::POS_NONE);
  const auto& he = out.cast[HE];
  EXPECT_TRUE(he.present);
  // The later DrawTop token for the hero changes nothing: his level was settled when he first
  // appeared.
  EXPECT_EQ(he.level, Chapter::DRAW_LEVEL);
  EXPECT_EQ(he.pos, Chapter::POS_R) << "the last place token wins";
  EXPECT_TRUE(he.exprs[go_cast::NORMAL]);
  EXPECT_TRUE(he.exprs[go_cast::ANGRY]);
  // She speaks first with a draw token that is not a mask introduction: made at once at 81.
  EXPECT_EQ(out.cast[SH].level, Chapter::DRAW_LEVEL);
  // Comes from the last line, where another character speaks: a mood belongs to the one it names,
  // not to the speaker.
  EXPECT_TRUE(out.cast[SH].exprs[go_cast::SURPRISED]);
  EXPECT_TRUE(out.cast[go_cast::MASTER].present);
  EXPECT_FALSE(out.cast[E2].present);
  EXPECT_FALSE(out.cast[go_cast::RIOT].present);
}

TEST(ChapterParser, ActKindsPostTheirSceneEvents) {
  EXPECT_STREQ(Chapter::SC_actName(2), "BOOKSTARTSGLOWING");
  EXPECT_STREQ(Chapter::SC_actName(11), "UNITYSPLITTER");
  EXPECT_EQ(Chapter::SC_actEvent(11), 157);
  EXPECT_EQ(Chapter::SC_actEvent(12), 158);
  // The event is the kind plus 146 at 11, 12 and 43, but plus 147 at 44 and 80: 43 gives 189 and
  // 44 gives 191, which leaves 190 out.
  EXPECT_EQ(Chapter::SC_actEvent(43), 189);
  EXPECT_EQ(Chapter::SC_actEvent(44), 191);
  EXPECT_EQ(Chapter::SC_actEvent(80), 227);
  EXPECT_EQ(Chapter::SC_actName(81), nullptr);
  for (int k = Chapter::EVENT_FIRST_ACT; k <= Chapter::EVENT_LAST_ACT; ++k) {
    EXPECT_NE(Chapter::SC_actEvent(k), 190) << "190 is kept for the master's blow";
    // Getting the same kind back also proves that no two acts share an event number.
    EXPECT_EQ(Chapter::SC_actKindOfEvent(Chapter::SC_actEvent(k)), k);
  }
}

}  // namespace
}  // namespace qvt::test
