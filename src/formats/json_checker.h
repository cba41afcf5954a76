/*
 * Wraps nlohmann::json reads in checks that throw through Fail, so a value that is returned has
 * passed its check. A caller parses the text first, then walks the document with the other
 * methods, handing each the place it has reached for the message. The checker keeps only the
 * source name; the references it returns point into the caller's document, which must outlive
 * them.
 */
#pragma once
// Checked reading of a JSON document that a person wrote: each failure throws `Error`
// with the file and the place of the fault ("demo.json: devices[1].pedals: must be ...").

#include <algorithm>
#include <array>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "formats/hex_text.h"

namespace tredbox {

// Error must be constructible from the std::string message that Fail builds.
template <typename Error>
class JsonChecker {
 public:
  using json = nlohmann::json;

  explicit JsonChecker(std::string source) : source_(std::move(source)) {}

  // An empty `where` leaves out the middle part, as for a syntax error that concerns the whole
  // document. Being noreturn, it lets Parse end in its catch block without a return.
  [[noreturn]] void Fail(const std::string& where, const std::string& what) const {
    throw Error(source_ + ": " + (where.empty() ? "" : where + ": ") + what);
  }

  void OnlyKeys(const json& object, const std::string& where, const std::set<std::string>& allowed) const {
    for (const auto& item : object.items())
      if (!allowed.count(item.key())) Fail(where, "unknown key \"" + item.key() + "\"");
  }

  const json& Object(const json& value, const std::string& where) const {
    if (!value.is_object()) Fail(where, "must be a JSON object");
    return value;
  }

  // The check must come first, because operator[] on a const object does not insert a missing key
  // and requires it to exist.
  const json& Member(const json& object, const std::string& key, const std::string& where) const {
    if (!object.contains(key)) Fail(where, "needs \"" + key + "\"");
    return object[key];
  }

  long long Integer(const json& value, const std::string& where, long long low, long long high) const {
    // 1.0 is held as a floating-point number, so it is refused although its value is whole.
    if (!value.is_number_integer()) Fail(where, "must be a whole number");
    const std::string range = "must be from " + std::to_string(low) + " to " + std::to_string(high);
    // Numbers above the long long range are held as unsigned and would change value in the
    // conversion below. With `high` at 255, 18446744073709551615 is refused here instead of being
    // read as -1.
    if (value.is_number_unsigned() && value.template get<unsigned long long>() > static_cast<unsigned long long>(high))
      Fail(where, range);
    const long long number = value.template get<long long>();
    if (number < low || number > high) Fail(where, range);
    return number;
  }

  std::string Text(const json& value, const std::string& where) const {
    if (!value.is_string()) Fail(where, "must be a text");
    return value.template get<std::string>();
  }

  template <std::size_t N>
  std::array<std::uint8_t, N> Hex(const json& value, const std::string& where) const {
    const auto bytes = FromHex(Text(value, where), N);
    if (!bytes) Fail(where, "must be exactly " + std::to_string(2 * N) + " hex digits");
    std::array<std::uint8_t, N> out{};
    std::copy(bytes->begin(), bytes->end(), out.begin());
    return out;
  }

  // Parses `text`; a syntax error, or a number too large for any number type
  // ("1e999"), fails as "not valid JSON (...)".
  json Parse(const std::string& text) const {
    try {
      return json::parse(text);
    } catch (const json::exception& error) {
      Fail("", std::string("not valid JSON (") + error.what() + ")");
    }
  }

 private:
  std::string source_;
};

}  // namespace tredbox
