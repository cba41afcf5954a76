#pragma once
// The name a screen reader speaks for a key of the catalogue. Most display names are
// words a reader says as they stand ("Escape", "F1", "a"); a name made only of symbols
// ("-", "[", "→", "1", "\") is skipped or read as punctuation, so each of those keys has
// a name in words, and the two "\" keys are told apart by the key each one is.

#include <string>

#include "model/language.h"

namespace tredbox {

// The spoken name of usageId in `language`: the words for a symbol-only display name, the
// display name itself for every other key; empty outside 0..231.
std::string SpokenKeyName(int usageId, Language language);
// The Japanese spoken name, which the windows say.
std::string SpokenKeyName(int usageId);

// True when usageId's display name is only symbols, so that SpokenKeyName spells it out.
bool KeyNameIsSpelledOut(int usageId);

// The spoken form of an advanced list's item: "(UsageID:" + usageId + ") " + SpokenKeyName.
std::string SpokenAdvancedKeyListEntry(int usageId, Language language);
std::string SpokenAdvancedKeyListEntry(int usageId);

}  // namespace tredbox
