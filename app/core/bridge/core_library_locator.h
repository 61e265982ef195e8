#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

#include "core/bridge/dynamic_library.h"

namespace zt::app {

inline constexpr const char* kCoreLibraryVariable = "ZELMOR_TARVO_CORE_LIB";

// "libzelmor_tarvo_core" with the platform's suffix (.dylib on macOS, .so elsewhere).
QString coreLibraryFileName();

// The application's own library folders, in the order they are tried: beside the
// executable, then the lib folder beside the executable's folder (in the build tree that
// is where the core is built).
QStringList coreLibraryCandidates(const QString& executableFolder);

// Opens the core library. A non-empty `variableValue` (ZELMOR_TARVO_CORE_LIB) is the only
// path tried; otherwise the first candidate that exists is opened. The working directory
// and its parents are never searched, and neither is the loader's own search path.
std::shared_ptr<OpenedLibrary> openCoreLibrary(LibraryLoader& loader,
                                               const std::optional<QString>& variableValue,
                                               const QString& executableFolder);

// openCoreLibrary with the system loader, the environment and the running executable.
std::shared_ptr<OpenedLibrary> loadNativeLibrary();

}  // namespace zt::app
