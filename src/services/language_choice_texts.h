#pragma once
// What the window says about the language chosen in its menu: that the change shows from
// the next start, why a choice could not be remembered, and, on standard error at the
// start, why a remembered choice was not used. Pure (no Qt); the Japanese sentences are
// marked for the English catalogue (model/text_catalogue.h).

#include <string>

#include "model/language.h"
#include "services/language_choice_file.h"
#include "services/user_messages.h"

namespace tredbox {

// The menu's title, the same in both languages so that a reader of either finds it, and
// its entries, each the language's name in that language.
inline constexpr const char* kLanguageMenuTitle = "表示言語 / Language";
inline constexpr const char* kJapaneseMenuEntry = "日本語";
inline constexpr const char* kEnglishMenuEntry = "English";

// One line saying what is wrong with the file or its folder, naming it.
std::string LanguageChoiceProblemText(const LanguageChoiceProblem& problem, Language language);

// The information box once `chosen` has been remembered: said in `chosen`.
UserMessage LanguageChangedMessage(Language chosen);
// The warning box when `chosen` could not be remembered: said in `chosen`.
UserMessage LanguageNotRememberedMessage(const LanguageChoiceProblem& problem, Language chosen);

}  // namespace tredbox
