#pragma once
// The key usage catalogue: one fixed line per usage ID 0..231 of the HID Keyboard/Keypad
// usage page, with the key's level, display name and (for some keys) an explanation.
// Names and explanations are cut from the lines, so the lines are the single source.

#include <string>
#include <string_view>
#include <vector>

namespace tredbox {

inline constexpr int kLastUsageId = 231;
inline constexpr int kUsageIdCount = kLastUsageId + 1;

// The catalogue line of usageId, or "Error at GetKeyContentsJ()" outside 0..231.
std::string GetKeyContents(int usageId);

// The key's display name; empty outside 0..231.
std::string GetKeyName(int usageId);

// The key's explanation; empty outside 0..231 and for keys without one.
std::string GetKeyExplanation(int usageId);

// True when the key is offered by the standard dialog (level STANDARD); false outside 0..231.
bool IsStandardKey(int usageId);

// The usage IDs of level STANDARD in ascending order: the standard dialog's key list.
std::vector<int> StandardKeyUsageIds();

// One item of the advanced dialog's key lists: "(UsageID:" + usageId + ") " + name,
// so that keys sharing a name ("]", "\", "---") stay distinguishable.
std::string AdvancedKeyListEntry(int usageId);

// The cutting rules on one catalogue line, exposed for the catalogue's own tests.
std::string CutKeyName(std::string_view line);
std::string CutKeyExplanation(std::string_view line);

}  // namespace tredbox
