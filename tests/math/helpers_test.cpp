// Text, number, id, box and line helpers.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "framework/ha_bbox.h"
#include "framework/ha_strings.h"
#include "framework/la_controller.h"
#include "framework/ma_math.h"
#include "framework/ut_uniqueId.h"

namespace qvt {
namespace {

TEST(HelperText, TimesCountTheRunningSecond) {
  struct timeCase {
    int ms;
    const char* minSec;
    const char* hmmss;
    const char* coarse;
  };
  // The second in progress is shown, so 59000 ms is the 60th second, 1:00. 3725000 ms is second
  // 3726, or 62:06. The coarse form gives minutes and seconds below an hour, then hours and
  // minutes: 1:02.
  const timeCase cases[] = {
      {0, "0:01", "0:00:01", "0:01"},
      {999, "0:01", "0:00:01", "0:01"},
      {59000, "1:00", "0:01:00", "1:00"},
      {3599000, "60:00", "1:00:00", "1:00"},
      {3725000, "62:06", "1:02:06", "1:02"},
  };
  char buf[32];
  for (const timeCase& c : cases) {
    ha_msToStr_minAndSec(buf, c.ms);
    EXPECT_STREQ(buf, c.minSec) << c.ms;
    ha_msToStr_HMMSS(buf, c.ms);
    EXPECT_STREQ(buf, c.hmmss) << c.ms;
    ha_msToStr_hourOrMinOrSec(buf, c.ms);
    EXPECT_STREQ(buf, c.coarse) << c.ms;
  }
  // No size is passed, so the helper takes it from the array. Three bytes hold two characters and
  // the terminator.
  char tiny[3];
  ha_msToStr_HMMSS(tiny, 3725000);  // cut to fit, never overrun
  EXPECT_STREQ(tiny, "1:");
}

TEST(HelperText, NumbersAndLetters) {
  struct sepCase {
    int n;
    const char* english;
    const char* spanish;
  };
  // At most one separator is written, before the last three digits: 1234567 becomes 1234,567.
  const sepCase seps[] = {{999, "999", "999"}, {1000, "1,000", "1.000"},
                          {12345, "12,345", "12.345"}, {1234567, "1234,567", "1234.567"}};
  char buf[32];
  for (const sepCase& c : seps) {
    ha_printf_thousandsSep(buf, c.n);  // no language controller: English
    EXPECT_STREQ(buf, c.english);
    {
      // Merely creating the controller switches the separator, and setLanguage acts from the next
      // call on. The block ends its life before the remaining checks.
      la_controller lang(la_controller::e_language_es);
      ha_printf_thousandsSep(buf, c.n);
      EXPECT_STREQ(buf, c.spanish);
      lang.setLanguage(la_controller::e_language_en);
      ha_printf_thousandsSep(buf, c.n);
      EXPECT_STREQ(buf, c.english);
    }
  }
  ha_intToStr_letter(buf, 1);
  EXPECT_STREQ(buf, "A");
  // Numerals stop at 29; zero, negatives and 30 give a dash.
  const std::pair<int, const char*> romans[] = {{0, "-"}, {4, "IV"}, {29, "XXIX"}, {30, "-"}, {-3, "-"}};
  for (auto [n, text] : romans) {
    ha_intToStr_romanNumber(buf, n);
    EXPECT_STREQ(buf, text) << n;
  }
  // The result is cut down, not rounded: 995 of 1000 is 99, so 100 means complete. A small nonzero
  // part still shows as 1, as with 1 of 200, and a total of 0 gives 0 instead of a division by
  // zero.
  const std::tuple<float, float, int> pcts[] = {
      {200, 1, 1}, {1000, 995, 99}, {100, 100, 100}, {100, 0, 0}, {3, 1, 33}, {0, 5, 0}};
  for (auto [total, part, pct] : pcts) EXPECT_EQ(ha_getPctAsInt(total, part), pct) << total << " " << part;
}

TEST(HelperText, WordsSpacesAndNames) {
  char line[] = "  \t hello world \r\n";
  EXPECT_STREQ(ha_trimwhitespace(line), "hello world");
  char spaces[] = "    ";
  EXPECT_STREQ(ha_trimwhitespace(spaces), "");

  // Six bytes leave room for five letters and the terminator.
  char word[6];
  ha_getFirstWord(word, sizeof word, "key\tvalue");
  EXPECT_STREQ(word, "key");
  ha_getFirstWord(word, sizeof word, "averylongword rest");
  EXPECT_STREQ(word, "avery");  // cut to the buffer
  EXPECT_STREQ(ha_removeFirstWordAndTrimLeft("key   some text"), "some text");
  EXPECT_STREQ(ha_removeFirstWordAndTrimLeft("single"), "");

  std::string s = "a-b-c";
  // The new text contains the old one, so the search must go on after what was inserted or it
  // would never end.
  ha_replaceString(s, "-", "--");
  EXPECT_EQ(s, "a--b--c");
  ha_replaceString(s, "", "x");
  EXPECT_EQ(s, "a--b--c");

  // Both kinds of slash end a folder name. The dot in the folder v1.2 must not be taken for the
  // start of the extension.
  EXPECT_EQ(ha_getFileNameFromPath("img/v1.2\\d.txt", true), "d");
  EXPECT_EQ(ha_getFileNameFromPath("img/v1.2/d.txt", false), "d.txt");
  EXPECT_EQ(ha_getFileNameFromPath("noext", true), "noext");
  EXPECT_FALSE(ha_isSpace('x'));
  EXPECT_TRUE(ha_isSpace('\v'));
}

// lastUid is static and the test overwrites it, so the change outlasts the test. Marking an id can
// raise the counter but not lower it: 5 leaves 9 alone, while 20 makes the next id 21.
TEST(UniqueId, MarkedIdsAreNeverHandedOutAgain) {
  ut_uniqueId::lastUid = 9;
  ut_uniqueId::setIdAlreadyUsed(5);
  EXPECT_EQ(ut_uniqueId::lastUid, 9);
  ut_uniqueId::setIdAlreadyUsed(20);
  EXPECT_EQ(++ut_uniqueId::lastUid, 21);
}

TEST(HelperGeometry, BoxesAndFrames) {
  veci2 min(5, 5), max(10, 10);
  // Min and max are changed in place and each later step starts from them, so the order of the
  // calls matters.
  ha_bBox_grow(min, max, {2, 7}, {8, 12});
  EXPECT_EQ(min, veci2(2, 5));
  EXPECT_EQ(max, veci2(10, 12));
  // The margin moves min to (-1, 2) and max to (13, 15); the limits then pull x back to 0 and 11.
  ha_bBox_addMarginWithLimits({3, 3}, min, max, {0, 0}, {11, 100});
  EXPECT_EQ(min, veci2(0, 2));
  EXPECT_EQ(max, veci2(11, 15));
  ha_bBox_cropToLimits(min, max, {1, 1}, {9, 9});
  EXPECT_EQ(min, veci2(1, 2));
  EXPECT_EQ(max, veci2(9, 9));

  // Points on the edge count as inside.
  EXPECT_TRUE(ha_isPointInsideBBox({0, 10}, {0, 0}, {10, 10}));
  EXPECT_FALSE(ha_isPointInsideBBox({10.5f, 5}, {0, 0}, {10, 10}));
  EXPECT_TRUE(ha_isPointInsideBBox_withMargin({10.5f, 5}, {0, 0}, {10, 10}, 1));
  vecf2 p(-4, 20);
  ha_setPointInsideBBoxLimit(p, {0, 0}, {10, 10});
  EXPECT_EQ(p, vecf2(0, 10));

  vecf2 uv0, uv1;
  // Frames count from 0, so frame 5 with 4 in a row is column 1, row 1. Its corner is (64, 64 +
  // 32) = (64, 96), and dividing by 256 x 128 gives (0.25, 0.75).
  ha_getUvP0UvP1_from_bmpSz_frameSz_firstFrameP0_framesInARow_frameNum(uv0, uv1, {256, 128}, {64, 32},
                                                                       {0, 64}, 4, 5);
  EXPECT_EQ(uv0, vecf2(0.25f, 0.75f));
  EXPECT_EQ(uv1, vecf2(0.5f, 1.0f));
}

TEST(HelperGeometry, RawImages) {
  uint8_t px[3 * 2 * 2];  // 2 x 3 pixels of 2 bytes
  for (int i = 0; i < 12; ++i) px[i] = static_cast<uint8_t>(i);
  ha_rawImg_flipVertical(px, 2, 2, 3);
  // The three rows of 4 bytes swap places, while the bytes within a row keep their order.
  const uint8_t flipped[] = {8, 9, 10, 11, 4, 5, 6, 7, 0, 1, 2, 3};
  EXPECT_EQ(std::memcmp(px, flipped, 12), 0);
  ha_rawImg_setRGBAChannel(px, 2, 2, 3, 200, 1);
  // Channel 1 is the odd byte of each pixel; the even bytes must stay as the flip left them.
  for (int i = 0; i < 12; ++i) EXPECT_EQ(px[i], i % 2 ? 200 : flipped[i]);
}

TEST(HelperGeometry, Lines) {
  float slope, intercept;
  ma_lineEquation(slope, intercept, {0, 1}, {2, 5});
  EXPECT_FLOAT_EQ(slope, 2);
  EXPECT_FLOAT_EQ(intercept, 1);
  ma_lineEquation(slope, intercept, {3, 0}, {3, 10});  // vertical: very steep, finite
  EXPECT_TRUE(std::isfinite(slope));
  EXPECT_GT(std::fabs(slope), 1000);
  // Gives the slope of the perpendicular, -1 / slope. A horizontal line would need an infinite
  // one, so 100000 is returned instead.
  EXPECT_EQ(ma_inverseSlopeFromTwoPoints({0, 4}, {9, 4}), 100000.0f);
  EXPECT_FLOAT_EQ(ma_inverseSlopeFromTwoPoints({0, 0}, {2, 1}), -2);
  // Arguments are slope and intercept of each line: y = x meets y = -x + 4 at (2, 2).
  vecf2 x = ma_intersectTwoLines(1, 0, -1, 4);
  EXPECT_FLOAT_EQ(x.x, 2);
  EXPECT_FLOAT_EQ(x.y, 2);
  x = ma_intersectTwoLines(0, 3, 1, 0);  // the horizontal one first
  EXPECT_FLOAT_EQ(x.x, 3);
  EXPECT_FLOAT_EQ(x.y, 3);
  // The projection falls beyond the end and is held there; a segment of zero length gives its
  // single point.
  EXPECT_EQ(ma_closestPointToSegment({0, 0}, {10, 0}, {15, 3}), vecf2(15, 0));
  EXPECT_EQ(ma_closestPointToSegment({2, 2}, {2, 2}, {15, 3}), vecf2(2, 2));
  // A vector about 0.014 long is too short to give a direction and becomes (1, 0).
  vecf2 n(0.01f, 0.01f);
  ma_normalize(n);
  EXPECT_EQ(n, vecf2(1, 0));
  n = {3, 4};
  ma_normalize(n);
  EXPECT_FLOAT_EQ(n.y, 0.8f);
}

}  // namespace
}  // namespace qvt

TEST(HelperRandom, RangesAreHalfOpen) {
  // An empty range gives its start, the one case where the upper bound is returned.
  EXPECT_EQ(qvt::ma_randomFloat(2.f, 2.f), 2.f);
  for (int i = 0; i < 1000; ++i) {
    const float v = qvt::ma_randomFloat(-3.f, 5.f);
    EXPECT_GE(v, -3.f);
    EXPECT_LT(v, 5.f);
  }
}
