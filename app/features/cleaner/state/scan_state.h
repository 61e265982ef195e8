#pragma once

#include <QDateTime>
#include <QList>
#include <QStringList>
#include <optional>

#include "features/cleaner/models/junk_categories.h"

namespace zt::app::cleaner {

// What one finished category of a scan found.
struct FoundRecord {
  qint64 atMs = 0;  // from the start of the scan to the end of the category
  qint64 bytes = 0;
  ScanCategory category = ScanCategory::systemCache;
  qint64 files = 0;
  QStringList paths;  // its largest items, largest first, at most six
};

// The junk scan as the views see it. Immutable: every change makes a new value.
struct ScanState {
  ScanStatus status = ScanStatus::idle;
  ScanPreset preset = ScanPreset::standard;
  CategorySet enabledCategories;
  double progress = 0.0;
  std::optional<ScanCategory> currentCategory;
  std::optional<QString> errorMessage;
  // The categories the last scan could not read (their junk is not listed), and why the
  // first of them could not.
  QList<ScanCategory> unreadCategories;
  QString unreadReason;
  std::optional<QDateTime> startedAt;
  QList<FoundRecord> found;
  QList<ScanCategory> planned;
  bool stopping = false;
  qint64 entriesRead = 0;
  QStringList reading;  // newest first, at most six
  // The files the core has measured in this scan so far, and the bytes it has measured in the
  // running category (they join `found` when the category ends); both grow at the pace of
  // the core's progress records.
  qint64 countedFiles = 0;
  qint64 countingBytes = 0;

  qint64 foundFiles() const;
  qint64 foundBytes() const;
  // What the scan shows as found while it runs: the finished categories' bytes and those the
  // running category has measured so far.
  qint64 runningBytes() const { return foundBytes() + countingBytes; }

  // Before any scan: the standard preset with the categories enabled by default.
  static ScanState initial();
};

}  // namespace zt::app::cleaner
