#pragma once
// The help texts of the tool and of each command.

#include <string>

namespace tredbox::cli {

std::string ToolHelp();
// The help of one command; empty for an unknown name.
std::string CommandHelp(const std::string& command);

}  // namespace tredbox::cli
