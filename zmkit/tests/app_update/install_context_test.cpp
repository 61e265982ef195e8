// How the running copy was installed decides which installers suit it and which to preselect.
#include "app_update/install_context.h"

#include <gtest/gtest.h>

#include <QSet>

#include "app_update/saved_file.h"

namespace zt::kit {
namespace {

InstallContext contextOf(const QString& os, const QString& executable,
                         const QSet<QString>& files = {},
                         const QMap<QString, QString>& environment = {}) {
  InstallContext context;
  context.os = os;
  context.arch = QStringLiteral("x64");
  context.executable = executable;
  context.environment = environment;
  context.fileExists = [files](const QString& path) { return files.contains(path); };
  return context;
}

AppVersion releaseWith(const QStringList& keys) {
  AppVersion release;
  release.version = QStringLiteral("2.0.0");
  for (const QString& key : keys) {
    DownloadInfo info;
    info.platform = key;
    info.url = QStringLiteral("https://downloads/") + key;
    info.filename = key;
    release.downloads.append({key, info});
  }
  return release;
}

const QString kDpkg = QStringLiteral("/usr/bin/dpkg");
const QString kRpm = QStringLiteral("/usr/bin/rpm");

TEST(InstallContext, KindsAndTheirPreferredInstallers) {
  struct Case {
    const char* label;
    InstallContext context;
    InstallKind kind;
    QStringList preference;
  };
  const Case cases[] = {
      {"mac",
       contextOf("macos", "/Applications/Zelmor Tarvo.app/Contents/MacOS/Zelmor Tarvo"),
       InstallKind::macosApp,
       {"macos_pkg", "macos"}},
      {"store",
       contextOf("windows", "C:\\Program Files\\WindowsApps\\Zelmor\\zt.exe"),
       InstallKind::windowsMsix,
       {"windows_msix", "windows_exe", "windows_nsis", "windows"}},
      {"installer",
       contextOf("windows", "C:\\Zelmor\\zt.exe", {"C:\\Zelmor\\unins000.exe"}),
       InstallKind::windowsInstaller,
       {"windows_exe", "windows_nsis", "windows_msix", "windows"}},
      {"portable",
       contextOf("windows", "D:\\tools\\zt.exe"),
       InstallKind::windowsPortable,
       {"windows_msix", "windows_exe", "windows_nsis", "windows"}},
      {"flatpak id",
       contextOf("linux", "/app/bin/zelmor-tarvo", {}, {{"FLATPAK_ID", "com.x"}}),
       InstallKind::linuxFlatpak,
       {}},
      {"flatpak info",
       contextOf("linux", "/app/bin/zelmor-tarvo", {"/.flatpak-info"}),
       InstallKind::linuxFlatpak,
       {}},
      {"appimage",
       contextOf("linux", "/tmp/.mount_x/zt", {kRpm}, {{"APPIMAGE", "/h/Z.AppImage"}}),
       InstallKind::linuxAppImage,
       {"linux_appimage", "linux_rpm"}},
      {"blank flatpak id is no flatpak",
       contextOf("linux", "/opt/zelmor/zt", {kDpkg}, {{"FLATPAK_ID", "  "}}),
       InstallKind::linuxUnpackaged,
       {"linux_deb", "linux_appimage"}},
      {"deb by its list",
       contextOf("linux", "/usr/lib/zelmor-tarvo/zt",
                 {"/var/lib/dpkg/info/zelmor-tarvo:amd64.list", kRpm}),
       InstallKind::linuxDeb,
       {"linux_deb", "linux_appimage"}},
      {"deb by dpkg",
       contextOf("linux", "/usr/bin/zelmor-tarvo", {kDpkg, kRpm}),
       InstallKind::linuxDeb,
       {"linux_deb", "linux_appimage"}},
      {"rpm",
       contextOf("linux", "/usr/bin/zelmor-tarvo", {kRpm}),
       InstallKind::linuxRpm,
       {"linux_rpm", "linux_appimage"}},
      {"usr without a package tool",
       contextOf("linux", "/usr/bin/zelmor-tarvo"),
       InstallKind::linuxUnpackaged,
       {"linux_appimage"}},
      {"other system", contextOf("haiku", "/boot/zt"), InstallKind::unknown, {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(installKindName(c.context.kind()), installKindName(c.kind)) << c.label;
    EXPECT_EQ(c.context.defaultKeyPreference(), c.preference) << c.label;
    EXPECT_EQ(c.context.updatesManagedBySystem(), c.kind == InstallKind::linuxFlatpak) << c.label;
  }
}

TEST(InstallContext, ProcessorNames) {
  EXPECT_EQ(architectureOf("x86_64"), QStringLiteral("x64"));
  EXPECT_EQ(architectureOf("amd64"), QStringLiteral("x64"));
  EXPECT_EQ(architectureOf("arm64"), QStringLiteral("arm64"));
  EXPECT_EQ(architectureOf("aarch64"), QStringLiteral("arm64"));
  EXPECT_FALSE(architectureOf("i386").has_value());
  EXPECT_FALSE(architectureOf("riscv64").has_value());
}

TEST(InstallContext, DownloadsFollowThePlatformsOrder) {
  const AppVersion release =
      releaseWith({"windows", "linux_appimage", "macos", "linux_deb", "macos_pkg"});
  const auto keysOf = [](const QList<DownloadInfo>& downloads) {
    QStringList keys;
    for (const DownloadInfo& info : downloads) keys << info.platform;
    return keys;
  };
  EXPECT_EQ(keysOf(downloadsFor(release, contextOf("macos", "/Applications/Z.app"))),
            (QStringList{"macos_pkg", "macos"}));
  EXPECT_EQ(keysOf(downloadsFor(release, contextOf("linux", "/opt/zt"))),
            (QStringList{"linux_deb", "linux_appimage"}));
  EXPECT_TRUE(downloadsFor(release, contextOf("linux", "/app/zt", {"/.flatpak-info"})).isEmpty());
}

TEST(InstallContext, PreselectedFormat) {
  struct Case {
    const char* label;
    InstallContext context;
    QStringList available;
    std::optional<QString> saved;
    std::optional<QString> expected;
  };
  const Case cases[] = {
      {"saved and offered",
       contextOf("linux", "/usr/bin/zt", {kDpkg}),
       {"linux_deb", "linux_appimage"},
       QStringLiteral("linux_appimage"),
       QStringLiteral("linux_appimage")},
      {"saved but no longer offered",
       contextOf("linux", "/usr/bin/zt", {kDpkg}),
       {"linux_deb", "linux_appimage"},
       QStringLiteral("linux_rpm"),
       QStringLiteral("linux_deb")},
      {"unpackaged under /opt with dpkg",
       contextOf("linux", "/opt/zelmor/zt", {kDpkg}),
       {"linux_appimage", "linux_deb"},
       std::nullopt,
       QStringLiteral("linux_deb")},
      {"only the disk image on macOS",
       contextOf("macos", "/Applications/Z.app"),
       {"macos"},
       std::nullopt,
       QStringLiteral("macos")},
      {"rpm only where dpkg is preferred",
       contextOf("linux", "/usr/bin/zt", {kDpkg}),
       {"linux_rpm"},
       std::nullopt,
       QStringLiteral("linux_rpm")},
      {"nothing offered",
       contextOf("linux", "/usr/bin/zt", {kDpkg}),
       {},
       std::nullopt,
       std::nullopt},
      {"flatpak",
       contextOf("linux", "/app/zt", {"/.flatpak-info"}),
       {"linux_deb"},
       QStringLiteral("linux_deb"),
       std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(defaultDownloadKey(c.context, c.available, c.saved), c.expected) << c.label;
  }
}

TEST(SavedFile, FormatsInstructionsAndCommands) {
  struct Case {
    const char* path;
    SavedFileFormat format;
  };
  for (const Case& c :
       {Case{"/d/Z.msixbundle", SavedFileFormat::msix},
        Case{"C:\\d\\Setup.EXE", SavedFileFormat::exe}, Case{"/d/z.msi", SavedFileFormat::msi},
        Case{"/d/z.zip", SavedFileFormat::zip}, Case{"/d/z.pkg", SavedFileFormat::pkg},
        Case{"/d/z.dmg", SavedFileFormat::dmg}, Case{"/d/z.deb", SavedFileFormat::deb},
        Case{"/d/z.rpm", SavedFileFormat::rpm}, Case{"/d/Z.AppImage", SavedFileFormat::appImage},
        Case{"/d/.deb", SavedFileFormat::other},  // a leading dot is no extension
        Case{"/d.x/z", SavedFileFormat::other}, Case{"/d/z.tar.gz", SavedFileFormat::other}}) {
    EXPECT_EQ(savedFileFormatOf(c.path), c.format) << c.path;
  }

  const QString quoted = QStringLiteral("'/home/ada/Down'\\''loads/z.deb'");
  EXPECT_EQ(shellQuote(QStringLiteral("/home/ada/Down'loads/z.deb")), quoted);
  struct Command {
    const char* path;
    QSet<QString> tools;
    std::optional<QString> command;
  };
  const Command commands[] = {
      {"/home/ada/Down'loads/z.deb", {"/usr/bin/apt"}, "sudo apt install " + quoted},
      {"/d/z.deb", {}, QStringLiteral("sudo dpkg -i '/d/z.deb'")},
      {"/d/z.rpm",
       {"/usr/bin/dnf", "/usr/bin/zypper"},
       QStringLiteral("sudo dnf install '/d/z.rpm'")},
      {"/d/z.rpm", {"/usr/bin/zypper"}, QStringLiteral("sudo zypper install '/d/z.rpm'")},
      {"/d/z.rpm", {}, QStringLiteral("sudo rpm -U '/d/z.rpm'")},
      {"/d/Z.AppImage", {}, QStringLiteral("chmod +x '/d/Z.AppImage'")},
      {"/d/z.dmg", {"/usr/bin/apt"}, std::nullopt},
  };
  for (const Command& c : commands) {
    EXPECT_EQ(installCommandFor(c.path, contextOf("linux", "/usr/bin/zt", c.tools)), c.command)
        << c.path;
  }

  EXPECT_EQ(updateFolderName(QStringLiteral("/home/ada/Downloads/z.deb")),
            QStringLiteral("Downloads"));
  EXPECT_EQ(updateFolderName(QStringLiteral("C:\\Users\\ada\\Downloads\\z.exe")),
            QStringLiteral("Downloads"));
  EXPECT_EQ(updateFolderName(QStringLiteral("z.deb")), QStringLiteral("z.deb"));
}

}  // namespace
}  // namespace zt::kit
