// The language files the game ships, read from the built bundle.
#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>

#include "framework/la_controller.h"
#include "framework/la_loadingTip.h"
#include "framework/ut_file.h"
#include "platform/fileutils.h"
#include "platform/log.h"
#include "support/temp_dir.h"

namespace qvt {
namespace {

using L = la_controller;

// Points the file layer at the built bundle, with a temporary folder for what is written, and
// gathers log lines in logs so that each test can end by demanding that none came.
class ShippedLang : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::FileUtils::instance().setBundleDir(test::bundleDir());
    eng::FileUtils::instance().setWritablePath(data.path());
    old = eng::setLogSink([this](const std::string& l) { logs.push_back(l); });
  }
  // The sink captures this, so the former one must be back before the fixture is destroyed.
  void TearDown() override { eng::setLogSink(old); }
  test::TempDir data;
  eng::LogSink old;
  std::vector<std::string> logs;
};

// Every key written in a file, whether the controller knows it or not.
std::set<std::string> keysIn(const char* file) {
  std::set<std::string> keys;
  for (const std::string& line : la_readLines(file)) {
    // A line without a blank gives npos, so the whole line is its key. Only a lone "//" marks a
    // comment: "//gt_PLAY" would count as a key.
    const std::string key = line.substr(0, line.find_first_of(" \t"));
    if (key != "//") keys.insert(key);
  }
  return keys;
}

TEST_F(ShippedLang, EveryKeyedIdHasATextInBothLanguagesAndNothingElse) {
  std::set<std::string> known;
  for (int id = 0; id < GT_COUNT; ++id) {
    // Ids without a key give null and are skipped. The set merges equal keys, so the count below
    // would also fall if two ids shared one.
    if (la_gtKey(static_cast<e_gt>(id))) known.insert(la_gtKey(static_cast<e_gt>(id)));
  }
  ASSERT_EQ(known.size(), 325u);
  for (L::e_language l : {L::e_language_en, L::e_language_es}) {
    L lang(l);
    SCOPED_TRACE(lang.langString_getFileName());
    EXPECT_EQ(keysIn(lang.langString_getFileName()), known);
    for (int id = 0; id < GT_COUNT; ++id) {
      const char* key = la_gtKey(static_cast<e_gt>(id));
      if (!key) continue;
      const std::string& text = lang.getGT(static_cast<e_gt>(id));
      // getGT answers with the key when a text is missing, so a text equal to its key counts as
      // missing.
      EXPECT_FALSE(text.empty() || text == key) << key;
    }
  }
  // The message is built only when the check fails, so front() is not called on an empty vector.
  EXPECT_TRUE(logs.empty()) << logs.front();
}

TEST_F(ShippedLang, EveryChapterTheScenesAskForHasLines) {
  const int story[] = {1, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 40};
  const int tutorial[] = {1, 2, 3, 4, 5, 6, 7, 30, 51, 70, 80, 81};
  for (L::e_language l : {L::e_language_en, L::e_language_es}) {
    L lang(l);
    for (int ch : story) {
      lang.storyChapter_init(L::e_chapterType_story, ch);
      EXPECT_GT(lang.storyChapter_getNumLines(), 0) << "story " << ch;
      // storyChapter_init appends to the lines already held, so without this an empty chapter
      // would pass on the lines of the one before.
      lang.storyChapter_finish();
    }
    for (int ch : tutorial) {
      lang.storyChapter_init(L::e_chapterType_tutorial, ch);
      EXPECT_GT(lang.storyChapter_getNumLines(), 0) << "tutorial " << ch;
      lang.storyChapter_finish();
    }
  }
  EXPECT_TRUE(logs.empty()) << logs.front();
}

// A Spanish player reads "vías" for the rails and "cambio de vía" for a switch everywhere: in the
// lessons, the tips, the story and the achievements alike.
TEST_F(ShippedLang, SpanishNamesTheRailsAndTheSwitchOneWay) {
  const auto lower = [](std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
  };
  const auto wordAt = [](const std::string& s, size_t at, size_t n) {
    const auto letter = [&](size_t i) { return std::isalpha(static_cast<unsigned char>(s[i])) != 0; };
    return (at == 0 || !letter(at - 1)) && (at + n >= s.size() || !letter(at + n));
  };
  for (const char* file : {"lang/es/la_es_tutorial.txt", "lang/es/la_es_tips.txt", "lang/es/la_es_story.txt",
                           "lang/es/la_es_gt.txt"}) {
    for (const std::string& line : la_readLines(file)) {
      const std::string s = lower(line);
      SCOPED_TRACE(std::string(file) + ": " + line);
      // The literals are split after \xED because a following "a" is a hex digit and would be read
      // as part of the escape.
      for (const char* other : {"ra\xEDl", "carriles", "aguja", "cambio de v\xED" "as", "cambios de v\xED" "as"})
        EXPECT_EQ(s.find(other), std::string::npos) << other;
      for (const char* word : {"cambio", "cambios"}) {
        const size_t n = std::string(word).size();
        // "cambio" is also found inside "cambios"; wordAt drops that hit, as the "s" behind it is
        // a letter, and the second word of the loop handles it.
        for (size_t at = s.find(word); at != std::string::npos; at = s.find(word, at + 1)) {
          if (!wordAt(s, at, n)) continue;
          const bool barter = at >= 2 && s.compare(at - 2, 2, "a ") == 0;  // "a cambio de", in exchange
          // Seven bytes are compared: blank, d, e, blank, v, \xED, a. Near the end of a line fewer
          // remain, which compares unequal and so counts as a bare word.
          EXPECT_TRUE(barter || s.compare(at + n, 7, " de v\xED" "a") == 0) << "a bare \"" << word << "\"";
        }
      }
    }
  }
  EXPECT_TRUE(logs.empty()) << logs.front();
}

TEST_F(ShippedLang, BothLanguagesHaveADozenTips) {
  ut_file file;
  for (L::e_language l : {L::e_language_en, L::e_language_es}) {
    L lang(l);
    // SC_getFileName takes no language: it follows the controller made just above, so the count is
    // of that language's tips.
    EXPECT_GE(la_readLines(ut_loadingTip::SC_getFileName().c_str()).size(), 12u);
    EXPECT_FALSE(ut_loadingTip::NA_getNextTip().empty());
  }
  EXPECT_TRUE(logs.empty()) << logs.front();
}

}  // namespace
}  // namespace qvt
