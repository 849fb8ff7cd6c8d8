#pragma once
// Text helpers: trimming and splitting lines, file names, and number and time formatting.
// Formatting helpers write a NUL-terminated text into a buffer of the given size (the array
// forms take the size from the array).
#include <cstddef>
#include <string>

namespace qvt {

// Tab, line feed, vertical tab, form feed, carriage return and space.
bool ha_isSpace(char c);
// Skips leading spaces and cuts trailing ones (in place); returns the first non-space character.
char* ha_trimwhitespace(char* s);
// Copies the first word of src (up to the first space) into dst, cut to fit dstSize.
void ha_getFirstWord(char* dst, size_t dstSize, const char* src);
// Past the first word and the spaces after it; the empty string at the end.
const char* ha_removeFirstWordAndTrimLeft(const char* s);
// Replaces every occurrence of find (searching on after each replacement); an empty find changes
// nothing.
void ha_replaceString(std::string& str, const std::string& find, const std::string& replacement);
// The part after the last '\' or '/', optionally without its extension.
std::string ha_getFileNameFromPath(const std::string& path, bool stripExtension);

// The letter with code 64 + n (A for 1).
void ha_intToStr_letter(char* buf, size_t size, int n);
// "-" for 0, then "I" to "XXIX" for 1 to 29; other numbers also give "-".
void ha_intToStr_romanNumber(char* buf, size_t size, int n);
// Times count the running second: 0 to 999 ms show 0:01.
void ha_msToStr_minAndSec(char* buf, size_t size, int ms);
void ha_msToStr_HMMSS(char* buf, size_t size, int ms);
// "h:mm" from one hour on, "m:ss" below.
void ha_msToStr_hourOrMinOrSec(char* buf, size_t size, int ms);
// One thousands separator before the last three digits (1234567 gives 1234,567), by the current
// language: ',' for English (also when no language controller exists), '.' for Spanish.
void ha_printf_thousandsSep(char* buf, size_t size, int n);

// part / total in percent, truncated, but never showing 0 or 100 for a share that is not;
// 0 for a total of 0.
int ha_getPctAsInt(float total, float part);

template <size_t N> void ha_intToStr_letter(char (&buf)[N], int n) { ha_intToStr_letter(buf, N, n); }
template <size_t N> void ha_intToStr_romanNumber(char (&buf)[N], int n) { ha_intToStr_romanNumber(buf, N, n); }
template <size_t N> void ha_msToStr_minAndSec(char (&buf)[N], int ms) { ha_msToStr_minAndSec(buf, N, ms); }
template <size_t N> void ha_msToStr_HMMSS(char (&buf)[N], int ms) { ha_msToStr_HMMSS(buf, N, ms); }
template <size_t N> void ha_msToStr_hourOrMinOrSec(char (&buf)[N], int ms) { ha_msToStr_hourOrMinOrSec(buf, N, ms); }
template <size_t N> void ha_printf_thousandsSep(char (&buf)[N], int n) { ha_printf_thousandsSep(buf, N, n); }

}  // namespace qvt
