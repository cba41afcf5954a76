#pragma once
// Whether two names given to a program name one file: the same device and inode (the same
// volume and file index on Windows) where both exist, so a link or another spelling of
// the path counts; the same absolute path, with links in its folders resolved, where one
// does not exist yet.

#include <filesystem>

namespace tredbox {

bool SameFile(const std::filesystem::path& first, const std::filesystem::path& second);

}  // namespace tredbox
