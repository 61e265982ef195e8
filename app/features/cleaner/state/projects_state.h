#pragma once

#include <QList>
#include <QSet>
#include <QStringList>
#include <optional>

#include "zt_bridge/app_records.h"

namespace zt::app::cleaner {

// One build-output folder of an idle project.
struct ProjectOutput {
  QString path;
  qint64 size = 0;
  bool operator==(const ProjectOutput&) const = default;
};

// An idle project as the core found it; sizes and times held as signed 64-bit integers.
struct IdleProject {
  QString path;
  QStringList kinds;
  QList<ProjectOutput> outputs;
  qint64 reclaimableBytes = 0;
  qint64 lastChange = 0;  // seconds since 1970, outside the build outputs

  static IdleProject fromData(const IdleProjectData& data);
  bool operator==(const IdleProject&) const = default;
};

// The Projects tab: the folders and threshold, the scan, the list and its selection, and
// the outcome of the last clean.
struct ProjectsState {
  QStringList roots;
  int idleDays = 30;
  bool isScanning = false;
  bool stopping = false;
  qint64 entriesRead = 0;
  QString currentPath;
  std::optional<QList<IdleProject>> projects;  // none: not scanned yet
  QSet<QString> selected;
  bool isCleaning = false;
  int cleanedCount = 0;
  qint64 cleanedBytes = 0;
  int failedCount = 0;
  bool scanFailed = false;

  qint64 totalSize() const;
  qint64 selectedSize() const;
  bool busy() const { return isScanning || isCleaning; }
};

// Whether `path` is `folder` or lies within it.
bool pathLiesUnder(const QString& path, const QString& folder);

// The project list after a clean removed `removed`: outputs that went are dropped, a
// project without outputs left disappears, the others keep their order.
QList<IdleProject> withoutRemovedOutputs(const QList<IdleProject>& projects,
                                         const QSet<QString>& removed);

}  // namespace zt::app::cleaner
