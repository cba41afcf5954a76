#pragma once
// Readable names for keys and modifiers on the command line: "a", "f5", "enter",
// "pagedown", "ctrl", "rshift", and "usage:N" for any usage ID of the key catalogue.
// Symbol keys go by the name the catalogue shows for them (its keyboard is the Japanese
// layout: "^", "@", "[", "]", ":") or by a word ("caret", "at", ...). Letter case is
// ignored.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tredbox::cli {

struct KeyName {
  std::string_view name;
  std::uint8_t usageId;
};

// Every readable key name with its usage ID (several names may share a usage ID).
const std::vector<KeyName>& ReadableKeyNames();

// The usage ID of a readable key name or of "usage:N" (N 0..231). nullopt with `error`
// naming the text when it is neither.
std::optional<std::uint8_t> UsageIdOfKeyName(const std::string& text, std::string& error);

// The modifier byte bit (1, 2, 4, ... 128) of a modifier name; nullopt for other texts.
// ctrl, shift, alt and win mean the left-hand keys.
std::optional<std::uint8_t> ModifierBitOfName(const std::string& text);

// The modifier names, left-hand ones first, for help texts.
std::vector<std::string> ModifierNames();

}  // namespace tredbox::cli
