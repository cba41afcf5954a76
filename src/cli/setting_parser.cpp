/*
 * Parses the words of a pedal setting into a typed setting or an error text. The first word
 * selects an entry in a table of kinds; the remaining words are split into operands and options,
 * the operand count is checked, and the entry's reader builds the setting. Helpers inside throw
 * Failure at the first fault, and ParseSetting turns that into the error text for its caller. The
 * readers rely on the earlier checks, so they index their operands directly. Button names and key
 * combinations can also be parsed on their own, with failure reported as nullopt.
 */
#include "cli/setting_parser.h"

#include <algorithm>
#include <map>
#include <set>

#include "cli/key_names.h"
#include "cli/number_text.h"
#include "model/rate_index.h"
#include "model/setting_ranges.h"

namespace tredbox::cli {

namespace {

// Strips spaces and tabs at both ends; text of nothing else becomes empty, which callers then
// report as a missing name or output.
std::string Trim(const std::string& text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return {};
  const auto last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

// Keeps empty parts, so that callers can refuse them: "a,,b" gives "a", "" and "b". Empty text
// gives one empty part, so the result has at least one element.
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

// Declared early because KindInfo holds a pointer to a function that takes it.
struct SettingWords;

// One kind of SETTING: how many positional words it takes, its options, and how its
// words become the setting.
struct KindInfo {
  int operands;  // positional words after the kind; -1: one or more (joined)
  // Option names without the leading dashes; SplitWords refuses the others.
  std::set<std::string> options;
  // Called by Parse after the operand count is checked, which is why readers use operands[0] and
  // operands[1] without a test of their own.
  PedalSetting (*read)(const SettingWords& words);
};

struct Direction {
  const char* name;
  PointerDirection direction;
};
// Names are matched exactly, in lower case. The error text in ReadMove repeats them, so a change
// here needs one there too.
constexpr Direction kDirections[] = {
    {"right", PointerDirection::Right},          {"left", PointerDirection::Left},
    {"up", PointerDirection::Up},                {"down", PointerDirection::Down},
    {"up-right", PointerDirection::UpperRight},  {"up-left", PointerDirection::UpperLeft},
    {"down-right", PointerDirection::LowerRight}, {"down-left", PointerDirection::LowerLeft},
};

// Carries a user-facing message from any depth of the parser to ParseSetting. It does not derive
// from std::exception, so a handler for that type would not catch it.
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

// Separates the words in one pass, so options may stand before, between or after the operands.
SettingWords SplitWords(const std::string& kindName, const KindInfo& info, const std::vector<std::string>& words) {
  SettingWords split;
  for (std::size_t i = 0; i < words.size(); ++i) {
    const std::string& word = words[i];
    // Two dashes mark an option. A word with a single dash, such as "-", stays an operand and can
    // name a key.
    if (word.rfind("--", 0) != 0) {
      split.operands.push_back(word);
      continue;
    }
    std::string name = word.substr(2);
    std::optional<std::string> value;
    // Splits at the first equals sign: "--speed=2.5" becomes the name "speed" and the value "2.5",
    // and any further equals sign belongs to the value.
    if (const auto equals = name.find('='); equals != std::string::npos) {
      value = name.substr(equals + 1);
      name = name.substr(0, equals);
    }
    if (!info.options.count(name)) {
      // This list affects the wording only: an option that another kind takes gets a clearer
      // message than a misspelt one. A new option in Kinds should be added here as well.
      const bool known = name == "speed" || name == "accel" || name == "no-accel" || name == "repeats" ||
                         name == "on" || name == "interval" || name == "unit";
      throw Failure(known ? "--" + name + " does not apply to " + kindName
                          : "unknown option --" + name + " for " + kindName);
    }
    if (split.options.count(name)) throw Failure("--" + name + " is given twice");
    // The one option without a value. It is handled before the value lookup, so it does not
    // swallow the word after it.
    if (name == "no-accel") {
      if (value) throw Failure("--no-accel takes no value");
      split.options[name] = "";
      continue;
    }
    if (!value) {
      if (i + 1 >= words.size()) throw Failure("--" + name + " needs a value");
      // The next word is taken as the value whatever it looks like. In "--speed --accel",
      // "--accel" becomes the speed and is refused later as a number.
      value = words[++i];
    }
    split.options[name] = *value;
  }
  return split;
}

// The option must be present: at() would otherwise throw std::out_of_range, which ParseSetting
// does not catch. Callers therefore test count() or require the option first.
long RangedOption(const SettingWords& words, const std::string& name, const SettingRange& range) {
  std::string error;
  const auto value = ParseRangedNumber("--" + name, words.options.at(name), range.low, range.high, error);
  if (!value) throw Failure(error);
  return *value;
}

std::uint8_t Button(const std::string& text) {
  const auto button = ButtonOfName(text);
  if (!button) throw Failure("unknown mouse button \"" + text + "\" (left, right or center)");
  return *button;
}

// A limit of zero keys makes ParseKeyCombination refuse the first name that is not a modifier.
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
  // The readers store usage ID 0 for modifiers alone, so an explicit 0 could not be told apart
  // from it and is refused here.
  if (!combination->keys.empty() && combination->keys[0] == 0)
    throw Failure("\"" + text + "\": usage 0 outputs nothing here; give the modifiers alone instead");
  return *combination;
}

// The speed, acceleration and repeats of a rate mode; the speed in tenths for the two
// continuous modes.
RateSetting Rate(std::uint8_t mode, const SettingWords& words) {
  // Starts from the mode's defaults and overwrites just what the options give, so omitted options
  // keep the default for this mode.
  RateSetting rate = RateDefaults(mode);
  const bool tenths = IsContinuousRateMode(mode);
  const SettingRange& speedRange = SpeedRangeOf(mode);
  const std::string tenthsRange = TenthsText(speedRange.low) + " to " + TenthsText(speedRange.high);
  // The speed has no fallback to the defaults: leaving it out is an error that tells the user the
  // allowed range.
  if (!words.options.count("speed")) {
    throw Failure(tenths ? "--speed PER_SEC is needed (outputs per second, " + tenthsRange + ")"
                         : "--speed is needed (" + std::to_string(speedRange.low) + " to " +
                               std::to_string(speedRange.high) + ")");
  }
  const std::string& speed = words.options.at("speed");
  if (tenths) {
    const auto value = ParseTenths(speed);
    if (!value || !speedRange.Holds(*value))
      throw Failure("--speed must be " + tenthsRange + " outputs per second with at most one decimal, not \"" +
                    speed + "\"");
    // The range was checked in tenths, the unit that is stored: "2.5" is kept as 25.
    rate.SpeedIndex = static_cast<std::uint16_t>(*value);
  } else {
    rate.SpeedIndex = static_cast<std::uint16_t>(RangedOption(words, "speed", speedRange));
  }
  // SplitWords accepts each of the two by itself, so the contradiction has to be caught here.
  if (words.options.count("accel") && words.options.count("no-accel"))
    throw Failure("give either --accel N or --no-accel, not both");
  // Sets the index only; whether acceleration is on stays as the defaults have it.
  if (words.options.count("accel"))
    rate.AccelerationIndex =
        static_cast<std::uint16_t>(RangedOption(words, "accel", RangeOf(SettingNumber::AccelerationIndex)));
  if (words.options.count("no-accel")) rate.Accelerated = false;
  if (words.options.count("repeats"))
    rate.NumberOfRepeats =
        static_cast<std::uint16_t>(RangedOption(words, "repeats", RangeOf(SettingNumber::NumberOfRepeats)));
  return rate;
}

// An empty key list means modifiers alone and is stored as usage ID 0.
PedalSetting ReadKey(const SettingWords& words) {
  const KeyCombination key = SingleKey(words.operands[0]);
  return KeyOutputSetting{key.modifiers, key.keys.empty() ? std::uint8_t{0} : key.keys[0]};
}

// Adds up button bits: "left+center" gives 1, then 1 | 4 = 5.
PedalSetting ReadClick(const SettingWords& words) {
  const std::string& text = words.operands[0];
  std::uint8_t sum = 0;
  for (const std::string& name : Split(text, '+')) {
    const std::uint8_t button = Button(name);
    // Compares bits, not names, so "center+middle" is refused too: both names stand for 4.
    if (sum & button) throw Failure("\"" + text + "\" names the " + name + " button twice");
    sum = static_cast<std::uint8_t>(sum | button);
  }
  return ClickSetting{sum};
}

PedalSetting ReadDoubleClick(const SettingWords& words) { return DoubleClickSetting{Button(words.operands[0])}; }

// The modifiers come first, then the button, matching the "MODS BUTTON" of the message in Parse.
PedalSetting ReadModClick(const SettingWords& words) {
  return ModifierPlusClickSetting{Modifiers(words.operands[0]), Button(words.operands[1])};
}

PedalSetting ReadModDoubleClick(const SettingWords& words) {
  return ModifierPlusDoubleClickSetting{Modifiers(words.operands[0]), Button(words.operands[1])};
}

PedalSetting ReadRepeatKey(const SettingWords& words) {
  const KeyCombination key = SingleKey(words.operands[0]);
  return ContinuousKeyOutputSetting{key.modifiers, key.keys.empty() ? std::uint8_t{0} : key.keys[0],
                                    Rate(ContinuousKeyOutput, words)};
}

PedalSetting ReadMove(const SettingWords& words) {
  const std::string& name = words.operands[0];
  // The rate is read only after the name matches, so a wrong direction is reported before a
  // missing speed.
  for (const Direction& direction : kDirections)
    if (name == direction.name) return PointerMoveSetting{DirectionPairOf(direction.direction), Rate(PointerMove, words)};
  throw Failure("unknown direction \"" + name + "\" (right, left, up, down, up-right, up-left, down-right, down-left)");
}

PedalSetting ReadWheel(const SettingWords& words) {
  const std::string& name = words.operands[0];
  if (name != "forward" && name != "backward")
    throw Failure("the wheel turns forward or backward, not \"" + name + "\"");
  return WheelRotationSetting{name == "forward" ? kWheelForward : kWheelBackward, Rate(WheelRotation, words)};
}

PedalSetting ReadRepeatClick(const SettingWords& words) {
  return ContinuousClickSetting{Button(words.operands[0]), Rate(ContinuousClick, words)};
}

// Reads a comma-separated series of outputs, each a key combination of its own, then the timing
// and repeat options.
PedalSetting ReadKeys(const SettingWords& words) {
  PluralKeyOutputSetting setting;
  std::string joined;
  // The shell may have split the series at spaces. The words "ctrl+c," and "v" are joined to
  // "ctrl+c, v" and then give two outputs, with the space trimmed by Split.
  for (const std::string& operand : words.operands) joined += (joined.empty() ? "" : " ") + operand;
  const std::vector<std::string> outputs = Split(joined, ',');
  const int mostOutputs = RangeOf(SettingNumber::NumberOfOutputs).high;
  if (outputs.size() > static_cast<std::size_t>(mostOutputs))
    throw Failure("at most " + std::to_string(mostOutputs) + " outputs, not " + std::to_string(outputs.size()));
  for (std::size_t i = 0; i < outputs.size(); ++i) {
    // Catches a doubled, leading or trailing comma. Outputs are counted from 1 in messages, so
    // "a,,b" reports output 2.
    if (outputs[i].empty()) throw Failure("output " + std::to_string(i + 1) + " of \"" + joined + "\" is empty");
    std::string error;
    const auto combination = ParseKeyCombination(outputs[i], kKeysPerOutput, error);
    if (!combination) throw Failure("output " + std::to_string(i + 1) + ": " + error);
    // Unlike the single-key kinds, an output here needs a key entry even for modifiers alone; the
    // user gives usage ID 0 explicitly for that.
    if (combination->keys.empty())
      throw Failure("output " + std::to_string(i + 1) + " \"" + outputs[i] +
                    "\" has no key (give a key, or none for modifiers alone)");
    // Usage ID 0 fills the place of a key, so it is accepted as the only one and refused beside
    // others.
    for (std::size_t k = 0; k < combination->keys.size(); ++k) {
      if (combination->keys[k] == 0 && combination->keys.size() > 1)
        throw Failure("output " + std::to_string(i + 1) + " \"" + outputs[i] +
                      "\": none (usage 0) can only be an output's single key");
    }
    OutputEntry entry;
    entry.ModifierByte = combination->modifiers;
    // The copy stays within kKeysPerOutput entries because ParseKeyCombination was given that
    // limit; places after the last key keep their defaults.
    std::copy(combination->keys.begin(), combination->keys.end(), entry.Keys.begin());
    setting.Outputs.push_back(entry);
  }
  if (words.options.count("on"))
    setting.OnTime = static_cast<std::uint16_t>(RangedOption(words, "on", RangeOf(SettingNumber::OnTime)));
  if (words.options.count("interval"))
    setting.IntervalTime =
        static_cast<std::uint16_t>(RangedOption(words, "interval", RangeOf(SettingNumber::IntervalTime)));
  if (words.options.count("repeats"))
    setting.NumberOfRepeats =
        static_cast<std::uint16_t>(RangedOption(words, "repeats", RangeOf(SettingNumber::NumberOfRepeats)));
  if (words.options.count("unit")) {
    // The unit says what one repeat counts, so it is refused without an explicit number of
    // repeats.
    if (!words.options.count("repeats")) throw Failure("--unit counts the --repeats; give --repeats N with it");
    const std::string& unit = words.options.at("unit");
    if (unit == "series") {
      // With a single output, repeating the series would be the same as repeating the output, so
      // at least two are required. The unit "output" is accepted and leaves Series at its default.
      if (setting.Outputs.size() < 2) throw Failure("--unit series needs two or more outputs");
      setting.Series = true;
    } else if (unit != "output") {
      throw Failure("--unit must be output or series, not \"" + unit + "\"");
    }
  }
  return setting;
}

// Built once, on the first call. The shared rate options must be defined before the table, whose
// entries copy them. A new kind needs an entry here and its name in the error text of Parse.
const std::map<std::string, KindInfo>& Kinds() {
  static const std::set<std::string> rate{"speed", "accel", "no-accel", "repeats"};
  static const std::map<std::string, KindInfo> kinds{
      {"key", {1, {}, ReadKey}},
      {"click", {1, {}, ReadClick}},
      {"doubleclick", {1, {}, ReadDoubleClick}},
      {"modclick", {2, {}, ReadModClick}},
      {"moddoubleclick", {2, {}, ReadModDoubleClick}},
      {"repeatkey", {1, rate, ReadRepeatKey}},
      {"move", {1, rate, ReadMove}},
      {"wheel", {1, rate, ReadWheel}},
      {"repeatclick", {1, rate, ReadRepeatClick}},
      {"keys", {-1, {"on", "interval", "repeats", "unit"}, ReadKeys}},
  };
  return kinds;
}

// Options are checked before the operand count, so an option that does not apply is reported
// first.
PedalSetting Parse(const std::vector<std::string>& tokens) {
  if (tokens.empty()) throw Failure("a SETTING is needed after the pedal (e.g. key ctrl+c)");
  const std::string& kindName = tokens[0];
  const auto found = Kinds().find(kindName);
  if (found == Kinds().end())
    throw Failure("unknown setting \"" + kindName +
                  "\" (key, click, doubleclick, modclick, moddoubleclick, repeatkey, move, wheel, repeatclick, keys)");
  const KindInfo& info = found->second;
  const SettingWords words = SplitWords(kindName, info, {tokens.begin() + 1, tokens.end()});
  // A negative count accepts one or more operands; otherwise the number must match exactly.
  // "modclick ctrl" has one operand where two are needed and fails with "given: 1".
  if (info.operands < 0 ? words.operands.empty() : static_cast<int>(words.operands.size()) != info.operands) {
    std::string expected = info.operands == 2 ? "two words (MODS BUTTON)" : info.operands == 1 ? "one word" : "its outputs";
    throw Failure(kindName + " takes " + expected + ", given: " + std::to_string(words.operands.size()));
  }
  return info.read(words);
}

}  // namespace

// Each button has its own bit, so that ReadClick can combine them with OR. Names must be in lower
// case.
std::optional<std::uint8_t> ButtonOfName(const std::string& text) {
  if (text == "left") return 1;
  if (text == "right") return 2;
  if (text == "center" || text == "centre" || text == "middle") return 4;
  return std::nullopt;
}

// Reads names joined by plus signs: modifiers first, then up to maxKeys keys in the order given.
// Since the plus sign separates names, a lone "+" reads as two empty names and is refused; such a
// key needs another name or "usage:N".
std::optional<KeyCombination> ParseKeyCombination(const std::string& text, std::size_t maxKeys, std::string& error) {
  KeyCombination combination;
  for (const std::string& name : Split(text, '+')) {
    if (name.empty()) {
      error = "\"" + text + "\" has an empty name between its + signs";
      return std::nullopt;
    }
    if (const auto bit = ModifierBitOfName(name)) {
      // Once a key has been read, a modifier is refused: "ctrl+a" passes, "a+ctrl" does not.
      if (!combination.keys.empty()) {
        error = "\"" + text + "\": modifiers come before the keys";
        return std::nullopt;
      }
      // OR makes a repeated modifier harmless: "ctrl+ctrl" gives the same byte as "ctrl".
      combination.modifiers = static_cast<std::uint8_t>(combination.modifiers | *bit);
      continue;
    }
    // The lookup fills in the error itself. It runs before the limit check, so an unknown name is
    // reported as unknown even when no further key would be allowed.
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

// The boundary where Failure becomes a result. On failure the setting keeps its default, so
// callers must look at the error before using it.
ParsedSetting ParseSetting(const std::vector<std::string>& tokens) {
  ParsedSetting parsed;
  try {
    parsed.setting = Parse(tokens);
  } catch (const Failure& failure) {
    parsed.error = failure.text;
  }
  return parsed;
}

}  // namespace tredbox::cli
