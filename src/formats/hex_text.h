#pragma once
// Bytes as hexadecimal text, as the scenario, trace and backup files write them.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tredbox {

std::string ToHex(const std::uint8_t* bytes, std::size_t count);
template <typename Container>
std::string ToHex(const Container& bytes) {
  return ToHex(bytes.data(), bytes.size());
}
// nullopt unless `text` is exactly 2 * `count` hex digits (either letter case).
std::optional<std::vector<std::uint8_t>> FromHex(const std::string& text, std::size_t count);

}  // namespace tredbox
