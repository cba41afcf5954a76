/*
 * Converts names between UTF-8 text and filesystem paths by way of char8_t strings, which
 * std::filesystem takes as UTF-8 on each platform.
 */
#include "formats/file_name.h"

namespace tredbox {

std::filesystem::path PathFromUtf8(std::string_view name) {
  try {
    return std::filesystem::path(std::u8string(name.begin(), name.end()));
  } catch (const std::exception&) {
    return std::filesystem::path(std::string(name));
  }
}

std::string Utf8FromPath(const std::filesystem::path& path) {
  const std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
}

}  // namespace tredbox
