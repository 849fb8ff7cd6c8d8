/*
 * Tests ut_file's binary reading and writing, both straight from disk and through a copy in
 * memory, along with the scrambling, the replacing of a file on close and the little-endian
 * packing types. The fixture holds one ut_file that is opened again and again, and a sample record
 * written by saveRecord() and judged by loadRecord(). A save opens the copy, writes the values,
 * scrambles them and closes; a load unscrambles right after opening. bytesOf() and putBytes() go
 * around ut_file to inspect or damage the raw bytes. Two tests kill a child process in the middle
 * of saving and expect a whole record afterwards.
 */
#include "framework/ut_file.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <optional>

#include "framework/ut_fileEndian.h"
#include "framework/ut_fileKeys.h"
#include "platform/fileutils.h"
#include "support/temp_dir.h"

namespace qvt {
namespace {

using eng::FileUtils;
namespace keys = ut_fileKeys;

std::vector<uint8_t> bytesOf(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void putBytes(const std::string& path, const std::vector<uint8_t>& b) {
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(b.data()), b.size());
}

class FileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FileUtils::instance().setWritablePath(dir.path());
    FileUtils::instance().setBundleDir(dir.path() + "bundle/");
    // Saving into a folder that doesn't exist fails, so user/ has to be there first. A failed
    // ASSERT here also keeps the test body from running.
    ASSERT_TRUE(ut_file::SC_makeDirectory("user/", ut_file::e_PATH_writable));
  }
  std::string at(const std::string& name) const { return dir.path() + name; }

  // A player record as its owners store it: version, two values and a trailing check value.
  static constexpr int CHECK = 0x5eed;
  // Stores 4 + 4 + 4 + 1 + 4 = 17 bytes. The results of the single writes are ignored because
  // close() reports an earlier failure.
  bool saveRecord(int a, int b) {
    f.openCopyInMemory("user/rec.dat", ut_file_mode_writeBinary, ut_file::e_PATH_writable);
    f.writeDataVersion(1003);
    f.writeInt(a);
    f.writeInt(b);
    f.writeBool(true);
    // Depends on both values, so one changed bit in either of them no longer matches the stored
    // check.
    f.writeInt(a ^ b ^ CHECK);
    // Has to follow the last write and precede close(), which puts the buffer on disk as it then
    // stands.
    f.criptDecryptFileInMemory_write(keys::PROGRESS, keys::PROGRESS_LEN);
    return f.close();
  }
  enum class Load { ok, missing, noHeader, truncated, badCheck };
  // Reads every field before judging any. That works because reads past the end give zeros and set
  // a flag instead of stopping. The order of the checks below decides which result a damaged file
  // gets.
  Load loadRecord(int* a = nullptr, int* b = nullptr) {
    if (!ut_file::SC_checkFileExists("user/rec.dat", ut_file::e_PATH_writable)) return Load::missing;
    f.openCopyInMemory("user/rec.dat", ut_file_mode_readBinary, ut_file::e_PATH_writable);
    // The version is scrambled too, so this must come before the first read.
    f.criptDecryptFileInMemory(keys::PROGRESS, keys::PROGRESS_LEN);
    const int version = f.readDataVersion();
    const int va = f.readInt(), vb = f.readInt();
    const bool flag = f.readBool();
    const int check = f.readInt();
    // Taken while the file is still open, after the last field has been read.
    const bool eof = f.hadEndOfFile();
    f.close();
    // A file too short for its version also fails this comparison, so the end flag separates it
    // from a whole file that has another version.
    if (version != 1003) return eof ? Load::truncated : Load::noHeader;
    if (eof) return Load::truncated;
    if (!flag || check != (va ^ vb ^ CHECK)) return Load::badCheck;
    // The caller's variables change only when the whole record is good.
    if (a) *a = va;
    if (b) *b = vb;
    return Load::ok;
  }

  test::TempDir dir;
  ut_file f;
};

TEST_F(FileTest, ScrambledRecordRoundTripsAndIsStoredXoredWithBothKeys) {
  ASSERT_TRUE(saveRecord(123456, -7));
  int a = 0, b = 0;
  ASSERT_EQ(loadRecord(&a, &b), Load::ok);
  EXPECT_EQ(a, 123456);
  EXPECT_EQ(b, -7);

  // On disk: the plain little-endian bytes, byte i XOR caller key[i % len] XOR built-in key[i % 23].
  const std::vector<uint8_t> disk = bytesOf(at("user/rec.dat"));
  ASSERT_EQ(disk.size(), 17u);
  const int32_t plain[] = {1003, 123456, -7};
  std::vector<uint8_t> expect(17);
  // Copies the ints as the host lays them out, which matches the file only on a little-endian
  // machine.
  std::memcpy(expect.data(), plain, 12);
  expect[12] = 1;
  const int32_t check = 123456 ^ -7 ^ CHECK;
  std::memcpy(expect.data() + 13, &check, 4);
  for (size_t i = 0; i < expect.size(); ++i) {
    expect[i] ^= uint8_t(keys::PROGRESS[i % keys::PROGRESS_LEN]) ^ uint8_t(keys::BUILTIN[i % 23]);
  }
  EXPECT_EQ(disk, expect);
}

TEST_F(FileTest, ScramblingTwiceGivesTheBufferBackAcrossKeyWrapAround) {
  // Long enough to run through the 23-byte built-in key many times. Both calls start at key
  // position 0, so the second XOR cancels the first.
  std::vector<uint8_t> buf(600);
  for (size_t i = 0; i < buf.size(); ++i) buf[i] = uint8_t(i * 7);
  const std::vector<uint8_t> orig = buf;
  ut_file::SC_cript(buf.data(), buf.size(), keys::ANALYTICS, keys::ANALYTICS_LEN);
  EXPECT_NE(buf, orig);
  ut_file::SC_cript(buf.data(), buf.size(), keys::ANALYTICS, keys::ANALYTICS_LEN);
  EXPECT_EQ(buf, orig);
}

TEST_F(FileTest, StdioValuesRoundTripFromDiskAndFromCopy) {
  ASSERT_TRUE(f.open("user/v.dat", ut_file_mode_writeBinary, ut_file::e_PATH_writable));
  f.writeDataVersion(1001);
  f.writeInt(-5);
  f.writeInt16(-300);
  f.writeFloat(2.5f);
  f.writePoint_f2({1.25f, -3.f});
  f.writeBool(true);
  f.writeString("abc");
  ASSERT_TRUE(f.close());
  // The sizes follow the order of the writes, 27 in total. The string "abc" takes 4 bytes, one
  // more than its letters.
  EXPECT_EQ(bytesOf(at("user/v.dat")).size(), 4u + 4 + 2 + 4 + 8 + 1 + 4);
  // Data is first written under the .part name, which must be gone after a successful close.
  EXPECT_FALSE(ut_file::SC_checkFileExists("user/v.dat.part", ut_file::e_PATH_writable));

  for (bool inMemory : {false, true}) {
    SCOPED_TRACE(inMemory ? "copy" : "disk");
    if (inMemory) f.openCopyInMemory("user/v.dat", ut_file_mode_readBinary, ut_file::e_PATH_writable);
    else ASSERT_TRUE(f.open("user/v.dat", ut_file_mode_readBinary, ut_file::e_PATH_writable));
    EXPECT_EQ(f.readDataVersion(), 1001);
    EXPECT_EQ(f.readInt(), -5);
    EXPECT_EQ(f.getFileSize(), 27);
    // The disk file is back at byte 0, so the version is read once more and the 4 bytes of -5 are
    // skipped. Both variants then stand at byte 8, where the int16 begins. The copy kept its
    // position.
    if (!inMemory) {
      // The size lookup of a disk file leaves it at byte 0.
      EXPECT_EQ(f.readInt(), 1001);
      ASSERT_TRUE(f.seekAdvance(4));
    }
    EXPECT_EQ(f.readInt16(), -300);
    EXPECT_FLOAT_EQ(f.readFloat(), 2.5f);
    EXPECT_EQ(f.readPoint_f2(), vecf2(1.25f, -3.f));
    EXPECT_FALSE(f.isEOF());
    EXPECT_TRUE(f.readBool());
    // Steps over the 4 bytes of the string, exactly up to the end.
    EXPECT_TRUE(f.seekAdvance(4));
    EXPECT_TRUE(f.isEOF());
    // Standing at the end is not an error; this flag needs a read or seek that goes beyond it.
    EXPECT_FALSE(f.hadEndOfFile());
    f.close();
  }
}

TEST_F(FileTest, OldFileWithoutHeaderRereadsItsFirstInt) {
  const int32_t vals[] = {999, 42};
  putBytes(at("user/old.dat"), {reinterpret_cast<const uint8_t*>(vals), reinterpret_cast<const uint8_t*>(vals) + 8});
  for (bool inMemory : {false, true}) {
    if (inMemory) f.openCopyInMemory("user/old.dat", ut_file_mode_readBinary, ut_file::e_PATH_writable);
    else f.open("user/old.dat", ut_file_mode_readBinary, ut_file::e_PATH_writable);
    // 999 is not accepted as a version, so the result is 0 and the position returns to the start.
    // The next readInt() then gives 999 as ordinary data.
    EXPECT_EQ(f.readDataVersion(), 0);
    EXPECT_EQ(f.readInt(), 999);
    EXPECT_EQ(f.readInt(), 42);
    f.close();
  }
}

// Reads at or past the end of the copy stop at its end: zeros, the end flag, nothing outside it.
TEST_F(FileTest, ReadsPastTheEndYieldZeroAndSetTheEndFlag) {
  putBytes(at("user/s.dat"), {0xe8, 0x03, 0x00, 0x00, 0x07, 0x00});  // version 1000, then 2 bytes
  for (bool inMemory : {false, true}) {
    SCOPED_TRACE(inMemory ? "copy" : "disk");
    if (inMemory) f.openCopyInMemory("user/s.dat", ut_file_mode_readBinary, ut_file::e_PATH_writable);
    else f.open("user/s.dat", ut_file_mode_readBinary, ut_file::e_PATH_writable);
    EXPECT_EQ(f.readDataVersion(), 1000);
    // An incomplete value counts as 0; the bytes 07 00 are not passed on as 7.
    EXPECT_EQ(f.readInt(), 0);  // only two bytes left
    EXPECT_TRUE(f.hadEndOfFile());
    // The failed read used up the last two bytes, otherwise this would give 7.
    EXPECT_EQ(f.readInt16(), 0);
    EXPECT_FALSE(f.readBool());
    EXPECT_EQ(f.readPoint_f2(), vecf2());
    EXPECT_TRUE(f.isEOF());
    f.close();
  }
  f.openCopyInMemory("user/s.dat", ut_file_mode_readBinary, ut_file::e_PATH_writable);
  // The file has 6 bytes, so 7 is one too many.
  EXPECT_FALSE(f.seekAdvance(7));
  EXPECT_TRUE(f.hadEndOfFile());
  f.close();
  // A folder where a file is expected reads as an empty file.
  f.openCopyInMemory("user", ut_file_mode_readBinary, ut_file::e_PATH_writable);
  EXPECT_EQ(f.readDataVersion(), 0);
  EXPECT_TRUE(f.hadEndOfFile());
  f.close();
  EXPECT_EQ(ut_file::SC_getContents("user/", ut_file::e_PATH_writable), "");
  // Nothing open: reads fail quietly.
  EXPECT_EQ(f.readInt(), 0);
  EXPECT_TRUE(f.hadEndOfFile());
}

TEST_F(FileTest, BadRecordFilesGiveTheirFailureResult) {
  ASSERT_TRUE(saveRecord(10, 20));
  const std::vector<uint8_t> good = bytesOf(at("user/rec.dat"));
  // XOR scrambling carries a flipped bit straight through to the plain value. Byte 5 is the second
  // byte of a, so 10 turns into 10 ^ 0x1000 = 4106 and the check value no longer fits.
  auto flipped = [&](size_t i) { auto b = good; b[i] ^= 0x10; return b; };
  std::vector<uint8_t> wrongVersion = good;
  // Version 999 after unscrambling: an old file, not this record.
  for (int i = 0; i < 4; ++i) {
    const uint8_t k = uint8_t(keys::PROGRESS[i]) ^ uint8_t(keys::BUILTIN[i]);
    // 999 is 0x3e7, so the plain bytes are e7 03 00 00. Applying the key bytes here makes the load
    // arrive at exactly these.
    wrongVersion[i] = uint8_t((999 >> (8 * i)) & 0xff) ^ k;
  }
  // The two-byte file ends inside the version. The one cut by 3 keeps 14 of 17 bytes and ends
  // inside the check value.
  struct Case {
    const char* what;
    std::optional<std::vector<uint8_t>> bytes;  // nullopt: no file
    Load expect;
  } cases[] = {
      {"missing", std::nullopt, Load::missing},
      {"empty", std::vector<uint8_t>{}, Load::truncated},
      {"short header", std::vector<uint8_t>(good.begin(), good.begin() + 2), Load::truncated},
      {"wrong version", wrongVersion, Load::noHeader},
      {"truncated body", std::vector<uint8_t>(good.begin(), good.end() - 3), Load::truncated},
      {"flipped value byte", flipped(5), Load::badCheck},
      {"flipped check byte", flipped(good.size() - 1), Load::badCheck},
      {"intact", good, Load::ok},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Clears what the previous case left; the missing case depends on it.
    std::remove(at("user/rec.dat").c_str());
    if (c.bytes) putBytes(at("user/rec.dat"), *c.bytes);
    EXPECT_EQ(loadRecord(), c.expect);
  }
}

TEST_F(FileTest, FailedWritesAreReportedAndLeaveTheOldFile) {
  ASSERT_TRUE(saveRecord(1, 2));
  const auto before = bytesOf(at("user/rec.dat"));

  // A value an in-memory write cannot hold makes the whole write fail.
  f.openCopyInMemory("user/rec.dat", ut_file_mode_writeBinary, ut_file::e_PATH_writable);
  f.writeDataVersion(1003);
  EXPECT_FALSE(f.writeFloat(1.f));
  // The failed write is remembered until here, and close() then leaves the file on disk alone.
  EXPECT_FALSE(f.close());
  EXPECT_EQ(bytesOf(at("user/rec.dat")), before);

  // A folder that does not exist: nothing written, no part file left.
  f.openCopyInMemory("nofolder/rec.dat", ut_file_mode_writeBinary, ut_file::e_PATH_writable);
  f.writeInt(1);
  // Opening a copy for writing doesn't report the missing folder here; the failure shows when
  // close() tries to store the bytes.
  EXPECT_FALSE(f.close());
  EXPECT_FALSE(f.open("nofolder/x.dat", ut_file_mode_writeBinary, ut_file::e_PATH_writable));

  // Writing with nothing open.
  EXPECT_FALSE(f.writeInt(3));
  EXPECT_TRUE(f.hadWriteError());

  // An unknown path kind names nothing.
  EXPECT_EQ(ut_file::SC_getFullFileName("a", static_cast<ut_file::e_PATH>(7)), "");
  EXPECT_FALSE(f.open("a", ut_file_mode_writeBinary, static_cast<ut_file::e_PATH>(7)));
}

// A save killed after its bytes reached the disk but before they replaced the old file.
TEST_F(FileTest, SaveKilledBeforeTheRenameLeavesTheOldFileReadable) {
  ASSERT_TRUE(saveRecord(111, 222));
  const pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    // Set only in the child after the fork, so the parent's later saves run without it. SIGKILL
    // can't be caught, so no cleanup code gets to run.
    eng::ReplacingFile::beforeReplace = [](const char*) { raise(SIGKILL); };
    saveRecord(333, 444);
    _exit(0);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  // Proves that the hook was reached; a save that finished would end in a normal exit.
  ASSERT_TRUE(WIFSIGNALED(status));
  EXPECT_EQ(WTERMSIG(status), SIGKILL);
  int a = 0, b = 0;
  ASSERT_EQ(loadRecord(&a, &b), Load::ok);
  EXPECT_EQ(a, 111);
  EXPECT_EQ(b, 222);
  // The next save replaces the stale part file and the old record.
  ASSERT_TRUE(saveRecord(555, 666));
  ASSERT_EQ(loadRecord(&a, &b), Load::ok);
  EXPECT_EQ(a, 555);
  EXPECT_FALSE(ut_file::SC_checkFileExists("user/rec.dat.part", ut_file::e_PATH_writable));
}

// Kills at arbitrary moments of a stream of saves never leave an unreadable record.
TEST_F(FileTest, SavesKilledAtRandomMomentsAlwaysLeaveAWholeRecord) {
  ASSERT_TRUE(saveRecord(0, 0));
  for (int round = 0; round < 15; ++round) {
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      // Has no end of its own; the parent's kill stops it.
      for (int i = 1;; ++i) saveRecord(i, -i);
    }
    // The product is taken before the remainder, giving waits from 2000 to 6999 microseconds.
    // Round 6 waits 2000 + 5982 % 5000 = 2982.
    usleep(2000 + 997 * round % 5000);
    kill(pid, SIGKILL);
    // Waiting for the child makes sure nobody is still writing when the record is loaded.
    waitpid(pid, nullptr, 0);
    int a = -1, b = -1;
    ASSERT_EQ(loadRecord(&a, &b), Load::ok) << "round " << round;
    // Each save stores i and -i, so a mixture of two saves would break this equality.
    EXPECT_EQ(a, -b);
  }
}

TEST(EndianFree, PacksLeastSignificantByteFirst) {
  uint8_t b[8];
  ut_endianFree_int32 i32;
  i32.value = -2;
  i32.writeToBytes(b);
  EXPECT_EQ(std::vector<uint8_t>(b, b + 4), (std::vector<uint8_t>{0xfe, 0xff, 0xff, 0xff}));
  ut_endianFree_int64 i64;
  // The top byte 0x80 sets the sign bit, so the value is negative and is compared as unsigned
  // below.
  const uint8_t src[8] = {1, 2, 3, 4, 5, 6, 7, 0x80};
  i64.setFromBytes(src);
  EXPECT_EQ(static_cast<uint64_t>(i64.value), 0x8007060504030201ull);
  i64.writeToBytes(b);
  EXPECT_EQ(std::memcmp(b, src, 8), 0);
  EXPECT_TRUE(ut_endianFree::SC_getIsLittleEndian());
}

}  // namespace
}  // namespace qvt
