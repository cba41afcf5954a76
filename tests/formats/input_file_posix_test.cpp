// Reading an input with a bound, against real files, folders, links, a FIFO and devices:
// only a regular file is read, never more than its limit and one byte, and nothing waits.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <iterator>
#include <sstream>
#include <streambuf>

#include "formats/input_file.h"
#include "support/temp_dir.h"

namespace tredbox::testing {
namespace {

// Checks two bounded readers, ReadInputFile and ReadInputStream, which hand back an InputText
// whose problem stays empty when the text was read. The fixture builds a fresh folder for each of
// its tests, with file sizes chosen around kLimit, and the refusals are compared word for word.
// The stream tests need no files: they feed an endless buffer, then strings up to and just past
// the limit. The last test pins how those messages word a size.
constexpr InputLimit kLimit{"a test file", 1000};

// `says` is only the part after the full path and ": ", which the test puts in front because the
// folder differs from run to run.
struct Refusal {
  std::string name;
  std::string says;
};

class InputFileTest : public ::testing::Test {
 protected:
  std::filesystem::path At(const std::string& name) const { return dir_.path() / name; }
  // A fatal failure here makes GoogleTest skip the test body, so no test runs on a half-built
  // folder.
  void SetUp() override {
    WriteFile(At("small.json"), "{\"a\": 1}");
    WriteFile(At("full.json"), std::string(kLimit.bytes, 'x'));
    WriteFile(At("one-more.json"), std::string(kLimit.bytes + 1, 'x'));
    std::filesystem::create_directory(At("folder"));
    ASSERT_EQ(::mkfifo(At("fifo").c_str(), 0600), 0);
    std::filesystem::create_symlink(At("small.json"), At("link-to-small.json"));
    std::filesystem::create_symlink("/dev/zero", At("link-to-zero.json"));
    std::filesystem::create_symlink(At("fifo"), At("link-to-fifo.json"));
    std::filesystem::create_symlink(At("missing.json"), At("dangling.json"));
    // Sparse: its size says it is too large before a byte is read.
    std::ofstream(At("huge.json")).close();
    // The 64-bit constant is needed: 1 shifted by 40 (1 TiB) does not fit a 32-bit int.
    std::filesystem::resize_file(At("huge.json"), 1ULL << 40);
  }

 private:
  TempDir dir_;
};

TEST_F(InputFileTest, ARegularFileOrALinkToOneIsReadWholeUpToItsLimit) {
  for (const std::string name : {"small.json", "link-to-small.json"}) {
    const InputText input = ReadInputFile(At(name), kLimit);
    EXPECT_EQ(input.problem, "") << name;
    EXPECT_EQ(input.text, "{\"a\": 1}") << name;
  }
  // Exactly 1000 bytes is still accepted; one-more.json, with 1001, is the first size refused.
  const InputText full = ReadInputFile(At("full.json"), kLimit);
  EXPECT_EQ(full.problem, "");
  EXPECT_EQ(full.text.size(), kLimit.bytes);
}

TEST_F(InputFileTest, AnythingElseIsRefusedAtOnceNamingTheFile) {
  const std::vector<Refusal> refusals{
      {"one-more.json", "holds more than 1000 bytes, the most a test file may hold"},
      {"huge.json", "holds more than 1000 bytes, the most a test file may hold"},
      {"folder", "is a folder, not a file"},
      {"fifo", "is a FIFO (named pipe), not a file; give a regular file"},
      {"link-to-fifo.json", "is a FIFO (named pipe), not a file; give a regular file"},
      {"link-to-zero.json", "is a device, not a file; give a regular file"},
      {"missing.json", "cannot be read (no such file)"},
      {"dangling.json", "cannot be read (no such file)"},
  };
  for (const Refusal& refusal : refusals) {
    const auto start = std::chrono::steady_clock::now();
    const InputText input = ReadInputFile(At(refusal.name), kLimit);
    EXPECT_EQ(input.problem, At(refusal.name).string() + ": " + refusal.says) << refusal.name;
    EXPECT_TRUE(input.text.empty()) << refusal.name;
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5)) << refusal.name << " was waited on";
  }
  // Named directly, without a link. /dev/null would read as an empty text and /dev/zero would
  // never end, so the kind of file has to decide, not its content.
  for (const char* device : {"/dev/zero", "/dev/null", "/dev/full"}) {
    EXPECT_EQ(ReadInputFile(device, kLimit).problem, std::string(device) + ": is a device, not a file; give a regular file") << device;
  }
}

// An endless stream of zeros, counting what was taken from it.
class Zeros : public std::streambuf {
 public:
  std::size_t given = 0;

 protected:
  // Called whenever the buffer is used up, and it never reports an end. `given` therefore grows by
  // whole buffers of 4096, not by the bytes the reader used.
  int_type underflow() override {
    std::fill(std::begin(buffer_), std::end(buffer_), '\0');
    setg(buffer_, buffer_, buffer_ + sizeof buffer_);
    given += sizeof buffer_;
    return traits_type::to_int_type(buffer_[0]);
  }

 private:
  char buffer_[4096];
};

TEST(InputStream, AnEndlessStreamEndsWithAMessageAfterItsLimit) {
  Zeros zeros;
  std::istream endless(&zeros);
  const InputText input = ReadInputStream(endless, "standard input", {"a pedals document", 64 * 1024});
  EXPECT_EQ(input.problem, "standard input: holds more than 64 KiB, the most a pedals document may hold");
  EXPECT_TRUE(input.text.empty());
  // The limit is 16 buffers and the byte that proves it exceeded needs a 17th; the bound allows
  // 18, so one buffer of reading ahead passes.
  EXPECT_LE(zeros.given, 64u * 1024 + 4096 * 2);
}

TEST(InputStream, AStreamWithinItsLimitIsReadWhole) {
  // An empty stream is no problem either: it gives an empty text and no message.
  for (const std::size_t size : {std::size_t{0}, std::size_t{1}, std::size_t{999}, std::size_t{1000}}) {
    std::istringstream in(std::string(size, 'y'));
    const InputText input = ReadInputStream(in, "standard input", kLimit);
    EXPECT_EQ(input.problem, "") << size;
    EXPECT_EQ(input.text.size(), size);
  }
  std::istringstream over(std::string(1001, 'y'));
  EXPECT_NE(ReadInputStream(over, "standard input", kLimit).problem, "");
}

TEST(InputLimits, AreStatedInWholeUnits) {
  // 65536 divides evenly by 1024, while 1000 does not and stays in bytes.
  EXPECT_EQ(SizeText(64 * 1024), "64 KiB");
  EXPECT_EQ(SizeText(16 * 1024 * 1024), "16 MiB");
  EXPECT_EQ(SizeText(1000), "1000 bytes");
}

}  // namespace
}  // namespace tredbox::testing
