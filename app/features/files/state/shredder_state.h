#pragma once

#include <QList>
#include <QString>
#include <optional>

#include "zt_bridge/app_records.h"

namespace zt::app::files {

// One file chosen for shredding, as the user entered it.
struct ShredderFile {
  QString path;
  QString name;  // the part after the last "/"
  qint64 sizeBytes = 0;
  // Which file it is; the path when none is given. A file is listed once under this key.
  QString fileKey;

  static ShredderFile of(const QString& path, qint64 sizeBytes, const QString& fileKey = {});
  friend bool operator==(const ShredderFile&, const ShredderFile&) = default;
};

enum class ShredderStatus { idle, shredding, complete, error };

// The shredder as the tab sees it. Immutable: every change makes a new value.
struct ShredderState {
  static constexpr int kDefaultPasses = 3;

  ShredderStatus status = ShredderStatus::idle;
  QList<ShredderFile> selectedFiles;
  int passes = kDefaultPasses;
  std::optional<ShredResultData> result;
  std::optional<QString> errorMessage;

  qint64 totalSizeBytes() const;
};

}  // namespace zt::app::files
