/*
 * Holds the typed key names to the key catalogue and to the two lookups that read them.
 * UsageIdOfKeyName turns a name into a usage id, which GetKeyName then turns into the text shown
 * to the user, so the table test follows a name along that whole path. Modifiers go through
 * ModifierBitOfName instead and give a bit, and the two sets of names must stay apart. A refused
 * key name comes back as an empty optional with its reason in the error text.
 */
#include "cli/key_names.h"

#include <gtest/gtest.h>

#include <set>

#include "model/key_catalogue.h"

namespace tredbox::cli {
namespace {

// Walks the whole name table, so a name added later is checked without a new case here.
TEST(KeyNames, EveryNameIsUniqueAndNamesACatalogueKey) {
  std::set<std::string_view> seen;
  for (const KeyName& key : ReadableKeyNames()) {
    // insert reports false for a name already in the set, so a duplicate fails under its own name.
    EXPECT_TRUE(seen.insert(key.name).second) << key.name;
    EXPECT_LE(key.usageId, kLastUsageId) << key.name;
    // A word known to both lookups could mean either a key or a modifier inside a combination such
    // as ctrl+c.
    EXPECT_EQ(ModifierBitOfName(std::string(key.name)), std::nullopt) << key.name << " is also a modifier";
    // Plus joins the parts of a combination, comma parts the outputs of a key series and a space
    // parts words, so a name holding one of them would be split before its lookup.
    EXPECT_EQ(std::string(key.name).find_first_of("+, "), std::string::npos) << key.name << " cannot be typed";
  }
}

struct NamedKey {
  const char* name;
  int usageId;
  const char* catalogueName;  // what the description will show for it
};

class ReadableNames : public ::testing::TestWithParam<NamedKey> {};

TEST_P(ReadableNames, MatchTheCatalogue) {
  std::string error;
  const auto usage = UsageIdOfKeyName(GetParam().name, error);
  // Stops the case here on a refusal, as the next lines dereference the optional.
  ASSERT_TRUE(usage) << error;
  EXPECT_EQ(*usage, GetParam().usageId);
  EXPECT_EQ(GetKeyName(*usage), GetParam().catalogueName);
}

// Case is ignored: "Z" gives 29 and "ESC" gives 41. The catalogue may show another text than the
// one typed, as with kp0, shown as the keypad's Insert. The usage: form gives the id directly, and
// 0 and 231 are both taken.
INSTANTIATE_TEST_SUITE_P(
    Table, ReadableNames,
    ::testing::Values(NamedKey{"a", 4, "a"}, NamedKey{"Z", 29, "z"}, NamedKey{"1", 30, "1"}, NamedKey{"9", 38, "9"},
                      NamedKey{"0", 39, "0"}, NamedKey{"enter", 40, "Enter (Return)"}, NamedKey{"ESC", 41, "Escape"},
                      NamedKey{"backspace", 42, "Back Space"}, NamedKey{"tab", 43, "Tab"},
                      NamedKey{"space", 44, "Space"}, NamedKey{"^", 46, "^"}, NamedKey{"at", 47, "@"},
                      NamedKey{"[", 48, "["}, NamedKey{"]", 50, "]"}, NamedKey{"colon", 52, ":"},
                      NamedKey{"comma", 54, ","}, NamedKey{"f1", 58, "F1"}, NamedKey{"F12", 69, "F12"},
                      NamedKey{"f13", 104, "F13"}, NamedKey{"f24", 115, "F24"}, NamedKey{"insert", 73, "Insert"},
                      NamedKey{"home", 74, "Home"}, NamedKey{"pageup", 75, "Page Up"},
                      NamedKey{"delete", 76, "Delete"}, NamedKey{"end", 77, "End"},
                      NamedKey{"pagedown", 78, "Page Down"}, NamedKey{"right", 79, "→"}, NamedKey{"left", 80, "←"},
                      NamedKey{"down", 81, "↓"}, NamedKey{"up", 82, "↑"}, NamedKey{"kpenter", 88, "キーパッド Enter (Return)"},
                      NamedKey{"kp0", 98, "キーパッド Insert"}, NamedKey{"kp5", 93, "キーパッド 5"},
                      NamedKey{"application", 101, "Application"}, NamedKey{"mute", 127, "Mute"},
                      NamedKey{"henkan", 138, "前候補 変換"}, NamedKey{"muhenkan", 139, "無変換"},
                      NamedKey{"usage:0", 0, "なし"}, NamedKey{"usage:224", 224, "(左)Control"},
                      NamedKey{"USAGE:231", 231, "右Windowsキー(GUI)"}));

TEST(KeyNames, RefusalsNameTheText) {
  // 232 is one past the highest id accepted above. "1e2" must not be read as 100, and "ctrl" is
  // refused because this lookup knows keys, not modifiers.
  for (const std::string text : {"usage:232", "usage:", "usage:-1", "usage:1e2", "foo", "", "ctrl"}) {
    std::string error;
    EXPECT_EQ(UsageIdOfKeyName(text, error), std::nullopt) << text;
    // The quotes are part of the search, so even the empty text must show up, as "".
    EXPECT_NE(error.find("\"" + text + "\""), std::string::npos) << error;
  }
}

TEST(KeyNames, ModifiersAreTheModifierByteBits) {
  // The bits double from lctrl at 1 to rwin at 128. A name without a side means the left key, so
  // ctrl gives 1 just as lctrl does.
  const std::pair<const char*, int> table[] = {{"lctrl", 1},  {"lshift", 2}, {"lalt", 4},   {"lwin", 8},
                                               {"rctrl", 16}, {"rshift", 32}, {"ralt", 64}, {"rwin", 128},
                                               {"ctrl", 1},   {"Shift", 2},  {"ALT", 4},    {"win", 8}};
  for (const auto& [name, bit] : table) EXPECT_EQ(ModifierBitOfName(name), bit) << name;
  EXPECT_EQ(ModifierBitOfName("a"), std::nullopt);
  // A near miss is refused like an unknown word; the long spelling is no alias of ctrl.
  EXPECT_EQ(ModifierBitOfName("control"), std::nullopt);
}

}  // namespace
}  // namespace tredbox::cli
