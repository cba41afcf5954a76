/*
 * Answers whether a platform plugin is installed by reading the metadata embedded in the library
 * files of Qt's plugin folders. One function gathers the folders; the other searches them until a
 * name matches.
 */
#include "app/qt_platform_plugins.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QLibrary>
#include <QPluginLoader>
#include <QStringList>

namespace {

// The interface every platform plugin implements, without its version.
constexpr const char* kPlatformInterface = "org.qt-project.Qt.QPA.QPlatformIntegrationFactoryInterface";

QStringList PluginFolders(const std::optional<std::string>& pluginPathArgument) {
  QStringList folders;
  if (pluginPathArgument) folders << QString::fromStdString(*pluginPathArgument);
  const QString fromEnvironment = qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH");
  if (!fromEnvironment.isEmpty()) folders << fromEnvironment;
  for (const QString& path : QCoreApplication::libraryPaths()) folders << path + QStringLiteral("/platforms");
  return folders;
}

}  // namespace

// The platform must come without ":options", since the whole string is compared with each key. A
// folder that does not exist lists no files and is passed over.
bool QtPlatformPluginInstalled(const std::string& platform, const std::optional<std::string>& pluginPathArgument) {
  const QString wanted = QString::fromStdString(platform);
  for (const QString& folder : PluginFolders(pluginPathArgument)) {
    const QDir dir(folder);
    for (const QString& file : dir.entryList(QDir::Files)) {
      if (!QLibrary::isLibrary(file)) continue;
      const QJsonObject metaData = QPluginLoader(dir.filePath(file)).metaData();
      // A library that is no Qt plugin has empty metadata, so its IID is an empty string and fails
      // here. Matching the start accepts whatever interface version follows.
      if (!metaData.value(QStringLiteral("IID")).toString().startsWith(QLatin1String(kPlatformInterface))) continue;
      const QJsonArray keys = metaData.value(QStringLiteral("MetaData")).toObject().value(QStringLiteral("Keys")).toArray();
      // Case is ignored, so "XCB" finds "xcb".
      for (const QJsonValue& key : keys)
        if (key.toString().compare(wanted, Qt::CaseInsensitive) == 0) return true;
    }
  }
  return false;
}
