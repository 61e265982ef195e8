// The dynamic loader of POSIX systems (Linux, macOS).

#include <dlfcn.h>

#include <QFileInfo>

#include "core/bridge/bridge_errors.h"
#include "core/bridge/dynamic_library.h"

namespace zt::app {
namespace {

QString lastLoaderError() {
  const char* text = dlerror();
  return text != nullptr ? QString::fromLocal8Bit(text) : QStringLiteral("unknown loader error");
}

class PosixLibrary : public OpenedLibrary {
 public:
  PosixLibrary(void* handle, QString path) : handle_(handle), path_(std::move(path)) {}

  void* symbol(const char* name) override {
    dlerror();
    void* address = dlsym(handle_, name);
    if (address == nullptr) {
      throw BridgeArgumentError(QStringLiteral("Failed to lookup symbol '") +
                                QString::fromLatin1(name) + QStringLiteral("': ") +
                                lastLoaderError());
    }
    return address;
  }

  QString debugText() const override {
    return QStringLiteral("by open(") + path_ + QLatin1Char(')');
  }

 private:
  void* handle_;  // never closed: the core lives as long as the process
  QString path_;
};

class PosixLibraryLoader : public LibraryLoader {
 public:
  std::shared_ptr<OpenedLibrary> open(const QString& path) override {
    void* handle = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
      throw BridgeArgumentError(QStringLiteral("Failed to load dynamic library '") + path +
                                QStringLiteral("': ") + lastLoaderError());
    }
    return std::make_shared<PosixLibrary>(handle, path);
  }

  bool exists(const QString& path) override { return QFileInfo::exists(path); }
};

}  // namespace

LibraryLoader& systemLibraryLoader() {
  static PosixLibraryLoader loader;
  return loader;
}

}  // namespace zt::app
