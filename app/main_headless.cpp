// The headless runner: runs the game for a number of frames on a virtual clock with real GL (EGL
// surfaceless), feeding scripted input and saving screenshots and layout lists.
#include <cstdio>

#include "app/host/game_host.h"
#include "app/host/progress_setup.h"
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
  if (o.openTo >= 0) openMapTo(o.openTo);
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
      for (const auto* list : {&o.shots, &o.layouts}) {
        const bool shots = list == &o.shots;
        for (const Shot& s : *list) {
          if (s.frame != f) continue;
          if (shots ? game.saveShot(s.path) : game.saveLayout(s.path)) {
            std::printf("%s of frame %d: %s\n", shots ? "screenshot" : "layout", f, s.path.c_str());
          } else {
            std::fprintf(stderr, "qelvar_headless: cannot write %s\n", s.path.c_str());
            ++failures;
          }
        }
      }
    }
  }
  return failures ? 1 : 0;
}
