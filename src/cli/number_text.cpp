/*
 * Converts typed decimal text to integers and back, keeping rates as integer tenths so that no
 * floating-point rounding enters, and reports refused text as nullopt.
 */
#include "cli/number_text.h"

namespace tredbox::cli {

namespace {
bool AllDigits(const std::string& text) {
  if (text.empty()) return false;
  for (char c : text)
    if (c < '0' || c > '9') return false;
  return true;
}
}  // namespace

std::optional<long> ParseWholeNumber(const std::string& text) {
  // With at most nine digits the largest value is 999999999, so std::stol cannot overflow even
  // where long has 32 bits.
  if (!AllDigits(text) || text.size() > 9) return std::nullopt;
  return std::stol(text);
}

std::optional<long> ParseTenths(const std::string& text) {
  const auto dot = text.find('.');
  if (dot == std::string::npos) {
    const auto whole = ParseWholeNumber(text);
    // Leaves room for the multiplication and a tenth digit: 100000000 * 10 + 9 still fits a 32-bit
    // long.
    if (!whole || *whole > 100000000) return std::nullopt;
    return *whole * 10;
  }
  const std::string wholePart = text.substr(0, dot);
  const std::string tenthPart = text.substr(dot + 1);
  if (tenthPart.size() != 1 || !AllDigits(tenthPart)) return std::nullopt;
  // ".5" has an empty whole part and gives 5, while "5." was refused above because exactly one
  // digit must follow the dot.
  const auto whole = wholePart.empty() ? std::optional<long>(0) : ParseWholeNumber(wholePart);
  if (!whole || *whole > 100000000) return std::nullopt;
  return *whole * 10 + (tenthPart[0] - '0');
}

std::string TenthsText(long tenths) { return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10); }

std::optional<long> ParseRangedNumber(const std::string& name, const std::string& text, long low, long high,
                                      std::string& error) {
  const auto value = ParseWholeNumber(text);
  if (!value || *value < low || *value > high) {
    error = name + " must be a whole number from " + std::to_string(low) + " to " + std::to_string(high) +
            ", not \"" + text + "\"";
    return std::nullopt;
  }
  return value;
}

}  // namespace tredbox::cli
