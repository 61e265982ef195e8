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

// What the search for the core starts from.
struct CoreLibrarySearch {
  std::optional<QString> variable;  // ZELMOR_TARVO_CORE_LIB
  QString executableFolder;
};

// The application's own library folders, in the order they are tried: beside the
// executable, then the lib folder beside the executable's folder (the build tree and an
// installed copy keep the core there).
QStringList coreLibraryCandidates(const QString& executableFolder);

// Whether the loader's own search may look in the working directory: a relative folder in its
// list stands for it ("./" is what an empty entry of a run path or of LD_LIBRARY_PATH becomes),
// and so does a list the loader cannot give.
bool searchReachesWorkingDirectory(const std::optional<QStringList>& loaderFolders);

// Opens the core library. A non-empty ZELMOR_TARVO_CORE_LIB is the only path tried.
// Otherwise, in this order: the file name alone, found by the loader's own search (its search
// path, the application libraries' run path, the system's library folders), unless that
// search would look in the working directory; the application's own folders; the development
// trees of the source checkout the executable lies in (the first folder above it that holds
// the checkout's CMakeLists.txt: its optimised tree build-bench, then its debug tree build);
// at last the file name once more, whose error ends the search. An existing candidate that
// does not load ends the search with the loader's error. Neither the working directory nor
// its parents are ever searched.
std::shared_ptr<OpenedLibrary> openCoreLibrary(LibraryLoader& loader,
                                               const CoreLibrarySearch& search);

// openCoreLibrary with the system loader, the environment and the running executable.
std::shared_ptr<OpenedLibrary> loadNativeLibrary();

}  // namespace zt::app
