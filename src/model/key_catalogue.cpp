#include "model/key_catalogue.h"

#include <array>

namespace tredbox {

namespace {

constexpr std::string_view kContentsError = "Error at GetKeyContentsJ()";
constexpr std::string_view kNameStart = "Name:[";
constexpr std::string_view kNameEnd = "] ";
constexpr std::string_view kExplanationStart = "Explanation:";
constexpr std::string_view kStandardLevel = "STANDARD";
constexpr std::size_t kLevelPosition = 6;

// Level, name in brackets, then (when the key has one) spaces and the explanation.
// The spaces before "Explanation:" only align the lines; readers never depend on them.
constexpr std::array<std::string_view, kUsageIdCount> kCatalogue = {
    "Level:ADVANCED Name:[なし] Explanation:何も出力しない",  // 0
    "Level:ADVANCED Name:[Error Roll Over]",  // 1
    "Level:ADVANCED Name:[POST Fail]",  // 2
    "Level:ADVANCED Name:[Error Undefined]",  // 3
    "Level:STANDARD Name:[a] Explanation:Shiftプラスこのキーで大文字 A",  // 4
    "Level:STANDARD Name:[b] Explanation:Shiftプラスこのキーで大文字 B",  // 5
    "Level:STANDARD Name:[c] Explanation:Shiftプラスこのキーで大文字 C",  // 6
    "Level:STANDARD Name:[d] Explanation:Shiftプラスこのキーで大文字 D",  // 7
    "Level:STANDARD Name:[e] Explanation:Shiftプラスこのキーで大文字 E",  // 8
    "Level:STANDARD Name:[f] Explanation:Shiftプラスこのキーで大文字 F",  // 9
    "Level:STANDARD Name:[g] Explanation:Shiftプラスこのキーで大文字 G",  // 10
    "Level:STANDARD Name:[h] Explanation:Shiftプラスこのキーで大文字 H",  // 11
    "Level:STANDARD Name:[i] Explanation:Shiftプラスこのキーで大文字 I",  // 12
    "Level:STANDARD Name:[j] Explanation:Shiftプラスこのキーで大文字 J",  // 13
    "Level:STANDARD Name:[k] Explanation:Shiftプラスこのキーで大文字 K",  // 14
    "Level:STANDARD Name:[l] Explanation:Shiftプラスこのキーで大文字 L",  // 15
    "Level:STANDARD Name:[m] Explanation:Shiftプラスこのキーで大文字 M",  // 16
    "Level:STANDARD Name:[n] Explanation:Shiftプラスこのキーで大文字 N",  // 17
    "Level:STANDARD Name:[o] Explanation:Shiftプラスこのキーで大文字 O",  // 18
    "Level:STANDARD Name:[p] Explanation:Shiftプラスこのキーで大文字 P",  // 19
    "Level:STANDARD Name:[q] Explanation:Shiftプラスこのキーで大文字 Q",  // 20
    "Level:STANDARD Name:[r] Explanation:Shiftプラスこのキーで大文字 R",  // 21
    "Level:STANDARD Name:[s] Explanation:Shiftプラスこのキーで大文字 S",  // 22
    "Level:STANDARD Name:[t] Explanation:Shiftプラスこのキーで大文字 T",  // 23
    "Level:STANDARD Name:[u] Explanation:Shiftプラスこのキーで大文字 U",  // 24
    "Level:STANDARD Name:[v] Explanation:Shiftプラスこのキーで大文字 V",  // 25
    "Level:STANDARD Name:[w] Explanation:Shiftプラスこのキーで大文字 W",  // 26
    "Level:STANDARD Name:[x] Explanation:Shiftプラスこのキーで大文字 X",  // 27
    "Level:STANDARD Name:[y] Explanation:Shiftプラスこのキーで大文字 Y",  // 28
    "Level:STANDARD Name:[z] Explanation:Shiftプラスこのキーで大文字 Z",  // 29
    "Level:STANDARD Name:[1] Explanation:Shiftプラスこのキーで !",  // 30
    "Level:STANDARD Name:[2] Explanation:Shiftプラスこのキーで \"",  // 31
    "Level:STANDARD Name:[3] Explanation:Shiftプラスこのキーで #",  // 32
    "Level:STANDARD Name:[4] Explanation:Shiftプラスこのキーで $",  // 33
    "Level:STANDARD Name:[5] Explanation:Shiftプラスこのキーで %",  // 34
    "Level:STANDARD Name:[6] Explanation:Shiftプラスこのキーで &",  // 35
    "Level:STANDARD Name:[7] Explanation:Shiftプラスこのキーで '",  // 36
    "Level:STANDARD Name:[8] Explanation:Shiftプラスこのキーで (",  // 37
    "Level:STANDARD Name:[9] Explanation:Shiftプラスこのキーで )",  // 38
    "Level:STANDARD Name:[0]",  // 39
    "Level:STANDARD Name:[Enter (Return)]",  // 40
    "Level:STANDARD Name:[Escape]",  // 41
    "Level:STANDARD Name:[Back Space]",  // 42
    "Level:STANDARD Name:[Tab]",  // 43
    "Level:STANDARD Name:[Space]",  // 44
    "Level:STANDARD Name:[-]         Explanation:Shiftプラスこのキーで =",  // 45
    "Level:STANDARD Name:[^]         Explanation:Shiftプラスこのキーで ~",  // 46
    "Level:STANDARD Name:[@]         Explanation:Shiftプラスこのキーで `",  // 47
    "Level:STANDARD Name:[[]         Explanation:Shiftプラスこのキーで {",  // 48
    "Level:ADVANCED Name:[]]         Explanation:Shiftプラスこのキーで }",  // 49
    "Level:STANDARD Name:[]]         Explanation:Shiftプラスこのキーで }",  // 50
    "Level:STANDARD Name:[;]         Explanation:Shiftプラスこのキーで +",  // 51
    "Level:STANDARD Name:[:]         Explanation:Shiftプラスこのキーで *",  // 52
    "Level:STANDARD Name:[半角/全角]",  // 53
    "Level:STANDARD Name:[,]         Explanation:Shiftプラスこのキーで <",  // 54
    "Level:STANDARD Name:[.]         Explanation:Shiftプラスこのキーで >",  // 55
    "Level:STANDARD Name:[/]         Explanation:Shiftプラスこのキーで ?",  // 56
    "Level:STANDARD Name:[Caps Lock] Explanation:Shiftとともに使う",  // 57
    "Level:STANDARD Name:[F1]",  // 58
    "Level:STANDARD Name:[F2]",  // 59
    "Level:STANDARD Name:[F3]",  // 60
    "Level:STANDARD Name:[F4]",  // 61
    "Level:STANDARD Name:[F5]",  // 62
    "Level:STANDARD Name:[F6]",  // 63
    "Level:STANDARD Name:[F7]",  // 64
    "Level:STANDARD Name:[F8]",  // 65
    "Level:STANDARD Name:[F9]",  // 66
    "Level:STANDARD Name:[F10]",  // 67
    "Level:STANDARD Name:[F11]",  // 68
    "Level:STANDARD Name:[F12]",  // 69
    "Level:STANDARD Name:[Print Screen]",  // 70
    "Level:ADVANCED Name:[Scroll Lock]",  // 71
    "Level:ADVANCED Name:[Pause]",  // 72
    "Level:STANDARD Name:[Insert]",  // 73
    "Level:STANDARD Name:[Home]",  // 74
    "Level:STANDARD Name:[Page Up]",  // 75
    "Level:STANDARD Name:[Delete]",  // 76
    "Level:STANDARD Name:[End]",  // 77
    "Level:STANDARD Name:[Page Down]",  // 78
    "Level:STANDARD Name:[→] Explanation:右矢印",  // 79
    "Level:STANDARD Name:[←] Explanation:左矢印",  // 80
    "Level:STANDARD Name:[↓] Explanation:下矢印",  // 81
    "Level:STANDARD Name:[↑] Explanation:上矢印",  // 82
    "Level:STANDARD Name:[Num Lock]",  // 83
    "Level:STANDARD Name:[キーパッド /]              Explanation:キーパッド(テンキー)にあるキー",  // 84
    "Level:STANDARD Name:[キーパッド *]              Explanation:キーパッド(テンキー)にあるキー",  // 85
    "Level:STANDARD Name:[キーパッド -]              Explanation:キーパッド(テンキー)にあるキー",  // 86
    "Level:STANDARD Name:[キーパッド +]              Explanation:キーパッド(テンキー)にあるキー",  // 87
    "Level:STANDARD Name:[キーパッド Enter (Return)] Explanation:キーパッド(テンキー)にあるキー",  // 88
    "Level:STANDARD Name:[キーパッド End]            Explanation:キーパッド(テンキー)にあるキー NumLockオンで 1",  // 89
    "Level:STANDARD Name:[キーパッド ↓(下矢印)]     Explanation:キーパッド(テンキー)にあるキー NumLockオンで 2",  // 90
    "Level:STANDARD Name:[キーパッド PageDown]       Explanation:キーパッド(テンキー)にあるキー NumLockオンで 3",  // 91
    "Level:STANDARD Name:[キーパッド ←(左矢印)]     Explanation:キーパッド(テンキー)にあるキー NumLockオンで 4",  // 92
    "Level:STANDARD Name:[キーパッド 5]              Explanation:NumLockオンで使う オフでは出力なし",  // 93
    "Level:STANDARD Name:[キーパッド →(右矢印)]     Explanation:キーパッド(テンキー)にあるキー NumLockオンで 6",  // 94
    "Level:STANDARD Name:[キーパッド Home]           Explanation:キーパッド(テンキー)にあるキー NumLockオンで 7",  // 95
    "Level:STANDARD Name:[キーパッド ↑(上矢印)]     Explanation:キーパッド(テンキー)にあるキー NumLockオンで 8",  // 96
    "Level:STANDARD Name:[キーパッド Page Up]        Explanation:キーパッド(テンキー)にあるキー NumLockオンで 9",  // 97
    "Level:STANDARD Name:[キーパッド Insert]         Explanation:キーパッド(テンキー)にあるキー NumLockオンで 0",  // 98
    "Level:STANDARD Name:[キーパッド Delete]         Explanation:キーパッド(テンキー)にあるキー NumLockオンで .",  // 99
    "Level:ADVANCED Name:[Non-US...]",  // 100
    "Level:STANDARD Name:[Application]               Explanation:マウス右クリックと同じ",  // 101
    "Level:ADVANCED Name:[Power]",  // 102
    "Level:ADVANCED Name:[キーパッド =]              Explanation:キーパッド(テンキー)にあるキー",  // 103
    "Level:ADVANCED Name:[F13]",  // 104
    "Level:ADVANCED Name:[F14]",  // 105
    "Level:ADVANCED Name:[F15]",  // 106
    "Level:ADVANCED Name:[F16]",  // 107
    "Level:ADVANCED Name:[F17]",  // 108
    "Level:ADVANCED Name:[F18]",  // 109
    "Level:ADVANCED Name:[F19]",  // 110
    "Level:ADVANCED Name:[F20]",  // 111
    "Level:ADVANCED Name:[F21]",  // 112
    "Level:ADVANCED Name:[F22]",  // 113
    "Level:ADVANCED Name:[F23]",  // 114
    "Level:ADVANCED Name:[F24]",  // 115
    "Level:ADVANCED Name:[Execute]",  // 116
    "Level:ADVANCED Name:[Help]",  // 117
    "Level:ADVANCED Name:[Menu]",  // 118
    "Level:ADVANCED Name:[Select]",  // 119
    "Level:ADVANCED Name:[Stop]",  // 120
    "Level:ADVANCED Name:[Again]",  // 121
    "Level:ADVANCED Name:[Undo]",  // 122
    "Level:ADVANCED Name:[Cut]",  // 123
    "Level:ADVANCED Name:[Copy]",  // 124
    "Level:ADVANCED Name:[Paste]",  // 125
    "Level:ADVANCED Name:[Find]",  // 126
    "Level:ADVANCED Name:[Mute]",  // 127
    "Level:ADVANCED Name:[Volume Up]",  // 128
    "Level:ADVANCED Name:[Volume Down]",  // 129
    "Level:ADVANCED Name:[Locking Caps Lock]",  // 130
    "Level:ADVANCED Name:[Locking Num Lock]",  // 131
    "Level:ADVANCED Name:[Locking Scroll Lock]",  // 132
    "Level:ADVANCED Name:[キーパッド Comma]",  // 133
    "Level:ADVANCED Name:[キーパッド Equal Sign]",  // 134
    "Level:STANDARD Name:[\\]                       Explanation:Shiftプラスこのキーで _ ([ろ]が印字されたキー)",  // 135
    "Level:STANDARD Name:[カタカナ ひらがな ローマ字]",  // 136
    "Level:STANDARD Name:[\\]                       Explanation:Shiftプラスこのキーで | ([\\]と[|]が印字されたキー)",  // 137
    "Level:STANDARD Name:[前候補 変換]",  // 138
    "Level:STANDARD Name:[無変換]",  // 139
    "Level:ADVANCED Name:[Keyboard International 6]",  // 140
    "Level:ADVANCED Name:[Keyboard International 7]",  // 141
    "Level:ADVANCED Name:[Keyboard International 8]",  // 142
    "Level:ADVANCED Name:[Keyboard International 9]",  // 143
    "Level:ADVANCED Name:[Keyboard LANG 1]",  // 144
    "Level:ADVANCED Name:[Keyboard LANG 2]",  // 145
    "Level:ADVANCED Name:[Keyboard LANG 3]",  // 146
    "Level:ADVANCED Name:[Keyboard LANG 4]",  // 147
    "Level:ADVANCED Name:[Keyboard LANG 5]",  // 148
    "Level:ADVANCED Name:[Keyboard LANG 6]",  // 149
    "Level:ADVANCED Name:[Keyboard LANG 7]",  // 150
    "Level:ADVANCED Name:[Keyboard LANG 8]",  // 151
    "Level:ADVANCED Name:[Keyboard LANG 9]",  // 152
    "Level:ADVANCED Name:[Alternate Erase]",  // 153
    "Level:ADVANCED Name:[SysReq/Attention]",  // 154
    "Level:ADVANCED Name:[Cancel]",  // 155
    "Level:ADVANCED Name:[Clear]",  // 156
    "Level:ADVANCED Name:[Prior]",  // 157
    "Level:ADVANCED Name:[Return]",  // 158
    "Level:ADVANCED Name:[Separator]",  // 159
    "Level:ADVANCED Name:[Out]",  // 160
    "Level:ADVANCED Name:[Oper]",  // 161
    "Level:ADVANCED Name:[Clear/Again]",  // 162
    "Level:ADVANCED Name:[CrSel/Props]",  // 163
    "Level:ADVANCED Name:[ExSel]",  // 164
    "Level:ADVANCED Name:[---] Explanation:Reserved",  // 165
    "Level:ADVANCED Name:[---] Explanation:Reserved",  // 166
    "Level:ADVANCED Name:[---] Explanation:Reserved",  // 167
    "Level:ADVANCED Name:[---] Explanation:Reserved",  // 168
    "Level:ADVANCED Name:[---] Explanation:Reserved",  // 169
    "Level:ADVANCED Name:[---] Explanation:Reserved",  // 170
    "Level:ADVANCED Name:[---] Explanation:Reserved",  // 171
    "Level:ADVANCED Name:[---] Explanation:Reserved",  // 172
    "Level:ADVANCED Name:[---] Explanation:Reserved",  // 173
    "Level:ADVANCED Name:[---] Explanation:Reserved",  // 174
    "Level:ADVANCED Name:[---] Explanation:Reserved",  // 175
    "Level:ADVANCED Name:[キーパッド 00]",  // 176
    "Level:ADVANCED Name:[キーパッド 000]",  // 177
    "Level:ADVANCED Name:[Thousands Separator]",  // 178
    "Level:ADVANCED Name:[Decimal Separator]",  // 179
    "Level:ADVANCED Name:[Currency Unit]",  // 180
    "Level:ADVANCED Name:[Currency Sub-unit]",  // 181
    "Level:ADVANCED Name:[キーパッド (]",  // 182
    "Level:ADVANCED Name:[キーパッド )]",  // 183
    "Level:ADVANCED Name:[キーパッド {]",  // 184
    "Level:ADVANCED Name:[キーパッド }]",  // 185
    "Level:ADVANCED Name:[キーパッド Tab]",  // 186
    "Level:ADVANCED Name:[キーパッド Back Space]",  // 187
    "Level:ADVANCED Name:[キーパッド A]",  // 188
    "Level:ADVANCED Name:[キーパッド B]",  // 189
    "Level:ADVANCED Name:[キーパッド C]",  // 190
    "Level:ADVANCED Name:[キーパッド D]",  // 191
    "Level:ADVANCED Name:[キーパッド E]",  // 192
    "Level:ADVANCED Name:[キーパッド F]",  // 193
    "Level:ADVANCED Name:[キーパッド XOR]",  // 194
    "Level:ADVANCED Name:[キーパッド ^]",  // 195
    "Level:ADVANCED Name:[キーパッド %]",  // 196
    "Level:ADVANCED Name:[キーパッド <]",  // 197
    "Level:ADVANCED Name:[キーパッド >]",  // 198
    "Level:ADVANCED Name:[キーパッド &]",  // 199
    "Level:ADVANCED Name:[キーパッド &&]",  // 200
    "Level:ADVANCED Name:[キーパッド |]",  // 201
    "Level:ADVANCED Name:[キーパッド ||]",  // 202
    "Level:ADVANCED Name:[キーパッド :]",  // 203
    "Level:ADVANCED Name:[キーパッド #]",  // 204
    "Level:ADVANCED Name:[キーパッド Space]",  // 205
    "Level:ADVANCED Name:[キーパッド @]",  // 206
    "Level:ADVANCED Name:[キーパッド !]",  // 207
    "Level:ADVANCED Name:[キーパッド Memory Store]",  // 208
    "Level:ADVANCED Name:[キーパッド Memory Recall]",  // 209
    "Level:ADVANCED Name:[キーパッド Memory Clear]",  // 210
    "Level:ADVANCED Name:[キーパッド Memory Add]",  // 211
    "Level:ADVANCED Name:[キーパッド Memory Subtract]",  // 212
    "Level:ADVANCED Name:[キーパッド Memory Multiply]",  // 213
    "Level:ADVANCED Name:[キーパッド Memory Divide]",  // 214
    "Level:ADVANCED Name:[キーパッド +/-]",  // 215
    "Level:ADVANCED Name:[キーパッド Clear]",  // 216
    "Level:ADVANCED Name:[キーパッド Clear Entry]",  // 217
    "Level:ADVANCED Name:[キーパッド Binary]",  // 218
    "Level:ADVANCED Name:[キーパッド Octal]",  // 219
    "Level:ADVANCED Name:[キーパッド Decimal]",  // 220
    "Level:ADVANCED Name:[キーパッド Hexadecimal]",  // 221
    "Level:ADVANCED Name:[---] Explanation:Reserved",  // 222
    "Level:ADVANCED Name:[---] Explanation:Reserved",  // 223
    "Level:ADVANCED Name:[(左)Control]",  // 224
    "Level:ADVANCED Name:[(左)Shift]",  // 225
    "Level:ADVANCED Name:[(左)Alt]",  // 226
    "Level:ADVANCED Name:[(左)Windowsキー(GUI)]",  // 227
    "Level:ADVANCED Name:[右Control]",  // 228
    "Level:ADVANCED Name:[右Shift]",  // 229
    "Level:ADVANCED Name:[右Alt]",  // 230
    "Level:ADVANCED Name:[右Windowsキー(GUI)]",  // 231
};

bool InCatalogue(int usageId) { return usageId >= 0 && usageId <= kLastUsageId; }

std::string_view LineOf(int usageId) { return kCatalogue[static_cast<std::size_t>(usageId)]; }

}  // namespace

std::string CutKeyName(std::string_view line) {
  const auto nameStart = line.find(kNameStart);
  if (nameStart == std::string_view::npos) return {};
  const auto start = nameStart + kNameStart.size();
  // No name contains "] ", so the first one closes the name; a line without an
  // explanation ends with the closing bracket instead.
  auto end = line.find(kNameEnd);
  if (end == std::string_view::npos) end = line.empty() ? 0 : line.size() - 1;
  if (end < start) return {};
  return std::string(line.substr(start, end - start));
}

std::string CutKeyExplanation(std::string_view line) {
  const auto at = line.find(kExplanationStart);
  if (at == std::string_view::npos) return {};
  return std::string(line.substr(at + kExplanationStart.size()));
}

std::string GetKeyContents(int usageId) {
  if (!InCatalogue(usageId)) return std::string(kContentsError);
  return std::string(LineOf(usageId));
}

std::string GetKeyName(int usageId) {
  if (!InCatalogue(usageId)) return {};
  return CutKeyName(LineOf(usageId));
}

std::string GetKeyExplanation(int usageId) {
  if (!InCatalogue(usageId)) return {};
  return CutKeyExplanation(LineOf(usageId));
}

bool IsStandardKey(int usageId) {
  if (!InCatalogue(usageId)) return false;
  return LineOf(usageId).substr(kLevelPosition, kStandardLevel.size()) == kStandardLevel;
}

std::vector<int> StandardKeyUsageIds() {
  std::vector<int> ids;
  for (int id = 0; id <= kLastUsageId; ++id)
    if (IsStandardKey(id)) ids.push_back(id);
  return ids;
}

std::string AdvancedKeyListEntry(int usageId) {
  return "(UsageID:" + std::to_string(usageId) + ") " + GetKeyName(usageId);
}

}  // namespace tredbox
