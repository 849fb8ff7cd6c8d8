/*
 * Loads the current language's texts into a table and answers lookups from it, replacing tokens by
 * other texts or numbers. Setting a language, which the constructor also does, rereads the whole
 * table. Story chapters are held apart: storyChapter_init appends one chapter's lines, with mask
 * names taken from the table, and they stay until storyChapter_finish, so chapters add up if it
 * isn't called between them. Both kinds of file are read through la_readLines, which drops blank,
 * overlong and undrawable lines.
 */
#include "framework/la_controller.h"

#include <cstdio>
#include <cstring>

#include "framework/ha_strings.h"
#include "framework/ut_file.h"
#include "platform/log.h"

namespace qvt {

la_controller* G_langC = nullptr;
// Shared by the file name functions: each call overwrites the last name, so callers here copy it
// into a std::string at once.
char la_controller::SC_tmpCad[128];

namespace {

// Indexed by the language value, so the order must match e_language; users check for a known
// language first.
constexpr const char* FOLDER[] = {"en/la_en", "es/la_es"};

// Bytes the GUI has no glyph for: control codes other than tab, and the C1 range.
bool isDrawable(unsigned char c) { return c == '\t' || (c >= 0x20 && c != 0x7f && !(c >= 0x80 && c < 0xa0)); }

// Works on the half-open range from..to; a blank range gives an empty string.
std::string trimmed(const std::string& s, size_t from, size_t to) {
  while (from < to && ha_isSpace(s[from])) ++from;
  while (to > from && ha_isSpace(s[to - 1])) --to;
  return s.substr(from, to - from);
}

void complain(const char* file, int lineNo, const char* what) {
  eng::log("la_controller: %s line %d %s, skipped", file, lineNo, what);
}

}  // namespace

std::vector<std::string> la_readLines(const char* assetName) {
  const std::string all = ut_file::SC_getContents(assetName, ut_file::e_PATH_asset);
  if (all.empty()) eng::log("la_controller: no text in %s", assetName);
  std::vector<std::string> lines;
  int lineNo = 0;
  for (size_t pos = 0; pos < all.size();) {
    size_t end = all.find('\n', pos);
    // A last line without a line feed still counts.
    if (end == std::string::npos) end = all.size();
    // Counted before any line is skipped, so logged numbers match the asset.
    ++lineNo;
    std::string line = trimmed(all, pos, end);
    pos = end + 1;
    if (line.empty()) continue;
    if (line.size() > static_cast<size_t>(la_controller::MAX_LINE)) {
      complain(assetName, lineNo, "is too long");
      continue;
    }
    bool drawable = true;
    // Unsigned, because codes from 0x80 would be negative in a signed char and fail the range
    // tests.
    for (unsigned char c : line) drawable = drawable && isDrawable(c);
    if (!drawable) {
      complain(assetName, lineNo, "holds bytes outside ISO 8859-1 text");
      continue;
    }
    lines.push_back(std::move(line));
  }
  return lines;
}

void replaceAll(std::string& text, const char* token, const char* replacement) {
  ha_replaceString(text, token, replacement);
}

// The newest controller takes over the global pointer.
la_controller::la_controller(e_language language) {
  G_langC = this;
  setLanguage(language);
}

la_controller::~la_controller() {
  // Leaves the pointer alone if a later controller has taken it over.
  if (G_langC == this) G_langC = nullptr;
}

void la_controller::setLanguage(e_language language) {
  language_ = language;
  readLangStrings();
}

const char* la_controller::langString_getFileName() const {
  if (language_ == e_language_en || language_ == e_language_es) {
    std::snprintf(SC_tmpCad, sizeof SC_tmpCad, "lang/%s_gt.txt", FOLDER[language_]);
  } else {
    std::snprintf(SC_tmpCad, sizeof SC_tmpCad, "lang/");
  }
  return SC_tmpCad;
}

void la_controller::readLangStrings() {
  table_.clear();
  const std::string file = langString_getFileName();
  std::vector<bool> present(GT_COUNT, false);
  for (const std::string& line : la_readLines(file.c_str())) {
    size_t keyEnd = 0;
    while (keyEnd < line.size() && !ha_isSpace(line[keyEnd])) ++keyEnd;
    const std::string key = line.substr(0, keyEnd);
    // The slashes must stand as a word of their own; "//note" would be read as a key.
    if (key == "//") continue;
    const std::string text = trimmed(line, keyEnd, line.size());
    if (key.size() > static_cast<size_t>(MAX_KEY) || text.empty()) {
      eng::log("la_controller: %s: a line of key %.32s has %s, skipped", file.c_str(), key.c_str(),
               text.empty() ? "no text" : "a key too long");
      continue;
    }
    // An unknown key gives gt_UNDEFINED, and its text is still stored. If a key occurs twice,
    // getGT finds the first line, as it searches from the front.
    const e_gt id = get_egt_from_gt(key.c_str());
    present[id] = true;
    table_.push_back({id, text});
  }
  int missing = 0;
  const char* first = nullptr;
  for (int id = 1; id < GT_COUNT; ++id) {
    // Ids without a key aren't counted as missing. The increment comes last, so it runs only for a
    // missing text, and the first one is remembered.
    if (la_gtKey(static_cast<e_gt>(id)) && !present[id] && missing++ == 0) {
      first = la_gtKey(static_cast<e_gt>(id));
    }
  }
  if (missing > 0) {
    eng::log("la_controller: %s lacks %d texts (first %s); their keys are shown", file.c_str(),
             missing, first);
  }
}

e_gt la_controller::get_egt_from_gt(const char* key) {
  for (int id = 0; id < GT_COUNT; ++id) {
    const char* k = la_gtKey(static_cast<e_gt>(id));
    if (k && std::strcmp(k, key) == 0) return static_cast<e_gt>(id);
  }
  return gt_UNDEFINED;
}

// Tries the table, then the key itself if the id has one, then the first gt_UNDEFINED text, and
// last the key of gt_UNDEFINED. A reference into the table holds only until the language is set
// again.
const std::string& la_controller::getGT(e_gt id) const {
  // The keys, as the texts of last resort; built once, never changed.
  static const std::vector<std::string> keys = [] {
    std::vector<std::string> v(GT_COUNT);
    for (int i = 0; i < GT_COUNT; ++i) v[i] = la_gtKey(static_cast<e_gt>(i)) ? la_gtKey(static_cast<e_gt>(i)) : "";
    return v;
  }();
  for (const ut_langString& s : table_) {
    if (s.id == id) return s.text;
  }
  const bool keyed = id > 0 && id < GT_COUNT && la_gtKey(id);
  if (keyed) return keys[id];
  for (const ut_langString& s : table_) {
    if (s.id == gt_UNDEFINED) return s.text;
  }
  return keys[gt_UNDEFINED];
}

std::string la_controller::getGT(e_gt id, const char* token, e_gt with) const {
  return getGT(id, token, getGT(with).c_str());
}

// The other replacing overloads end up here. It works on a copy, so the table keeps its tokens for
// the next call.
std::string la_controller::getGT(e_gt id, const char* token, const char* with) const {
  std::string s = getGT(id);
  replaceAll(s, token, with);
  return s;
}

// Numbers follow the current language's thousands separator.
std::string la_controller::formatNumber(int n) {
  char buf[32];
  ha_printf_thousandsSep(buf, n);
  return buf;
}

std::string la_controller::getGT(e_gt id, const char* token, int number) const {
  return getGT(id, token, formatNumber(number).c_str());
}

std::string la_controller::getGT(e_gt id, const char* token1, int number1, const char* token2,
                                 int number2) const {
  std::string s = getGT(id, token1, number1);
  // Runs on the result of the first replacement, so a token2 inside the inserted text would be
  // replaced too.
  replaceAll(s, token2, formatNumber(number2).c_str());
  return s;
}

std::string la_controller::getGT(e_gt id, const char* token1, e_gt with1, const char* token2,
                                 e_gt with2) const {
  return getGT(id, token1, with1, token2, getGT(with2).c_str());
}

std::string la_controller::getGT(e_gt id, const char* token1, e_gt with1, const char* token2,
                                 const char* with2) const {
  std::string s = getGT(id, token1, with1);
  replaceAll(s, token2, with2);
  return s;
}

std::string la_controller::getGT(e_gt id, const char* token1, e_gt with1, const char* token2,
                                 int number2) const {
  return getGT(id, token1, with1, token2, formatNumber(number2).c_str());
}

// The chapter number plays no part in the name: all chapters of a type share one file per
// language, such as lang/en/la_en_story.txt.
const char* la_controller::storyChapter_getFileName(e_chapterType type, int chapter) const {
  const bool known = type >= e_chapterType_story && type <= e_chapterType_menu &&
                     (language_ == e_language_en || language_ == e_language_es);
  if (known) {
    std::snprintf(SC_tmpCad, sizeof SC_tmpCad, "lang/%s_%s.txt", FOLDER[language_],
                  type == e_chapterType_story ? "story" : "tutorial");
  } else {
    std::snprintf(SC_tmpCad, sizeof SC_tmpCad, "lang/");
  }
  return SC_tmpCad;
}

// Skips lines up to the chapter's start marker, "[CH 07]" for 7, then collects until an end. The
// marker lines themselves aren't stored, and a chapter that isn't found adds no lines.
void la_controller::storyChapter_init(e_chapterType type, int chapter) {
  char start[32];
  std::snprintf(start, sizeof start, "[CH %02d]", chapter);
  const size_t startLen = std::strlen(start);
  static constexpr char END[] = "[END]";
  const std::string file = storyChapter_getFileName(type, chapter);
  static constexpr char NEXT[] = "[CH ";
  bool inside = false, ended = false;
  for (const std::string& line : la_readLines(file.c_str())) {
    if (!inside) {
      // Compares only the beginning, so a title may follow the marker on its line.
      inside = line.compare(0, startLen, start) == 0;
      continue;
    }
    if (line.compare(0, sizeof END - 1, END) == 0) {
      ended = true;
      break;
    }
    // A chapter that lacks its end marker stops where the next one begins.
    if (line.compare(0, sizeof NEXT - 1, NEXT) == 0) break;
    std::string l = line;
    for (int m = 1; m <= 15; ++m) {
      char token[16];
      // The 15 mask name ids must follow one another in e_gt: __MASK03__ takes the id two after
      // gt_MASKNAME_01_train.
      std::snprintf(token, sizeof token, "__MASK%02d__", m);
      replaceAll(l, token, getGT(static_cast<e_gt>(gt_MASKNAME_01_train + m - 1)).c_str());
    }
    chapterLines_.push_back(std::move(l));
  }
  if (inside && !ended) eng::log("la_controller: chapter %d of %s has no [END] line", chapter, file.c_str());
}

// References handed out by storyChapter_getLine end here.
void la_controller::storyChapter_finish() { chapterLines_.clear(); }

int la_controller::storyChapter_getNumLines() const { return static_cast<int>(chapterLines_.size()); }

const std::string& la_controller::storyChapter_getLine(int i) const {
  // Static, so the reference returned for a bad index stays valid after the call.
  static const std::string none;
  if (i < 0 || i >= storyChapter_getNumLines()) {
    eng::log("la_controller: no chapter line %d", i);
    return none;
  }
  return chapterLines_[static_cast<size_t>(i)];
}

}  // namespace qvt
