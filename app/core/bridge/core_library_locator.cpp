#include "core/bridge/core_library_locator.h"

#include <QCoreApplication>
#include <QDir>

#include "core/bridge/bridge_errors.h"

namespace zt::app {
namespace {

// The file that marks the source checkout's top folder, and its build trees with the
// optimised one first.
const QString kCheckoutManifest = QStringLiteral("CMakeLists.txt");
const QStringList kDevelopmentTrees{QStringLiteral("build-bench"), QStringLiteral("build")};

// Qt keeps ".." above the root ("/../lib"); the parent of the root is the root.
QString cleanAbsolutePath(const QString& path) {
  QString clean = QDir::cleanPath(path);
  while (clean.startsWith(QStringLiteral("/../"))) clean.remove(0, 3);
  if (clean == QStringLiteral("/..")) clean = QStringLiteral("/");
  return clean;
}

QString libraryIn(const QDir& folder, const QString& relative) {
  return cleanAbsolutePath(folder.filePath(relative + coreLibraryFileName()));
}

// The development candidates of the first folder at or above the executable's that holds the
// checkout's manifest; none when no folder below the root does.
QStringList developmentCandidates(LibraryLoader& loader, const QString& executableFolder) {
  // Walked by name: QDir::cdUp refuses a parent it cannot see, and the loader decides what exists.
  QString path = QDir::cleanPath(executableFolder);
  while (path.startsWith(u'/') && path != QStringLiteral("/")) {
    const QDir folder(path);
    if (loader.exists(folder.filePath(kCheckoutManifest))) {
      QStringList candidates;
      for (const QString& tree : kDevelopmentTrees) {
        candidates << libraryIn(folder, tree + QStringLiteral("/lib/"));
      }
      return candidates;
    }
    path = cleanAbsolutePath(path + QStringLiteral("/.."));
  }
  return {};
}

std::shared_ptr<OpenedLibrary> openByName(LibraryLoader& loader) {
  return loader.open(coreLibraryFileName());
}

}  // namespace

QString coreLibraryFileName() {
#if defined(Q_OS_MACOS)
  return QStringLiteral("libzelmor_tarvo_core.dylib");
#else
  return QStringLiteral("libzelmor_tarvo_core.so");
#endif
}

QStringList coreLibraryCandidates(const QString& executableFolder) {
  const QDir folder(executableFolder);
  return {libraryIn(folder, QString()), libraryIn(folder, QStringLiteral("../lib/"))};
}

bool searchReachesWorkingDirectory(const std::optional<QStringList>& loaderFolders) {
  if (!loaderFolders) return true;
  for (const QString& folder : *loaderFolders) {
    if (!folder.startsWith(u'/')) return true;
  }
  return false;
}

std::shared_ptr<OpenedLibrary> openCoreLibrary(LibraryLoader& loader,
                                               const CoreLibrarySearch& search) {
  if (search.variable && !search.variable->isEmpty()) return loader.open(*search.variable);
  const bool byName = !searchReachesWorkingDirectory(loader.searchFolders());
  if (byName) {
    try {
      return openByName(loader);
    } catch (const BridgeArgumentError&) {
      // Not where the loader looks: the folders below are tried next.
    }
  }
  QStringList candidates = coreLibraryCandidates(search.executableFolder);
  candidates << developmentCandidates(loader, search.executableFolder);
  for (const QString& candidate : candidates) {
    if (loader.exists(candidate)) return loader.open(candidate);
  }
  const QString places = QStringLiteral(" The application's folders were searched too (") +
                         candidates.join(QStringLiteral(", ")) + QStringLiteral("). Set ") +
                         QString::fromLatin1(kCoreLibraryVariable) +
                         QStringLiteral(" to its full path to use another copy.");
  if (!byName) {
    throw BridgeArgumentError(
        QStringLiteral("The core library ") + coreLibraryFileName() +
        QStringLiteral(" was not found, and it was not looked for by name alone because the "
                       "loader would search the working directory (an empty or relative folder "
                       "in LD_LIBRARY_PATH or in the application's run path).") +
        places);
  }
  try {
    return openByName(loader);
  } catch (const BridgeArgumentError& error) {
    throw BridgeArgumentError(QString::fromUtf8(error.what()) + places);
  }
}

std::shared_ptr<OpenedLibrary> loadNativeLibrary() {
  CoreLibrarySearch search;
  if (qEnvironmentVariableIsSet(kCoreLibraryVariable)) {
    search.variable = qEnvironmentVariable(kCoreLibraryVariable);
  }
  search.executableFolder = QCoreApplication::applicationDirPath();
  return openCoreLibrary(systemLibraryLoader(), search);
}

}  // namespace zt::app
