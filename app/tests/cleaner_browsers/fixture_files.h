#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "features/cleaner/models/browser_data.h"

namespace zt::app::cleaner::testing {

// A file with the given content, its folders made first.
inline void writeText(const QString& path, const QByteArray& text) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(text);
}

// A file of `bytes` bytes.
inline void write(const QString& path, qint64 bytes) { writeText(path, QByteArray(bytes, 'x')); }

// Each item as "key=bytes/paths", in order.
inline QStringList summary(const QList<BrowserDataItem>& items) {
  QStringList out;
  for (const BrowserDataItem& item : items) {
    out << item.key() + QLatin1Char('=') + QString::number(item.size) + QLatin1Char('/') +
               QString::number(item.paths.size());
  }
  return out;
}

}  // namespace zt::app::cleaner::testing
