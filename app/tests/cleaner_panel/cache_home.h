#pragma once

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFuture>
#include <QTemporaryDir>

#include "cleaner_flow/fakes.h"

namespace zt::app::cleaner::testing {

inline const QDateTime kCacheNow = QDateTime::fromSecsSinceEpoch(1'800'000'000);

// A temporary home folder that tests fill with the folders of the tools whose caches are
// scanned; file times count back from kCacheNow.
struct CacheHome : ::testing::Test {
  QTemporaryDir home;

  QString at(const QString& relative) const { return home.path() + QLatin1Char('/') + relative; }

  void folder(const QString& relative) const { ASSERT_TRUE(QDir(home.path()).mkpath(relative)); }

  // A file of `size` bytes last modified `secondsAgo` before kCacheNow.
  QString file(const QString& relative, qint64 secondsAgo = 7200, int size = 10) const {
    return fileAt(at(relative), secondsAgo, size);
  }
  // The same at an absolute path (outside the home folder, say).
  static QString fileAt(const QString& path, qint64 secondsAgo = 7200, int size = 10) {
    QDir().mkpath(QFileInfo(path).path());
    QFile out(path);
    EXPECT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(QByteArray(size, 'x'));
    out.flush();
    EXPECT_TRUE(out.setFileTime(kCacheNow.addSecs(-secondsAgo), QFileDevice::FileModificationTime));
    return path;
  }

  // Runs a cache service's scan to its end.
  template <typename Service>
  static QList<JunkFile> scan(const Service& service, int minAgeHours = 1) {
    const QFuture<QList<JunkFile>> found = service.scanCaches(minAgeHours);
    waitFor(found);
    return found.result();
  }

  static QStringList pathsOf(const QList<JunkFile>& files) {
    QStringList out;
    for (const JunkFile& f : files) out << f.path;
    return out;
  }
};

}  // namespace zt::app::cleaner::testing
