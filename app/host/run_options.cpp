/*
 * Turns the command line into a RunOptions and stops at the first bad argument with a message in
 * err. The loop in parseArgs checks each value by itself as it is read, while rules that tie
 * options together wait until the loop is over, so the order of the arguments does not matter.
 * Options of the headless runner are matched only when headless is set and otherwise end as
 * unknown arguments. After a failure the options may be partly filled and should not be used.
 */
#include "app/host/run_options.h"

#include <charconv>
#include <cstring>

#include "app/host/game_rooms.h"
#include "app/host/progress_setup.h"
#include "app/host/script.h"
#include "framework/sc_controller.h"
#include "levels/ga_levels.h"
#include "play/go_charm.h"
#include "play/go_mat_base.h"
#include "platform/clock.h"
#include "platform/regular_file.h"

namespace qvt::host {

namespace {

// The whole text must be one decimal number: from_chars takes no leading space or plus sign, and
// the end check turns down "12x". Empty text and numbers too big for an int fail as well. A number
// outside lo to hi has already been stored in v when false comes back.
bool toInt(const std::string& s, int& v, int lo, int hi) {
  const char* b = s.data();
  const char* e = b + s.size();
  auto r = std::from_chars(b, e, v);
  return r.ec == std::errc() && r.ptr == e && v >= lo && v <= hi;
}

// A slot the level scene can play: a game level with a level file.
bool isPlayableLevel(int id) {
  // The type is tested first, so only game levels are asked for a file name.
  return ga_levels::SC_getLevelType(id) == ga_levels::e_levelType_game &&
         std::strcmp(ga_levels::SC_getGameLevelFileName(id), ga_levels::NO_FILE) != 0;
}

std::string attackNames() {
  std::string names;
  // The loop runs between the two end markers of the enum, so a kind added there shows up in the
  // error message without a change here.
  for (int k = go_mat_base::MAT_NONE + 1; k < go_mat_base::MAT_COUNT; ++k) {
    names += names.empty() ? "" : ", ";
    names += go_mat_base::SC_getName(k);
  }
  return names;
}

// NAME or NAME:LEVEL, the level 1 to 4 (1 when not given).
bool parseAttack(const std::string& s, int& kind, int& level) {
  // Without a colon, c is npos and substr takes the whole text as the name, leaving the level at
  // 1. "NAME:3" gives level 3, and "NAME:" fails because toInt turns down empty text.
  const size_t c = s.find(':');
  kind = go_mat_base::SC_getKind(s.substr(0, c).c_str());
  level = 1;
  if (c != std::string::npos && !toInt(s.substr(c + 1), level, go_mat_base::MIN_LEVEL, go_mat_base::MAX_LEVEL))
    return false;
  return kind != go_mat_base::MAT_NONE;
}

bool parseSize(const std::string& s, int& w, int& h) {
  // "1020x680" splits at the first x into 1020 and 680. A second x would stay in the height text
  // and fail in toInt.
  const size_t x = s.find('x');
  return x != std::string::npos && toInt(s.substr(0, x), w, 16, 8192) && toInt(s.substr(x + 1), h, 16, 8192);
}

}  // namespace

// The text is kept by hand, apart from the branches of parseArgs, so a new option has to be added
// in both places.
std::string usage(bool headless) {
  if (!headless)
    return "usage: qelvar [--size WxH] [--data-dir DIR] [--bundle-dir DIR] [--scene NAME] [--chapter N] [--verbose]";
  return "usage: qelvar_headless [--frames N] [--size WxH] [--data-dir DIR] [--bundle-dir DIR] [--scene NAME]\n"
         "                       [--script FILE] [--shot FRAME:PATH]... [--layout FRAME:PATH]... [--step-ms MS]\n"
         "                       [--level N [--charm ID] [--attack NAME[:LEVEL]]] [--utc MS] [--chapter N]\n"
         "                       [--open-to SLOT] [--verbose]";
}

bool parseArgs(int argc, char** argv, bool headless, RunOptions& o, std::string& err) {
  o.headless = headless;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    // Takes the next argument whatever it looks like, so "--data-dir --verbose" names a folder.
    // Moving i on keeps the loop from reading the value as an option. It sets err itself when
    // nothing is left.
    auto value = [&](std::string& v) {
      if (i + 1 >= argc) {
        err = a + " needs a value";
        return false;
      }
      v = argv[++i];
      return true;
    };
    std::string v;
    if (a == "--verbose") {
      o.verbose = true;
    } else if (a == "--size") {
      if (!value(v)) return false;
      // The comma expression stores the message first and then yields false as the result; the
      // other checks below use the same form.
      if (!parseSize(v, o.width, o.height)) return err = "bad --size '" + v + "' (expected WxH, e.g. 1020x680)", false;
    } else if (a == "--data-dir") {
      if (!value(o.dataDir)) return false;
      // An empty value would silently fall back to the player's own folder.
      if (o.dataDir.empty()) return err = "--data-dir needs a folder", false;
    } else if (a == "--bundle-dir") {
      if (!value(o.bundleDir)) return false;
    } else if (a == "--scene") {
      if (!value(o.scene)) return false;
      installGame();  // the scene names come from the rooms above the framework
      if (!sc_controller::SC_isKnownScene(o.scene)) return err = "unknown scene '" + o.scene + "'", false;
    } else if (headless && a == "--open-to") {
      if (!value(v)) return false;
      if (!toInt(v, o.openTo, 0, 100000) || !isMapSlot(o.openTo))
        return err = "bad --open-to '" + v + "' (a level slot with a place on the map)", false;
    } else if (headless && a == "--frames") {
      if (!value(v)) return false;
      if (!toInt(v, o.frames, 1, MAX_FRAME)) return err = "bad --frames '" + v + "'", false;
    } else if (headless && a == "--script") {
      if (!value(o.script)) return false;
    } else if (headless && a == "--step-ms") {
      if (!value(v)) return false;
      if (!toInt(v, o.stepMs, 0, 1000)) return err = "bad --step-ms '" + v + "' (0 to 1000)", false;
    } else if (headless && a == "--level") {
      if (!value(v)) return false;
      // The range test comes first, so isPlayableLevel is asked only about slots from 0 to
      // NUM_LEVELS - 1.
      if (!toInt(v, o.level, 0, ga_levels::NUM_LEVELS - 1) || !isPlayableLevel(o.level))
        return err = "bad --level '" + v + "' (a game level slot, 26 to 240)", false;
    } else if (headless && a == "--utc") {
      if (!value(v)) return false;
      // Parsed apart from toInt because an int is too small: 2147483647 milliseconds are less than
      // 25 days after the start of 1970.
      const auto r = std::from_chars(v.data(), v.data() + v.size(), o.utcMs);
      if (r.ec != std::errc() || r.ptr != v.data() + v.size() || o.utcMs < 0 || o.utcMs > eng::VirtualClock::MAX_UTC_MS)
        return err = "bad --utc '" + v + "' (milliseconds since 1970-01-01 UTC, up to the year 9999)", false;
    } else if (headless && a == "--charm") {
      if (!value(v)) return false;
      if (!toInt(v, o.charm, 0, go_charm::CHARM_NOCHARM))
        return err = "bad --charm '" + v + "' (a charm a level can run with, 0 to 9)", false;
    } else if (a == "--chapter") {
      if (!value(v)) return false;
      if (!toInt(v, o.chapter, 1, 99)) return err = "bad --chapter '" + v + "' (a story chapter, 1 to 99)", false;
    } else if (headless && a == "--attack") {
      if (!value(v)) return false;
      if (!parseAttack(v, o.attackKind, o.attackLevel))
        return err = "bad --attack '" + v + "' (NAME[:LEVEL], LEVEL 1 to 4; names: " + attackNames() + ")", false;
    } else if (headless && (a == "--shot" || a == "--layout")) {
      if (!value(v)) return false;
      // Only the first colon splits, so the path may hold more of them: "120:a:b.png" is frame 120
      // and path "a:b.png". The frame is compared with --frames after the loop, since that option
      // may still follow.
      const size_t c = v.find(':');
      Shot s;
      if (c == std::string::npos || !toInt(v.substr(0, c), s.frame, 0, MAX_FRAME) || c + 1 >= v.size())
        return err = "bad " + a + " '" + v + "' (expected FRAME:PATH)", false;
      s.path = v.substr(c + 1);
      (a == "--shot" ? o.shots : o.layouts).push_back(s);
    } else {
      err = "unknown argument '" + a + "'";
      return false;
    }
  }
  // A number option still at -1 was not given, which is why these tests ask for values from 0 up.
  if (o.level >= 0 && !o.scene.empty()) return err = "--level and --scene cannot be combined", false;
  if (o.charm >= 0 && o.level < 0) return err = "--charm needs --level", false;
  if (o.chapter >= 0 && (o.level >= 0 || !o.scene.empty()))
    return err = "--chapter cannot be combined with --level or --scene", false;
  // Frames run from 0 to frames - 1; a later shot would never be taken. What stands at a path and
  // is no file (a device, a FIFO, a folder) is never replaced by the picture or the list.
  for (const auto* list : {&o.shots, &o.layouts})
    for (const Shot& s : *list) {
      const std::string flag = list == &o.shots ? "--shot" : "--layout";
      // With the default of 600 frames, 599 is the last frame accepted.
      if (s.frame >= o.frames)
        return err = flag + " frame " + std::to_string(s.frame) + " is past the last frame (" +
                     std::to_string(o.frames - 1) + ")",
               false;
      // Refusing the path here stops the run before the game starts; HeadlessGame asks the same
      // again when it writes.
      if (eng::holdsNoRegularFile(s.path))
        return err = flag + " " + s.path + ": it is no regular file (a device, a FIFO or a folder) and is never replaced",
               false;
    }
  // attackKind keeps its default of 0 unless --attack was given.
  if (o.attackKind != 0 && o.level < 0) return err = "--attack needs --level", false;
  return true;
}

}  // namespace qvt::host
