// The user's remembered display language: the file's one accepted form, where it lives,
// and what is done with a file or folder that is not what it should be (nothing read
// through a link, nothing replaced that is not ours, a choice written whole).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#if !defined(_WIN32)
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>
#endif

#include "services/language_choice_file.h"
#include "support/temp_dir.h"

namespace tredbox {
namespace {

namespace fs = std::filesystem;
using Kind = LanguageChoiceProblem::Kind;
using testing::TempDir;

// Reads the raw bytes, line ends included, so that "en\n" and "en\r\n" stay distinct. A file that
// cannot be opened reads as an empty string, so a comparison with real content still fails.
std::string Contents(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Replaces what the file held. The stream is a temporary that closes at the end of the statement,
// so the bytes are there for the next read. The folder must exist already, because a failed open
// is not reported.
void Write(const fs::path& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }

struct ContentCase {
  // Becomes part of the test's name, so it has to be unique and made of letters and digits.
  const char* name;
  std::string content;
  // Empty when the content must be refused.
  std::optional<Language> language;
};

class LanguageOfChoiceTextCase : public ::testing::TestWithParam<ContentCase> {};

// The whole content has to match: a code of the right spelling followed by exactly one LF or CRLF.
// "en" without a line end is refused just like "en\n\n", so a file cut short is not taken for a
// choice.
TEST_P(LanguageOfChoiceTextCase, TakesOnlyACodeAndOneLineEnd) {
  EXPECT_EQ(LanguageOfChoiceText(GetParam().content), GetParam().language);
}

// The NUL case gives its length, 4, because a string built from the bare literal would stop at the
// NUL and test "en" instead. The byte order mark is a literal of its own because the "e" of "en"
// is a hex digit and would otherwise be read into the escape before it.
INSTANTIATE_TEST_SUITE_P(
    Contents, LanguageOfChoiceTextCase,
    ::testing::Values(ContentCase{"ja", "ja\n", Language::Japanese}, ContentCase{"en", "en\n", Language::English},
                      ContentCase{"enCrLf", "en\r\n", Language::English},
                      ContentCase{"jaCrLf", "ja\r\n", Language::Japanese}, ContentCase{"noLineEnd", "en", std::nullopt},
                      ContentCase{"twoLineEnds", "en\n\n", std::nullopt},
                      ContentCase{"crAlone", "en\r", std::nullopt},
                      ContentCase{"leadingSpace", " en\n", std::nullopt},
                      ContentCase{"trailingSpace", "en \n", std::nullopt},
                      ContentCase{"capitals", "EN\n", std::nullopt}, ContentCase{"twoLines", "ja\nen\n", std::nullopt},
                      ContentCase{"nul", std::string("en\0\n", 4), std::nullopt},
                      ContentCase{"otherLanguage", "fr\n", std::nullopt}, ContentCase{"empty", "", std::nullopt},
                      ContentCase{"lineEndAlone", "\n", std::nullopt},
                      ContentCase{"bom", "\xEF\xBB\xBF" "en\n", std::nullopt}),
    [](const ::testing::TestParamInfo<ContentCase>& info) { return std::string(info.param.name); });

// Ties the writer to the reader: a change to the written form that the reader does not accept
// fails here. The two fixed strings also keep the form itself, since files written earlier must
// stay readable.
TEST(ChoiceTextOf, IsWhatTheReaderTakesBack) {
  for (const Language language : {Language::Japanese, Language::English})
    EXPECT_EQ(LanguageOfChoiceText(ChoiceTextOf(language)), language);
  EXPECT_EQ(ChoiceTextOf(Language::English), "en\n");
  EXPECT_EQ(ChoiceTextOf(Language::Japanese), "ja\n");
}

#if !defined(_WIN32)
// The arguments are the values of XDG_CONFIG_HOME and HOME and the application data folder, passed
// in so that the test need not change its own environment. An absolute first value wins even when
// HOME is given.
TEST(LanguageChoiceFileIn, FollowsTheXdgRulesAndHomeElse) {
  EXPECT_EQ(LanguageChoiceFileIn("/x/config", "/home/u", ""), fs::path("/x/config/tredbox/language"));
  EXPECT_EQ(LanguageChoiceFileIn("", "/home/u", ""), fs::path("/home/u/.config/tredbox/language"));
  // A relative XDG_CONFIG_HOME is not used; a relative HOME names no folder.
  EXPECT_EQ(LanguageChoiceFileIn("relative/config", "/home/u", ""), fs::path("/home/u/.config/tredbox/language"));
  // An empty path is the answer when there is no usable folder; reading and writing both accept
  // it, as the tests below show.
  EXPECT_EQ(LanguageChoiceFileIn("", "home/u", ""), fs::path());
  EXPECT_EQ(LanguageChoiceFileIn("", "", "C:/Users/u/AppData/Roaming"), fs::path());
}
#else
// Here only the third argument counts, and the folder is spelled with a capital T, unlike the
// lower-case one elsewhere.
TEST(LanguageChoiceFileIn, IsBelowAppData) {
  EXPECT_EQ(LanguageChoiceFileIn("", "", L"C:\\Users\\u\\AppData\\Roaming"),
            fs::path(L"C:\\Users\\u\\AppData\\Roaming") / "Tredbox" / "language");
  // The first two values do not stand in for a missing application data folder, even when they are
  // absolute.
  EXPECT_EQ(LanguageChoiceFileIn("C:\\x", "C:\\Users\\u", ""), fs::path());
}
#endif

// Each test gets a fixture object of its own, so no file from one test is seen by another.
class LanguageChoiceFileTest : public ::testing::Test {
 protected:
  TempDir dir;
  // Built from the member above it, as the file path is from this one, so the order of declaration
  // matters. Neither level is created here: a test makes what it needs or leaves it to the code
  // under test.
  fs::path folder = dir.path() / "config" / "tredbox";
  fs::path file = folder / "language";
};

// The state before a first choice: it must not be reported as a problem.
TEST_F(LanguageChoiceFileTest, NoFileIsNoChoiceAndNoProblem) {
  const RememberedLanguage remembered = ReadLanguageChoice(file);
  EXPECT_FALSE(remembered.language);
  EXPECT_FALSE(remembered.problem.Any());
  // Reading from an empty path is quiet too, while writing to one is a problem of its own, tested
  // further down.
  EXPECT_FALSE(ReadLanguageChoice(fs::path()).problem.Any());
}

// No folder is made beforehand, so the first call has to create both levels, "config" and
// "tredbox".
TEST_F(LanguageChoiceFileTest, ARememberedChoiceIsReadBackAndReplacedWhole) {
  ASSERT_FALSE(RememberLanguageChoice(file, Language::English).Any());
  EXPECT_EQ(Contents(file), "en\n");
  EXPECT_EQ(ReadLanguageChoice(file).language, Language::English);

  // The second call meets an existing file and must replace it rather than append or refuse.
  ASSERT_FALSE(RememberLanguageChoice(file, Language::Japanese).Any());
  EXPECT_EQ(Contents(file), "ja\n");
  EXPECT_EQ(ReadLanguageChoice(file).language, Language::Japanese);
  // No temporary file is left beside it.
  std::vector<std::string> names;
  // Collects every entry, so that a leftover under whatever name makes the comparison fail.
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  EXPECT_EQ(names, std::vector<std::string>{"language"});
}

#if !defined(_WIN32)
// Both levels are checked, because a folder made on the way to the last one needs the same mode.
TEST_F(LanguageChoiceFileTest, TheFoldersMadeArePrivateToTheUser) {
  ASSERT_FALSE(RememberLanguageChoice(file, Language::English).Any());
  for (const fs::path& made : {folder, folder.parent_path()}) {
    struct stat status {};
    ASSERT_EQ(::lstat(made.c_str(), &status), 0) << made;
    // The mask takes off the file type bits, leaving the nine permission bits to compare.
    EXPECT_EQ(status.st_mode & 0777, 0700u) << made;
  }
  struct stat status {};
  ASSERT_EQ(::lstat(file.c_str(), &status), 0);
  // Only the bits of group and others are fixed; the owner's are left open.
  EXPECT_EQ(status.st_mode & 0077, 0u) << "the file is the user's alone";
}

// The link leads to a valid choice, so following it would give English and not merely some other
// problem.
TEST_F(LanguageChoiceFileTest, ALinkInTheFilesPlaceIsNeitherReadNorReplaced) {
  fs::create_directories(folder);
  const fs::path elsewhere = dir.path() / "elsewhere";
  Write(elsewhere, "en\n");
  fs::create_symlink(elsewhere, file);

  const RememberedLanguage remembered = ReadLanguageChoice(file);
  EXPECT_FALSE(remembered.language) << "read through the link";
  EXPECT_EQ(remembered.problem.kind, Kind::FileIsLink);
  EXPECT_EQ(remembered.problem.where, file);

  EXPECT_EQ(RememberLanguageChoice(file, Language::Japanese).kind, Kind::FileIsLink);
  // Looks at the link itself, not at the file it leads to.
  EXPECT_TRUE(fs::is_symlink(fs::symlink_status(file))) << "the link was replaced";
  EXPECT_EQ(Contents(elsewhere), "en\n") << "written through the link";
}

// Only the last folder is a link; its parent is a real one. The link's target is a good folder, so
// writing through it would succeed if it were tried.
TEST_F(LanguageChoiceFileTest, ALinkInTheFoldersPlaceIsNotWrittenThrough) {
  const fs::path elsewhere = dir.path() / "elsewhere";
  fs::create_directories(elsewhere);
  fs::create_directories(folder.parent_path());
  fs::create_directory_symlink(elsewhere, folder);

  const LanguageChoiceProblem problem = RememberLanguageChoice(file, Language::English);
  EXPECT_EQ(problem.kind, Kind::FolderIsLink);
  EXPECT_EQ(problem.where, folder);
  // Neither the choice nor a temporary file may have reached the target. This has to come before
  // the write below, which fills it.
  EXPECT_TRUE(fs::is_empty(elsewhere));

  // Nor read through: a choice where the link leads is not taken.
  Write(elsewhere / "language", "en\n");
  const RememberedLanguage remembered = ReadLanguageChoice(file);
  EXPECT_FALSE(remembered.language);
  EXPECT_EQ(remembered.problem.kind, Kind::FolderIsLink);
}

// Opening a FIFO for reading normally waits for a writer, and there is none here: code that opens
// first and checks later would hang this test instead of failing it.
TEST_F(LanguageChoiceFileTest, AFifoInTheFilesPlaceIsRefusedWithoutWaitingOnIt) {
  fs::create_directories(folder);
  ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
  EXPECT_EQ(ReadLanguageChoice(file).problem.kind, Kind::FileNotRegular);
  EXPECT_EQ(RememberLanguageChoice(file, Language::English).kind, Kind::FileNotRegular);
  EXPECT_TRUE(fs::is_fifo(fs::symlink_status(file)));
}
#endif

// Making directories down to the file's own path puts a folder where the file belongs. Choosing a
// language must not remove it, although it is empty.
TEST_F(LanguageChoiceFileTest, AFolderInTheFilesPlaceIsRefusedAndLeft) {
  fs::create_directories(file);
  EXPECT_EQ(ReadLanguageChoice(file).problem.kind, Kind::FileNotRegular);
  EXPECT_EQ(RememberLanguageChoice(file, Language::English).kind, Kind::FileNotRegular);
  EXPECT_TRUE(fs::is_directory(file));
}

TEST_F(LanguageChoiceFileTest, AFileTooLargeIsRefusedUnread) {
  fs::create_directories(folder);
  // Three bytes over the limit whatever the constant is, as the spaces alone fill it. The problem
  // must be the size, not the unusable content, which is a different kind.
  Write(file, "en\n" + std::string(kLanguageChoiceBytes, ' '));
  const RememberedLanguage remembered = ReadLanguageChoice(file);
  EXPECT_FALSE(remembered.language);
  EXPECT_EQ(remembered.problem.kind, Kind::TooLarge);
}

// Unlike a link or a folder in the file's place, a regular file with unusable content may be
// replaced, so the user can get out of this state by choosing again.
TEST_F(LanguageChoiceFileTest, GarbageIsNoChoice) {
  fs::create_directories(folder);
  // "english\n" begins with a valid code and "en" lacks only its line end, so comparing just the
  // start is not enough.
  for (const std::string garbage : {"english\n", "en", "\x01\x02\x03", "ja\nen\n"}) {
    Write(file, garbage);
    const RememberedLanguage remembered = ReadLanguageChoice(file);
    EXPECT_FALSE(remembered.language) << garbage;
    EXPECT_EQ(remembered.problem.kind, Kind::NotAChoice) << garbage;
  }
  // Choosing again puts a good file in its place.
  ASSERT_FALSE(RememberLanguageChoice(file, Language::English).Any());
  EXPECT_EQ(ReadLanguageChoice(file).language, Language::English);
}

// Reading and writing differ here: nothing can lie below a plain file, so reading finds no choice
// and no problem, while writing has to say why it cannot go on.
TEST_F(LanguageChoiceFileTest, AFileInTheFoldersPlaceHoldsNoChoiceAndStopsWriting) {
  fs::create_directories(folder.parent_path());
  Write(folder, "not a folder");
  const RememberedLanguage remembered = ReadLanguageChoice(file);
  EXPECT_FALSE(remembered.language);
  EXPECT_FALSE(remembered.problem.Any()) << "no file is there";

  EXPECT_EQ(RememberLanguageChoice(file, Language::English).kind, Kind::FolderNotAFolder);
  // One level deeper the folder to hold the file is missing, and making it fails because its
  // parent is a file. That gives a different kind, with the system's reason.
  const fs::path deeper = folder / "below" / "language";
  const LanguageChoiceProblem notMade = RememberLanguageChoice(deeper, Language::English);
  EXPECT_EQ(notMade.kind, Kind::FolderNotMade);
  EXPECT_FALSE(notMade.reason.empty());
  // Neither attempt may have removed or changed the file that stood in the way.
  EXPECT_EQ(Contents(folder), "not a folder");
}

#if !defined(_WIN32)
TEST_F(LanguageChoiceFileTest, AFileThatCannotBeLookedAtIsNotReadableWithTheReason) {
  // A name longer than a folder takes: the system refuses to look it up.
  fs::create_directories(folder);
  // Common file systems take names of up to 255 bytes, so 300 fails in the lookup itself. That
  // must not pass for a missing file, which would be no problem at all.
  const RememberedLanguage remembered = ReadLanguageChoice(folder / std::string(300, 'l'));
  EXPECT_FALSE(remembered.language);
  EXPECT_EQ(remembered.problem.kind, Kind::NotReadable);
  EXPECT_FALSE(remembered.problem.reason.empty());
}

TEST_F(LanguageChoiceFileTest, AChoiceThatCannotBeWrittenLeavesNoFileBehind) {
  // The longest name a folder takes: the temporary file beside it cannot be made.
  fs::create_directories(folder);
  // 255 bytes still make a legal name, so the target itself passes the lookup and the failure
  // comes only when writing starts.
  const fs::path longest = folder / std::string(255, 'l');
  const LanguageChoiceProblem problem = RememberLanguageChoice(longest, Language::English);
  EXPECT_EQ(problem.kind, Kind::NotWritten);
  EXPECT_FALSE(problem.reason.empty());
  EXPECT_TRUE(fs::is_empty(folder));
}
#endif

// The path is empty when LanguageChoiceFileIn finds no folder, so this is what the user's choice
// then meets.
TEST_F(LanguageChoiceFileTest, NoSettingsFolderIsSaid) {
  EXPECT_EQ(RememberLanguageChoice(fs::path(), Language::English).kind, Kind::NoSettingsFolder);
}

#if !defined(_WIN32)
TEST_F(LanguageChoiceFileTest, AFolderThatCannotBeWrittenKeepsTheChoiceBefore) {
  // Permission bits do not hold root back, so the write would succeed and the test would fail for
  // no good reason.
  if (::geteuid() == 0) GTEST_SKIP() << "root writes into any folder";
  ASSERT_FALSE(RememberLanguageChoice(file, Language::Japanese).Any());
  // Without write permission no entry can be made or renamed in the folder. Read and search
  // permission stay, so the existing file can still be looked up and the failure is one of
  // writing.
  fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
  const LanguageChoiceProblem problem = RememberLanguageChoice(file, Language::English);
  // Given back before the checks, so that the temporary folder can be cleared away whatever they
  // find.
  fs::permissions(folder, fs::perms::owner_all);
  EXPECT_EQ(problem.kind, Kind::NotWritten);
  EXPECT_FALSE(problem.reason.empty());
  EXPECT_EQ(Contents(file), "ja\n");
}
#endif

}  // namespace
}  // namespace tredbox
