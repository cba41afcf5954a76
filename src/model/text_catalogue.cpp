/*
 * Picks the wording of a marked text for a language and puts arguments into its numbered places.
 * Both functions fall back softly: a missing translation gives the Japanese text, and a number
 * without an argument is copied as written.
 */
#include "model/text_catalogue.h"

#include <algorithm>
#include <tuple>

namespace tredbox {

namespace {
auto KeyOf(std::string_view context, std::string_view source, std::string_view disambiguation) {
  return std::make_tuple(context, source, disambiguation);
}
}  // namespace

std::string_view TextIn(Language language, const MarkedText& text) {
  if (language == Language::Japanese) return text.source;
  const auto catalogue = EnglishCatalogue();
  const auto wanted = KeyOf(text.context, text.source, text.disambiguation);
  // The search relies on the catalogue being sorted by this same key. It stops at the first entry
  // not below the wanted key, which may be a different text, hence the equality test that follows.
  const auto found = std::lower_bound(catalogue.begin(), catalogue.end(), wanted, [](const CatalogueEntry& entry, const auto& key) {
    return KeyOf(entry.context, entry.source, entry.disambiguation) < key;
  });
  if (found == catalogue.end() || KeyOf(found->context, found->source, found->disambiguation) != wanted ||
      found->english.empty())
    return text.source;
  return found->english;
}

std::string WithArguments(std::string_view text, std::initializer_list<std::string_view> arguments) {
  std::string filled;
  filled.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9') {
      // "%2" gives n = 1, the second argument. Inserted text is not scanned again, so a "%1"
      // inside an argument stays literal.
      const auto n = static_cast<std::size_t>(text[i + 1] - '1');
      if (n < arguments.size()) {
        filled.append(*(arguments.begin() + n));
        ++i;
        continue;
      }
    }
    filled += text[i];
  }
  return filled;
}

}  // namespace tredbox
