#pragma once
// The loading tips: one per loading screen, in the order of the language's tips file, the position
// kept across runs in "user/tip.dat".
#include <string>

namespace qvt {

class ut_loadingTip {
 public:
  static constexpr const char* INDEX_FILE = "user/tip.dat";
  static constexpr int INDEX_VERSION = 1000;

  // The tip to show now (empty when the language has none); moves the kept position on.
  static std::string NA_getNextTip();
  // "lang/en/la_en_tips.txt" or "lang/es/la_es_tips.txt" for the current language.
  static std::string SC_getFileName();
};

}  // namespace qvt
