#include "features/files/models/scan_coverage.h"

#include <QStringList>

#include "l10n/app_localizations.h"

namespace zt::app::files {

std::optional<FolderFailure> folderFailureOf(const ScanCoverageData& coverage,
                                             const QString& path) {
  switch (coverage.folderProblem()) {
    case 0:
      return std::nullopt;
    case 1:
      return FolderFailure{FolderProblem::missing, path};
    case 2:
      return FolderFailure{FolderProblem::notAFolder, path};
    default:
      return FolderFailure{FolderProblem::unreadable, path};
  }
}

QString folderFailureText(const FolderFailure& failure, const AppLocalizations& l) {
  switch (failure.problem) {
    case FolderProblem::missing:
      return l.files_scanFolderMissing(failure.path);
    case FolderProblem::notAFolder:
      return l.files_scanFolderNotFolder(failure.path);
    case FolderProblem::unreadable:
      break;
  }
  return l.files_scanFolderUnreadable(failure.path);
}

QString coverageNote(const ScanCoverageData& coverage, const AppLocalizations& l) {
  QStringList lines;
  if (coverage.unreadableFolders() > 0) {
    lines.append(l.files_scanUnreadableFolders(saturatedToInt(coverage.unreadableFolders())));
  }
  if (coverage.unwalkedFolders() > 0) {
    lines.append(l.files_scanUnwalkedFolders(saturatedToInt(coverage.unwalkedFolders())));
  }
  return lines.join(QLatin1Char('\n'));
}

}  // namespace zt::app::files
