/*
 * Turns bytes into lower-case hex digits, high half first, and back. Decoding gives all the bytes
 * or none.
 */
#include "formats/hex_text.h"

namespace tredbox {

std::string ToHex(const std::uint8_t* bytes, std::size_t count) {
  static const char digits[] = "0123456789abcdef";
  std::string text;
  text.reserve(count * 2);
  for (std::size_t i = 0; i < count; ++i) {
    // 0xa7 takes digits[10] and then digits[7], giving "a7".
    text += digits[bytes[i] >> 4];
    text += digits[bytes[i] & 15];
  }
  return text;
}

namespace {
int DigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
}  // namespace

std::optional<std::vector<std::uint8_t>> FromHex(const std::string& text, std::size_t count) {
  // With the length settled here, the indexes 2 * i and 2 * i + 1 below stay inside the text.
  if (text.size() != count * 2) return std::nullopt;
  std::vector<std::uint8_t> bytes(count);
  for (std::size_t i = 0; i < count; ++i) {
    const int high = DigitValue(text[2 * i]);
    const int low = DigitValue(text[2 * i + 1]);
    if (high < 0 || low < 0) return std::nullopt;
    // "a7" gives 10 * 16 + 7 = 167; the largest pair, "ff", gives 255 and still fits the byte.
    bytes[i] = static_cast<std::uint8_t>(high * 16 + low);
  }
  return bytes;
}

}  // namespace tredbox
