/*
 * Checks the level file reader and writer against bytes that builder assembles by itself, so that
 * an error made alike in reading and writing cannot hide. A test builds a file, LevelFileTest
 * writes it to a temporary folder and loads it, and the test then looks at the records and at the
 * captured log lines. Three outcomes are told apart: the whole file is refused, one record is left
 * out, or a single value falls back to a default. The id and group counters outlive a test, so
 * checks on them use lower bounds or differences, not exact values.
 */
#include "levels/ut_levelFile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "framework/ut_uniqueId.h"
#include "platform/fileutils.h"
#include "platform/log.h"
#include "support/temp_dir.h"

namespace qvt {
namespace {

using LF = ut_levelFile;
using bytes = std::vector<uint8_t>;
constexpr float NaN = std::numeric_limits<float>::quiet_NaN();

// Level files put together value by value, independently of the writer.
struct builder {
  // The calls return the builder itself, so a file is written as one chain in the order of its
  // bytes. Values go in with the machine's own byte order and without padding.
  bytes b;
  builder& i32(int32_t v) { return raw(&v, 4); }
  builder& f32(float v) { return raw(&v, 4); }
  builder& b8(bool v) {
    b.push_back(v ? 1 : 0);
    return *this;
  }
  builder& raw(const void* p, size_t n) {
    const uint8_t* c = static_cast<const uint8_t*>(p);
    b.insert(b.end(), c, c + n);
    return *this;
  }
  // A control point takes 28 bytes: seven values of four bytes each. A join is named by the other
  // point's id, the tag of the record it belongs to and its number there; zeros mean not joined.
  builder& cp(int uid, int num, float x, float y, int jUid = 0, int jType = 0, int jNum = 0) {
    return i32(uid).i32(num).f32(x).f32(y).i32(jUid).i32(jType).i32(jNum);
  }
  // A rail from (x, y) to (x + 150, y) whose end may join another point.
  builder& spline(int version, int uid, float x, float y, int endJoinUid = 0, int endJoinType = 0,
                  int endJoinNum = 0, bool spawner = false, int group = 0) {
    // The fields depend on the version: the spawner byte comes in after 1000 and the group with
    // 1002. Writing either one into an older file would shift everything behind it. The record
    // also uses up the ids uid + 1 to uid + 4 for its points.
    i32(1).i32(uid).i32(20);
    if (version > 1000) b8(spawner);
    if (version >= 1002) i32(group);
    cp(uid + 1, 0, x, y).cp(uid + 2, 1, x + 50, y).cp(uid + 3, 2, x + 100, y);
    return cp(uid + 4, 3, x + 150, y, endJoinUid, endJoinType, endJoinNum);
  }
  // A two-way switch at (x, y) with its sides uid + 2 and uid + 3.
  builder& n2(int uid, float x, float y, float s = 0, float c = 1) {
    // Point 0 is the centre and the sides count from 1, so side 1 has the id uid + 2. The
    // orientation is stored as sine then cosine; the defaults 0 and 1 mean not turned.
    i32(6).i32(uid).f32(s).f32(c);
    return cp(uid + 1, 0, x, y).cp(uid + 2, 1, x - 30, y).cp(uid + 3, 2, x + 30, y);
  }
  builder& portal(int uid, int other, float x, float y, float s = 0, float c = 1) {
    return i32(7).i32(uid).i32(other).f32(s).f32(c).cp(uid + 1, 0, x, y);
  }
  builder& end(int version, vecf2 disp = {0, 0}, vecf2 zoom = {1, 1}) {
    // The end tag is present in each version, while the four background floats follow it only from
    // 1003.
    i32(999);
    if (version >= 1003) f32(disp.x).f32(disp.y).f32(zoom.x).f32(zoom.y);
    return *this;
  }
};

// Gives each test its own writable folder and bundle folder and collects what is logged. Tests
// count the log lines, so code that logs one more line on load will fail here.
class LevelFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::FileUtils::instance().setWritablePath(dir.path());
    eng::FileUtils::instance().setBundleDir(dir.path() + "bundle/");
    // put() opens files but makes no folders, so the folder has to exist before the first load.
    ASSERT_TRUE(eng::makeDirs(dir.path() + "scn/"));
    previous = eng::setLogSink([this](const std::string& l) { logs.push_back(l); });
  }
  // The sink captures this fixture, so it must be taken out before the fixture is destroyed.
  void TearDown() override { eng::setLogSink(previous); }

  void put(const std::string& name, const bytes& data) {
    // The stream is a temporary that closes at the end of the statement, so the bytes are on disk
    // before anything reads them.
    std::ofstream(dir.path() + name, std::ios::binary)
        .write(reinterpret_cast<const char*>(data.data()), data.size());
  }
  bytes get(const std::string& name) {
    std::ifstream in(dir.path() + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  bool load(const bytes& data, LF& out) {
    put("scn/t.scn", data);
    // Clearing here makes the log count belong to the latest load, even when a test loads several
    // files.
    logs.clear();
    return out.load("scn/t.scn", ut_file::e_PATH_writable);
  }

  test::TempDir dir;
  ut_file file;  // the game's G_file
  eng::LogSink previous;
  std::vector<std::string> logs;
};

// A version-1003 file as the editor saves it: a spawner rail into side 1 of a two-way switch, a
// rail out of its side 2, a portal pair at the rails' free ends, the background placement.
bytes editorFile() {
  builder f;
  f.i32(1003);
  f.spline(1003, 10, 100, 200, 32, 6, 1, true, 3);
  f.n2(30, 300, 200, 0.5f, 0.8660254f);
  // Written out value by value because spline() can join only a rail's end, and this rail is
  // joined at its start too: to side 2 of the switch (id 33) there and to the point of portal 60
  // (id 61) at its end.
  f.i32(1).i32(40).i32(20).b8(false).i32(4);
  f.cp(41, 0, 330, 200, 33, 6, 2).cp(42, 1, 400, 200).cp(43, 2, 450, 250).cp(44, 3, 500, 300, 61, 7, 0);
  f.portal(50, 60, 50, 200).portal(60, 50, 520, 300);
  return f.end(1003, {0.05f, -0.02f}, {1.5f, 1.5f}).b;
}

TEST_F(LevelFileTest, ReadsEveryFieldOfAnEditorFile) {
  LF lf;
  ASSERT_TRUE(load(editorFile(), lf));
  EXPECT_TRUE(logs.empty());
  EXPECT_EQ(lf.getVersion(), 1003);
  ASSERT_EQ(lf.getSplines().size(), 2u);
  ASSERT_EQ(lf.getSwitches().size(), 1u);
  ASSERT_EQ(lf.getPortals().size(), 2u);

  const LF::splineRecord& a = lf.getSplines()[0];
  EXPECT_EQ(a.uid, 10);
  EXPECT_TRUE(a.isBallSpawner);
  EXPECT_EQ(a.groupId, 3);
  EXPECT_EQ(a.numSteps, 20);
  EXPECT_EQ(a.cp[0].uid, 11);
  EXPECT_EQ(a.cp[2].pos, vecf2(200, 200));
  EXPECT_EQ(a.cp[3].cpNumber, 3);
  EXPECT_EQ(a.cp[3].joinedToUid, 32);
  EXPECT_EQ(a.cp[3].joinedToType, 6);
  EXPECT_EQ(a.cp[3].joinedToCpNumber, 1);
  EXPECT_FALSE(a.cp[0].isJoined());

  const LF::switchRecord& sw = lf.getSwitches()[0];
  EXPECT_EQ(sw.tag, ed_fileId_n2);
  EXPECT_EQ(sw.uid, 30);
  EXPECT_FLOAT_EQ(sw.sin, 0.5f);
  EXPECT_FLOAT_EQ(sw.cos, 0.8660254f);
  EXPECT_EQ(sw.numPoints(), 3);
  EXPECT_EQ(sw.cp[0].pos, vecf2(300, 200));
  EXPECT_EQ(sw.cp[2].uid, 33);

  const LF::portalRecord& p = lf.getPortals()[1];
  EXPECT_EQ(p.uid, 60);
  EXPECT_EQ(p.uidOtherPortal, 50);
  EXPECT_EQ(p.cp.uid, 61);
  EXPECT_EQ(p.cp.pos, vecf2(520, 300));

  EXPECT_EQ(lf.backLayerDisp, vecf2(0.05f, -0.02f));
  EXPECT_EQ(lf.backLayerZoom, vecf2(1.5f, 1.5f));
  // Records are kept in lists by kind, so the order in the file is held separately; the second
  // rail comes after the switch.
  const std::vector<int> order = {1, 6, 1, 7, 7};
  ASSERT_EQ(lf.getRecordOrder().size(), order.size());
  for (size_t i = 0; i < order.size(); ++i) EXPECT_EQ(lf.getRecordOrder()[i].tag, order[i]);
  // Ids read are never handed out again.
  EXPECT_GE(ut_uniqueId::lastUid, 61);
}

// Records read and written again give the same bytes, in every version the game reads.
TEST_F(LevelFileTest, RewriteIsByteIdenticalInEveryVersion) {
  // Version 0 stands for a file without a header, which starts straight with the first record's
  // tag.
  for (int version : {0, 1000, 1001, 1002, 1003}) {
    SCOPED_TRACE(version);
    builder f;
    if (version) f.i32(version);
    // 0.25 and 0.75 are not the sine and cosine of one angle (their squares add up to 0.625), so
    // the bytes match only if the orientation is kept as read and not normalised.
    f.spline(version, 10, 100, 200, 32, 6, 1, version > 1000, 7).n2(30, 300, 200, 0.25f, 0.75f);
    // The last rail stands behind the portals: writing the records grouped by kind would change
    // the bytes.
    f.portal(50, 60, 50, 200).portal(60, 50, 520, 300).spline(version, 70, 0, 600);
    const bytes original = f.end(version, {3, 4}, {2, 0.5f}).b;
    LF lf;
    ASSERT_TRUE(load(original, lf));
    EXPECT_EQ(lf.getVersion(), version);
    EXPECT_EQ(lf.getSplines()[0].isBallSpawner, version > 1000);
    ASSERT_TRUE(lf.save("scn/again.scn", ut_file::e_PATH_writable));
    EXPECT_EQ(get("scn/again.scn"), original);
  }
}

// Rail bodies are 120 bytes up to version 1000, 121 in 1001 and 125 from 1002.
TEST_F(LevelFileTest, RailRecordSizeByVersion) {
  // The body is the id, the step count and four points: 4 + 4 + 4 * 28 = 120. The spawner byte
  // makes it 121 and the group id 125.
  for (auto [version, body] : {std::pair{0, 120}, {1000, 120}, {1001, 121}, {1002, 125}, {1003, 125}}) {
    SCOPED_TRACE(version);
    LF lf(version);
    LF::splineRecord r;
    r.uid = 5;
    lf.addSpline(r);
    ASSERT_TRUE(lf.save("scn/size.scn", ut_file::e_PATH_writable));
    const size_t header = version ? 4 : 0, back = version >= 1003 ? 16 : 0;
    // The two fours are the rail's tag and the end tag. For 1003 the file has 4 + 4 + 125 + 4 + 16
    // = 153 bytes.
    EXPECT_EQ(get("scn/size.scn").size(), header + 4 + body + 4 + back);
  }
}

TEST_F(LevelFileTest, RecordsMadeInCodeSurviveSaveAndLoad) {
  LF made;
  LF::switchRecord sw;
  sw.tag = ed_fileId_n6a;
  sw.uid = 3;
  sw.sin = -1;
  sw.cos = 0;
  // Seven points: the centre and six sides, with ids 100 to 106. The rail below joins id 106 as
  // side 6, a number this kind has, so the join survives loading.
  for (int i = 0; i < 7; ++i) sw.cp[i] = {100 + i, i, {float(i), float(-i)}, 0, 0, 0};
  made.addSwitch(sw);
  LF::switchRecord notASwitch;
  notASwitch.tag = ed_fileId_portal;
  // A portal's tag is not a switch kind, so the record is ignored.
  made.addSwitch(notASwitch);
  EXPECT_EQ(made.getSwitches().size(), 1u);
  LF::splineRecord r;
  r.uid = 9;
  r.isBallSpawner = true;
  r.groupId = 12;
  r.cp[3] = {20, 3, {5, 6}, 106, ed_fileId_n6a, 6};
  made.addSpline(r);
  made.backLayerZoom = {2, 2};
  // Saving makes the folder it goes into.
  ASSERT_TRUE(made.save("scn/new/made.scn", ut_file::e_PATH_writable));
  LF back;
  ASSERT_TRUE(back.load("scn/new/made.scn", ut_file::e_PATH_writable));
  ASSERT_EQ(back.getSwitches().size(), 1u);
  EXPECT_EQ(back.getSwitches()[0].cp[6].pos, vecf2(6, -6));
  EXPECT_EQ(back.getSwitches()[0].sin, -1);
  ASSERT_EQ(back.getSplines().size(), 1u);
  // The group and the zoom come back only because a level made without a version is saved in a
  // format that has both fields.
  EXPECT_EQ(back.getSplines()[0].groupId, 12);
  EXPECT_EQ(back.getSplines()[0].cp[3].joinedToCpNumber, 6);
  EXPECT_EQ(back.backLayerZoom, vecf2(2, 2));
  EXPECT_EQ(back.getRecordOrder()[0].tag, ed_fileId_n6a);
}

TEST_F(LevelFileTest, LoadsFromTheBundle) {
  ASSERT_TRUE(eng::makeDirs(dir.path() + "bundle/scn/"));
  put("bundle/scn/lvl.scn", editorFile());
  LF lf;
  ASSERT_TRUE(lf.load("scn/lvl.scn", ut_file::e_PATH_asset));
  EXPECT_EQ(lf.getSplines().size(), 2u);
}

// Old files: no header, no spawner flag, groups from a counter that never repeats.
TEST_F(LevelFileTest, FileWithoutHeader) {
  LF lf;
  ASSERT_TRUE(load(builder().spline(0, 10, 0, 0).spline(0, 20, 0, 100).end(0).b, lf));
  EXPECT_EQ(lf.getVersion(), 0);
  ASSERT_EQ(lf.getSplines().size(), 2u);
  EXPECT_FALSE(lf.getSplines()[0].isBallSpawner);
  EXPECT_EQ(lf.getSplines()[1].groupId, lf.getSplines()[0].groupId + 1);
  EXPECT_EQ(lf.backLayerZoom, vecf2(1, 1));
  LF again;
  ASSERT_TRUE(load(builder().spline(0, 10, 0, 0).end(0).b, again));
  // The counter runs on from one load to the next, so rails of two old files never share a group
  // by accident.
  EXPECT_GT(again.getSplines()[0].groupId, lf.getSplines()[1].groupId);
}

struct refusedCase {
  const char* what;
  bytes data;
  const char* log;
};

// Files that cannot be a level: refused with one log line, leaving no records behind.
TEST_F(LevelFileTest, BrokenFilesAreRefused) {
  // Offsets for the cut cases: the header ends at 4, the first rail at 4 + 4 + 125 = 133 and the
  // switch at 233. Cutting at 6 therefore splits a tag, at 60 a rail and at 140 the switch's id.
  // The bytes 0xeb, 0x03 are the low half of 1003.
  const bytes good = editorFile();
  const refusedCase cases[] = {
      {"empty", {}, "empty"},
      {"half a header", {0xeb, 0x03}, "truncated"},
      {"newer version", builder().i32(1004).end(1004).b, "version 1004"},
      {"huge version", builder().i32(0x7fffffff).b, "version"},
      {"tag cut", bytes(good.begin(), good.begin() + 6), "truncated"},
      {"rail cut", bytes(good.begin(), good.begin() + 60), "truncated"},
      {"switch cut", bytes(good.begin(), good.begin() + 140), "truncated"},
      {"no background layer", builder().i32(1003).spline(1003, 1, 0, 0).i32(999).b, "truncated"},
      {"half a background layer", builder().i32(1003).i32(999).f32(1).f32(1).b, "truncated"},
      {"no end tag nor background", builder().i32(1003).spline(1003, 1, 0, 0).b, "truncated"},
  };
  for (const refusedCase& c : cases) {
    SCOPED_TRACE(c.what);
    LF lf;
    // A record put in beforehand shows that a failed load also clears what the object held.
    lf.addSpline({});
    EXPECT_FALSE(load(c.data, lf));
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_NE(logs[0].find(c.log), std::string::npos) << logs[0];
    EXPECT_TRUE(lf.getSplines().empty() && lf.getSwitches().empty() && lf.getPortals().empty());
  }
  LF lf;
  logs.clear();
  EXPECT_FALSE(lf.load("scn/missing.scn", ut_file::e_PATH_writable));
  ASSERT_EQ(logs.size(), 1u);
  EXPECT_NE(logs[0].find("not found"), std::string::npos);
}

// Whatever byte a file ends at, it is refused cleanly: nothing is read past its end.
TEST_F(LevelFileTest, EveryTruncationIsRefused) {
  const bytes good = editorFile();
  // Starts at 1 because the empty file has a log text of its own, checked above. Even a file short
  // of only its last byte must be refused.
  for (size_t n = 1; n < good.size(); ++n) {
    LF lf;
    EXPECT_FALSE(load(bytes(good.begin(), good.begin() + n), lf)) << n;
    EXPECT_EQ(logs.size(), 1u) << n;
  }
}

struct skippedCase {
  const char* what;
  bytes data;
  size_t splines, switches, portals;
  const char* log;
};

// A broken record is left out, with one log line; the rest of the level stays.
TEST_F(LevelFileTest, BrokenRecordsAreSkipped) {
  // The broken part sits between a good rail and a good portal. The portal is found only if the
  // reader has consumed exactly the broken record's bytes and is still in step.
  auto file = [](auto addBroken) {
    builder f;
    f.i32(1003).spline(1003, 10, 0, 0);
    addBroken(f);
    return f.portal(50, 60, 0, 0).end(1003).b;
  };
  const skippedCase cases[] = {
      {"unknown tag", file([](builder& f) { f.i32(42).i32(-5); }), 1, 0, 1, "2 unknown"},
      {"rail point not a number", file([](builder& f) { f.spline(1003, 20, NaN, 0); }), 1, 0, 1,
       "not a number"},
      {"rail point infinite", file([](builder& f) { f.spline(1003, 20, 0, INFINITY); }), 1, 0, 1,
       "not a number"},
      {"switch orientation not a number", file([](builder& f) { f.n2(30, 0, 0, NaN, 1); }), 1, 0, 1,
       "orientation"},
      {"switch centre not a number", file([](builder& f) { f.n2(30, NaN, 0); }), 1, 0, 1, "not a number"},
      {"portal not a number", file([](builder& f) { f.portal(70, 80, 0, 0, 0, NaN); }), 1, 0, 1,
       "orientation"},
      {"negative id", file([](builder& f) { f.spline(1003, -20, 0, 0); }), 1, 0, 1, "id out of range"},
      {"id too large", file([](builder& f) { f.n2(LF::MAX_UID, 0, 0); }), 1, 0, 1, "id out of range"},
      {"joined id too large", file([](builder& f) { f.spline(1003, 20, 0, 0, 0x7fffffff, 1, 0); }), 1, 0, 1,
       "id out of range"},
      {"point number out of range", file([](builder& f) {
         // The third point calls itself number 3, but a two-way switch has only points 0 to 2. The
         // record's length is right, so only the number gives it away.
         f.i32(6).i32(30).f32(0).f32(1).cp(31, 0, 0, 0).cp(32, 1, 0, 0).cp(33, 3, 0, 0);
       }),
       1, 0, 1, "point number"},
  };
  for (const skippedCase& c : cases) {
    SCOPED_TRACE(c.what);
    LF lf;
    ASSERT_TRUE(load(c.data, lf));
    EXPECT_EQ(lf.getSplines().size(), c.splines);
    EXPECT_EQ(lf.getSwitches().size(), c.switches);
    EXPECT_EQ(lf.getPortals().size(), c.portals);
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_NE(logs[0].find(c.log), std::string::npos) << logs[0];
  }
}

// Finite numbers far outside any level, and more records than any level has, refuse the whole
// file with one log line: nothing downstream should ever size a buffer from them.
TEST_F(LevelFileTest, AbsurdNumbersAndCountsRefuseTheFile) {
  // Finite on purpose: NaN and infinity cost a level just the one record, while a huge finite
  // number refuses the whole file.
  constexpr float HUGE_F = 1e30f;
  auto file = [](auto addBroken) {
    builder f;
    f.i32(1003).spline(1003, 10, 0, 0);
    addBroken(f);
    return f.portal(50, 60, 0, 0).end(1003).b;
  };
  auto many = [](int n, auto add) {
    builder f;
    f.i32(1003);
    // Ids go up in tens, which leaves room for the ids of each record's own points and keeps them
    // distinct.
    for (int i = 0; i < n; ++i) add(f, 10 + 10 * i);
    return f.end(1003).b;
  };
  builder everyFloat;
  everyFloat.i32(1003).spline(1003, 10, HUGE_F, HUGE_F).n2(30, HUGE_F, HUGE_F, HUGE_F, HUGE_F);
  everyFloat.portal(50, 60, HUGE_F, HUGE_F, HUGE_F, HUGE_F).end(1003, {HUGE_F, HUGE_F}, {HUGE_F, HUGE_F});
  // The just-outside rail starts at MAX_COORD - 149 and is 150 long, so only its last point, at
  // MAX_COORD + 1, breaks the bound. Each point has to be checked, not just the first.
  const struct {
    const char* what;
    bytes data;
    const char* log;
  } cases[] = {
      {"rail point at 1e9", file([](builder& f) { f.spline(1003, 20, 1e9f, 0); }), "outside the level's bounds"},
      {"rail point at -1e12", file([](builder& f) { f.spline(1003, 20, 0, -1e12f); }), "outside the level's bounds"},
      {"rail point just outside", file([](builder& f) { f.spline(1003, 20, LF::MAX_COORD - 149, 0); }),
       "outside the level's bounds"},
      {"switch centre at 1e30", file([](builder& f) { f.n2(30, HUGE_F, 0); }), "outside the level's bounds"},
      {"switch orientation at 1e30", file([](builder& f) { f.n2(30, 0, 0, HUGE_F, 1); }), "orientation out of range"},
      {"portal at -1e30", file([](builder& f) { f.portal(70, 80, -HUGE_F, 0); }), "outside the level's bounds"},
      {"portal orientation at 1e30", file([](builder& f) { f.portal(70, 80, 0, 0, 0, HUGE_F); }),
       "orientation out of range"},
      {"rail group far too large",
       file([](builder& f) { f.spline(1003, 20, 0, 0, 0, 0, 0, false, LF::MAX_GROUP_ID + 1); }), "group id"},
      {"negative rail group", file([](builder& f) { f.spline(1003, 20, 0, 0, 0, 0, 0, false, -1); }), "group id"},
      {"every float at 1e30", everyFloat.b, "outside the level's bounds"},
      {"thousands of rails", many(3000, [](builder& f, int uid) { f.spline(1003, uid, 0, 0); }),
       "more than 500 rails"},
      {"too many switches", many(LF::MAX_SWITCHES + 1, [](builder& f, int uid) { f.n2(uid, 0, 0); }),
       "more than 200 switches"},
      {"too many portals", many(LF::MAX_PORTALS + 1, [](builder& f, int uid) { f.portal(uid, uid + 10, 0, 0); }),
       "more than 100 portals"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    LF lf;
    EXPECT_FALSE(load(c.data, lf));
    EXPECT_TRUE(lf.getSplines().empty() && lf.getSwitches().empty() && lf.getPortals().empty());
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_NE(logs[0].find(c.log), std::string::npos) << logs[0];
  }
  // The largest sane level still loads: every count at its bound, points on the bounds' edge.
  builder edge;
  edge.i32(1003);
  // The limits are inclusive: exactly MAX_RAILS rails, coordinates of exactly plus and minus
  // MAX_COORD and the highest group id are all accepted.
  for (int i = 0; i < LF::MAX_RAILS; ++i) edge.spline(1003, 10 + 10 * i, -LF::MAX_COORD, LF::MAX_COORD, 0, 0, 0, false, LF::MAX_GROUP_ID);
  LF lf;
  EXPECT_TRUE(load(edge.end(1003, {LF::MAX_COORD, -LF::MAX_COORD}, {LF::MAX_ZOOM, LF::MIN_ZOOM}).b, lf));
  EXPECT_EQ(lf.getSplines().size(), size_t(LF::MAX_RAILS));
  EXPECT_EQ(lf.backLayerZoom, vecf2(LF::MAX_ZOOM, LF::MIN_ZOOM));
  EXPECT_TRUE(logs.empty());
}

TEST_F(LevelFileTest, BackgroundLayerOutOfRangeFallsBackToTheDefault) {
  // Each case has just one bad number. Zero and negative zooms count as out of range too, not only
  // huge ones.
  for (auto [disp, zoom] : {std::pair<vecf2, vecf2>{{1e9f, 0}, {1, 1}}, {{0, 0}, {1e30f, 1}}, {{0, 0}, {0, 1}},
                            {{0, 0}, {1, -1}}}) {
    LF lf;
    ASSERT_TRUE(load(builder().i32(1003).spline(1003, 1, 0, 0).end(1003, disp, zoom).b, lf));
    EXPECT_EQ(lf.backLayerDisp, vecf2(0, 0));
    EXPECT_EQ(lf.backLayerZoom, vecf2(1, 1));
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_NE(logs[0].find("out of range"), std::string::npos) << logs[0];
  }
}

TEST_F(LevelFileTest, BackgroundLayerThatIsNotANumberFallsBackToTheDefault) {
  LF lf;
  // The zoom of 2 is valid by itself but is dropped along with the bad displacement: the placement
  // is taken as a whole or not at all.
  ASSERT_TRUE(load(builder().i32(1003).spline(1003, 1, 0, 0).end(1003, {NaN, 0}, {2, 2}).b, lf));
  EXPECT_EQ(lf.getSplines().size(), 1u);
  EXPECT_EQ(lf.backLayerDisp, vecf2(0, 0));
  EXPECT_EQ(lf.backLayerZoom, vecf2(1, 1));
  EXPECT_EQ(logs.size(), 1u);
}

// A rail end may name only a side the switch's kind has; otherwise it stays unjoined.
TEST_F(LevelFileTest, JoinsToMissingSwitchSidesAreDropped) {
  struct joinCase {
    int side;
    bool kept;
  };
  // Only the number is compared with the kind's sides, not with the id beside it: side 1 is kept
  // although id 33 is side 2. Number 0 is the centre, where no rail can end.
  for (joinCase c : {joinCase{1, true}, {2, true}, {0, false}, {3, false}, {-1, false}, {1000000, false}}) {
    SCOPED_TRACE(c.side);
    LF lf;
    // Sides of the n2 switch are 32 and 33; the rail's end names side 33 with the given number.
    ASSERT_TRUE(load(builder().i32(1003).spline(1003, 10, 0, 0, 33, 6, c.side).n2(30, 0, 0).end(1003).b, lf));
    const LF::controlPoint& end = lf.getSplines()[0].cp[3];
    EXPECT_EQ(end.isJoined(), c.kept);
    // Dropping a join also resets its number, so nobody can index a switch with the old value.
    EXPECT_EQ(end.joinedToCpNumber, c.kept ? c.side : 0);
    EXPECT_EQ(logs.size(), c.kept ? 0u : 1u);
  }
  // Joins to rails and portals carry no side number to check.
  LF lf;
  ASSERT_TRUE(load(editorFile(), lf));
  EXPECT_EQ(lf.getSplines()[1].cp[3].joinedToUid, 61);
}

TEST_F(LevelFileTest, PortalsPairInFileOrderWhenRailsLeadIntoThem) {
  // Rails end at the points 51, 61, 71 and 81 of portals 50, 60, 70 and 80.
  auto level = [](int numPortals, bool railIntoLast) {
    builder f;
    f.i32(1003);
    for (int i = 0; i < numPortals; ++i) {
      const bool named = i + 1 < numPortals || railIntoLast;
      f.spline(1003, 100 + 10 * i, 0, float(50 * i), named ? 51 + 10 * i : 0, named ? 7 : 0, 0);
    }
    // The other-portal ids say something else: pairs go by file order.
    for (int i = 0; i < numPortals; ++i)
      f.portal(50 + 10 * i, 50 + 10 * ((i + 2) % numPortals), 500, float(50 * i));
    return f.end(1003).b;
  };
  using pairs = std::vector<std::pair<int, int>>;
  LF four;
  ASSERT_TRUE(load(level(4, true), four));
  // Pairs hold positions in the portal list, not ids.
  EXPECT_EQ(four.getPortalPairs(), (pairs{{0, 1}, {2, 3}}));
  EXPECT_TRUE(logs.empty());

  LF five;
  ASSERT_TRUE(load(level(5, true), five));
  // The fifth portal is left over: it gets a log line, but the level still loads.
  EXPECT_EQ(five.getPortalPairs(), (pairs{{0, 1}, {2, 3}}));
  ASSERT_EQ(logs.size(), 1u);
  EXPECT_NE(logs[0].find("no partner"), std::string::npos);

  LF unnamed;
  ASSERT_TRUE(load(level(4, false), unnamed));
  // No rail ends at the last portal, so it does not count. Three are left, and the third has no
  // partner.
  EXPECT_EQ(unnamed.getPortalPairs(), (pairs{{0, 1}}));
  EXPECT_EQ(logs.size(), 1u);
}

TEST_F(LevelFileTest, FreshIdsStartAboveEveryIdRead) {
  LF small;
  ASSERT_TRUE(load(editorFile(), small));
  // The highest id in this file is 61, so the lower limit of 9999 applies. In the second file the
  // joined id decides: 12000 + 1.
  EXPECT_EQ(small.getFirstFreshUid(), 9999);
  LF large;
  // A rail end naming id 12000 (even one that no point has) keeps fresh ids clear of it.
  ASSERT_TRUE(load(builder().i32(1003).spline(1003, 10000, 0, 0, 12000, 1, 0).end(1003).b, large));
  EXPECT_EQ(large.getFirstFreshUid(), 12001);
  // 10004 is the last point of rail 10000.
  EXPECT_GE(ut_uniqueId::lastUid, 10004);
}

TEST_F(LevelFileTest, WritingAnUnknownVersionIsRefused) {
  // 999 is not a version that can be written; it is also the value of the end tag.
  LF lf(999);
  EXPECT_FALSE(lf.save("scn/bad.scn", ut_file::e_PATH_writable));
  EXPECT_EQ(logs.size(), 1u);
  // A refused save must not leave a file behind, not even an empty one.
  EXPECT_FALSE(ut_file::SC_checkFileExists("scn/bad.scn", ut_file::e_PATH_writable));
}

}  // namespace
}  // namespace qvt
