// The dynamic loader of POSIX systems (Linux, macOS).

#include <dlfcn.h>

#include <QFileInfo>
#include <cstdlib>
#include <memory>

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

  std::optional<QStringList> searchFolders() override {
    // A name opened from this library is looked for along this library's own search list.
    Dl_info self{};
    if (dladdr(reinterpret_cast<void*>(&lastLoaderError), &self) == 0 ||
        self.dli_fname == nullptr) {
      return std::nullopt;
    }
    void* handle = dlopen(self.dli_fname, RTLD_LAZY | RTLD_NOLOAD);
    if (handle == nullptr) return std::nullopt;
    std::optional<QStringList> folders = searchListOf(handle);
    dlclose(handle);
    return folders;
  }

 private:
  static std::optional<QStringList> searchListOf(void* handle) {
    Dl_serinfo size{};
    if (dlinfo(handle, RTLD_DI_SERINFOSIZE, &size) != 0) return std::nullopt;
    const std::unique_ptr<Dl_serinfo, decltype(&std::free)> list(
        static_cast<Dl_serinfo*>(std::malloc(size.dls_size)), &std::free);
    if (!list || dlinfo(handle, RTLD_DI_SERINFOSIZE, list.get()) != 0 ||
        dlinfo(handle, RTLD_DI_SERINFO, list.get()) != 0) {
      return std::nullopt;
    }
    QStringList folders;
    for (unsigned int i = 0; i < list->dls_cnt; ++i) {
      folders << QFile::decodeName(list->dls_serpath[i].dls_name);
    }
    return folders;
  }
};

}  // namespace

LibraryLoader& systemLibraryLoader() {
  static PosixLibraryLoader loader;
  return loader;
}

}  // namespace zt::app
