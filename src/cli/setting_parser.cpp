#include "cli/setting_parser.h"

#include <map>
#include <set>

#include "cli/key_names.h"
#include "cli/number_text.h"
#include "model/rate_setting.h"

namespace tredbox::cli {

namespace {

std::string Trim(const std::string& text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return {};
  const auto last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::string::size_type start = 0;
  while (true) {
    const auto end = text.find(separator, start);
    parts.push_back(Trim(text.substr(start, end == std::string::npos ? std::string::npos : end - start)));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return parts;
}

struct KindInfo {
  SettingKind kind;
  int operands;  // positional words after the kind; -1: one or more (joined)
  std::set<std::string> options;
};

const std::map<std::string, KindInfo>& Kinds() {
  static const std::set<std::string> rate{"speed", "accel", "no-accel", "repeats"};
  static const std::map<std::string, KindInfo> kinds{
      {"key", {SettingKind::Key, 1, {}}},
      {"click", {SettingKind::Click, 1, {}}},
      {"doubleclick", {SettingKind::DoubleClick, 1, {}}},
      {"modclick", {SettingKind::ModClick, 2, {}}},
      {"moddoubleclick", {SettingKind::ModDoubleClick, 2, {}}},
      {"repeatkey", {SettingKind::RepeatKey, 1, rate}},
      {"move", {SettingKind::Move, 1, rate}},
      {"wheel", {SettingKind::Wheel, 1, rate}},
      {"repeatclick", {SettingKind::RepeatClick, 1, rate}},
      {"keys", {SettingKind::Keys, -1, {"on", "interval", "repeats", "unit"}}},
  };
  return kinds;
}

struct Direction {
  const char* name;
  std::uint8_t x, y;
};
constexpr Direction kDirections[] = {
    {"right", 1, 0},      {"left", 255, 0},      {"up", 0, 255},        {"down", 0, 1},
    {"up-right", 1, 255}, {"up-left", 255, 255}, {"down-right", 1, 1},  {"down-left", 255, 1},
};

class Failure {
 public:
  explicit Failure(std::string text) : text(std::move(text)) {}
  std::string text;
};

// Operands and "--name value" / "--name=value" / "--flag" options of one setting.
struct SettingWords {
  std::vector<std::string> operands;
  std::map<std::string, std::string> options;  // flags map to ""
};

SettingWords SplitWords(const std::string& kindName, const KindInfo& info, const std::vector<std::string>& words) {
  SettingWords split;
  for (std::size_t i = 0; i < words.size(); ++i) {
    const std::string& word = words[i];
    if (word.rfind("--", 0) != 0) {
      split.operands.push_back(word);
      continue;
    }
    std::string name = word.substr(2);
    std::optional<std::string> value;
    if (const auto equals = name.find('='); equals != std::string::npos) {
      value = name.substr(equals + 1);
      name = name.substr(0, equals);
    }
    if (!info.options.count(name)) {
      const bool known = name == "speed" || name == "accel" || name == "no-accel" || name == "repeats" ||
                         name == "on" || name == "interval" || name == "unit";
      throw Failure(known ? "--" + name + " does not apply to " + kindName
                          : "unknown option --" + name + " for " + kindName);
    }
    if (split.options.count(name)) throw Failure("--" + name + " is given twice");
    if (name == "no-accel") {
      if (value) throw Failure("--no-accel takes no value");
      split.options[name] = "";
      continue;
    }
    if (!value) {
      if (i + 1 >= words.size()) throw Failure("--" + name + " needs a value");
      value = words[++i];
    }
    split.options[name] = *value;
  }
  return split;
}

long RangedOption(const SettingWords& words, const std::string& name, long low, long high) {
  std::string error;
  const auto value = ParseRangedNumber("--" + name, words.options.at(name), low, high, error);
  if (!value) throw Failure(error);
  return *value;
}

std::uint8_t Button(const std::string& text) {
  const auto button = ButtonOfName(text);
  if (!button) throw Failure("unknown mouse button \"" + text + "\" (left, right or center)");
  return *button;
}

std::uint8_t Modifiers(const std::string& text) {
  std::string error;
  const auto combination = ParseKeyCombination(text, 0, error);
  if (!combination) throw Failure(error);
  if (combination->modifiers == 0) throw Failure("give at least one modifier, e.g. ctrl or ctrl+shift");
  return combination->modifiers;
}

// A key with or without modifiers, or modifiers alone, as the key output tabs take it.
KeyCombination SingleKey(const std::string& text) {
  std::string error;
  const auto combination = ParseKeyCombination(text, 1, error);
  if (!combination) throw Failure(error);
  if (!combination->keys.empty() && combination->keys[0] == 0)
    throw Failure("\"" + text + "\": usage 0 outputs nothing here; give the modifiers alone instead");
  return *combination;
}

RateRequest Rate(SettingKind kind, const SettingWords& words) {
  RateRequest rate;
  const bool tenths = kind == SettingKind::RepeatKey || kind == SettingKind::RepeatClick;
  const std::uint8_t mode = kind == SettingKind::RepeatKey   ? ContinuousKeyOutput
                            : kind == SettingKind::RepeatClick ? ContinuousClick
                            : kind == SettingKind::Move        ? PointerMove
                                                               : WheelRotation;
  rate.accelerationIndex = RateDefaults(mode).AccelerationIndex;
  if (!words.options.count("speed")) {
    throw Failure(tenths ? "--speed PER_SEC is needed (outputs per second, 0.1 to 500.0)"
                         : "--speed is needed (1 to 10000)");
  }
  const std::string& speed = words.options.at("speed");
  if (tenths) {
    const auto value = ParseTenths(speed);
    if (!value || *value < 1 || *value > 5000)
      throw Failure("--speed must be 0.1 to 500.0 outputs per second with at most one decimal, not \"" + speed + "\"");
    rate.speedIndex = static_cast<std::uint16_t>(*value);
  } else {
    rate.speedIndex = static_cast<std::uint16_t>(RangedOption(words, "speed", 1, 10000));
  }
  if (words.options.count("accel") && words.options.count("no-accel"))
    throw Failure("give either --accel N or --no-accel, not both");
  if (words.options.count("accel")) rate.accelerationIndex = static_cast<std::uint16_t>(RangedOption(words, "accel", 1, 10000));
  if (words.options.count("no-accel")) rate.accelerated = false;
  if (words.options.count("repeats")) rate.repeats = static_cast<std::uint16_t>(RangedOption(words, "repeats", 1, 65535));
  return rate;
}

void ReadKeys(SettingRequest& request, const SettingWords& words) {
  std::string joined;
  for (const std::string& operand : words.operands) joined += (joined.empty() ? "" : " ") + operand;
  const std::vector<std::string> outputs = Split(joined, ',');
  if (outputs.size() > 10) throw Failure("at most 10 outputs, not " + std::to_string(outputs.size()));
  for (std::size_t i = 0; i < outputs.size(); ++i) {
    if (outputs[i].empty()) throw Failure("output " + std::to_string(i + 1) + " of \"" + joined + "\" is empty");
    std::string error;
    const auto combination = ParseKeyCombination(outputs[i], 6, error);
    if (!combination) throw Failure("output " + std::to_string(i + 1) + ": " + error);
    if (combination->keys.empty())
      throw Failure("output " + std::to_string(i + 1) + " \"" + outputs[i] +
                    "\" has no key (give a key, or none for modifiers alone)");
    for (std::size_t k = 0; k < combination->keys.size(); ++k) {
      if (combination->keys[k] == 0 && combination->keys.size() > 1)
        throw Failure("output " + std::to_string(i + 1) + " \"" + outputs[i] +
                      "\": none (usage 0) can only be an output's single key");
    }
    request.outputs.push_back(*combination);
  }
  if (words.options.count("on")) request.onTime = static_cast<std::uint16_t>(RangedOption(words, "on", 1, 4095));
  if (words.options.count("interval"))
    request.intervalTime = static_cast<std::uint16_t>(RangedOption(words, "interval", 1, 4095));
  if (words.options.count("repeats")) request.repeats = static_cast<std::uint16_t>(RangedOption(words, "repeats", 1, 65535));
  if (words.options.count("unit")) {
    if (!words.options.count("repeats")) throw Failure("--unit counts the --repeats; give --repeats N with it");
    const std::string& unit = words.options.at("unit");
    if (unit == "series") {
      if (request.outputs.size() < 2) throw Failure("--unit series needs two or more outputs");
      request.series = true;
    } else if (unit != "output") {
      throw Failure("--unit must be output or series, not \"" + unit + "\"");
    }
  }
}

SettingRequest Parse(const std::vector<std::string>& tokens) {
  if (tokens.empty()) throw Failure("a SETTING is needed after the pedal (e.g. key ctrl+c)");
  const std::string& kindName = tokens[0];
  const auto found = Kinds().find(kindName);
  if (found == Kinds().end())
    throw Failure("unknown setting \"" + kindName +
                  "\" (key, click, doubleclick, modclick, moddoubleclick, repeatkey, move, wheel, repeatclick, keys)");
  const KindInfo& info = found->second;
  const SettingWords words = SplitWords(kindName, info, {tokens.begin() + 1, tokens.end()});
  if (info.operands < 0 ? words.operands.empty() : static_cast<int>(words.operands.size()) != info.operands) {
    std::string expected = info.operands == 2 ? "two words (MODS BUTTON)" : info.operands == 1 ? "one word" : "its outputs";
    throw Failure(kindName + " takes " + expected + ", given: " + std::to_string(words.operands.size()));
  }

  SettingRequest request;
  request.kind = info.kind;
  const auto& operands = words.operands;
  switch (info.kind) {
    case SettingKind::Key: {
      const KeyCombination key = SingleKey(operands[0]);
      request.modifiers = key.modifiers;
      request.usageId = key.keys.empty() ? 0 : key.keys[0];
      break;
    }
    case SettingKind::Click: {
      std::uint8_t sum = 0;
      const std::vector<std::string> names = Split(operands[0], '+');
      for (const std::string& name : names) {
        const std::uint8_t button = Button(name);
        if (sum & button) throw Failure("\"" + operands[0] + "\" names the " + name + " button twice");
        sum = static_cast<std::uint8_t>(sum | button);
      }
      request.buttons = sum;
      break;
    }
    case SettingKind::DoubleClick:
      request.buttons = Button(operands[0]);
      break;
    case SettingKind::ModClick:
    case SettingKind::ModDoubleClick:
      request.modifiers = Modifiers(operands[0]);
      request.buttons = Button(operands[1]);
      break;
    case SettingKind::RepeatKey: {
      const KeyCombination key = SingleKey(operands[0]);
      request.modifiers = key.modifiers;
      request.usageId = key.keys.empty() ? 0 : key.keys[0];
      request.rate = Rate(info.kind, words);
      break;
    }
    case SettingKind::Move: {
      bool known = false;
      for (const Direction& direction : kDirections) {
        if (operands[0] == direction.name) {
          request.directionX = direction.x;
          request.directionY = direction.y;
          known = true;
        }
      }
      if (!known)
        throw Failure("unknown direction \"" + operands[0] +
                      "\" (right, left, up, down, up-right, up-left, down-right, down-left)");
      request.rate = Rate(info.kind, words);
      break;
    }
    case SettingKind::Wheel:
      if (operands[0] == "forward") {
        request.wheelDirection = 1;
      } else if (operands[0] == "backward") {
        request.wheelDirection = 255;
      } else {
        throw Failure("the wheel turns forward or backward, not \"" + operands[0] + "\"");
      }
      request.rate = Rate(info.kind, words);
      break;
    case SettingKind::RepeatClick:
      request.buttons = Button(operands[0]);
      request.rate = Rate(info.kind, words);
      break;
    case SettingKind::Keys:
      ReadKeys(request, words);
      break;
  }
  return request;
}

}  // namespace

std::optional<std::uint8_t> ButtonOfName(const std::string& text) {
  if (text == "left") return 1;
  if (text == "right") return 2;
  if (text == "center" || text == "centre" || text == "middle") return 4;
  return std::nullopt;
}

std::optional<KeyCombination> ParseKeyCombination(const std::string& text, std::size_t maxKeys, std::string& error) {
  KeyCombination combination;
  for (const std::string& name : Split(text, '+')) {
    if (name.empty()) {
      error = "\"" + text + "\" has an empty name between its + signs";
      return std::nullopt;
    }
    if (const auto bit = ModifierBitOfName(name)) {
      if (!combination.keys.empty()) {
        error = "\"" + text + "\": modifiers come before the keys";
        return std::nullopt;
      }
      combination.modifiers = static_cast<std::uint8_t>(combination.modifiers | *bit);
      continue;
    }
    const auto usage = UsageIdOfKeyName(name, error);
    if (!usage) return std::nullopt;
    if (combination.keys.size() >= maxKeys) {
      error = maxKeys == 0 ? "\"" + text + "\": only modifiers are allowed here, not " + name
              : maxKeys == 1 ? "\"" + text + "\" names more than one key (use keys for several keys at once)"
                             : "\"" + text + "\" names more than " + std::to_string(maxKeys) + " keys";
      return std::nullopt;
    }
    combination.keys.push_back(*usage);
  }
  return combination;
}

ParsedSetting ParseSetting(const std::vector<std::string>& tokens) {
  ParsedSetting parsed;
  try {
    parsed.request = Parse(tokens);
  } catch (const Failure& failure) {
    parsed.error = failure.text;
  }
  return parsed;
}

}  // namespace tredbox::cli
