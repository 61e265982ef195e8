#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

namespace zt::app {

// A shared library opened by the system's dynamic loader. It stays loaded until the
// process ends.
class OpenedLibrary {
 public:
  virtual ~OpenedLibrary() = default;

  // The address of an exported entry; throws BridgeArgumentError with the loader's text
  // when the library does not export it.
  virtual void* symbol(const char* name) = 0;

  // "by open(<path>)", quoted in errors about missing entries.
  virtual QString debugText() const = 0;
};

// The system's dynamic loader and the file-existence check used to find libraries.
class LibraryLoader {
 public:
  virtual ~LibraryLoader() = default;

  // Opens the library at `path`; throws BridgeArgumentError naming the path and the
  // loader's reason when it cannot.
  virtual std::shared_ptr<OpenedLibrary> open(const QString& path) = 0;

  virtual bool exists(const QString& path) = 0;

  // The folders in which the loader looks for a library opened by its file name alone from
  // the application's code, in its order (the loader's search path variable, the run path of
  // the application's libraries, the system's library folders); absent when it cannot say.
  virtual std::optional<QStringList> searchFolders() = 0;
};

LibraryLoader& systemLibraryLoader();

}  // namespace zt::app
