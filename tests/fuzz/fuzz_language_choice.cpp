// Any bytes as the user's remembered display language: only "ja" or "en" and one line end
// name a language; the file holding the bytes gives that language or one problem, never a
// crash; a choice written over it is read back whole.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "services/language_choice_file.h"
#include "fuzz_support.h"

using namespace tredbox;

namespace {

// One small folder per run under the temporary folder (libFuzzer ends without the
// destructors or exit handlers that would remove it).
const std::filesystem::path& Folder() {
  static const std::filesystem::path folder = [] {
    auto made = std::filesystem::temp_directory_path() / ("tredbox-fuzz-language-" + std::to_string(::getpid()));
    std::filesystem::create_directories(made);
    return made;
  }();
  return folder;
}

bool IsAChoice(const std::string& text) {
  return text == "ja\n" || text == "en\n" || text == "ja\r\n" || text == "en\r\n";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const std::optional<Language> language = LanguageOfChoiceText(text);
  FUZZ_CHECK(language.has_value() == IsAChoice(text));
  if (language) FUZZ_CHECK((*language == Language::English) == (text[0] == 'e'));

  const std::filesystem::path file = Folder() / "language";
  std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
  const RememberedLanguage remembered = ReadLanguageChoice(file);
  FUZZ_CHECK(remembered.language.has_value() != remembered.problem.Any());
  if (size > kLanguageChoiceBytes) {
    FUZZ_CHECK(remembered.problem.kind == LanguageChoiceProblem::Kind::TooLarge);
  } else {
    FUZZ_CHECK(remembered.language == language);
    if (!language) FUZZ_CHECK(remembered.problem.kind == LanguageChoiceProblem::Kind::NotAChoice);
  }

  const Language chosen = size % 2 == 0 ? Language::Japanese : Language::English;
  FUZZ_CHECK(!RememberLanguageChoice(file, chosen).Any());
  FUZZ_CHECK(ReadLanguageChoice(file).language == chosen);
  return 0;
}
