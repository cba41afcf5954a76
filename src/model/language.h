#pragma once
// The language the user reads: Japanese unless English is asked for. A value handed to
// every function that makes a text a user reads; nothing holds a current language.

#include <optional>
#include <string_view>

namespace tredbox {

enum class Language { Japanese, English };

// "ja" and "en", as a command line names them; nullopt for any other word.
std::optional<Language> LanguageOfCode(std::string_view code);

}  // namespace tredbox
