/*
 * Keeps a constant table of keys, indexed by usage ID, and answers questions about one key or
 * lists the standard ones. Each lookup tests the ID's range before it reads the row, because the
 * row access itself checks nothing. From there a request goes one of two ways: the catalogue line
 * is put together from the row's source texts, while a name or explanation for the user comes from
 * the row through TextIn for the chosen language. The two cutting functions take a finished line
 * apart again, so they and the builder must agree on its markers.
 */
#include "model/key_catalogue.h"

#include <array>

#include "model/text_catalogue.h"

namespace tredbox {

namespace {

// Returned in place of a line, so the result for a bad ID is not empty, unlike that of GetKeyName
// and GetKeyExplanation. It holds neither the name marker nor the explanation marker, so both
// cutting functions give an empty string for it.
constexpr std::string_view kContentsError = "Error at GetKeyContentsJ()";
constexpr std::string_view kNameStart = "Name:[";
// Used only for cutting; the builder writes the bracket and the spaces separately. The space
// belongs to the marker so that a name that is itself a closing bracket survives: in "Name:[]] "
// the first closing bracket is followed by another bracket and does not match, the second one
// does.
constexpr std::string_view kNameEnd = "] ";
// The explanation follows directly, 12 characters after the marker begins. CutKeyExplanation takes
// the first match, so no key name may contain this text.
constexpr std::string_view kExplanationStart = "Explanation:";

// One key: its level, its name and (empty where it has none) its explanation, and the
// spaces that stand before "Explanation:" in its catalogue line. The spaces only align
// the lines; readers never depend on them.
struct CatalogueKey {
  bool standard;
  // Names may repeat, so a name does not identify a row: "---" stands at 165 to 175 and again at
  // 222 and 223.
  MarkedText name;
  // An empty source is the sign for no explanation: GetKeyContents then leaves out the marker and
  // GetKeyExplanation returns an empty string.
  MarkedText explanation;
  // Must be at least 1 where there is an explanation. With 0 the closing bracket would touch the
  // next word, CutKeyName would find no end marker and would take almost the whole rest of the
  // line as the name. Without an explanation the value is not used. For the alignment, take the
  // keypad rows: Home has 4 letters and 11 spaces, Insert has 6 and 9, and both add up to 15.
  int spacing;
};
constexpr bool kStandard = true;
constexpr bool kAdvanced = false;

// The position of a row is its usage ID; the numbers at the row ends are only comments. A row
// added or removed in the middle moves all later keys to a wrong ID. The size is fixed at 232: one
// row too many does not compile, but one too few does, and leaves a nameless advanced key at the
// end. Usages 49 and 50 share a name, as do 135 and 137; their texts carry an extra string with
// the usage number.
constexpr std::array<CatalogueKey, kUsageIdCount> kCatalogue = {{
    {kAdvanced, TREDBOX_TEXT("KeyCatalogue", "なし"), TREDBOX_TEXT("KeyCatalogue", "何も出力しない"), 1},  // 0
    {kAdvanced, TREDBOX_TEXT("KeyCatalogue", "Error Roll Over"), {}, 0},  // 1
    {kAdvanced, TREDBOX_TEXT("KeyCatalogue", "POST Fail"), {}, 0},  // 2
    {kAdvanced, TREDBOX_TEXT("KeyCatalogue", "Error Undefined"), {}, 0},  // 3
    {kStandard, TREDBOX_TEXT("KeyCatalogue", "a"), TREDBOX_TEXT("KeyCatalogue", "Shiftプラスこのキーで大文字 A"), 1},  // 4
    {kStandard, TREDBOX_TEXT("KeyCatalogue", "b"), TREDBOX_TEXT("KeyCatalogue", "Shiftプラスこのキーで大文字 B"), 1},  // 5
    {kStandard, TREDBOX_TEXT("KeyCatalogue", "c"), TREDBOX_TEXT("KeyCatalogue", "Shiftプラスこのキーで大文字 C"), 1},  // 6
    {kStandard, TREDBOX_TEXT("KeyCatalogue", "d"), TREDBOX_TEXT("KeyCatalogue", "Shiftプラスこのキーで大文字 D"), 1},  // 7
    {kStandard, TREDBOX_TEXT("KeyCatalogue", "e"), TREDBOX_TEXT("KeyCatalogue", "Shiftプラスこのキーで大文字 E"), 1},  // 8
    {kStandard, TREDBOX_TEXT("KeyCatalogue", "f"), TREDBOX_TEXT("KeyCatalogue", "Shiftプラスこのキーで大文字 F"), 1},  // 9
    {kStandard, TREDBOX_TEXT("KeyCatalogue", "g"), TREDBOX_TEXT("KeyCatalogue", "Shiftプラスこのキーで大文字 G"), 1},  // 10
    {kStandard, TREDBOX_TEXT("KeyCatalogue", "h"), TREDBOX_TEXT("KeyCatalogue", "Shiftプラスこのキーで大文字 H"), 1},  // 11
    {kStandard, TREDBOX_TEXT("KeyCatalogue", "i"), TREDBOX_TEXT("KeyCatalogue", "Shiftプラスこのキーで大文字 I"), 1},  // 12
    {kStandard, TREDBOX_TEXT("KeyCatalogue", "j"), TREDBOX_TEXT("KeyCatalogue", "Shiftプラスこのキーで大文字 J"), 1},  // 13
    {kStandard, TREDBOX_TEXT("KeyCatalogue", "k"), TREDBOX_TEXT("KeyCatalogue", "Shiftプラスこのキーで大文字 K"), 1},  // 14
    {kStandard, TREDBOX_TEXT("KeyCatalogue", "l"), TREDBOX_TEXT("KeyCatalogue", "Shiftプラスこのキーで大文字 L"), 1},  // 15
    {kStandard, TREDBOX_TEXT("KeyCatalogue", "m"), TREDBOX_TEXT("KeyCatalogue", "Shiftプラスこのキーで大文字 M"), 1},  // 16
    {kStandard, TREDBOX_TEXT("KeyCatalogue", "n"), TREDBOX_TEXT("KeyCatalogue", "Shiftプラスこのキーで大文字 N"), 1},  // 17
    {kStandard, TREDBOX_TEXT("KeyCatalogue", "o"), TREDBOX_TEXT("KeyCatalogue", "Shiftプラスこのキーで大文字 O"), 1},  // 18
    {kStandard, TREDBOX_TEXT("KeyCatalogue", "p"), TREDBOX_TEXT("KeyCatalogue", "Shiftプラスこのキーで大文字 P"), 1},  // 19
    {kStandard, TREDBOX_TEXT("KeyCatalogue", "q"), TREDBOX_TEXT("KeyCatalogue", "Shiftプラスこのキーで大文字 Q"), 1},  // 20
    {kStandard, TREDBOX_TEXT("KeyCatalogue", "r"), TREDBOX_TEXT("KeyCatalogue", "Shiftプラスこのキーで大文字 R"), 1},  // 21
    {kStandard, TREDBOX_TEXT("KeyCatalogue", "s"), TREDBOX_TEXT("KeyCatalogue", "Shiftプラスこのキーで大文字 S"), 1},  // 22
    {kStandard, TREDBOX_TEXT("KeyCatalogue", "t"), TREDBOX_TEXT("KeyCatalogue", "Shiftプラスこのキーで大文字 T"), 1},  // 23
    {kStandard, TREDBOX_TEXT("KeyCatalogue", "u"), TREDBOX_TEXT("KeyCatalogue", "Shiftプラスこのキーで大文字 U"), 1},  // 24
    {kStandard, TREDBOX_TEXT("KeyCatalogue", "v"), TREDBOX_TEXT("KeyCatalogue", "Shiftプラスこのキーで大文字 V"), 1},  // 25
    {kStandard, TREDBOX_TEXT("KeyCatalogue", "w"), TREDBOX_TEXT("KeyCatalogue", "Shiftプラスこのキーで大文字 W"), 1},  // 26
    {kStandard, TREDBOX_TEXT("KeyCatalogue", "x"), TREDBOX_TEXT("KeyCatalogue", "Shiftプラスこのキーで大文字 X"), 1},  // 27
    {kStandard, TREDBOX_TEXT("KeyCatalogue", "y"), TREDBOX_TEXT("KeyCatalogue", "Shiftプラスこのキーで大文字 Y"), 1},  // 28
    {kStandard, TREDBOX_TEXT("KeyCatalogue", "z"), TREDBOX_TEXT("KeyCatalogue", "Shiftプラスこのキーで大文字 Z"), 1},  // 29
    {kStandard, TREDBOX_TEXT("KeyCatalogue", "1"), TREDBOX_TEXT("KeyCatalogue", "Shiftプラスこのキーで !"), 1},  // 30
    {kStandard, TREDBOX_TEXT("KeyCatalogue", "2"), TREDBOX_TEXT("KeyCatalogue", "Shiftプラスこのキーで \""), 1},  // 31
    {kStandard, TREDBOX_TEXT("KeyCatalogue", "3"), TREDBOX_TEXT("KeyCatalogue", "Shiftプラスこのキーで #"), 1},  // 32
    {kStandard, TREDBOX_TEXT("KeyCatalogue", "4"), TREDBOX_TEXT("KeyCatalogue", "Shiftプラスこのキーで $"), 1},  // 33
    {kStandard, TREDBOX_TEXT("KeyCatalogue", "5"), TREDBOX_TEXT("KeyCatalogue", "Shiftプラスこのキーで %"), 1},  // 34
    {kStandard, TREDBOX_TEXT("KeyCatalogue", "6"), TREDBOX_TEXT("KeyCatalogue", "Shiftプラスこのキーで &"), 1},  // 35
    {kStandard, TREDBOX_TEXT("KeyCatalogue", "7"), TREDBOX_TEXT("KeyCatalogue", "Shiftプラスこのキーで '"), 1},  // 36
    {kStandard, TREDBOX_TEXT("KeyCatalogue", "8"), TREDBOX_TEXT("KeyCatalogue", "Shiftプラスこのキーで ("), 1},  // 37
    {kStandard, TREDBOX_TEXT("KeyCatalogue", "9"), TREDBOX_TEXT("KeyCatalogue", "Shiftプラスこのキーで )"), 1},  // 38
    {kStandard, TREDBOX_TEXT("KeyCatalogue", "0"), {}, 0},  // 39
    {kStandard, TREDBOX_TEXT("KeyCatalogue", "Enter (Return)"), {}, 0},  // 40
    {kStandard, TREDBOX_TEXT("KeyCatalogue", "Escape"), {}, 0},  // 41
    {kStandard, TREDBOX_TEXT("KeyCatalogue", "Back Space"), {}, 0},  // 42
    {kStandard, TREDBOX_TEXT("KeyCatalogue", "Tab"), {}, 0},  // 43
    {kStandard, TREDBOX_TEXT("KeyCatalogue", "Space"), {}, 0},  // 44
    {kStandard, TREDBOX_TEXT("KeyCatalogue", "-"), TREDBOX_TEXT("KeyCatalogue", "Shiftプラスこのキーで ="), 9},  // 45
    {kStandard, TREDBOX_TEXT("KeyCatalogue", "^"), TREDBOX_TEXT("KeyCatalogue", "Shiftプラスこのキーで ~"), 9},  // 46
    {kStandard, TREDBOX_TEXT("KeyCatalogue", "@"), TREDBOX_TEXT("KeyCatalogue", "Shiftプラスこのキーで `"), 9},  // 47
    {kStandard, TREDBOX_TEXT("KeyCatalogue", "["), TREDBOX_TEXT("KeyCatalogue", "Shiftプラスこのキーで {"), 9},  // 48
    {kAdvanced, TREDBOX_TEXT3("KeyCatalogue", "]", "usage 49"), TREDBOX_TEXT3("KeyCatalogue", "Shiftプラスこのキーで }", "usage 49"), 9},  // 49
    {kStandard, TREDBOX_TEXT3("KeyCatalogue", "]", "usage 50"), TREDBOX_TEXT3("KeyCatalogue", "Shiftプラスこのキーで }", "usage 50"), 9},  // 50
    {kStandard, TREDBOX_TEXT("KeyCatalogue", ";"), TREDBOX_TEXT("KeyCatalogue", "Shiftプラスこのキーで +"), 9},  // 51
    {kStandard, TREDBOX_TEXT("KeyCatalogue", ":"), TREDBOX_TEXT("KeyCatalogue", "Shiftプラスこのキーで *"), 9},  // 52
    {kStandard, TREDBOX_TEXT("KeyCatalogue", "半角/全角"), {}, 0},  // 53
    {kStandard, TREDBOX_TEXT("KeyCatalogue", ","), TREDBOX_TEXT("KeyCatalogue", "Shiftプラスこのキーで <"), 9},  // 54
    {kStandard, TREDBOX_TEXT("KeyCatalogue", "."), TREDBOX_TEXT("KeyCatalogue", "Shiftプラスこのキーで >"), 9},  // 55
    {kStandard, TREDBOX_TEXT("KeyCatalogue", "/"), TREDBOX_TEXT("KeyCatalogue", "Shiftプラスこのキーで ?"), 9},  // 56
    {kStandard, TREDBOX_TEXT("KeyCatalogue", "Caps Lock"), TREDBOX_TEXT("KeyCatalogue", "Shiftとともに使う"), 1},  // 57
    {kStandard, TREDBOX_TEXT("KeyCatalogue", "F1"), {}, 0},  // 58
    {kStandard, TREDBOX_TEXT("KeyCatalogue", "F2"), {}, 0},  // 59
    {kStandard, TREDBOX_TEXT("KeyCatalogue", "F3"), {}, 0},  // 60
    {kStandard, TREDBOX_TEXT("KeyCatalogue", "F4"), {}, 0},  // 61
    {kStandard, TREDBOX_TEXT("KeyCatalogue", "F5"), {}, 0},  // 62
    {kStandard, TREDBOX_TEXT("KeyCatalogue", "F6"), {}, 0},  // 63
    {kStandard, TREDBOX_TEXT("KeyCatalogue", "F7"), {}, 0},  // 64
    {kStandard, TREDBOX_TEXT("KeyCatalogue", "F8"), {}, 0},  // 65
    {kStandard, TREDBOX_TEXT("KeyCatalogue", "F9"), {}, 0},  // 66
    {kStandard, TREDBOX_TEXT("KeyCatalogue", "F10"), {}, 0},  // 67
    {kStandard, TREDBOX_TEXT("KeyCatalogue", "F11"), {}, 0},  // 68
    {kStandard, TREDBOX_TEXT("KeyCatalogue", "F12"), {}, 0},  // 69
    {kStandard, TREDBOX_TEXT("KeyCatalogue", "Print Screen"), {}, 0},  // 70
    {kAdvanced, TREDBOX_TEXT("KeyCatalogue", "Scroll Lock"), {}, 0},  // 71
    {kAdvanced, TREDBOX_TEXT("KeyCatalogue", "Pause"), {}, 0},  // 72
    {kStandard, TREDBOX_TEXT("KeyCatalogue", "Insert"), {}, 0},  // 73
    {kStandard, TREDBOX_TEXT("KeyCatalogue", "Home"), {}, 0},  // 74
    {kStandard, TREDBOX_TEXT("KeyCatalogue", "Page Up"), {}, 0},  // 75
    {kStandard, TREDBOX_TEXT("KeyCatalogue", "Delete"), {}, 0},  // 76
    {kStandard, TREDBOX_TEXT("KeyCatalogue", "End"), {}, 0},  // 77
    {kStandard, TREDBOX_TEXT("KeyCatalogue", "Page Down"), {}, 0},  // 78
    {kStandard, TREDBOX_TEXT("KeyCatalogue", "→"), TREDBOX_TEXT("KeyCatalogue", "右矢印"), 1},  // 79
    {kStandard, TREDBOX_TEXT("KeyCatalogue", "←"), TREDBOX_TEXT("KeyCatalogue", "左矢印"), 1},  // 80
    {kStandard, TREDBOX_TEXT("KeyCatalogue", "↓"), TREDBOX_TEXT("KeyCatalogue", "下矢印"), 1},  // 81
    {kStandard, TREDBOX_TEXT("KeyCatalogue", "↑"), TREDBOX_TEXT("KeyCatalogue", "上矢印"), 1},  // 82
    {kStandard, TREDBOX_TEXT("KeyCatalogue", "Num Lock"), {}, 0},  // 83
    {kStandard, TREDBOX_TEXT("KeyCatalogue", "キーパッド /"), TREDBOX_TEXT("KeyCatalogue", "キーパッド(テンキー)にあるキー"), 14},  // 84
    {kStandard, TREDBOX_TEXT("KeyCatalogue", "キーパッド *"), TREDBOX_TEXT("KeyCatalogue", "キーパッド(テンキー)にあるキー"), 14},  // 85
    {kStandard, TREDBOX_TEXT("KeyCatalogue", "キーパッド -"), TREDBOX_TEXT("KeyCatalogue", "キーパッド(テンキー)にあるキー"), 14},  // 86
    {kStandard, TREDBOX_TEXT("KeyCatalogue", "キーパッド +"), TREDBOX_TEXT("KeyCatalogue", "キーパッド(テンキー)にあるキー"), 14},  // 87
    {kStandard, TREDBOX_TEXT("KeyCatalogue", "キーパッド Enter (Return)"), TREDBOX_TEXT("KeyCatalogue", "キーパッド(テンキー)にあるキー"), 1},  // 88
    {kStandard, TREDBOX_TEXT("KeyCatalogue", "キーパッド End"), TREDBOX_TEXT("KeyCatalogue", "キーパッド(テンキー)にあるキー NumLockオンで 1"), 12},  // 89
    {kStandard, TREDBOX_TEXT("KeyCatalogue", "キーパッド ↓(下矢印)"), TREDBOX_TEXT("KeyCatalogue", "キーパッド(テンキー)にあるキー NumLockオンで 2"), 5},  // 90
    {kStandard, TREDBOX_TEXT("KeyCatalogue", "キーパッド PageDown"), TREDBOX_TEXT("KeyCatalogue", "キーパッド(テンキー)にあるキー NumLockオンで 3"), 7},  // 91
    {kStandard, TREDBOX_TEXT("KeyCatalogue", "キーパッド ←(左矢印)"), TREDBOX_TEXT("KeyCatalogue", "キーパッド(テンキー)にあるキー NumLockオンで 4"), 5},  // 92
    {kStandard, TREDBOX_TEXT("KeyCatalogue", "キーパッド 5"), TREDBOX_TEXT("KeyCatalogue", "NumLockオンで使う オフでは出力なし"), 14},  // 93
    {kStandard, TREDBOX_TEXT("KeyCatalogue", "キーパッド →(右矢印)"), TREDBOX_TEXT("KeyCatalogue", "キーパッド(テンキー)にあるキー NumLockオンで 6"), 5},  // 94
    {kStandard, TREDBOX_TEXT("KeyCatalogue", "キーパッド Home"), TREDBOX_TEXT("KeyCatalogue", "キーパッド(テンキー)にあるキー NumLockオンで 7"), 11},  // 95
    {kStandard, TREDBOX_TEXT("KeyCatalogue", "キーパッド ↑(上矢印)"), TREDBOX_TEXT("KeyCatalogue", "キーパッド(テンキー)にあるキー NumLockオンで 8"), 5},  // 96
    {kStandard, TREDBOX_TEXT("KeyCatalogue", "キーパッド Page Up"), TREDBOX_TEXT("KeyCatalogue", "キーパッド(テンキー)にあるキー NumLockオンで 9"), 8},  // 97
    {kStandard, TREDBOX_TEXT("KeyCatalogue", "キーパッド Insert"), TREDBOX_TEXT("KeyCatalogue", "キーパッド(テンキー)にあるキー NumLockオンで 0"), 9},  // 98
    {kStandard, TREDBOX_TEXT("KeyCatalogue", "キーパッド Delete"), TREDBOX_TEXT("KeyCatalogue", "キーパッド(テンキー)にあるキー NumLockオンで ."), 9},  // 99
    {kAdvanced, TREDBOX_TEXT("KeyCatalogue", "Non-US..."), {}, 0},  // 100
    {kStandard, TREDBOX_TEXT("KeyCatalogue", "Application"), TREDBOX_TEXT("KeyCatalogue", "マウス右クリックと同じ"), 15},  // 101
    {kAdvanced, TREDBOX_TEXT("KeyCatalogue", "Power"), {}, 0},  // 102
    {kAdvanced, TREDBOX_TEXT("KeyCatalogue", "キーパッド ="), TREDBOX_TEXT("KeyCatalogue", "キーパッド(テンキー)にあるキー"), 14},  // 103
    {kAdvanced, TREDBOX_TEXT("KeyCatalogue", "F13"), {}, 0},  // 104
    {kAdvanced, TREDBOX_TEXT("KeyCatalogue", "F14"), {}, 0},  // 105
    {kAdvanced, TREDBOX_TEXT("KeyCatalogue", "F15"), {}, 0},  // 106
    {kAdvanced, TREDBOX_TEXT("KeyCatalogue", "F16"), {}, 0},  // 107
    {kAdvanced, TREDBOX_TEXT("KeyCatalogue", "F17"), {}, 0},  // 108
    {kAdvanced, TREDBOX_TEXT("KeyCatalogue", "F18"), {}, 0},  // 109
    {kAdvanced, TREDBOX_TEXT("KeyCatalogue", "F19"), {}, 0},  // 110
    {kAdvanced, TREDBOX_TEXT("KeyCatalogue", "F20"), {}, 0},  // 111
    {kAdvanced, TREDBOX_TEXT("KeyCatalogue", "F21"), {}, 0},  // 112
    {kAdvanced, TREDBOX_TEXT("KeyCatalogue", "F22"), {}, 0},  // 113
    {kAdvanced, TREDBOX_TEXT("KeyCatalogue", "F23"), {}, 0},  // 114
    {kAdvanced, TREDBOX_TEXT("KeyCatalogue", "F24"), {}, 0},  // 115
    {kAdvanced, TREDBOX_TEXT("KeyCatalogue", "Execute"), {}, 0},  // 116
    {kAdvanced, TREDBOX_TEXT("KeyCatalogue", "Help"), {}, 0},  // 117
    {kAdvanced, TREDBOX_TEXT("KeyCatalogue", "Menu"), {}, 0},  // 118
    {kAdvanced, TREDBOX_TEXT("KeyCatalogue", "Select"), {}, 0},  // 119
    {kAdvanced, TREDBOX_TEXT("KeyCatalogue", "Stop"), {}, 0},  // 120
    {kAdvanced, TREDBOX_TEXT("KeyCatalogue", "Again"), {}, 0},  // 121
    {kAdvanced, TREDBOX_TEXT("KeyCatalogue", "Undo"), {}, 0},  // 122
    {kAdvanced, TREDBOX_TEXT("KeyCatalogue", "Cut"), {}, 0},  // 123
    {kAdvanced, TREDBOX_TEXT("KeyCatalogue", "Copy"), {}, 0},  // 124
    {kAdvanced, TREDBOX_TEXT("KeyCatalogue", "Paste"), {}, 0},  // 125
    {kAdvanced, TREDBOX_TEXT("KeyCatalogue", "Find"), {}, 0},  // 126
    {kAdvanced, TREDBOX_TEXT("KeyCatalogue", "Mute"), {}, 0},  // 127
    {kAdvanced, TREDBOX_TEXT("KeyCatalogue", "Volume Up"), {}, 0},  // 128
    {kAdvanced, TREDBOX_TEXT("KeyCatalogue", "Volume Down"), {}, 0},  // 129
    {kAdvanced, TREDBOX_TEXT("KeyCatalogue", "Locking Caps Lock"), {}, 0},  // 130
    {kAdvanced, TREDBOX_TEXT("KeyCatalogue", "Locking Num Lock"), {}, 0},  // 131
    {kAdvanced, TREDBOX_TEXT("KeyCatalogue", "Locking Scroll Lock"), {}, 0},  // 132
    {kAdvanced, TREDBOX_TEXT("KeyCatalogue", "キーパッド Comma"), {}, 0},  // 133
    {kAdvanced, TREDBOX_TEXT("KeyCatalogue", "キーパッド Equal Sign"), {}, 0},  // 134
    {kStandard, TREDBOX_TEXT3("KeyCatalogue", "\\", "usage 135"), TREDBOX_TEXT3("KeyCatalogue", "Shiftプラスこのキーで _ ([ろ]が印字されたキー)", "usage 135"), 23},  // 135
    {kStandard, TREDBOX_TEXT("KeyCatalogue", "カタカナ ひらがな ローマ字"), {}, 0},  // 136
    {kStandard, TREDBOX_TEXT3("KeyCatalogue", "\\", "usage 137"), TREDBOX_TEXT3("KeyCatalogue", "Shiftプラスこのキーで | ([\\]と[|]が印字されたキー)", "usage 137"), 23},  // 137
    {kStandard, TREDBOX_TEXT("KeyCatalogue", "前候補 変換"), {}, 0},  // 138
    {kStandard, TREDBOX_TEXT("KeyCatalogue", "無変換"), {}, 0},  // 139
    {kAdvanced, TREDBOX_TEXT("KeyCatalogue", "Keyboard International 6"), {}, 0},  // 140
    {kAdvanced, TREDBOX_TEXT("KeyCatalogue", "Keyboard International 7"), {}, 0},  // 141
    {kAdvanced, TREDBOX_TEXT("KeyCatalogue", "Keyboard International 8"), {}, 0},  // 142
    {kAdvanced, TREDBOX_TEXT("KeyCatalogue", "Keyboard International 9"), {}, 0},  // 143
    {kAdvanced, TREDBOX_TEXT("KeyCatalogue", "Keyboard LANG 1"), {}, 0},  // 144
    {kAdvanced, TREDBOX_TEXT("KeyCatalogue", "Keyboard LANG 2"), {}, 0},  // 145
    {kAdvanced, TREDBOX_TEXT("KeyCatalogue", "Keyboard LANG 3"), {}, 0},  // 146
    {kAdvanced, TREDBOX_TEXT("KeyCatalogue", "Keyboard LANG 4"), {}, 0},  // 147
    {kAdvanced, TREDBOX_TEXT("KeyCatalogue", "Keyboard LANG 5"), {}, 0},  // 148
    {kAdvanced, TREDBOX_TEXT("KeyCatalogue", "Keyboard LANG 6"), {}, 0},  // 149
    {kAdvanced, TREDBOX_TEXT("KeyCatalogue", "Keyboard LANG 7"), {}, 0},  // 150
    {kAdvanced, TREDBOX_TEXT("KeyCatalogue", "Keyboard LANG 8"), {}, 0},  // 151
    {kAdvanced, TREDBOX_TEXT("KeyCatalogue", "Keyboard LANG 9"), {}, 0},  // 152
    {kAdvanced, TREDBOX_TEXT("KeyCatalogue", "Alternate Erase"), {}, 0},  // 153
    {kAdvanced, TREDBOX_TEXT("KeyCatalogue", "SysReq/Attention"), {}, 0},  // 154
    {kAdvanced, TREDBOX_TEXT("KeyCatalogue", "Cancel"), {}, 0},  // 155
    {kAdvanced, TREDBOX_TEXT("KeyCatalogue", "Clear"), {}, 0},  // 156
    {kAdvanced, TREDBOX_TEXT("KeyCatalogue", "Prior"), {}, 0},  // 157
    {kAdvanced, TREDBOX_TEXT("KeyCatalogue", "Return"), {}, 0},  // 158
    {kAdvanced, TREDBOX_TEXT("KeyCatalogue", "Separator"), {}, 0},  // 159
    {kAdvanced, TREDBOX_TEXT("KeyCatalogue", "Out"), {}, 0},  // 160
    {kAdvanced, TREDBOX_TEXT("KeyCatalogue", "Oper"), {}, 0},  // 161
    {kAdvanced, TREDBOX_TEXT("KeyCatalogue", "Clear/Again"), {}, 0},  // 162
    {kAdvanced, TREDBOX_TEXT("KeyCatalogue", "CrSel/Props"), {}, 0},  // 163
    {kAdvanced, TREDBOX_TEXT("KeyCatalogue", "ExSel"), {}, 0},  // 164
    {kAdvanced, TREDBOX_TEXT("KeyCatalogue", "---"), TREDBOX_TEXT("KeyCatalogue", "Reserved"), 1},  // 165
    {kAdvanced, TREDBOX_TEXT("KeyCatalogue", "---"), TREDBOX_TEXT("KeyCatalogue", "Reserved"), 1},  // 166
    {kAdvanced, TREDBOX_TEXT("KeyCatalogue", "---"), TREDBOX_TEXT("KeyCatalogue", "Reserved"), 1},  // 167
    {kAdvanced, TREDBOX_TEXT("KeyCatalogue", "---"), TREDBOX_TEXT("KeyCatalogue", "Reserved"), 1},  // 168
    {kAdvanced, TREDBOX_TEXT("KeyCatalogue", "---"), TREDBOX_TEXT("KeyCatalogue", "Reserved"), 1},  // 169
    {kAdvanced, TREDBOX_TEXT("KeyCatalogue", "---"), TREDBOX_TEXT("KeyCatalogue", "Reserved"), 1},  // 170
    {kAdvanced, TREDBOX_TEXT("KeyCatalogue", "---"), TREDBOX_TEXT("KeyCatalogue", "Reserved"), 1},  // 171
    {kAdvanced, TREDBOX_TEXT("KeyCatalogue", "---"), TREDBOX_TEXT("KeyCatalogue", "Reserved"), 1},  // 172
    {kAdvanced, TREDBOX_TEXT("KeyCatalogue", "---"), TREDBOX_TEXT("KeyCatalogue", "Reserved"), 1},  // 173
    {kAdvanced, TREDBOX_TEXT("KeyCatalogue", "---"), TREDBOX_TEXT("KeyCatalogue", "Reserved"), 1},  // 174
    {kAdvanced, TREDBOX_TEXT("KeyCatalogue", "---"), TREDBOX_TEXT("KeyCatalogue", "Reserved"), 1},  // 175
    {kAdvanced, TREDBOX_TEXT("KeyCatalogue", "キーパッド 00"), {}, 0},  // 176
    {kAdvanced, TREDBOX_TEXT("KeyCatalogue", "キーパッド 000"), {}, 0},  // 177
    {kAdvanced, TREDBOX_TEXT("KeyCatalogue", "Thousands Separator"), {}, 0},  // 178
    {kAdvanced, TREDBOX_TEXT("KeyCatalogue", "Decimal Separator"), {}, 0},  // 179
    {kAdvanced, TREDBOX_TEXT("KeyCatalogue", "Currency Unit"), {}, 0},  // 180
    {kAdvanced, TREDBOX_TEXT("KeyCatalogue", "Currency Sub-unit"), {}, 0},  // 181
    {kAdvanced, TREDBOX_TEXT("KeyCatalogue", "キーパッド ("), {}, 0},  // 182
    {kAdvanced, TREDBOX_TEXT("KeyCatalogue", "キーパッド )"), {}, 0},  // 183
    {kAdvanced, TREDBOX_TEXT("KeyCatalogue", "キーパッド {"), {}, 0},  // 184
    {kAdvanced, TREDBOX_TEXT("KeyCatalogue", "キーパッド }"), {}, 0},  // 185
    {kAdvanced, TREDBOX_TEXT("KeyCatalogue", "キーパッド Tab"), {}, 0},  // 186
    {kAdvanced, TREDBOX_TEXT("KeyCatalogue", "キーパッド Back Space"), {}, 0},  // 187
    {kAdvanced, TREDBOX_TEXT("KeyCatalogue", "キーパッド A"), {}, 0},  // 188
    {kAdvanced, TREDBOX_TEXT("KeyCatalogue", "キーパッド B"), {}, 0},  // 189
    {kAdvanced, TREDBOX_TEXT("KeyCatalogue", "キーパッド C"), {}, 0},  // 190
    {kAdvanced, TREDBOX_TEXT("KeyCatalogue", "キーパッド D"), {}, 0},  // 191
    {kAdvanced, TREDBOX_TEXT("KeyCatalogue", "キーパッド E"), {}, 0},  // 192
    {kAdvanced, TREDBOX_TEXT("KeyCatalogue", "キーパッド F"), {}, 0},  // 193
    {kAdvanced, TREDBOX_TEXT("KeyCatalogue", "キーパッド XOR"), {}, 0},  // 194
    {kAdvanced, TREDBOX_TEXT("KeyCatalogue", "キーパッド ^"), {}, 0},  // 195
    {kAdvanced, TREDBOX_TEXT("KeyCatalogue", "キーパッド %"), {}, 0},  // 196
    {kAdvanced, TREDBOX_TEXT("KeyCatalogue", "キーパッド <"), {}, 0},  // 197
    {kAdvanced, TREDBOX_TEXT("KeyCatalogue", "キーパッド >"), {}, 0},  // 198
    {kAdvanced, TREDBOX_TEXT("KeyCatalogue", "キーパッド &"), {}, 0},  // 199
    {kAdvanced, TREDBOX_TEXT("KeyCatalogue", "キーパッド &&"), {}, 0},  // 200
    {kAdvanced, TREDBOX_TEXT("KeyCatalogue", "キーパッド |"), {}, 0},  // 201
    {kAdvanced, TREDBOX_TEXT("KeyCatalogue", "キーパッド ||"), {}, 0},  // 202
    {kAdvanced, TREDBOX_TEXT("KeyCatalogue", "キーパッド :"), {}, 0},  // 203
    {kAdvanced, TREDBOX_TEXT("KeyCatalogue", "キーパッド #"), {}, 0},  // 204
    {kAdvanced, TREDBOX_TEXT("KeyCatalogue", "キーパッド Space"), {}, 0},  // 205
    {kAdvanced, TREDBOX_TEXT("KeyCatalogue", "キーパッド @"), {}, 0},  // 206
    {kAdvanced, TREDBOX_TEXT("KeyCatalogue", "キーパッド !"), {}, 0},  // 207
    {kAdvanced, TREDBOX_TEXT("KeyCatalogue", "キーパッド Memory Store"), {}, 0},  // 208
    {kAdvanced, TREDBOX_TEXT("KeyCatalogue", "キーパッド Memory Recall"), {}, 0},  // 209
    {kAdvanced, TREDBOX_TEXT("KeyCatalogue", "キーパッド Memory Clear"), {}, 0},  // 210
    {kAdvanced, TREDBOX_TEXT("KeyCatalogue", "キーパッド Memory Add"), {}, 0},  // 211
    {kAdvanced, TREDBOX_TEXT("KeyCatalogue", "キーパッド Memory Subtract"), {}, 0},  // 212
    {kAdvanced, TREDBOX_TEXT("KeyCatalogue", "キーパッド Memory Multiply"), {}, 0},  // 213
    {kAdvanced, TREDBOX_TEXT("KeyCatalogue", "キーパッド Memory Divide"), {}, 0},  // 214
    {kAdvanced, TREDBOX_TEXT("KeyCatalogue", "キーパッド +/-"), {}, 0},  // 215
    {kAdvanced, TREDBOX_TEXT("KeyCatalogue", "キーパッド Clear"), {}, 0},  // 216
    {kAdvanced, TREDBOX_TEXT("KeyCatalogue", "キーパッド Clear Entry"), {}, 0},  // 217
    {kAdvanced, TREDBOX_TEXT("KeyCatalogue", "キーパッド Binary"), {}, 0},  // 218
    {kAdvanced, TREDBOX_TEXT("KeyCatalogue", "キーパッド Octal"), {}, 0},  // 219
    {kAdvanced, TREDBOX_TEXT("KeyCatalogue", "キーパッド Decimal"), {}, 0},  // 220
    {kAdvanced, TREDBOX_TEXT("KeyCatalogue", "キーパッド Hexadecimal"), {}, 0},  // 221
    {kAdvanced, TREDBOX_TEXT("KeyCatalogue", "---"), TREDBOX_TEXT("KeyCatalogue", "Reserved"), 1},  // 222
    {kAdvanced, TREDBOX_TEXT("KeyCatalogue", "---"), TREDBOX_TEXT("KeyCatalogue", "Reserved"), 1},  // 223
    {kAdvanced, TREDBOX_TEXT("KeyCatalogue", "(左)Control"), {}, 0},  // 224
    {kAdvanced, TREDBOX_TEXT("KeyCatalogue", "(左)Shift"), {}, 0},  // 225
    {kAdvanced, TREDBOX_TEXT("KeyCatalogue", "(左)Alt"), {}, 0},  // 226
    {kAdvanced, TREDBOX_TEXT("KeyCatalogue", "(左)Windowsキー(GUI)"), {}, 0},  // 227
    {kAdvanced, TREDBOX_TEXT("KeyCatalogue", "右Control"), {}, 0},  // 228
    {kAdvanced, TREDBOX_TEXT("KeyCatalogue", "右Shift"), {}, 0},  // 229
    {kAdvanced, TREDBOX_TEXT("KeyCatalogue", "右Alt"), {}, 0},  // 230
    {kAdvanced, TREDBOX_TEXT("KeyCatalogue", "右Windowsキー(GUI)"), {}, 0},  // 231
}};

// IDs arrive as a signed int, so both ends are tested: 0 and 231 pass, -1 and 232 do not. The
// one-byte UsageID of a KeyOutputSetting can hold up to 255, so 232 to 255 fit the byte but have
// no row here.
bool InCatalogue(int usageId) { return usageId >= 0 && usageId <= kLastUsageId; }

// Call it only with an ID that InCatalogue has accepted. The index is not checked, and the cast
// would turn -1 into a huge one, so without the test the read would leave the table. The reference
// points into the constant table and stays valid after the call.
const CatalogueKey& KeyOf(int usageId) { return kCatalogue[static_cast<std::size_t>(usageId)]; }

}  // namespace

// Finds the name between its two markers. For usage 4 the line begins "Level:STANDARD Name:[a] ":
// the opening marker is at 15, the name starts at 21 and the end marker is at 22, which leaves one
// character.
std::string CutKeyName(std::string_view line) {
  const auto nameStart = line.find(kNameStart);
  // Covers the error text and an empty line. The test must come before the addition below, since
  // npos plus 6 would wrap round to 5 and look like a real position.
  if (nameStart == std::string_view::npos) return {};
  // In a line from GetKeyContents this is 21 at either level, as both level words have 8 letters:
  // 14 characters for the level, 1 space and 6 for the marker.
  const auto start = nameStart + kNameStart.size();
  // No name contains "] ", so the first one closes the name; a line without an
  // explanation ends with the closing bracket instead.
  auto end = line.find(kNameEnd);
  // Usage 39 gives "Level:STANDARD Name:[0]", 23 characters, so the end becomes 22, the place of
  // the bracket, and the name is "0". The last character is dropped whatever it is, so the line
  // must stop at the bracket; a line break after it would leave the bracket in the name.
  if (end == std::string_view::npos) end = line.empty() ? 0 : line.size() - 1;
  // Happens when the end marker stands before the name, or when nothing follows the opening
  // bracket: "Name:[" alone gives start 6 and end 5. The positions are unsigned, so the
  // subtraction below would wrap to a huge length and take the rest of the line.
  if (end < start) return {};
  return std::string(line.substr(start, end - start));
}

// Takes everything from the marker to the end of the line. The explanation therefore needs no end
// marker and may hold brackets itself, as that of usage 137 does, and the number of spaces before
// the marker plays no part.
std::string CutKeyExplanation(std::string_view line) {
  const auto at = line.find(kExplanationStart);
  if (at == std::string_view::npos) return {};
  return std::string(line.substr(at + kExplanationStart.size()));
}

// Builds the line afresh on each call. Usage 79 gives "Level:STANDARD Name:[→] Explanation:右矢印";
// usage 41 has no explanation and stops at the bracket: "Level:STANDARD Name:[Escape]".
std::string GetKeyContents(int usageId) {
  if (!InCatalogue(usageId)) return std::string(kContentsError);
  const CatalogueKey& key = KeyOf(usageId);
  std::string line = key.standard ? "Level:STANDARD" : "Level:ADVANCED";
  // Takes the source text and not TextIn, so the line does not depend on the user's language. No
  // space is written after the bracket here, because a line without an explanation has to end with
  // the bracket for CutKeyName to work.
  line.append(" ").append(kNameStart).append(key.name.source).append("]");
  // Usage 45 has a spacing of 9, so nine spaces go between the bracket and the marker. The cast
  // makes the count unsigned: a negative spacing would ask for a huge string and throw.
  if (!key.explanation.source.empty())
    line.append(static_cast<std::size_t>(key.spacing), ' ').append(kExplanationStart).append(key.explanation.source);
  return line;
}

// Reads the row directly instead of cutting it out of the line, so the marker and spacing rules do
// not matter here. Usages 49 and 50 have the same name, so a caller that must find the key again
// has to keep the ID.
std::string GetKeyName(int usageId, Language language) {
  if (!InCatalogue(usageId)) return {};
  return std::string(TextIn(language, KeyOf(usageId).name));
}

// An empty result has two meanings: a bad ID, or a key without an explanation, such as usage 40. A
// caller that must tell them apart can use GetKeyContents, which gives the error text only for a
// bad ID.
std::string GetKeyExplanation(int usageId, Language language) {
  if (!InCatalogue(usageId)) return {};
  const MarkedText& explanation = KeyOf(usageId).explanation;
  if (explanation.source.empty()) return {};
  return std::string(TextIn(language, explanation));
}

bool IsStandardKey(int usageId) {
  // False does not by itself mean advanced: 232 gives false because it has no row, 224 because of
  // its level. Code that wants the advanced keys has to keep to the valid range itself.
  if (!InCatalogue(usageId)) return false;
  return KeyOf(usageId).standard;
}

// Builds a new vector on each call; the ascending order comes from the walk itself. The result
// holds 99 IDs from 4 to 139 with gaps, so a position in it is not an ID: 49 is advanced, so
// element 44 is 48 and element 45 is 50. A selected list position must be mapped back through the
// vector.
std::vector<int> StandardKeyUsageIds() {
  std::vector<int> ids;
  // The bound is inclusive because 231 is itself a valid ID. Changing the level in a table row is
  // enough to add or remove a key here; there is no second list to keep in step.
  for (int id = 0; id <= kLastUsageId; ++id)
    if (IsStandardKey(id)) ids.push_back(id);
  return ids;
}

// Usage 50 gives "(UsageID:50) ]". The number is not padded, so sorting the entries as text would
// put 100 before 99.
std::string AdvancedKeyListEntry(int usageId, Language language) {
  // A bad ID is not refused: GetKeyName returns an empty string, so 232 gives "(UsageID:232) "
  // with nothing after the space.
  return "(UsageID:" + std::to_string(usageId) + ") " + GetKeyName(usageId, language);
}

}  // namespace tredbox
