/*
 * Translates between the key names a user types and the numbers of the key catalogue, and does the
 * same for modifiers and their bits. A table of names is built once and serves both the lookup and
 * the help's key list, so the two cannot drift apart. Lookups lower the letter case first, which
 * means that names in the tables must be written in lower case to be found. Failure is an empty
 * optional, and for keys also a message.
 */
#include "cli/key_names.h"

#include <array>

#include "cli/number_text.h"
#include "model/key_catalogue.h"

namespace tredbox::cli {

namespace {

// Changes ASCII letters only and ignores the locale, so the bytes of other characters pass through
// untouched.
std::string Lower(std::string text) {
  for (char& c : text)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return text;
}

// The order here is the order in the help. Several names may share a usage ID, as esc and escape
// share 41, but a repeated name would only ever find its first entry.
std::vector<KeyName> BuildKeyNames() {
  static const std::array<std::string_view, 26> letters{"a", "b", "c", "d", "e", "f", "g", "h", "i",
                                                         "j", "k", "l", "m", "n", "o", "p", "q", "r",
                                                         "s", "t", "u", "v", "w", "x", "y", "z"};
  static const std::array<std::string_view, 10> digits{"1", "2", "3", "4", "5", "6", "7", "8", "9", "0"};
  static const std::array<std::string_view, 24> functionKeys{
      "f1",  "f2",  "f3",  "f4",  "f5",  "f6",  "f7",  "f8",  "f9",  "f10", "f11", "f12",
      "f13", "f14", "f15", "f16", "f17", "f18", "f19", "f20", "f21", "f22", "f23", "f24"};
  static const std::array<std::string_view, 10> keypadDigits{"kp1", "kp2", "kp3", "kp4", "kp5",
                                                              "kp6", "kp7", "kp8", "kp9", "kp0"};
  std::vector<KeyName> names;
  for (std::size_t i = 0; i < letters.size(); ++i) names.push_back({letters[i], static_cast<std::uint8_t>(4 + i)});
  // The digits run from 1 to 0, as the usage IDs do: "1" is 30 and "0" is 39. The keypad digits
  // follow the same pattern from 89 to 98.
  for (std::size_t i = 0; i < digits.size(); ++i) names.push_back({digits[i], static_cast<std::uint8_t>(30 + i)});
  // The function keys lie in two separate runs: f1 to f12 are 58 to 69, and f13 to f24 are 104 to
  // 115.
  for (std::size_t i = 0; i < 12; ++i) names.push_back({functionKeys[i], static_cast<std::uint8_t>(58 + i)});
  for (std::size_t i = 12; i < 24; ++i) names.push_back({functionKeys[i], static_cast<std::uint8_t>(104 + i - 12)});
  for (std::size_t i = 0; i < keypadDigits.size(); ++i)
    names.push_back({keypadDigits[i], static_cast<std::uint8_t>(89 + i)});
  // Symbols follow the Japanese layout, so "@" is 47 and "[" is 48. The comma goes by its word
  // only, as commas separate the outputs of a key series.
  const KeyName others[] = {
      {"none", 0},          {"enter", 40},        {"esc", 41},          {"escape", 41},        {"backspace", 42},
      {"tab", 43},          {"space", 44},        {"-", 45},             {"minus", 45},
      {"^", 46},            {"caret", 46},        {"@", 47},             {"at", 47},
      {"[", 48},            {"leftbracket", 48},  {"]", 50},             {"rightbracket", 50},
      {";", 51},            {"semicolon", 51},    {":", 52},             {"colon", 52},
      {"hankaku", 53},      {"zenkaku", 53},      {"comma", 54},         {".", 55},
      {"period", 55},       {"/", 56},            {"slash", 56},         {"capslock", 57},
      {"printscreen", 70},  {"scrolllock", 71},   {"pause", 72},         {"insert", 73},
      {"home", 74},         {"pageup", 75},       {"delete", 76},        {"end", 77},
      {"pagedown", 78},     {"right", 79},        {"left", 80},          {"down", 81},
      {"up", 82},           {"numlock", 83},      {"kpslash", 84},       {"kpasterisk", 85},
      {"kpminus", 86},      {"kpplus", 87},       {"kpenter", 88},       {"kpperiod", 99},
      {"application", 101}, {"power", 102},       {"kpequal", 103},      {"execute", 116},
      {"help", 117},        {"menu", 118},        {"select", 119},       {"stop", 120},
      {"again", 121},       {"undo", 122},        {"cut", 123},          {"copy", 124},
      {"paste", 125},       {"find", 126},        {"mute", 127},         {"volumeup", 128},
      {"volumedown", 129},  {"ro", 135},          {"kana", 136},         {"yen", 137},
      {"henkan", 138},      {"muhenkan", 139},
  };
  names.insert(names.end(), std::begin(others), std::end(others));
  return names;
}

// One bit for each physical key, left-hand keys in the low four bits and right-hand ones in the
// high four, so bits can be combined: lctrl with rshift is 1 + 32 = 33.
struct ModifierName {
  std::string_view name;
  std::uint8_t bit;
};
constexpr ModifierName kModifierNames[] = {
    {"lctrl", 1},  {"lshift", 2},  {"lalt", 4},  {"lwin", 8},   {"rctrl", 16}, {"rshift", 32},
    {"ralt", 64},  {"rwin", 128},  {"ctrl", 1},  {"shift", 2},  {"alt", 4},    {"win", 8},
};

}  // namespace

const std::vector<KeyName>& ReadableKeyNames() {
  static const std::vector<KeyName> names = BuildKeyNames();
  return names;
}

// On success `error` is left as it was, so callers must test the result. They must test the
// optional, not its value, because "none" succeeds with 0.
std::optional<std::uint8_t> UsageIdOfKeyName(const std::string& text, std::string& error) {
  const std::string name = Lower(text);
  constexpr std::string_view usagePrefix = "usage:";
  // Searching at position 0 alone makes this a test for the prefix.
  if (name.rfind(usagePrefix, 0) == 0) {
    const auto number = ParseWholeNumber(name.substr(usagePrefix.size()));
    // The range is checked before the cast to one byte, which would turn 300 into 44, the space
    // key.
    if (!number || *number > kLastUsageId) {
      error = "\"" + text + "\": a usage ID must be a whole number from 0 to " + std::to_string(kLastUsageId);
      return std::nullopt;
    }
    return static_cast<std::uint8_t>(*number);
  }
  // Refused with a message of its own, since two keys could be meant and the general error would
  // not name them.
  if (name == "\\") {
    error = "\"\\\" names two keys; use usage:135 (the key printed ろ) or usage:137 (the key printed ￥ and |)";
    return std::nullopt;
  }
  for (const KeyName& key : ReadableKeyNames())
    if (key.name == name) return key.usageId;
  error = "unknown key name \"" + text + "\" (for a key without a name give usage:N)";
  return std::nullopt;
}

std::optional<std::uint8_t> ModifierBitOfName(const std::string& text) {
  const std::string name = Lower(text);
  for (const ModifierName& modifier : kModifierNames)
    if (modifier.name == name) return modifier.bit;
  return std::nullopt;
}

std::vector<std::string> ModifierNames() {
  std::vector<std::string> names;
  for (const ModifierName& modifier : kModifierNames) names.emplace_back(modifier.name);
  return names;
}

}  // namespace tredbox::cli
