// The headless runner's arguments, scripts and folders.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/host/game_host.h"
#include "app/host/run_options.h"
#include "app/host/script.h"
#include "platform/engine/node.h"
#include "support/game_fixture.h"

using namespace qvt::host;

namespace {

// Lays the arguments out as main receives them, program name first. The char pointers lead into
// args and prog, so both must outlive the parseArgs call.
bool parse(std::vector<std::string> args, RunOptions& o, std::string& err) {
  std::vector<char*> argv;
  static std::string prog = "qelvar_headless";
  argv.push_back(prog.data());
  for (auto& a : args) argv.push_back(a.data());
  return parseArgs(int(argv.size()), argv.data(), true, o, err);
}

TEST(RunnerArgs, GoodArguments) {
  RunOptions o;
  std::string err;
  ASSERT_TRUE(parse({"--frames", "12", "--size", "1280x1024", "--data-dir", "/tmp/x", "--scene", "map", "--shot",
                     "3:/tmp/a.png", "--shot", "7:/tmp/b.png", "--step-ms", "0", "--layout", "5:/tmp/a.txt"},
                    o, err))
      << err;
  EXPECT_EQ(o.frames, 12);
  EXPECT_EQ(o.width, 1280);
  EXPECT_EQ(o.height, 1024);
  EXPECT_EQ(o.dataDir, "/tmp/x");
  EXPECT_EQ(o.scene, "map");
  // An ASSERT, because the next lines index into the list.
  ASSERT_EQ(o.shots.size(), 2u);
  EXPECT_EQ(o.shots[1].frame, 7);
  EXPECT_EQ(o.shots[1].path, "/tmp/b.png");
  EXPECT_EQ(o.stepMs, 0);
  EXPECT_FALSE(o.verbose);
  // Parsed into the same options: what this call doesn't mention stays, so the layout from the
  // first call is still there below.
  ASSERT_TRUE(parse({"--open-to", "26", "--verbose"}, o, err)) << err;
  EXPECT_EQ(o.openTo, 26);
  EXPECT_TRUE(o.verbose);
  ASSERT_EQ(o.layouts.size(), 1u);
  EXPECT_EQ(o.layouts[0].frame, 5);
  EXPECT_EQ(o.layouts[0].path, "/tmp/a.txt");
}

TEST(RunnerArgs, BadArgumentsAreRefusedWithAMessage) {
  // Frames count from 0, so a picture or layout at frame 10 of a 10-frame run is out of range. The
  // order of options must not matter: the shot at 12 is refused though --frames 5 comes after it.
  // Numbers must be whole words, so 16ms fails too.
  const std::vector<std::vector<std::string>> bad = {
      {"--frames"},           {"--frames", "0"},       {"--frames", "ten"},  {"--size", "1020"},
      {"--size", "0x680"},    {"--size", "10x10"},     {"--shot", "12"},     {"--shot", "x:/a.png"},
      {"--shot", "5:"},       {"--step-ms", "-1"},     {"--bogus"},          {"--step-ms", "16ms"},
      {"--scene", "Map"},     {"--data-dir", ""},      {"--shot", "600:/tmp/a.png"},
      {"--frames", "10", "--shot", "10:/tmp/a.png"},  {"--shot", "12:/tmp/a.png", "--frames", "5"},
      {"--open-to", "1000"},  {"--open-to", "level"},
      {"--layout", "12"},     {"--layout", "5:"},      {"--frames", "10", "--layout", "10:/tmp/a.txt"},
  };
  for (const auto& args : bad) {
    // Fresh for each case, so that a value accepted in one cannot decide the next.
    RunOptions o;
    std::string err;
    EXPECT_FALSE(parse(args, o, err)) << args[0];
    EXPECT_FALSE(err.empty());
  }
}

TEST(RunnerScript, ParsesEveryVerb) {
  std::vector<ScriptEvent> ev;
  std::string err;
  ASSERT_TRUE(parseScript("# a comment\n"
                          "5 down 10 20\n"
                          "6 move 11 21 1\n"
                          "\n"
                          "2 tap 30 40   # taps are down then up\n"
                          "9 key shift\n"
                          "10 keydown 6\n"
                          "11 background\n12 foreground\n13 resize 800x600\n",
                          ev, err))
      << err;
  // Eight script lines give ten events, because tap and key each become a press and a release.
  ASSERT_EQ(ev.size(), 10u);
  using K = ScriptEvent::Kind;
  // The tap is written third but has the lowest frame, so its press comes first and its release,
  // one frame later, second.
  EXPECT_EQ(ev[0].frame, 2);  // sorted by frame
  EXPECT_EQ(ev[0].kind, K::Down);
  EXPECT_EQ(ev[1].kind, K::Up);
  EXPECT_EQ(ev[1].frame, 3);
  // The optional last number of a touch line is the touch id.
  EXPECT_EQ(ev[3].id, 1);
  EXPECT_EQ(ev[4].key, qvt::eng::KEY_LEFT_SHIFT);
  EXPECT_EQ(ev[5].kind, K::KeyUp);
  // A bare number is taken as the key code itself, which is why the digit keys need names such as
  // digit7.
  EXPECT_EQ(ev[6].key, 6);
  EXPECT_EQ(ev[9].w, 800);
}

TEST(RunnerScript, KeyNames) {
  const std::vector<std::pair<const char*, int>> names = {
      {"back", qvt::eng::KEY_BACK},        {"return", qvt::eng::KEY_RETURN},
      {"up", qvt::eng::KEY_UP_ARROW},      {"down", qvt::eng::KEY_DOWN_ARROW},
      {"left", qvt::eng::KEY_LEFT_ARROW},  {"right", qvt::eng::KEY_RIGHT_ARROW},
      {"q", qvt::eng::keyForLetter('q')},  {"digit7", qvt::eng::keyForDigit(7)},
  };
  for (const auto& [name, code] : names) {
    std::vector<ScriptEvent> ev;
    std::string err;
    ASSERT_TRUE(parseScript(std::string("4 keydown ") + name, ev, err)) << name << ": " << err;
    // keydown adds no release of its own, unlike key.
    ASSERT_EQ(ev.size(), 1u);
    EXPECT_EQ(ev[0].key, code) << name;
  }
}

TEST(RunnerScript, BadLinesNameTheirLine) {
  for (const char* text : {"x down 1 2", "3 jump", "3 down 1", "3 key nokey", "3 resize 8x8", "-1 tap 1 1",
                           "3 tap 1 1 0 extra", "3 down 1 2 x", "3 key back now", "3 background 5",
                           "3 resize 800x600 600x800", "3 up 4 5 1.5"}) {
    std::vector<ScriptEvent> ev;
    std::string err;
    EXPECT_FALSE(parseScript(std::string("0 tap 1 1\n") + text, ev, err)) << text;
    // rfind with position 0 matches only at the start, so the message has to begin with the line.
    EXPECT_EQ(err.rfind("line 2", 0), 0u) << err;
  }
}

TEST(RunnerFolders, MissingBundleAndUnwritableDataFolderAreErrors) {
  qvt::test::TempDir dir;
  RunOptions o;
  std::string err;
  o.bundleDir = dir.path() + "no-bundle";
  o.dataDir = dir.path() + "data";
  EXPECT_FALSE(setupFolders(o, nullptr, err));
  EXPECT_NE(err.find("no bundle folder"), std::string::npos);
  // From here on the bundle is good, so only the data folder can make the call fail.
  o.bundleDir = qvt::test::bundleDir();
  { std::ofstream(dir.path() + "file") << "x"; }
  o.dataDir = dir.path() + "file/data";  // a folder inside a plain file cannot exist
  EXPECT_FALSE(setupFolders(o, nullptr, err));
  o.dataDir = dir.path() + "data";
  // A data folder that does not exist yet is no error: setupFolders creates it.
  EXPECT_TRUE(setupFolders(o, nullptr, err)) << err;
  EXPECT_TRUE(std::filesystem::is_directory(dir.path() + "data"));
}

TEST(RunnerScenes, UnknownFirstSceneIsRefused) {
  qvt::test::TempDir dir;
  RunOptions o;
  // Differs from the known scene map only in its capital. Set directly, it bypasses the argument
  // parser, so start has to refuse it by itself.
  o.scene = "Map";
  std::string err;
  HeadlessGame g;
  EXPECT_FALSE(g.start(o, err));
  EXPECT_NE(err.find("unknown scene"), std::string::npos);
}

}  // namespace
