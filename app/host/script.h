#pragma once
// Input scripts for the headless runner: touches, keys and app events by frame number.
//
// One event per line, '#' starts a comment:
//   FRAME down X Y [ID]     touch ID (default 0) goes down at screen pixel (X, Y), origin top-left
//   FRAME move X Y [ID]     it moves
//   FRAME up X Y [ID]       it is lifted
//   FRAME tap X Y           down at FRAME, up at FRAME + 1
//   FRAME key CODE          engine key code pressed at FRAME, released at FRAME + 1
//   FRAME keydown CODE      / FRAME keyup CODE: press or release only
//   FRAME background        the app goes to the background / FRAME foreground: it comes back
//   FRAME resize WxH        the frame size changes
//   FRAME jump MS           the wall clock (the economy's time) jumps MS milliseconds ahead
// CODE is an engine key code (a number) or a name: back, space, return, shift, ctrl, alt, up,
// down, left, right, a letter, or digit0 .. digit9. Words past a line's last field are an error.
#include <string>
#include <vector>

namespace qvt::host {

// The last frame a script may name: the runner's longest run (--frames).
constexpr int MAX_FRAME = 10000000;

struct ScriptEvent {
  enum class Kind { Down, Move, Up, KeyDown, KeyUp, Background, Foreground, Resize, Jump };
  int frame = 0;
  Kind kind = Kind::Down;
  float x = 0, y = 0;
  int id = 0;
  int key = 0;
  int w = 0, h = 0;
  long long ms = 0;
};

// Parses a script text; false with "line N: ..." in error on the first bad line.
bool parseScript(const std::string& text, std::vector<ScriptEvent>& out, std::string& error);

}  // namespace qvt::host
