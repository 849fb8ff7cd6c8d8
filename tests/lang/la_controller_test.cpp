/*
 * Checks how language files turn into texts, chapters and loading tips, using small files that
 * each test writes into a temporary bundle. A test puts its files first and then builds a
 * controller, which reads the keyed texts for its language; chapters are read when asked for, and
 * tips follow the language of the current controller. The fixture catches log lines, because a
 * faulty line or file shows up only as a fallback text and a log entry. Tips also keep their
 * position in a file in the writable folder, which two tests read or overwrite directly.
 */
#include "framework/la_controller.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>

#include "framework/la_loadingTip.h"
#include "framework/ut_file.h"
#include "platform/fileutils.h"
#include "platform/log.h"
#include "support/temp_dir.h"

namespace qvt {
namespace {

using L = la_controller;

// A bundle of our own with hand-made language files, and the log lines they cause.
class LangTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::FileUtils::instance().setBundleDir(dir.path() + "bundle/");
    eng::FileUtils::instance().setWritablePath(dir.path() + "data/");
    // The language folders must exist before put is called, since an ofstream creates a file but
    // no folder.
    std::filesystem::create_directories(dir.path() + "bundle/lang/en");
    std::filesystem::create_directories(dir.path() + "bundle/lang/es");
    old = eng::setLogSink([this](const std::string& l) { logs.push_back(l); });
  }
  void TearDown() override { eng::setLogSink(old); }
  // Replaces the file whole. Binary mode keeps bytes such as CR LF as written, and the temporary
  // stream is closed at the end of the statement, so the next read sees the full body.
  void put(const std::string& name, const std::string& body) {
    std::ofstream(dir.path() + "bundle/lang/" + name, std::ios::binary) << body;
  }
  // Matches a part of a line, so a test does not depend on the full wording of the log.
  bool logged(const std::string& part) const {
    for (const std::string& l : logs) {
      if (l.find(part) != std::string::npos) return true;
    }
    return false;
  }

  test::TempDir dir;
  eng::LogSink old;
  std::vector<std::string> logs;
};

TEST_F(LangTest, LinesBecomeTextsByTheirKeys) {
  // Each line carries one case: a comment, a repeated key, a blank line, a CR LF ending, an
  // unknown key, a key without text, an overlong text, a byte that is refused, high bytes that are
  // kept, and a last line without a line feed.
  put("en/la_en_gt.txt",
      "// a comment line\n"
      "gt_PLAY   Play  now \n"
      "gt_PLAY Second play\n"
      "\t\n"
      "gt_BTN_OK\tOK\r\n"
      "//gt_SHARE shared words\n"
      "gt_OPTIONS\n"
      "gt_BTN_EXIT " + std::string(1100, 'x') + "\n"
      "gt_BTN_SKIP Bad\x85text\n"
      "gt_CANCEL Cancelar \xe1\xab\xbb\n"
      "gt_UNDEFINED ???\n"
      "gt_DOWN last line without line feed");
  L lang(L::e_language_en);
  EXPECT_EQ(G_langC, &lang);
  EXPECT_EQ(lang.getGT(gt_PLAY), "Play  now");  // inner white space kept, the first line wins
  EXPECT_EQ(lang.getGT(gt_BTN_OK), "OK");        // CR LF ends like LF
  EXPECT_EQ(lang.getGT(gt_CANCEL), "Cancelar \xe1\xab\xbb");
  EXPECT_EQ(lang.getGT(gt_DOWN), "last line without line feed");
  // Lines that cannot be shown are logged and dropped: the ids show their keys.
  EXPECT_EQ(lang.getGT(gt_OPTIONS), "gt_OPTIONS");
  EXPECT_EQ(lang.getGT(gt_BTN_EXIT), "gt_BTN_EXIT");
  EXPECT_EQ(lang.getGT(gt_BTN_SKIP), "gt_BTN_SKIP");
  EXPECT_TRUE(logged("no text"));
  EXPECT_TRUE(logged("too long"));
  EXPECT_TRUE(logged("outside ISO 8859-1"));
  EXPECT_TRUE(logged("lacks"));
  // "//gt_SHARE" is an unknown key: stored under id 0, the text of the ids without a key.
  EXPECT_EQ(lang.getGT(gt_SHARE), "gt_SHARE");
  EXPECT_EQ(lang.getGT(gt_UNDEFINED), "shared words");
  EXPECT_EQ(lang.getGT(static_cast<e_gt>(17)), "shared words");
  EXPECT_EQ(L::get_egt_from_gt("go_BTN_BASEOS_OK"), go_BTN_BASEOS_OK);
  EXPECT_EQ(L::get_egt_from_gt("gt_play"), gt_UNDEFINED);  // keys match with case
}

TEST_F(LangTest, MissingOrEmptyFileShowsKeys) {
  // Only the Spanish file is made, and it is empty; the English one is missing. Both must end the
  // same way.
  put("es/la_es_gt.txt", "");
  for (L::e_language l : {L::e_language_en, L::e_language_es}) {
    // Without this the Spanish round could pass on the line the English round logged.
    logs.clear();
    L lang(l);
    EXPECT_EQ(lang.getGT(gt_PLAY), "gt_PLAY");
    EXPECT_EQ(lang.getGT(gt_UNDEFINED), "gt_UNDEFINED");
    // The form with a token falls back to the plain key as well.
    EXPECT_EQ(lang.getGT(gt_PLAY, "__NUMBER__", 5), "gt_PLAY");
    EXPECT_TRUE(logged("no text in lang/"));
  }
  L lang(L::e_language_en);
  EXPECT_STREQ(lang.langString_getFileName(), "lang/en/la_en_gt.txt");
  // A language value without files of its own leaves just the folder as the name, for the texts
  // and for the chapters.
  lang.setLanguage(static_cast<L::e_language>(4));
  EXPECT_STREQ(lang.langString_getFileName(), "lang/");
  EXPECT_STREQ(lang.storyChapter_getFileName(L::e_chapterType_story, 1), "lang/");
}

TEST_F(LangTest, TokenReplacementInEveryForm) {
  const std::string es =
      "gt_PLAY a __NUMBER__ b __NUMBER__ c __NUMBER__\n"
      "gt_UP __MASK__ vs __BALL__\n"
      "gt_DOWN Fuego\n"
      "gt_LEFT __BALL__ y __MASK__\n"
      "gt_STAR __NUMBER__/__ERROR__\n"
      "gt_HOUR sin fichas\n";
  // Both languages get the same texts, so a difference between results can come only from the
  // number separator.
  put("en/la_en_gt.txt", es);
  put("es/la_es_gt.txt", es);
  // Numbers take the separator of the language in use.
  L lang(L::e_language_es);
  // The results are kept as string copies, so they outlast the change to English below. A
  // separator first appears at 1000. A replacement that contains its own token is not searched
  // again: "__MASK__!" goes in once. With two tokens the first is replaced throughout, then the
  // second: "__MASK__ vs __BALL__" becomes "__BALL__ y __MASK__ vs __BALL__" and then "Fuego y
  // __MASK__ vs Fuego".
  std::vector<std::pair<std::string, std::string>> cases = {
      {lang.getGT(gt_PLAY, "__NUMBER__", 999), "a 999 b 999 c 999"},
      {lang.getGT(gt_PLAY, "__NUMBER__", 1000), "a 1.000 b 1.000 c 1.000"},
      {lang.getGT(gt_HOUR, "__NUMBER__", 3), "sin fichas"},
      {lang.getGT(gt_UP, "__MASK__", "__MASK__!"), "__MASK__! vs __BALL__"},
      {lang.getGT(gt_UP, "__BALL__", gt_DOWN), "__MASK__ vs Fuego"},
      {lang.getGT(gt_STAR, "__NUMBER__", 12, "__ERROR__", 3456), "12/3.456"},
      // The first replacement brings a second token along, and it is replaced too.
      {lang.getGT(gt_UP, "__MASK__", gt_LEFT, "__BALL__", gt_DOWN), "Fuego y __MASK__ vs Fuego"},
      {lang.getGT(gt_UP, "__MASK__", gt_DOWN, "__BALL__", "bomba"), "Fuego vs bomba"},
  };
  lang.setLanguage(L::e_language_en);
  cases.push_back({lang.getGT(gt_PLAY, "__NUMBER__", 1000), "a 1,000 b 1,000 c 1,000"});
  // The order of the arguments need not be that of the tokens in the text: __ERROR__ is filled
  // first here, though it stands last.
  cases.push_back({lang.getGT(gt_STAR, "__ERROR__", gt_HOUR, "__NUMBER__", 2000), "2,000/sin fichas"});
  for (const auto& [got, want] : cases) EXPECT_EQ(got, want);
}

TEST_F(LangTest, ChaptersAreReadBetweenTheirMarkers) {
  put("en/la_en_gt.txt", "gt_MASKNAME_01_train Conductor\ngt_MASKNAME_15_sarimon Sarimon\n");
  // Chapter numbers are matched with two digits, so "[CH 3]" is not chapter 3. An end marker may
  // have words behind it, and chapter 5 stands after 6 on purpose, to give 6 a next chapter to
  // stop at.
  put("en/la_en_story.txt",
      "[CH 3] not this one\nwrong\n[END]\n"
      "[CH 03] The title is ignored\n  __MASK01__ meets __MASK15__ and __MASK01__ \n\nline two\n"
      "[END] of three\n[CH 04]\nfour a\n[END]\n[CH 06]\nsix lacks its end\n[CH 05]\nfive runs to the end\n");
  put("en/la_en_tutorial.txt", "[CH 51]\nmenu line\n[END]\n");
  L lang(L::e_language_en);
  lang.storyChapter_init(L::e_chapterType_story, 3);
  // Blank lines are dropped and outer blanks trimmed, and __MASK01__ takes the text of the
  // gt_MASKNAME_01 key.
  ASSERT_EQ(lang.storyChapter_getNumLines(), 2);
  EXPECT_EQ(lang.storyChapter_getLine(0), "Conductor meets Sarimon and Conductor");
  EXPECT_EQ(lang.storyChapter_getLine(1), "line two");
  lang.storyChapter_init(L::e_chapterType_story, 4);  // appended behind chapter 3
  ASSERT_EQ(lang.storyChapter_getNumLines(), 3);
  EXPECT_EQ(lang.storyChapter_getLine(2), "four a");
  // An index past the last line gives an empty text.
  EXPECT_EQ(lang.storyChapter_getLine(3), "");
  lang.storyChapter_finish();
  {
    logs.clear();
    lang.storyChapter_init(L::e_chapterType_story, 5);
    EXPECT_EQ(lang.storyChapter_getNumLines(), 1);
    lang.storyChapter_finish();
    // Without its end marker a chapter stops at the next chapter, with one log line.
    lang.storyChapter_init(L::e_chapterType_story, 6);
    ASSERT_EQ(lang.storyChapter_getNumLines(), 1);
    EXPECT_EQ(lang.storyChapter_getLine(0), "six lacks its end");
    lang.storyChapter_finish();
    // One line for chapter 5, which ends with the file, and one for chapter 6.
    EXPECT_EQ(logs.size(), 2u);
    EXPECT_TRUE(logged("chapter 6 of lang/en/la_en_story.txt has no [END] line"));
  }
  lang.storyChapter_init(L::e_chapterType_story, 7);
  EXPECT_EQ(lang.storyChapter_getNumLines(), 0);
  // A menu chapter comes from the tutorial file. No finish is needed before it, as chapter 7 added
  // no lines.
  lang.storyChapter_init(L::e_chapterType_menu, 51);
  ASSERT_EQ(lang.storyChapter_getNumLines(), 1);
  EXPECT_EQ(lang.storyChapter_getLine(0), "menu line");
}

TEST_F(LangTest, TipsFollowTheFileAndSurviveRestarts) {
  put("en/la_en_tips.txt", "first tip\n\n  second tip  \n");
  put("es/la_es_tips.txt", "uno\n");
  ut_file file;
  L lang(L::e_language_en);
  EXPECT_EQ(ut_loadingTip::NA_getNextTip(), "first tip");
  EXPECT_EQ(ut_loadingTip::NA_getNextTip(), "second tip");
  EXPECT_EQ(ut_loadingTip::NA_getNextTip(), "first tip");
  file.openCopyInMemory(ut_loadingTip::INDEX_FILE, ut_file_mode_readBinary, ut_file::e_PATH_writable);
  EXPECT_EQ(file.readDataVersion(), 1000);
  // The file holds the index of the tip to show next: after first, second, first that is 1.
  EXPECT_EQ(file.readInt(), 1);
  file.close();
  // Kept position past the end of a shorter file, then a damaged index file: the first tip.
  lang.setLanguage(L::e_language_es);
  EXPECT_EQ(ut_loadingTip::NA_getNextTip(), "uno");
  // Two bytes are too few for a version and an index.
  std::ofstream(dir.path() + "data/user/tip.dat", std::ios::binary) << "xy";
  lang.setLanguage(L::e_language_en);
  EXPECT_EQ(ut_loadingTip::NA_getNextTip(), "first tip");
  EXPECT_TRUE(logged("damaged"));
  put("en/la_en_tips.txt", "");
  // The tips file is read again for this call, so the emptied file takes effect without a new
  // controller.
  EXPECT_EQ(ut_loadingTip::NA_getNextTip(), "");
}

TEST_F(LangTest, AnyStoredTipIndexStartsAgainFromTheFirstTip) {
  put("en/la_en_tips.txt", "first tip\nsecond tip\n");
  ut_file file;
  L lang(L::e_language_en);
  EXPECT_EQ(ut_loadingTip::NA_getNextTip(), "first tip");  // makes the user folder
  // With two tips the valid indices are 0 and 1, so 2 is the first one out of range; the largest
  // int would overflow if one were added before the range check.
  for (int stored : {2, 1000, std::numeric_limits<int>::max()}) {
    SCOPED_TRACE(stored);
    ASSERT_TRUE(file.open(ut_loadingTip::INDEX_FILE, ut_file_mode_writeBinary, ut_file::e_PATH_writable));
    file.writeDataVersion(ut_loadingTip::INDEX_VERSION);
    file.writeInt(stored);
    // Closed first, so that the stored index is on disk when the next tip is asked for.
    file.close();
    EXPECT_EQ(ut_loadingTip::NA_getNextTip(), "first tip");  // the rotation starts over
    // A bad index yields the first tip and restarts the count at 0, so the first tip comes twice
    // before the second.
    EXPECT_EQ(ut_loadingTip::NA_getNextTip(), "first tip");
    EXPECT_EQ(ut_loadingTip::NA_getNextTip(), "second tip");
  }
}

}  // namespace
}  // namespace qvt
