/*
 * Maps the exact, case-sensitive words "ja" and "en" to a Language value.
 */
#include "model/language.h"

namespace tredbox {

std::optional<Language> LanguageOfCode(std::string_view code) {
  if (code == "ja") return Language::Japanese;
  if (code == "en") return Language::English;
  return std::nullopt;
}

}  // namespace tredbox
