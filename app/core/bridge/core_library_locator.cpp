#include "core/bridge/core_library_locator.h"

#include <QCoreApplication>
#include <QDir>

#include "core/bridge/bridge_errors.h"

namespace zt::app {

QString coreLibraryFileName() {
#if defined(Q_OS_MACOS)
  return QStringLiteral("libzelmor_tarvo_core.dylib");
#else
  return QStringLiteral("libzelmor_tarvo_core.so");
#endif
}

QStringList coreLibraryCandidates(const QString& executableFolder) {
  const QDir folder(executableFolder);
  return {QDir::cleanPath(folder.filePath(coreLibraryFileName())),
          QDir::cleanPath(folder.filePath(QStringLiteral("../lib/") + coreLibraryFileName()))};
}

std::shared_ptr<OpenedLibrary> openCoreLibrary(LibraryLoader& loader,
                                               const std::optional<QString>& variableValue,
                                               const QString& executableFolder) {
  if (variableValue && !variableValue->isEmpty()) return loader.open(*variableValue);
  const QStringList candidates = coreLibraryCandidates(executableFolder);
  for (const QString& candidate : candidates) {
    if (loader.exists(candidate)) return loader.open(candidate);
  }
  throw BridgeArgumentError(QStringLiteral("The core library ") + coreLibraryFileName() +
                            QStringLiteral(" was not found in the application's folders (") +
                            candidates.join(QStringLiteral(", ")) + QStringLiteral("). Set ") +
                            QString::fromLatin1(kCoreLibraryVariable) +
                            QStringLiteral(" to its full path to use another copy."));
}

std::shared_ptr<OpenedLibrary> loadNativeLibrary() {
  std::optional<QString> variable;
  if (qEnvironmentVariableIsSet(kCoreLibraryVariable)) {
    variable = qEnvironmentVariable(kCoreLibraryVariable);
  }
  return openCoreLibrary(systemLibraryLoader(), variable, QCoreApplication::applicationDirPath());
}

}  // namespace zt::app
