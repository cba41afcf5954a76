#pragma once
// The language a user chose in the window's menu, remembered for the next start in a
// small file of the user's own, holding "ja" or "en" and a line end, nothing else:
//   Windows: %APPDATA%\Tredbox\language
//   elsewhere: $XDG_CONFIG_HOME/tredbox/language, or ~/.config/tredbox/language
// The file is hostile ground like every input: it is read with a bound and checked whole,
// never through a link, and a link or anything but a regular file in its place is
// refused and left as it is. It is written whole: a temporary file in the same folder,
// renamed over it, so an interrupted write leaves the choice made before. Its folder is
// made private to the user. Pure (no Qt).

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "model/language.h"

namespace tredbox {

// The most the file may hold; "en\r\n" is four bytes.
inline constexpr std::size_t kLanguageChoiceBytes = 64;

// What went wrong with the file or its folder; Kind::None when nothing did.
struct LanguageChoiceProblem {
  enum class Kind {
    None,
    NoSettingsFolder,  // the environment names no folder for the user's settings
    FolderNotMade,     // the folder is missing and cannot be created
    FolderIsLink,      // the folder is a link: nothing is written where it leads
    FolderNotAFolder,  // something else stands where the folder goes
    FileIsLink,        // the file is a link: not read, not replaced
    FileNotRegular,    // a folder, FIFO, device or socket stands where the file goes
    TooLarge,          // more than kLanguageChoiceBytes
    NotReadable,
    NotAChoice,        // anything but "ja" or "en" and a line end
    NotWritten,
  };
  Kind kind = Kind::None;
  std::filesystem::path where;  // the file or folder concerned
  std::string reason;           // the system's reason, where it gave one
  bool Any() const { return kind != Kind::None; }
};

// The file's place from the environment's values (empty: not set): XDG_CONFIG_HOME and
// HOME, or on Windows APPDATA. A relative XDG_CONFIG_HOME is not used, as the XDG base
// directory rules say. Empty when no folder is known.
std::filesystem::path LanguageChoiceFileIn(const std::filesystem::path& xdgConfigHome,
                                           const std::filesystem::path& home,
                                           const std::filesystem::path& appData);
// The same from this process's environment.
std::filesystem::path LanguageChoiceFile();

// The language `content` names: "ja" or "en" followed by one line end (LF or CR LF);
// nullopt for anything else.
std::optional<Language> LanguageOfChoiceText(std::string_view content);
// What the file holds for `language`: "ja\n" or "en\n".
std::string ChoiceTextOf(Language language);

// The language remembered in `file`: nullopt with no problem when there is no file (nothing
// chosen yet, or `file` is empty), nullopt with the problem when it cannot be used.
struct RememberedLanguage {
  std::optional<Language> language;
  LanguageChoiceProblem problem;
};
RememberedLanguage ReadLanguageChoice(const std::filesystem::path& file);

// Remembers `language` in `file`, creating its folder (private to the user) when it is
// missing. Kind::None once the choice is in the file.
LanguageChoiceProblem RememberLanguageChoice(const std::filesystem::path& file, Language language);

}  // namespace tredbox
