#pragma once

#include <QString>
#include <optional>

#include "zt_bridge/app_records.h"

namespace zt::app {
class AppLocalizations;
}

namespace zt::app::files {

// Why the core could not search a scan's folder (ScanCoverageData::folderProblem).
enum class FolderProblem { missing = 1, notAFolder = 2, unreadable = 3 };

// The folder a scan could not search, and why.
struct FolderFailure {
  FolderProblem problem = FolderProblem::missing;
  QString path;
  bool operator==(const FolderFailure&) const = default;
};

// The failure of a scan of `path` whose answer says the folder could not be searched;
// nothing when it was. A code this build does not know counts as unreadable.
std::optional<FolderFailure> folderFailureOf(const ScanCoverageData& coverage, const QString& path);

// The error text that names the folder.
QString folderFailureText(const FolderFailure& failure, const AppLocalizations& l);

// What a result leaves out: folders that could not be read, folders too deep to be searched;
// one line each, empty when it leaves out nothing.
QString coverageNote(const ScanCoverageData& coverage, const AppLocalizations& l);

}  // namespace zt::app::files
