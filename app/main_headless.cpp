// The headless runner: runs the game for a number of frames on a virtual clock with real GL (EGL
// surfaceless), feeding scripted input and saving screenshots and layout lists.
#include <cstdio>

#include "app/host/game_host.h"
#include "platform/fileutils.h"

int main(int argc, char** argv) {
  using namespace qvt::host;
  RunOptions o;
  std::string err;
  if (!parseArgs(argc, argv, true, o, err)) {
    std::fprintf(stderr, "qelvar_headless: %s\n%s\n", err.c_str(), usage(true).c_str());
    return 2;
  }
  std::vector<ScriptEvent> events;
  if (!o.script.empty()) {
    std::vector<uint8_t> text;
    if (!qvt::eng::FileUtils::instance().getDataFromFile(o.script[0] == '/' ? o.script : "./" + o.script, text)) {
      // Relative script paths are relative to the working folder, not the bundle.
      std::fprintf(stderr, "qelvar_headless: cannot read the script %s\n", o.script.c_str());
      return 2;
    }
    if (!parseScript(std::string(text.begin(), text.end()), events, err)) {
      std::fprintf(stderr, "qelvar_headless: %s: %s\n", o.script.c_str(), err.c_str());
      return 2;
    }
  }
  if (!setupFolders(o, argv[0], err)) {
    std::fprintf(stderr, "qelvar_headless: %s\n", err.c_str());
    return 2;
  }
  int failures = 0;
  {
    HeadlessGame game;
    if (!game.start(o, err)) {
      std::fprintf(stderr, "qelvar_headless: %s\n", err.c_str());
      return 1;
    }
    game.setScript(std::move(events));
    for (int f = 0; f < o.frames; ++f) {
      game.runFrame();
      for (const Shot& s : o.shots) {
        if (s.frame != f) continue;
        if (game.saveShot(s.path)) {
          std::printf("screenshot of frame %d: %s\n", f, s.path.c_str());
        } else {
          std::fprintf(stderr, "qelvar_headless: cannot write %s\n", s.path.c_str());
          ++failures;
        }
      }
      for (const Shot& s : o.layouts) {
        if (s.frame != f) continue;
        if (game.saveLayout(s.path)) {
          std::printf("layout of frame %d: %s\n", f, s.path.c_str());
        } else {
          std::fprintf(stderr, "qelvar_headless: cannot write %s\n", s.path.c_str());
          ++failures;
        }
      }
    }
  }
  return failures ? 1 : 0;
}
