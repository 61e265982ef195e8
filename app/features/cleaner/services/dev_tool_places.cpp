#include "features/cleaner/services/dev_tool_places.h"

#include "features/cleaner/models/dev_tool_names.h"

namespace zt::app::cleaner {
namespace {

// The folders of a VS Code family editor that hold its caches, logs and, for VS Code itself,
// the workspace data; `cache` is where its web cache lies below the editor's folder.
QStringList editorSubfolders(const EditorFolder& editor, const QString& cache) {
  QStringList subs{QStringLiteral("CachedData"), cache};
  if (editor.folder != QLatin1String("Code - Insiders")) {
    subs << QStringLiteral("CachedExtensionVSIXs");
  }
  subs << QStringLiteral("logs");
  if (editor.folder == QLatin1String("Code")) subs << QStringLiteral("User/workspaceStorage");
  return subs;
}

DevToolPlaces macPlaces(const QString& home) {
  const QString library = home + QStringLiteral("/Library");
  const QString caches = library + QStringLiteral("/Caches");
  const QString support = library + QStringLiteral("/Application Support");
  DevToolPlaces places;
  places.dockerMarks = {library + QStringLiteral("/Containers/com.docker.docker"),
                        QStringLiteral("/Applications/Docker.app")};
  places.dockerFolders = {library + QStringLiteral("/Containers/com.docker.docker/Data/log"),
                          caches + QStringLiteral("/com.docker.docker"),
                          library + QStringLiteral("/Group Containers/group.com.docker/cache")};
  for (const EditorFolder& editor : editorFolders()) {
    const QString base = support + QLatin1Char('/') + editor.folder + QLatin1Char('/');
    for (const QString& sub : editorSubfolders(editor, QStringLiteral("Cache/Cache_Data"))) {
      places.editorPaths.append({base + sub, editor.tool});
    }
  }
  for (const char* vendor : {"JetBrains", "Google"}) {
    const QString name = QString::fromLatin1(vendor);
    places.ideCacheRoots.append({caches + QLatin1Char('/') + name, name});
    places.ideLogRoots.append({library + QStringLiteral("/Logs/") + name, name});
  }
  places.zedFolders = {caches + QStringLiteral("/Zed")};
  places.netBeansCacheRoot = caches + QStringLiteral("/NetBeans");
  places.netBeansUserRoot = support + QStringLiteral("/NetBeans");
  return places;
}

// Exactly the folders the core's user-cache scan leaves to this scan, so each is counted
// once: the JetBrains and Android Studio caches (their logs live inside them), Zed's and
// NetBeans' caches, and the editors' caches, downloaded extensions, logs and VS Code's
// workspace data below ~/.config; beside them the older NetBeans user folders of
// ~/.netbeans, which no core scan reads.
DevToolPlaces linuxPlaces(const UserFolders& folders) {
  DevToolPlaces places;
  for (const EditorFolder& editor : editorFolders()) {
    const QString base = folders.config + QLatin1Char('/') + editor.folder + QLatin1Char('/');
    for (const QString& sub : editorSubfolders(editor, QStringLiteral("Cache"))) {
      places.editorPaths.append({base + sub, editor.tool});
    }
  }
  for (const char* vendor : {"JetBrains", "Google"}) {
    const QString name = QString::fromLatin1(vendor);
    places.ideCacheRoots.append({folders.cache + QLatin1Char('/') + name, name});
  }
  places.zedFolders = {folders.cache + QStringLiteral("/zed")};
  places.netBeansCacheRoot = folders.cache + QStringLiteral("/netbeans");
  places.netBeansUserRoot = folders.home + QStringLiteral("/.netbeans");
  return places;
}

}  // namespace

DevToolPlaces devToolPlaces(TarvoPlatform platform, const UserFolders& folders) {
  switch (platform) {
    case TarvoPlatform::macOS:
      return macPlaces(folders.home);
    case TarvoPlatform::linux:
      return linuxPlaces(folders);
    case TarvoPlatform::windows:
      break;
  }
  return {};
}

}  // namespace zt::app::cleaner
