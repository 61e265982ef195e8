#include "app_update/update_screen_texts.h"

#include <cmath>

#include "services/kit_texts.h"
#include "theme/zm_glyph.h"

namespace zt::kit {
namespace {

constexpr qint64 kDay = 86400;

}  // namespace

QString releaseDisplayName(const AppVersion& release, const UpdateLabels& labels) {
  return release.releaseName ? *release.releaseName : labels.versionLabel(release.version);
}

QString releaseLine(const QDateTime& releasedAt, const QDateTime& now, const UpdateLabels& labels) {
  const qint64 days = releasedAt.secsTo(now) / kDay;
  if (days <= 0) return labels.releasedToday;
  if (days == 1) return labels.releasedYesterday;
  if (days < 7) return labels.releasedDaysAgo(static_cast<int>(days));
  return labels.releasedDate(releasedAt.toString(QStringLiteral("yyyy-MM-dd")));
}

QString lastCheckedText(const std::optional<QDateTime>& checkedAt, const QDateTime& now,
                        const UpdateLabels& labels) {
  if (!checkedAt) return labels.settingsNever;
  const qint64 seconds = checkedAt->secsTo(now);
  const QDateTime local = checkedAt->toLocalTime();
  const QString time = local.toString(QStringLiteral("HH:mm"));
  if (seconds < 60) return labels.settingsJustNow;
  if (seconds < 3600) return labels.settingsMinutesAgo(static_cast<int>(seconds / 60));
  if (seconds < kDay) return labels.settingsHoursAgo(static_cast<int>(seconds / 3600));
  const qint64 days = seconds / kDay;
  if (days == 1) return labels.settingsYesterdayAt(time);
  if (days < 7) return labels.settingsDaysAgo(static_cast<int>(days));
  return local.toString(QStringLiteral("yyyy-MM-dd")) + QLatin1Char(' ') + time;
}

QString percentText(double fraction, const UpdateLabels& labels) {
  return labels.percentComplete(static_cast<int>(std::lround(fraction * 100)));
}

QString updateFormatLabel(const QString& key, const UpdateLabels& labels) {
  if (key == QLatin1String("windows_msix")) return labels.installerMsix;
  if (key == QLatin1String("windows_exe") || key == QLatin1String("windows_nsis")) {
    return labels.installerExe;
  }
  if (key == QLatin1String("windows")) return labels.installerZip;
  if (key == QLatin1String("macos_pkg")) return labels.installerPackage;
  if (key == QLatin1String("macos")) return labels.installerDiskImage;
  if (key == QLatin1String("linux_deb")) return labels.installerDeb;
  if (key == QLatin1String("linux_rpm")) return labels.installerRpm;
  if (key == QLatin1String("linux_appimage")) return labels.installerAppImage;
  return key;
}

int updateFormatIcon(const QString& key) {
  if (key == QLatin1String("windows_msix")) return ZmGlyph::MonitorDown;
  if (key == QLatin1String("windows_exe") || key == QLatin1String("windows_nsis")) {
    return ZmGlyph::AppWindow;
  }
  if (key == QLatin1String("windows")) return ZmGlyph::FileArchive;
  if (key == QLatin1String("macos_pkg")) return ZmGlyph::PackageCheck;
  if (key == QLatin1String("macos")) return ZmGlyph::Disc;
  if (key == QLatin1String("linux_deb") || key == QLatin1String("linux_rpm")) {
    return ZmGlyph::Package;
  }
  if (key == QLatin1String("linux_appimage")) return ZmGlyph::Rocket;
  return ZmGlyph::File;
}

QString installInstruction(SavedFileFormat format, const UpdateLabels& labels) {
  switch (format) {
    case SavedFileFormat::zip:
      return labels.instructionZip;
    case SavedFileFormat::dmg:
      return labels.instructionDmg;
    case SavedFileFormat::deb:
    case SavedFileFormat::rpm:
      return labels.instructionTerminal;
    case SavedFileFormat::appImage:
      return labels.instructionAppImage;
    default:
      return labels.instructionQuitAndOpen;
  }
}

QString savedMessage(const QString& version, const std::optional<QString>& path,
                     const UpdateLabels& labels) {
  if (!path) return installInstruction(SavedFileFormat::other, labels);
  return labels.versionSaved(version, updateFolderName(*path)) + QLatin1Char(' ') +
         installInstruction(savedFileFormatOf(*path), labels);
}

namespace {

QString networkReasonText(const AppUpdateException& failure, const UpdateLabels& labels) {
  const QString value = failure.values().value(0);
  switch (failure.reason()) {
    case NetworkReason::timedOut:
      return labels.errorTimedOut;
    case NetworkReason::redirectRefused:
      return labels.errorRedirectRefused(value);
    case NetworkReason::tooMuchData:
      return labels.errorTooMuchData(labels.fileSize(value.toLongLong()));
    case NetworkReason::closed:
      return labels.errorClosed;
    case NetworkReason::system:
      break;
  }
  return value;  // the system's own words
}

}  // namespace

QString updateFailureText(const AppUpdateException& failure, const UpdateLabels& labels) {
  const QString& code = failure.code();
  const QStringList& values = failure.values();
  const auto number = [&values] { return values.value(0).toInt(); };
  if (code == update_codes::checkFailed) return labels.errorCheckFailed(number());
  if (code == update_codes::networkError) {
    return labels.errorNetwork(networkReasonText(failure, labels));
  }
  if (code == update_codes::parseError) return labels.errorInvalidResponse;
  if (code == update_codes::managedBySystem) return labels.errorManagedBySystem;
  if (code == update_codes::folderNotWritable) {
    if (values.size() >= 2) return labels.errorNoFreeName(values[1], values[0]);
    return labels.folderNotWritable(values.value(0));
  }
  if (code == update_codes::invalidFilename) return labels.errorInvalidFileName;
  if (code == update_codes::downloadFailed) {
    return values.isEmpty() ? labels.errorInsecureAddress : labels.errorDownloadFailed(number());
  }
  if (code == update_codes::downloadCancelled) return labels.errorDownloadCancelled;
  if (code == update_codes::checksumFailed) return labels.errorChecksum;
  return labels.errorUnexpected;
}

QString managedBySystemTitle() {
  return KitTexts::instance()->text(QStringLiteral("updatesManagedBySystemTitle"));
}

QString managedBySystemMessage() {
  return KitTexts::instance()->text(QStringLiteral("updatesManagedBySystemMessage"));
}

}  // namespace zt::kit
