// Reading chapter lines: pause markup, speaker tags and bracket tokens.
#include <cstring>

#include "platform/log.h"
#include "story/go_storyChapter.h"

namespace qvt {

namespace {

// Act names in kind order from kind 2.
constexpr const char* ACT_NAMES[] = {
    "BOOKSTARTSGLOWING", "SHEREADSBOOK", "HEROREADSBOOK",
    "MASTERHITSHERO_1", "FORESTFINISH", "SMOKETOHERO", "MASTERFINALDARKNESS", "STARFXSUPPORT", "MASKGUIFIRE",
    "UNITYSPLITTER", "MALONMAKESRAIN", "SHESHOWSMAGICWAND", "RIOTHITSHERO_1", "SHEPAYS_1", "RIOTHITSHERO_2",
    "SHEPAYS_2", "SHEHITSLAW", "SHETAKESLAW", "SHEWEARSMASK", "SHEMASKBRIVESMASK", "HERORUNSTIMAO",
    "TIMAOWAKESUP", "SHEBLOWNTOMASK", "SHEBLOWNTOMASK_B", "SHEBLOWNTOMASK_C", "SHRAY", "HEROHITSSHE",
    "SHOWMAGICRING", "SHOWROCKET", "THEYGOTOROCKET", "ROCKETLAUNCHES", "HEROSPACEHELMET", "SHESPACEHELMET",
    "SHOWFLYINGSPACESHIP", "HETAKESSHETOMASK", "SHIPLANDING", "MASKHEROCOINEXANGE", "SHECHECKSOIL",
    "AFTEROILCHECK", "BLOWBLOWMASKMAGUE", "BLOWHEROANDSHEBACK", "MASTERBLOWSSHE", "MASTERTOMASTERMASK",
    "FINALSARIMONBLOW_A", "MASTERSAVESHERO_PRE", "MASTERSAVESHERO", "MASTERSAVESHERO_B",
    "FINALSCENESHEGOESIN", "SHOWRINGINSHOP",
    "TU01_FIRSTBALL", "TU02_USERCHANGECROSS", "TU03_SECONDBALLAPPEAR", "TU04_ALLOWFIRSTCHECK", "TU05a_SHOWANSOMO",
    "TU05b_SHOWMASKEBAR", "TU05c_TWOBALLSAMECOLOUR", "TU06a_SHOWHEROEBAR", "TU06b_FIRSTSECONDCOLOR",
    "TU07_SHOWNOFUSION",
    "TUT3_01TESTNOGUIDES", "TUT3_02SHOWFIRSTGUIDE", "TUT3_03FIRSTGUIDEGLOW", "TUT3_04TESTONEGUIDE",
    "TUT3_05TESTFULLGUIDES", "TUTSW3_01TESTSW3",
    "TUTBALLB_00_SHOWRZEMIN", "TUTBALLB_01_SHOWRAINBOWBALL", "TUTBALLB_02_SHOWFIREBALL", "TUTBALLB_03_SHOWGUI",
    "TUTBALLB_04_INAROW", "TUTBALLB_05_SAMECOLOR_A", "TUTBALLB_06_SAMECOLOR_B", "TUTBALLB_07_NOMOVEDSW",
    "TUTBALLB_08_FAST", "TUTBALLB_09_FAST_B",
    "TUTGOODB_01_GOODHIT", "TUTGOODB_02_BADHIT", "TUTGOODB_03_TIMEOUT", "TUTGOODB_04_SUPERBOMB",
};
// Counted from the table, so the search in parseToken covers a name added to it.
constexpr int NUM_ACTS = int(sizeof ACT_NAMES / sizeof ACT_NAMES[0]);
// Index i stands for kind i + 2, so 79 names fill kinds 2 to 80. Adding a name means raising
// EVENT_LAST_ACT, and inserting one in the middle shifts the kind and scene event of all those
// after it.
static_assert(NUM_ACTS == go_storyChapter::EVENT_LAST_ACT - go_storyChapter::EVENT_FIRST_ACT + 1);

// Tokens are written as parseToken receives them, without "[" but with "]". The bracket lets a
// plain comparison tell "PosL]" from "PosLB]".
struct ut_posToken {
  const char* token;
  int pos;
};
constexpr ut_posToken POS_TOKENS[] = {
    {"PosL]", go_storyChapter::POS_L},
    {"PosR]", go_storyChapter::POS_R},
    {"PosLB]", go_storyChapter::POS_LB},
    {"PosRB]", go_storyChapter::POS_RB},
    {"PosLOTO_PERSO]", go_storyChapter::POS_LOTO_PERSO},
    {"PosLOTO_PRICE]", go_storyChapter::POS_LOTO_PRICE},
    {"PosOPTIONS_PERSO]", go_storyChapter::POS_OPTIONS_PERSO},
    {"PosARCHIEVEMENTS]", go_storyChapter::POS_ARCHIEVEMENTS},
};

// Each is 12 characters long, the length parseStory compares right after the speaker tag.
constexpr const char* DRAW_INTRO_TOKENS[] = {"[DrawTop*EN]", "[DrawBot*EN]", "[DrawTop*E2]", "[DrawBot*E2]"};

// A string shorter than the prefix compares as different, so no length check is needed before the
// call.
bool startsWith(const std::string& s, const char* prefix) { return s.compare(0, std::strlen(prefix), prefix) == 0; }

// The speaker and mask of a four-character tag.
void readSpeakerTag(const std::string& s, int& speaker, int& mask) {
  // These values stand for any tag that is too short, malformed or out of range.
  speaker = go_cast::UNKNOWN;
  mask = 999;
  if (s.size() < 4 || s[0] != '[') return;
  if (s[3] == ']') {
    if (s[1] == '_' && s[2] == '_') {
      speaker = go_cast::NO_SPEAKER;
      return;
    }
    const int p = go_cast::SC_personageFromCode(s.c_str() + 1);
    // Any other code falls through to the numeric test, which letters fail, and the speaker stays
    // UNKNOWN.
    if (p >= go_cast::HERO && p <= go_cast::RIOT) {
      speaker = p;
      return;
    }
  }
  if ((s[3] == ']' || s[3] == '_') && s[1] >= '0' && s[1] <= '9' && s[2] >= '0' && s[2] <= '9') {
    const int n = (s[1] - '0') * 10 + (s[2] - '0');
    // Tags count from 1, masks from 0: "[07]" gives ENEMY with mask 6 and "[07_" gives ENEMY2 with
    // mask 6, while "[00]" and "[16]" leave the speaker UNKNOWN.
    if (n < 1 || n > go_storyChapter::MAX_MASK_TAG) return;
    speaker = s[3] == ']' ? go_cast::ENEMY : go_cast::ENEMY2;
    mask = n - 1;
  }
}

// Applies the tokens of one line. It holds references to the chapter and to the line being built,
// so it must not outlive the loop pass that owns that line.
struct ut_lineParser {
  go_storyChapter::ut_parsedChapter& out;
  go_storyChapter::ut_lineInfo& line;

  go_storyChapter::ut_castRequest& request(int p) { return out.cast[size_t(p)]; }

  void create(int p, int mask, e_dr_level level) {
    go_storyChapter::ut_castRequest& r = request(p);
    // The first request decides mask and draw level; later ones change neither. That makes the
    // order of tokens and lines matter.
    if (r.present) return;
    r.present = true;
    r.mask = mask;
    r.level = level;
    r.exprs[go_cast::NORMAL] = true;
  }

  // A mood or preload token: the character and its picture; true when the picture exists.
  bool prepareExpression(int p, const std::string& word) {
    // A mood token may come before the character's first line, so it brings the character into the
    // chapter if needed.
    create(p, 999, go_storyChapter::DRAW_LEVEL);
    const int e = go_cast::SC_exprFromWord(word.data(), word.size());
    if (e == go_cast::EXPR_UNKNOWN) {
      eng::log("chapter: line %d: unknown mood \"%s\"", line.lineNumber, word.c_str());
      return false;
    }
    // Checked against the mask recorded when the character was created, which need not be the one
    // of this line.
    if (!go_cast::SC_hasPicture(p, request(p).mask, e)) {
      eng::log("chapter: line %d: personage %d has no picture for \"%s\"", line.lineNumber, p, word.c_str());
      return false;
    }
    request(p).exprs[size_t(e)] = true;
    return true;
  }

  void addEvent(int kind, int lineNumber, int time, int p, int expr) {
    go_storyChapter::ut_eventInfo e;
    e.kind = kind;
    e.line = lineNumber;
    e.time = time;
    e.personage = p;
    e.expr = expr;
    out.events.push_back(e);
  }

  // token: the bracket token without its "[", ending in "]".
  void parseToken(const std::string& token) {
    // The time is that of the text read so far: a token after 25 characters gets 250 ms. Pause
    // glyphs count as characters, so a pause before a token delays it.
    const int time = line.lineTime;
    // Mood change and preload: a character code, '*' or ':', a mood word.
    if (token.size() >= 4 && (token[2] == '*' || token[2] == ':')) {
      // In "HE*ABC]" the code is the first two characters, and the word is the size of 7 less 4,
      // so three characters from index 3. An unknown code goes on to the tests below.
      const int p = go_cast::SC_personageFromCode(token.c_str());
      if (p >= 0) {
        const std::string word = token.substr(3, token.size() - 4);
        // Both forms make the picture available; ':' stops at that, '*' also changes the mood
        // during play.
        if (prepareExpression(p, word) && token[2] == '*') {
          const int e = go_cast::SC_exprFromWord(word.data(), word.size());
          if (line.waitsButton) addEvent(go_storyChapter::EVENT_EXPRESSION, line.lineNumber + 1, 0, p, e);
          else addEvent(go_storyChapter::EVENT_EXPRESSION, line.lineNumber, time, p, e);
        }
        return;
      }
    }
    for (const ut_posToken& t : POS_TOKENS) {
      if (token != t.token) continue;
      // A character has one place for the whole chapter. The constructor reads it after all lines
      // are parsed, so the last such token wins even for earlier lines.
      if (line.speaker >= 0 && line.speaker < go_cast::NUM_PERSONAGES) request(line.speaker).pos = t.pos;
      return;
    }
    if (token == "BTN]") {
      line.waitsButton = true;
      return;
    }
    if (token == "BTN_LAST]") {
      line.waitsButton = true;
      line.lastLine = true;
      return;
    }
    if (startsWith(token, "CLOSEDIALOG*")) {
      // The prefix is 12 characters long; what remains must be a two-letter code and the bracket.
      const std::string code = token.substr(12);
      const int p = code.size() == 3 ? go_cast::SC_personageFromCode(code.c_str()) : -1;
      if (p >= 0) addEvent(go_storyChapter::EVENT_CLOSEDIALOG, line.lineNumber, time, p, go_cast::EXPR_NONE);
      return;
    }
    const bool top = startsWith(token, "DrawTop*");
    if (top || startsWith(token, "DrawBot*")) {
      const std::string code = token.substr(8);
      const int p = code.size() == 3 ? go_cast::SC_personageFromCode(code.c_str()) : -1;
      if (p < 0) return;
      const bool isMask = p == go_cast::ENEMY || p == go_cast::ENEMY2;
      // A mask takes its number from the line's tag, so "[07][DrawTop*EN]" creates ENEMY with mask
      // 6. For a character that is already present the token has no effect.
      create(p, isMask ? line.mask : 999, top ? go_storyChapter::DRAW_LEVEL_TOP : go_storyChapter::DRAW_LEVEL_BOTTOM);
      return;
    }
    // Accepted without any effect; only the "ACT_I*" form below makes an event.
    if (startsWith(token, "ACT*")) return;
    if (startsWith(token, "ACT_I*")) {
      // Takes off the 6 characters of the prefix and the closing bracket: "ACT_I*SHRAY]" has 12
      // characters and leaves 5.
      const std::string name = token.substr(6, token.size() - 7);
      for (int i = 0; i < NUM_ACTS; ++i)
        if (name == ACT_NAMES[i]) {
          addEvent(go_storyChapter::EVENT_FIRST_ACT + i, line.lineNumber, time, go_cast::UNKNOWN, go_cast::EXPR_NONE);
          return;
        }
      eng::log("chapter: line %d: unknown act \"%s\"", line.lineNumber, name.c_str());
      return;
    }
    // Formatting tokens, "END]" and unknown words change nothing.
  }
};

}  // namespace

const char* go_storyChapter::SC_actName(int kind) {
  return kind >= EVENT_FIRST_ACT && kind <= EVENT_LAST_ACT ? ACT_NAMES[kind - EVENT_FIRST_ACT] : nullptr;
}

int go_storyChapter::SC_actKindOfEvent(int event) {
  // Searches with SC_actEvent itself, so the two cannot drift apart. Kind 43 posts 189 and kind 44
  // posts 191, so 190 belongs to no act and gives -1.
  for (int k = EVENT_FIRST_ACT; k <= EVENT_LAST_ACT; ++k)
    if (SC_actEvent(k) == event) return k;
  return -1;
}

std::string go_storyChapter::preProcessStoryLine(const std::string& line, int lineNumber) {
  // PAUSE follows "(D" and its number, SLOW puts a pause before each character, WORDS before each
  // space.
  enum { NORMAL, PAUSE, SLOW, WORDS } state = NORMAL;
  std::string out;
  int n = 0;
  bool cut = false;
  auto put = [&](char c) {
    // Bounds the expansion at four times MAX_TEXT, since tokens in the line take room here but not
    // in the final text.
    if (out.size() < MAX_TEXT * 4) out += c;
    else cut = true;
  };
  auto pauses = [&] {
    for (int k = 0; k < n; ++k) put(PAUSE_GLYPH);
  };
  // Reads the decimal number at i, returns the index after it.
  auto readNumber = [&](size_t i) {
    long v = 0;
    bool big = false;
    while (i < line.size() && line[i] >= '0' && line[i] <= '9') {
      v = v * 10 + (line[i] - '0');
      // Capping at every digit keeps v from overflowing however long the number is; the remaining
      // digits are still read past. Without digits n is 0 and the pause is empty.
      if (v > MAX_PAUSE) {
        big = true;
        v = MAX_PAUSE;
      }
      ++i;
    }
    if (big) eng::log("chapter: line %d: pause longer than %d glyphs", lineNumber, MAX_PAUSE);
    n = int(v);
    return i;
  };
  for (size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    switch (state) {
      case NORMAL:
        if (c != '(') {
          put(c);
        } else if (i + 1 < line.size() && line[i + 1] == 'D') {
          // The -1 makes up for the loop's ++i: in "(D30)" the number ends at index 4, i becomes
          // 3, and the next pass sees the ")" that writes 30 glyphs.
          i = readNumber(i + 2) - 1;
          state = PAUSE;
        } else if (i + 1 < line.size() && line[i + 1] == 'W') {
          // The number is followed by the inner opening parenthesis, skipped too.
          i = readNumber(i + 2);
          state = WORDS;
        }
        break;
      case PAUSE:
        if (c == ')') {
          pauses();
          state = NORMAL;
        } else if (c == '(') {
          // "(D3(ab))" turns into three glyphs, a, three glyphs, b.
          state = SLOW;
        }
        break;
      case SLOW:
      case WORDS:
        if (c == ')') {
          ++i;  // the markup's own closing parenthesis
          state = NORMAL;
        } else if (state == SLOW || c == ' ') {
          // In "(W5(go now))" this gives "go", five glyphs and " now"; the pause stands before the
          // space.
          pauses();
          put(c);
        } else {
          put(c);
        }
        break;
    }
  }
  if (state != NORMAL) eng::log("chapter: line %d: pause markup not closed", lineNumber);
  if (cut) eng::log("chapter: line %d: too long with its pauses, cut", lineNumber);
  return out;
}

void go_storyChapter::parseStory(const std::vector<std::string>& source, ut_parsedChapter& out) {
  out.lines.clear();
  out.events.clear();
  out.cast = {};
  for (size_t index = 0; index < source.size(); ++index) {
    ut_lineInfo line;
    // The index from 0 is also what events and currLineIndex use, so each source line must yield
    // one entry in out.lines, even an empty one.
    line.lineNumber = int(index);
    const std::string s = preProcessStoryLine(source[index], line.lineNumber);
    readSpeakerTag(s, line.speaker, line.mask);
    ut_lineParser parser{out, line};
    const size_t start = s.size() < 4 ? s.size() : 4;
    // A speaker is created before the line's tokens are read, except when the line opens with a
    // draw token: create keeps the first level, so the default one would block the token's.
    if (line.speaker >= 0 && line.speaker < go_cast::NUM_PERSONAGES && !out.cast[size_t(line.speaker)].present) {
      bool introducedByToken = false;
      for (const char* t : DRAW_INTRO_TOKENS) introducedByToken |= s.compare(start, 12, t) == 0;
      if (!introducedByToken) parser.create(line.speaker, line.mask, DRAW_LEVEL);
    }
    bool tooLong = false;
    for (size_t i = start; i < s.size(); ++i) {
      if (s[i] != '[') {
        // Characters beyond the limit add no time either, so lineTime matches the text that is
        // kept.
        if (line.text.size() < MAX_TEXT) {
          line.text += s[i];
          line.lineTime += MS_PER_CHAR;
        } else {
          tooLong = true;
        }
        continue;
      }
      const size_t close = s.find(']', i);
      if (close == std::string::npos) {
        eng::log("chapter: line %d: token not closed, the rest of the line dropped", line.lineNumber);
        break;
      }
      // Passes the token without "[" but with "]", the form parseToken expects.
      parser.parseToken(s.substr(i + 1, close - i));
      i = close;
    }
    if (tooLong) eng::log("chapter: line %d: text longer than %zu characters, cut", line.lineNumber, MAX_TEXT);
    // Added after the tokens are read, so every event time lies at least 200 ms before the line's
    // end.
    line.lineTime += LINE_END_MS;
    out.lines.push_back(std::move(line));
  }
}

}  // namespace qvt
