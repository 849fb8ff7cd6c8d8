/*
 * Reads timed input, one "FRAME VERB ..." line at a time, into a list of ScriptEvent ordered by
 * frame. A tap or a key becomes a press and a release one frame later; the other verbs give one
 * event each. The first bad line ends the parse with its number in err. HeadlessGame::runFrame
 * walks the list once with a single index, so it relies on the sort at the end.
 */
#include "app/host/script.h"

#include <algorithm>
#include <sstream>

#include "platform/clock.h"
#include "platform/engine/node.h"

namespace qvt::host {

namespace {

// Names match in lower case only and are tried before numbers. "digit5" is the digit key, while a
// bare "5" is the raw key code 5.
bool keyCode(const std::string& s, int& code) {
  if (s == "back" || s == "escape") return code = eng::KEY_BACK, true;
  if (s == "space") return code = eng::KEY_SPACE, true;
  if (s == "return" || s == "enter") return code = eng::KEY_RETURN, true;
  if (s == "shift") return code = eng::KEY_LEFT_SHIFT, true;
  if (s == "ctrl") return code = eng::KEY_LEFT_CTRL, true;
  if (s == "alt") return code = eng::KEY_LEFT_ALT, true;
  if (s == "up") return code = eng::KEY_UP_ARROW, true;
  if (s == "down") return code = eng::KEY_DOWN_ARROW, true;
  if (s == "left") return code = eng::KEY_LEFT_ARROW, true;
  if (s == "right") return code = eng::KEY_RIGHT_ARROW, true;
  if (s.size() == 1 && std::isalpha(static_cast<unsigned char>(s[0]))) return code = eng::keyForLetter(s[0]), true;
  if (s.size() == 6 && s.compare(0, 5, "digit") == 0 && std::isdigit(static_cast<unsigned char>(s[5])))
    return code = eng::keyForDigit(s[5] - '0'), true;
  std::istringstream n(s);
  return (n >> code) && n.eof() && code >= 0 && code < 1000;
}

}  // namespace

// Events are appended to out, and after a failure those of the earlier lines are still in it.
bool parseScript(const std::string& text, std::vector<ScriptEvent>& out, std::string& err) {
  std::istringstream in(text);
  std::string line;
  int lineNo = 0;
  using K = ScriptEvent::Kind;
  while (std::getline(in, line)) {
    ++lineNo;
    if (const size_t h = line.find('#'); h != std::string::npos) line.resize(h);
    std::istringstream ls(line);
    ScriptEvent e;
    std::string verb;
    // Blank lines and lines holding only a comment also fail this read, so they are told apart
    // from real errors here.
    if (!(ls >> e.frame)) {
      if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
      err = "line " + std::to_string(lineNo) + ": expected a frame number";
      return false;
    }
    auto bad = [&](const std::string& why) {
      err = "line " + std::to_string(lineNo) + ": " + why;
      return false;
    };
    if (e.frame < 0 || e.frame > MAX_FRAME) return bad("the frame must be 0 to " + std::to_string(MAX_FRAME));
    if (!(ls >> verb)) return bad("expected FRAME VERB ...");
    if (verb == "down" || verb == "move" || verb == "up" || verb == "tap") {
      if (!(ls >> e.x >> e.y)) return bad("expected X Y");
      // When the line ends before an id, the failed read leaves the stream at its end and the
      // touch gets id 0.
      if (!(ls >> e.id)) {
        if (!ls.eof()) return bad("touch id must be 0 to 9");
        e.id = 0;
      }
      if (e.id < 0 || e.id > 9) return bad("touch id must be 0 to 9");
      if (verb == "tap") {
        e.kind = K::Down;
        out.push_back(e);
        // A tap at frame 10 stores its Down at 10 here; the shared push_back below stores the Up
        // at 11.
        e.frame += 1;
        e.kind = K::Up;
      } else {
        e.kind = verb == "down" ? K::Down : verb == "move" ? K::Move : K::Up;
      }
    } else if (verb == "key" || verb == "keydown" || verb == "keyup") {
      std::string k;
      if (!(ls >> k) || !keyCode(k, e.key)) return bad("expected a key code or name");
      e.kind = verb == "keyup" ? K::KeyUp : K::KeyDown;
      if (verb == "key") {
        out.push_back(e);
        e.frame += 1;
        e.kind = K::KeyUp;
      }
    } else if (verb == "background") {
      e.kind = K::Background;
    } else if (verb == "foreground") {
      e.kind = K::Foreground;
    } else if (verb == "resize") {
      std::string sz;
      char x = 0;
      // The comma reads the word and then hands it over; a missing word leaves sz empty, and the
      // size check fails.
      std::istringstream s2((ls >> sz, sz));
      if (!(s2 >> e.w >> x >> e.h) || x != 'x' || e.w < 16 || e.h < 16 || e.w > 8192 || e.h > 8192 ||
          s2.peek() != std::char_traits<char>::eof())
        return bad("expected WxH");
      e.kind = K::Resize;
    } else if (verb == "jump") {
      if (!(ls >> e.ms) || e.ms < 0 || e.ms > eng::VirtualClock::MAX_UTC_MS)
        return bad("expected a number of milliseconds, 0 to 253402300799999");
      e.kind = K::Jump;
    } else {
      return bad("unknown verb");
    }
    if (std::string extra; ls >> extra) return bad("unexpected words at the end");
    out.push_back(e);
  }
  // The sort must be stable: events of one frame are applied in list order, so a down written
  // before a move of the same frame has to stay before it.
  std::stable_sort(out.begin(), out.end(), [](const ScriptEvent& a, const ScriptEvent& b) { return a.frame < b.frame; });
  return true;
}

}  // namespace qvt::host
