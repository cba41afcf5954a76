#pragma once
// Numbers as a user types them on the command line: plain decimal digits, no sign, no
// spaces, nothing after them. A value outside its range is refused, never clamped.

#include <cstdint>
#include <optional>
#include <string>

namespace tredbox::cli {

// nullopt unless `text` is 1..9 decimal digits.
std::optional<long> ParseWholeNumber(const std::string& text);

// A rate in outputs per second with at most one decimal ("2.5", "10", "0.1"), as tenths
// ("2.5" gives 25). nullopt for anything else.
std::optional<long> ParseTenths(const std::string& text);

// Tenths as the user types them: 1 gives "0.1", 5000 gives "500.0".
std::string TenthsText(long tenths);

// "--name N" checked against low..high. On failure `error` says what was given and what
// is allowed, naming the option.
std::optional<long> ParseRangedNumber(const std::string& name, const std::string& text, long low, long high,
                                      std::string& error);

}  // namespace tredbox::cli
