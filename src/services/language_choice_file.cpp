/*
 * Works out where the language choice is kept, reads it back and writes it, returning trouble as a
 * LanguageChoiceProblem. The path from LanguageChoiceFile serves both ReadLanguageChoice and
 * RememberLanguageChoice. Each looks at the folder first and then at the file, through
 * symlink_status so that a link is seen as a link, and returns at the first problem. ChoiceTextOf
 * makes the content that LanguageOfChoiceText later accepts.
 */
#include "services/language_choice_file.h"

#include <cstdlib>
#include <system_error>

#include "formats/file_name.h"
#include "formats/input_file.h"
#include "formats/whole_file.h"

namespace tredbox {

namespace fs = std::filesystem;

namespace {

using Kind = LanguageChoiceProblem::Kind;

LanguageChoiceProblem Problem(Kind kind, const fs::path& where, std::string reason = {}) {
  return LanguageChoiceProblem{kind, where, std::move(reason)};
}

// The problem a link or a file that is not regular makes where `file` goes; None when the
// place is free or holds a regular file.
Kind KindOfPlace(const fs::file_status& status) {
  // The status must come from symlink_status, since one that follows links would describe the
  // target. The link test goes first: a link is not a regular file either and would otherwise be
  // reported as FileNotRegular.
  if (fs::is_symlink(status)) return Kind::FileIsLink;
  if (fs::exists(status) && !fs::is_regular_file(status)) return Kind::FileNotRegular;
  return Kind::None;
}

// The environment variable's value as a path; empty when it is not set.
fs::path EnvironmentPath(const char* name) {
#if defined(_WIN32)
  // The wide value: a user name outside the ANSI code page stays whole.
  std::wstring wide;
  // Widening char by char is enough because the names passed here are plain ASCII; only the value
  // needs the wide call.
  for (const char* c = name; *c != '\0'; ++c) wide.push_back(static_cast<wchar_t>(*c));
  const wchar_t* value = ::_wgetenv(wide.c_str());
  return value != nullptr ? fs::path(value) : fs::path();
#else
  const char* value = std::getenv(name);
  return value != nullptr ? fs::path(value) : fs::path();
#endif
}

}  // namespace

fs::path LanguageChoiceFileIn(const fs::path& xdgConfigHome, const fs::path& home, const fs::path& appData) {
#if defined(_WIN32)
  (void)xdgConfigHome;
  (void)home;
  if (appData.empty() || !appData.is_absolute()) return {};
  return appData / "Tredbox" / "language";
#else
  (void)appData;
  if (!xdgConfigHome.empty() && xdgConfigHome.is_absolute()) return xdgConfigHome / "tredbox" / "language";
  // A relative path would move with the working directory, so it counts as no folder at all. The
  // empty path returned here is what the reader and the writer test for.
  if (home.empty() || !home.is_absolute()) return {};
  return home / ".config" / "tredbox" / "language";
#endif
}

fs::path LanguageChoiceFile() {
  return LanguageChoiceFileIn(EnvironmentPath("XDG_CONFIG_HOME"), EnvironmentPath("HOME"),
                              EnvironmentPath("APPDATA"));
}

std::optional<Language> LanguageOfChoiceText(std::string_view content) {
  std::string_view code;
  // CR LF has to be tried before LF: "en\r\n" also ends in LF, and cutting one byte would leave
  // "en\r". Only one line end is cut, so "en\n\n" leaves "en\n".
  if (content.size() >= 2 && content.substr(content.size() - 2) == "\r\n") code = content.substr(0, content.size() - 2);
  else if (!content.empty() && content.back() == '\n') code = content.substr(0, content.size() - 1);
  else return std::nullopt;
  return LanguageOfCode(code);
}

std::string ChoiceTextOf(Language language) { return language == Language::English ? "en\n" : "ja\n"; }

RememberedLanguage ReadLanguageChoice(const fs::path& file) {
  RememberedLanguage remembered;
  // Without a folder nothing can have been remembered, so this is no problem here;
  // RememberLanguageChoice answers the same empty path with NoSettingsFolder.
  if (file.empty()) return remembered;
  std::error_code error;
  // A folder that is a link is not read through, as it is not written through.
  if (fs::is_symlink(fs::symlink_status(file.parent_path(), error))) {
    remembered.problem = Problem(Kind::FolderIsLink, file.parent_path());
    return remembered;
  }
  const fs::file_status status = fs::symlink_status(file, error);
  // Tested before the error code, which can be set for a missing file too; the other order would
  // turn a first start into NotReadable. A missing folder also ends here.
  if (status.type() == fs::file_type::not_found) return remembered;  // nothing chosen yet
  if (error) {
    remembered.problem = Problem(Kind::NotReadable, file, error.message());
    return remembered;
  }
  if (const Kind place = KindOfPlace(status); place != Kind::None) {
    remembered.problem = Problem(place, file);
    return remembered;
  }
  const InputLimit limit{"a language choice file", kLanguageChoiceBytes};
  const InputText input = ReadInputFile(file, limit);
  if (!input.problem.empty()) {
    // The reader reports only a text, so the size problem is recognised by building the same
    // message for the same path and limit and comparing. Path and limit must match those given to
    // ReadInputFile.
    if (input.problem == TooLargeProblem(Utf8FromPath(file), limit)) {
      remembered.problem = Problem(Kind::TooLarge, file);
    } else {
      // The reader names the file first; the reason is what follows it.
      std::string reason = input.problem;
      const std::string named = Utf8FromPath(file) + ": ";
      // rfind from position 0 is a starts-with test. LanguageChoiceProblemText puts the path in
      // front itself, so leaving it in the reason would show it twice.
      if (reason.rfind(named, 0) == 0) reason.erase(0, named.size());
      remembered.problem = Problem(Kind::NotReadable, file, reason);
    }
    return remembered;
  }
  remembered.language = LanguageOfChoiceText(input.text);
  if (!remembered.language) remembered.problem = Problem(Kind::NotAChoice, file);
  return remembered;
}

LanguageChoiceProblem RememberLanguageChoice(const fs::path& file, Language language) {
  if (file.empty()) return Problem(Kind::NoSettingsFolder, file);
  const fs::path folder = file.parent_path();
  std::error_code error;
  const fs::file_status folderStatus = fs::symlink_status(folder, error);
  // As in the reader, not_found is handled before the error code, because a missing folder is the
  // normal case on the first choice and is created.
  if (folderStatus.type() == fs::file_type::not_found) {
    if (std::string reason = MakePrivateFolders(folder); !reason.empty())
      return Problem(Kind::FolderNotMade, folder, std::move(reason));
  } else if (error) {
    return Problem(Kind::FolderNotMade, folder, error.message());
  } else if (fs::is_symlink(folderStatus)) {
    return Problem(Kind::FolderIsLink, folder);
  } else if (!fs::is_directory(folderStatus)) {
    return Problem(Kind::FolderNotAFolder, folder);
  }
  const fs::file_status fileStatus = fs::symlink_status(file, error);
  if (error && fileStatus.type() != fs::file_type::not_found) return Problem(Kind::NotWritten, file, error.message());
  if (const Kind place = KindOfPlace(fileStatus); place != Kind::None) return Problem(place, file);
  // An empty reason means success. The folder and the place have been checked by now, so a link
  // found there has already been refused rather than replaced.
  if (std::string reason = ReplaceFileWhole(file, ChoiceTextOf(language), FileReaders::OwnerOnly); !reason.empty())
    return Problem(Kind::NotWritten, file, std::move(reason));
  return {};
}

}  // namespace tredbox
