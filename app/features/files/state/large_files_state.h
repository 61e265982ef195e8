#pragma once

#include <QList>
#include <QSet>
#include <QString>
#include <optional>

#include "features/files/models/large_file_list.h"
#include "features/files/models/scan_coverage.h"
#include "zt_bridge/app_records.h"

namespace zt::app::files {

enum class LargeFilesStatus { idle, scanning, complete, error };

// The large-file finder as the tab sees it. Immutable: every change goes through
// withChanges, which orders and filters the visible list once.
class LargeFilesState {
 public:
  static constexpr qint64 kDefaultMinSize = 104857600;
  static constexpr int kResultLimit = 500;

  struct Fields {
    LargeFilesStatus status = LargeFilesStatus::idle;
    QString path;
    qint64 minSizeBytes = kDefaultMinSize;
    QList<LargeFileData> files;  // the core's order, less the files moved since
    LargeFileSort sortField = LargeFileSort::size;
    bool sortAscending = false;
    std::optional<QString> errorMessage;
    std::optional<FolderFailure> folderFailure;  // why the last search could not search the folder
    ScanCoverageData coverage;                   // what the last search left out
    QSet<QString> deletingPaths;
    std::optional<int> kind;  // the one class shown; absent shows all
  };

  LargeFilesState();
  explicit LargeFilesState(Fields fields);

  const Fields& fields() const { return fields_; }
  LargeFilesStatus status() const { return fields_.status; }
  const QString& path() const { return fields_.path; }
  qint64 minSizeBytes() const { return fields_.minSizeBytes; }
  const QList<LargeFileData>& files() const { return fields_.files; }
  LargeFileSort sortField() const { return fields_.sortField; }
  bool sortAscending() const { return fields_.sortAscending; }
  const std::optional<QString>& errorMessage() const { return fields_.errorMessage; }
  const std::optional<FolderFailure>& folderFailure() const { return fields_.folderFailure; }
  const ScanCoverageData& coverage() const { return fields_.coverage; }
  const std::optional<int>& kind() const { return fields_.kind; }
  bool isDeleting(const QString& path) const { return fields_.deletingPaths.contains(path); }
  // The files ordered by the sort column and kept to the class filter.
  const QList<LargeFileData>& visible() const { return visible_; }
  // The classes of all files, in the order they first occur.
  QList<int> kinds() const { return fileClassesOf(fields_.files); }

 private:
  Fields fields_;
  QList<LargeFileData> visible_;
};

}  // namespace zt::app::files
