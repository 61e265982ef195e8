#include "features/cleaner/models/download_kind.h"

#include "l10n/app_localizations.h"

namespace zt::app::cleaner {

DownloadKindSet allDownloadKinds() {
  return DownloadKindSet(kDownloadKinds.begin(), kDownloadKinds.end());
}

QString downloadKindId(DownloadKind kind) {
  switch (kind) {
    case DownloadKind::installer:
      return QStringLiteral("installer");
    case DownloadKind::archive:
      return QStringLiteral("archive");
    case DownloadKind::incomplete:
      return QStringLiteral("incomplete");
    case DownloadKind::duplicate:
      return QStringLiteral("duplicate");
    case DownloadKind::otherFile:
      return QStringLiteral("otherFile");
    case DownloadKind::folder:
      return QStringLiteral("folder");
  }
  return {};
}

std::optional<DownloadKind> downloadKindFromId(const std::optional<QString>& id) {
  if (!id || id->isEmpty()) return std::nullopt;
  for (const DownloadKind kind : kDownloadKinds) {
    if (downloadKindId(kind) == *id) return kind;
  }
  return std::nullopt;
}

QString downloadKindLabel(DownloadKind kind, const AppLocalizations& l10n) {
  switch (kind) {
    case DownloadKind::installer:
      return l10n.cleaner_downloadKindInstaller();
    case DownloadKind::archive:
      return l10n.cleaner_downloadKindArchive();
    case DownloadKind::incomplete:
      return l10n.cleaner_downloadKindIncomplete();
    case DownloadKind::duplicate:
      return l10n.cleaner_downloadKindDuplicate();
    case DownloadKind::otherFile:
      return l10n.cleaner_downloadKindOtherFile();
    case DownloadKind::folder:
      return l10n.cleaner_downloadKindFolder();
  }
  return {};
}

QString downloadKindDescription(DownloadKind kind, const AppLocalizations& l10n,
                                const QString& platform) {
  switch (kind) {
    case DownloadKind::installer:
      return l10n.cleaner_downloadKindInstallerDesc(platform);
    case DownloadKind::archive:
      return l10n.cleaner_downloadKindArchiveDesc();
    case DownloadKind::incomplete:
      return l10n.cleaner_downloadKindIncompleteDesc();
    case DownloadKind::duplicate:
      return l10n.cleaner_downloadKindDuplicateDesc();
    case DownloadKind::otherFile:
      return l10n.cleaner_downloadKindOtherFileDesc();
    case DownloadKind::folder:
      return l10n.cleaner_downloadKindFolderDesc();
  }
  return {};
}

QList<JunkFile> applyDownloadFilter(const QList<JunkFile>& files, const DownloadKindSet& enabled) {
  QList<JunkFile> shown;
  for (const JunkFile& file : files) {
    const std::optional<DownloadKind> kind = downloadKindFromId(file.group);
    if (!kind || enabled.contains(*kind)) shown.append(file);
  }
  return shown;
}

}  // namespace zt::app::cleaner
