#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "app_update/app_version.h"

namespace zt::kit {

enum class InstallKind {
  macosApp,
  windowsMsix,
  windowsInstaller,
  windowsPortable,
  linuxFlatpak,
  linuxAppImage,
  linuxDeb,
  linuxRpm,
  linuxUnpackaged,
  unknown
};

QString installKindName(InstallKind kind);

// "x64" or "arm64" for a processor name as Qt or the system reports it; none otherwise.
std::optional<QString> architectureOf(const QString& abi);

// How the running copy was installed, and what follows from it: which installers suit it,
// which one to preselect, and whether the system updates it (a Flatpak copy). Taken afresh
// for every use.
struct InstallContext {
  using FileExists = std::function<bool(const QString& path)>;

  QString os;  // "macos", "windows" or "linux"
  std::optional<QString> arch;
  QString executable;  // resolved path of the running program
  QMap<QString, QString> environment;
  FileExists fileExists;

  // The context of this process.
  static InstallContext current();

  InstallKind kind() const;
  bool updatesManagedBySystem() const { return kind() == InstallKind::linuxFlatpak; }
  // The download keys that suit this copy, best first.
  QStringList defaultKeyPreference() const;
  // The download keys of this platform in their display order.
  QStringList platformDownloadKeys() const;

 private:
  InstallKind windowsKind() const;
  InstallKind linuxKind() const;
  bool isFlatpak() const;
  QStringList linuxSystemPackageKeys() const;
};

// The release's installers for the context, in the order of the platform's keys; none for
// a Flatpak copy.
QList<DownloadInfo> downloadsFor(const AppVersion& release, const InstallContext& context);

// The key to preselect: the saved one when still offered, else the best that is offered.
std::optional<QString> defaultDownloadKey(const InstallContext& context,
                                          const QStringList& availableKeys,
                                          const std::optional<QString>& savedKey);

}  // namespace zt::kit
