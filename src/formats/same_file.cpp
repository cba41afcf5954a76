/*
 * Compares by file identity when both paths exist and by resolved path when neither does; if just
 * one exists, they differ. Should resolving either path fail, both are compared by their text
 * alone, so a resolved path is never held against an unresolved one.
 */
#include "formats/same_file.h"

namespace tredbox {

bool SameFile(const std::filesystem::path& first, const std::filesystem::path& second) {
  std::error_code error;
  const bool firstExists = std::filesystem::exists(first, error);
  const bool secondExists = std::filesystem::exists(second, error);
  if (firstExists && secondExists) {
    const bool same = std::filesystem::equivalent(first, second, error);
    return !error && same;
  }
  if (firstExists != secondExists) return false;
  const std::filesystem::path a = std::filesystem::weakly_canonical(first, error);
  if (error) return first.lexically_normal() == second.lexically_normal();
  const std::filesystem::path b = std::filesystem::weakly_canonical(second, error);
  if (error) return first.lexically_normal() == second.lexically_normal();
  return a == b;
}

}  // namespace tredbox
