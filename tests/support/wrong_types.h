#pragma once
// Documents made from a valid one by giving one value another JSON type: for each place
// in it (each object's key and each array's element, at every depth, and the whole), each
// type the value there does not have. A reader must refuse each with its own error, or
// read it; never let another exception (the JSON library's type errors) out.

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace tredbox::testing {

struct WrongTypeCase {
  std::string place;  // "devices/0/pedals: a text"
  nlohmann::json document;
};

namespace wrong_types_detail {

inline std::vector<std::pair<std::string, nlohmann::json>> Replacements() {
  return {{"a text", "0"},           {"a whole number", 0},  {"a negative number", -4294967295LL},
          {"a fraction", 1.5},       {"true", true},         {"null", nullptr},
          {"an empty list", nlohmann::json::array()},        {"an empty object", nlohmann::json::object()},
          {"a list of texts", nlohmann::json::array({"HID"})}};
}

inline bool SameKind(const nlohmann::json& a, const nlohmann::json& b) {
  if (a.is_number_integer() && b.is_number_integer()) return a == b;
  return a.type() == b.type() && !a.is_array() && !a.is_object();
}

inline void Collect(const nlohmann::json& root, const nlohmann::json::json_pointer& at,
                    std::vector<WrongTypeCase>& cases) {
  const nlohmann::json& value = root.at(at);
  for (const auto& [name, replacement] : Replacements()) {
    if (SameKind(value, replacement) || value == replacement) continue;
    nlohmann::json changed = root;
    changed.at(at) = replacement;
    cases.push_back({at.to_string() + ": " + name, changed});
  }
  if (value.is_object())
    for (const auto& item : value.items()) Collect(root, at / item.key(), cases);
  if (value.is_array())
    for (std::size_t i = 0; i < value.size(); ++i) Collect(root, at / i, cases);
}

}  // namespace wrong_types_detail

inline std::vector<WrongTypeCase> WrongTypes(const nlohmann::json& valid) {
  std::vector<WrongTypeCase> cases;
  wrong_types_detail::Collect(valid, nlohmann::json::json_pointer(), cases);
  return cases;
}

}  // namespace tredbox::testing
