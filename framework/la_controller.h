#pragma once
// The texts the player reads, in English or Spanish (G_langC): one table per language file, texts
// looked up by id with tokens replaced, and the lines of story and tutorial chapters on demand.
// Texts are single-byte ISO 8859-1 strings, as the GUI draws them.
#include <cstdint>
#include <string>
#include <vector>

#include "framework/la_gt.h"

namespace qvt {

class la_controller {
 public:
  enum e_language : int32_t { e_language_en = 0, e_language_es = 1 };
  enum e_chapterType : int32_t {
    e_chapterType_story = 0,
    e_chapterType_tutorial = 1,
    e_chapterType_menu = 2,  // the tutorial file, for the lines of the menu screens' characters
  };
  struct ut_langString {
    e_gt id;
    std::string text;
  };

  // Longest line of a text file, without its line feed, and longest key.
  static constexpr int MAX_LINE = 1023;
  static constexpr int MAX_KEY = 127;
  // Where the file-name builders leave their result, valid until the next name is built.
  static char SC_tmpCad[128];

  explicit la_controller(e_language language);
  ~la_controller();
  la_controller(const la_controller&) = delete;
  la_controller& operator=(const la_controller&) = delete;

  void setLanguage(e_language language);
  e_language getLanguage() const { return language_; }
  void readLangStrings();
  const char* langString_getFileName() const;
  static e_gt get_egt_from_gt(const char* key);

  // The first text of the id; for an id the file lacks, its key (or the gt_UNDEFINED text for the
  // ids without a key). Valid until the table is reloaded.
  const std::string& getGT(e_gt id) const;
  std::string getGT(e_gt id, const char* token, e_gt with) const;
  std::string getGT(e_gt id, const char* token, const char* with) const;
  std::string getGT(e_gt id, const char* token, int number) const;
  std::string getGT(e_gt id, const char* token1, int number1, const char* token2, int number2) const;
  std::string getGT(e_gt id, const char* token1, e_gt with1, const char* token2, e_gt with2) const;
  std::string getGT(e_gt id, const char* token1, e_gt with1, const char* token2,
                    const char* with2) const;
  std::string getGT(e_gt id, const char* token1, e_gt with1, const char* token2, int number2) const;

  const char* storyChapter_getFileName(e_chapterType type, int chapter) const;
  // Appends the lines of chapter ("[CH %02d]" up to "[END]") to the chapter lines.
  void storyChapter_init(e_chapterType type, int chapter);
  void storyChapter_finish();
  int storyChapter_getNumLines() const;
  const std::string& storyChapter_getLine(int i) const;

 private:
  static std::string formatNumber(int n);

  e_language language_ = e_language_en;
  std::vector<std::string> chapterLines_;
  std::vector<ut_langString> table_;
};

extern la_controller* G_langC;

// Replaces every occurrence of token; inserted text is never searched again.
void replaceAll(std::string& text, const char* token, const char* replacement);

// The usable lines of a text asset: split at LF, trimmed, empty ones skipped; a line longer than
// la_controller::MAX_LINE or holding a byte the GUI cannot draw is dropped with a log line.
std::vector<std::string> la_readLines(const char* assetName);

}  // namespace qvt
