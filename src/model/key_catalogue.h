#pragma once
// The key usage catalogue: one fixed line per usage ID 0..231 of the HID Keyboard/Keypad
// usage page, with the key's level, display name and (for some keys) an explanation.
// The names and explanations are written once, in Japanese, and marked for the English
// catalogue (text_catalogue.h); the lines are built from them.

#include <string>
#include <string_view>
#include <vector>

#include "model/language.h"

namespace tredbox {

inline constexpr int kLastUsageId = 231;
inline constexpr int kUsageIdCount = kLastUsageId + 1;

// The catalogue line of usageId, or "Error at GetKeyContentsJ()" outside 0..231. The
// line is Japanese whatever the user reads.
std::string GetKeyContents(int usageId);

// The key's display name in `language`; empty outside 0..231.
std::string GetKeyName(int usageId, Language language = Language::Japanese);

// The key's explanation in `language`; empty outside 0..231 and for keys without one.
std::string GetKeyExplanation(int usageId, Language language = Language::Japanese);

// True when the key is offered by the standard dialog (level STANDARD); false outside 0..231.
bool IsStandardKey(int usageId);

// The usage IDs of level STANDARD in ascending order: the standard dialog's key list.
std::vector<int> StandardKeyUsageIds();

// One item of the advanced dialog's key lists: "(UsageID:" + usageId + ") " + name,
// so that keys sharing a name ("]", "\", "---") stay distinguishable.
std::string AdvancedKeyListEntry(int usageId, Language language = Language::Japanese);

// The cutting rules on one catalogue line: what a name and an explanation are, for the
// catalogue's own tests.
std::string CutKeyName(std::string_view line);
std::string CutKeyExplanation(std::string_view line);

}  // namespace tredbox
