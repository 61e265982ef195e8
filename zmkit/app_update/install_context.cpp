#include "app_update/install_context.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QSysInfo>

#include "services/os_name.h"

namespace zt::kit {
namespace {

const QString kDeb = QStringLiteral("linux_deb");
const QString kRpm = QStringLiteral("linux_rpm");
const QString kAppImage = QStringLiteral("linux_appimage");

QMap<QString, QString> processEnvironment() {
  QMap<QString, QString> values;
  const QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  for (const QString& key : environment.keys()) values.insert(key, environment.value(key));
  return values;
}

QString folderOf(const QString& path) {
  const qsizetype slash =
      std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
  return slash < 0 ? QString() : path.left(slash);
}

QString nameOf(const QString& path) {
  const qsizetype slash =
      std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
  return path.mid(slash + 1);
}

}  // namespace

QString installKindName(InstallKind kind) {
  switch (kind) {
    case InstallKind::macosApp:
      return QStringLiteral("macosApp");
    case InstallKind::windowsMsix:
      return QStringLiteral("windowsMsix");
    case InstallKind::windowsInstaller:
      return QStringLiteral("windowsInstaller");
    case InstallKind::windowsPortable:
      return QStringLiteral("windowsPortable");
    case InstallKind::linuxFlatpak:
      return QStringLiteral("linuxFlatpak");
    case InstallKind::linuxAppImage:
      return QStringLiteral("linuxAppImage");
    case InstallKind::linuxDeb:
      return QStringLiteral("linuxDeb");
    case InstallKind::linuxRpm:
      return QStringLiteral("linuxRpm");
    case InstallKind::linuxUnpackaged:
      return QStringLiteral("linuxUnpackaged");
    case InstallKind::unknown:
      break;
  }
  return QStringLiteral("unknown");
}

std::optional<QString> architectureOf(const QString& abi) {
  const QString name = abi.trimmed().toLower();
  if (name == QLatin1String("x86_64") || name == QLatin1String("amd64") ||
      name == QLatin1String("x64")) {
    return QStringLiteral("x64");
  }
  if (name == QLatin1String("arm64") || name == QLatin1String("aarch64") ||
      name == QLatin1String("arm64e")) {
    return QStringLiteral("arm64");
  }
  return std::nullopt;
}

InstallContext InstallContext::current() {
  InstallContext context;
  context.os = runningOsName();
  context.arch = architectureOf(QSysInfo::currentCpuArchitecture());
  const QString program = QCoreApplication::applicationFilePath();
  const QString resolved = QFileInfo(program).canonicalFilePath();
  context.executable = resolved.isEmpty() ? program : resolved;
  context.environment = processEnvironment();
  context.fileExists = [](const QString& path) { return QFileInfo::exists(path); };
  return context;
}

InstallKind InstallContext::kind() const {
  if (os == QLatin1String("macos")) return InstallKind::macosApp;
  if (os == QLatin1String("windows")) return windowsKind();
  if (os == QLatin1String("linux")) return linuxKind();
  return InstallKind::unknown;
}

InstallKind InstallContext::windowsKind() const {
  if (executable.toLower().contains(QLatin1String("\\windowsapps\\"))) {
    return InstallKind::windowsMsix;
  }
  if (fileExists(folderOf(executable) + QStringLiteral("\\unins000.exe"))) {
    return InstallKind::windowsInstaller;
  }
  return InstallKind::windowsPortable;
}

bool InstallContext::isFlatpak() const {
  return !environment.value(QStringLiteral("FLATPAK_ID")).trimmed().isEmpty() ||
         fileExists(QStringLiteral("/.flatpak-info"));
}

InstallKind InstallContext::linuxKind() const {
  if (isFlatpak()) return InstallKind::linuxFlatpak;
  if (!environment.value(QStringLiteral("APPIMAGE")).isEmpty()) return InstallKind::linuxAppImage;
  if (!executable.startsWith(QLatin1String("/usr/"))) return InstallKind::linuxUnpackaged;
  const QString package = nameOf(folderOf(executable));
  const QString info = QStringLiteral("/var/lib/dpkg/info/") + package;
  for (const char* suffix : {".list", ":amd64.list", ":arm64.list"}) {
    if (fileExists(info + QLatin1String(suffix))) return InstallKind::linuxDeb;
  }
  if (fileExists(QStringLiteral("/usr/bin/dpkg"))) return InstallKind::linuxDeb;
  if (fileExists(QStringLiteral("/usr/bin/rpm"))) return InstallKind::linuxRpm;
  return InstallKind::linuxUnpackaged;
}

QStringList InstallContext::linuxSystemPackageKeys() const {
  if (fileExists(QStringLiteral("/usr/bin/dpkg"))) return {kDeb};
  if (fileExists(QStringLiteral("/usr/bin/rpm"))) return {kRpm};
  return {};
}

QStringList InstallContext::defaultKeyPreference() const {
  switch (kind()) {
    case InstallKind::macosApp:
      return {QStringLiteral("macos_pkg"), QStringLiteral("macos")};
    case InstallKind::windowsMsix:
    case InstallKind::windowsPortable:
      return {QStringLiteral("windows_msix"), QStringLiteral("windows_exe"),
              QStringLiteral("windows_nsis"), QStringLiteral("windows")};
    case InstallKind::windowsInstaller:
      return {QStringLiteral("windows_exe"), QStringLiteral("windows_nsis"),
              QStringLiteral("windows_msix"), QStringLiteral("windows")};
    case InstallKind::linuxAppImage:
      return QStringList{kAppImage} + linuxSystemPackageKeys();
    case InstallKind::linuxDeb:
      return {kDeb, kAppImage};
    case InstallKind::linuxRpm:
      return {kRpm, kAppImage};
    case InstallKind::linuxUnpackaged:
      return linuxSystemPackageKeys() + QStringList{kAppImage};
    case InstallKind::linuxFlatpak:
    case InstallKind::unknown:
      break;
  }
  return {};
}

QStringList InstallContext::platformDownloadKeys() const {
  if (os == QLatin1String("macos")) return {QStringLiteral("macos_pkg"), QStringLiteral("macos")};
  if (os == QLatin1String("windows")) {
    return {QStringLiteral("windows_msix"), QStringLiteral("windows_exe"),
            QStringLiteral("windows_nsis"), QStringLiteral("windows")};
  }
  if (os == QLatin1String("linux")) return {kDeb, kRpm, kAppImage};
  return {};
}

QList<DownloadInfo> downloadsFor(const AppVersion& release, const InstallContext& context) {
  QList<DownloadInfo> downloads;
  if (context.updatesManagedBySystem()) return downloads;
  for (const QString& key : context.platformDownloadKeys()) {
    if (const DownloadInfo* info = release.download(key)) downloads.append(*info);
  }
  return downloads;
}

std::optional<QString> defaultDownloadKey(const InstallContext& context,
                                          const QStringList& availableKeys,
                                          const std::optional<QString>& savedKey) {
  if (context.updatesManagedBySystem()) return std::nullopt;
  if (savedKey && availableKeys.contains(*savedKey)) return savedKey;
  for (const QStringList& order :
       {context.defaultKeyPreference(), context.platformDownloadKeys()}) {
    for (const QString& key : order) {
      if (availableKeys.contains(key)) return key;
    }
  }
  return std::nullopt;
}

}  // namespace zt::kit
