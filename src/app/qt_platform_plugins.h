#pragma once
// Whether Qt has a platform plugin of a name, found as Qt finds it (in the folder of
// QT_QPA_PLATFORM_PLUGIN_PATH or -platformpluginpath, and in "platforms" below each of
// Qt's library paths), by the plugin's own list of names; no plugin is loaded.

#include <optional>
#include <string>

bool QtPlatformPluginInstalled(const std::string& platform, const std::optional<std::string>& pluginPathArgument);
