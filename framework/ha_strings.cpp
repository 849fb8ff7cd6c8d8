/*
 * Cuts, searches and formats short texts without keeping state. The trimming functions return
 * pointers into the caller's own text, so that text must outlive the result. The time functions
 * first add a second and then split the sum by integer division.
 */
#include "framework/ha_strings.h"

#include <cstdio>
#include <cstring>

#include "framework/la_controller.h"
#include "framework/ma_math.h"

namespace qvt {

bool ha_isSpace(char c) { return (c >= 9 && c <= 13) || c == 32; }

char* ha_trimwhitespace(char* s) {
  while (ha_isSpace(*s)) ++s;
  // An all-blank text stops here; below, strlen(s) - 1 needs at least one character.
  if (*s == 0) return s;
  char* end = s + std::strlen(s) - 1;
  while (end > s && ha_isSpace(*end)) --end;
  end[1] = 0;
  return s;
}

void ha_getFirstWord(char* dst, size_t dstSize, const char* src) {
  if (dstSize == 0) return;
  size_t n = 0;
  // The last test keeps one byte free for the NUL.
  while (src[n] && !ha_isSpace(src[n]) && n + 1 < dstSize) {
    dst[n] = src[n];
    ++n;
  }
  dst[n] = 0;
}

const char* ha_removeFirstWordAndTrimLeft(const char* s) {
  while (*s && !ha_isSpace(*s)) ++s;
  while (ha_isSpace(*s)) ++s;
  return s;
}

void ha_replaceString(std::string& str, const std::string& find, const std::string& replacement) {
  if (find.empty()) return;
  for (size_t at = str.find(find); at != std::string::npos; at = str.find(find, at)) {
    str.replace(at, find.size(), replacement);
    // Stepping over the inserted text keeps the loop from running forever when the replacement
    // contains find, as in "a" to "aa".
    at += replacement.size();
  }
}

std::string ha_getFileNameFromPath(const std::string& path, bool stripExtension) {
  size_t slash = path.find_last_of("\\/");
  std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  if (stripExtension) {
    // Searches the bare name, so a dot in a folder name is never taken for an extension.
    size_t dot = name.rfind('.');
    if (dot != std::string::npos) name.erase(dot);
  }
  return name;
}

void ha_intToStr_letter(char* buf, size_t size, int n) {
  std::snprintf(buf, size, "%c", static_cast<char>(64 + n));
}

void ha_intToStr_romanNumber(char* buf, size_t size, int n) {
  static const char* const ROMAN[30] = {
      "-", "I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX",
      "X", "XI", "XII", "XIII", "XIV", "XV", "XVI", "XVII", "XVIII", "XIX",
      "XX", "XXI", "XXII", "XXIII", "XXIV", "XXV", "XXVI", "XXVII", "XXVIII", "XXIX"};
  std::snprintf(buf, size, "%s", n >= 0 && n < 30 ? ROMAN[n] : ROMAN[0]);
}

void ha_msToStr_minAndSec(char* buf, size_t size, int ms) {
  // The added second means 59999 ms becomes 60999 and shows 1:00.
  const int t = ma_addSaturated(ms, 1000);
  std::snprintf(buf, size, "%d:%02d", t / 60000, (t / 1000) % 60);
}

void ha_msToStr_HMMSS(char* buf, size_t size, int ms) {
  const int t = ma_addSaturated(ms, 1000);
  std::snprintf(buf, size, "%d:%02d:%02d", t / 3600000, (t / 60000) % 60, (t / 1000) % 60);
}

void ha_msToStr_hourOrMinOrSec(char* buf, size_t size, int ms) {
  const int t = ma_addSaturated(ms, 1000);
  // Tests the raised time, so the hour form begins at 3599000 ms, which shows 1:00.
  if (t / 3600000 >= 1)
    std::snprintf(buf, size, "%d:%02d", t / 3600000, (t / 60000) % 60);
  else
    std::snprintf(buf, size, "%d:%02d", t / 60000, (t / 1000) % 60);
}

void ha_printf_thousandsSep(char* buf, size_t size, int n) {
  bool spanish = G_langC && G_langC->getLanguage() == la_controller::e_language_es;
  // Negative numbers also take this branch and get no separator.
  if (n < 1000)
    std::snprintf(buf, size, "%d", n);
  else
    std::snprintf(buf, size, spanish ? "%d.%03d" : "%d,%03d", n / 1000, n % 1000);
}

int ha_getPctAsInt(float total, float part) {
  if (total == 0) return 0;
  float p = part / total * 100;
  // Without this, 1 of 300 (0.33 percent) would be cut to 0.
  if (p > 0 && p < 1) return 1;
  if (p > 99 && p < 100) return 99;
  return static_cast<int>(p);
}

}  // namespace qvt
