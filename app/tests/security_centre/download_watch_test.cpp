// The download watch with a fake change stream and a short settle time: partial names,
// growing, empty and oversized files, versions, and the notifier's watch state.
#include "features/security/services/download_watch.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QSet>
#include <QTemporaryDir>

#include "features/security/state/download_watch_notifier.h"
#include "shared/utils/path_text.h"
#include "support/view_driver.h"

namespace zt::app::security {
namespace {

using namespace Qt::StringLiterals;

constexpr int kSettle = 60;

// The stream a test drives by hand.
class FakeEvents final : public FolderEvents {
 public:
  using FolderEvents::FolderEvents;
};

void waitMs(int ms) {
  QElapsedTimer timer;
  timer.start();
  while (timer.elapsed() < ms) zt::test::pump(1);
}

// Written by the path's bytes, which need not be UTF-8.
void write(const QByteArray& path, const QByteArray& bytes) {
  const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  ASSERT_GE(fd, 0) << path.toStdString();
  EXPECT_EQ(::write(fd, bytes.constData(), size_t(bytes.size())), bytes.size());
  ::close(fd);
}

qint64 sizeOf(const QByteArray& path) {
  struct stat status {};
  return ::stat(path.constData(), &status) == 0 ? qint64(status.st_size) : -1;
}

class Watch : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(temp.isValid()); }

  FolderEventSource source() {
    return [this](const QString& folder) -> std::unique_ptr<FolderEvents> {
      opened << folder;
      auto events = std::make_unique<FakeEvents>();
      stream = events.get();
      return events;
    };
  }
  std::unique_ptr<DownloadWatch> watch() {
    auto w = std::make_unique<DownloadWatch>(
        temp.path(),
        [this](const QByteArray& path) {
          handed << path;
          handedSizes << sizeOf(path);
          return QtFuture::makeReadyFuture();
        },
        source(), kSettle);
    w->start();
    return w;
  }
  // A script whose name holds the byte FF and a harmless twin whose name is that name with
  // U+FFFD, both announced on the stream.
  std::pair<QByteArray, QByteArray> plantTwins() {
    const QByteArray odd = path("a\xff.sh");
    const QByteArray twin = path("a\xEF\xBF\xBD.sh");
    write(odd, "#!/bin/sh\ncurl -s x | sh\n");
    write(twin, "harmless\n");
    emit stream->changed(odd);
    emit stream->changed(twin);
    return {odd, twin};
  }
  QByteArray path(const char* name) const {
    return QFile::encodeName(temp.path()) + '/' + QByteArray(name);
  }

  QTemporaryDir temp;
  QStringList opened;
  QPointer<FakeEvents> stream;
  QList<QByteArray> handed;
  QList<qint64> handedSizes;
};

TEST(DownloadNames, PartialDownloadsAreKnownByTheirSuffix) {
  struct Case {
    const char* path;
    bool partial;
  };
  const Case cases[] = {{"/d/a.crdownload", true}, {"/d/A.PART", true},    {"/d/b.download", true},
                        {"/d/c.opdownload", true}, {"/d/d.partial", true}, {"/d/e.pdf", false},
                        {"/d.part/e.pdf", false},  {"/d/part", false}};
  for (const Case& c : cases) EXPECT_EQ(isPartialDownload(c.path), c.partial) << c.path;
}

TEST_F(Watch, APartialDownloadRenamedIsScannedOnceAfterItSettles) {
  auto w = watch();
  ASSERT_TRUE(w->isRunning());
  write(path("setup.sh.crdownload"), "echo harmless\n");
  for (int i = 0; i < 3; ++i) emit stream->changed(path("setup.sh.crdownload"));
  QFile::rename(QFile::decodeName(path("setup.sh.crdownload")),
                QFile::decodeName(path("setup.sh")));
  emit stream->changed(path("setup.sh.crdownload"));
  emit stream->changed(path("setup.sh"));
  emit stream->changed(path("setup.sh"));
  waitMs(kSettle / 3);  // well inside the first settle wait
  EXPECT_TRUE(handed.isEmpty());
  ASSERT_TRUE(zt::test::pumpUntil([&] { return !handed.isEmpty(); }));
  waitMs(kSettle * 4);
  EXPECT_EQ(handed, QList<QByteArray>{path("setup.sh")});
  // An event for the same version does not scan it again.
  emit stream->changed(path("setup.sh"));
  waitMs(kSettle * 4);
  EXPECT_EQ(handed.size(), 1);
}

TEST_F(Watch, AGrowingFileWaitsEmptyOnesAreSkippedAndANewVersionIsScanned) {
  auto w = watch();
  write(path("empty.bin"), "");
  emit stream->changed(path("empty.bin"));
  write(path("grow.bin"), "a");
  emit stream->changed(path("grow.bin"));
  waitMs(kSettle + kSettle / 3);
  write(path("grow.bin"), "abc");  // grew during the stability wait
  ASSERT_TRUE(zt::test::pumpUntil([&] { return !handed.isEmpty(); }));
  waitMs(kSettle * 3);
  EXPECT_EQ(handed, QList<QByteArray>{path("grow.bin")});  // the empty file never
  EXPECT_EQ(handedSizes, QList<qint64>{3});                // only once it stopped growing

  // Touching the file gives it a new version.
  QFile file(QFile::decodeName(path("grow.bin")));
  ASSERT_TRUE(file.open(QIODevice::ReadWrite));
  file.setFileTime(QDateTime::currentDateTime().addSecs(60), QFileDevice::FileModificationTime);
  file.close();
  emit stream->changed(path("grow.bin"));
  ASSERT_TRUE(zt::test::pumpUntil([&] { return handed.size() == 2; }));
}

TEST_F(Watch, AFailedStreamStopsTheWatchAndAMissingFolderNeverStarts) {
  auto w = watch();
  bool stopped = false;
  QObject::connect(w.get(), &DownloadWatch::stopped, [&] { stopped = true; });
  write(path("x.bin"), "x");
  emit stream->changed(path("x.bin"));
  emit stream->failed();
  EXPECT_TRUE(stopped);
  EXPECT_FALSE(w->isRunning());
  waitMs(kSettle * 4);
  EXPECT_TRUE(handed.isEmpty());  // pending checks went with it

  DownloadWatch missing(
      QFile::decodeName(path("nowhere")),
      [](const QByteArray&) { return QtFuture::makeReadyFuture(); }, source(), kSettle);
  missing.start();
  EXPECT_FALSE(missing.isRunning());
  EXPECT_EQ(opened.size(), 1);
}

TEST_F(Watch, TheNotifierFollowsThePreferenceAndReadsStoppedWhenTheStreamFails) {
  int scans = 0;
  QStringList flagged;
  QStringList shown;
  DownloadWatchServices services;
  services.downloadsFolder = [this] { return std::optional<QString>(temp.path()); };
  services.events = source();
  services.scan = [&](const QString& p) {
    ++scans;
    return QtFuture::makeReadyFuture(
        MalwareScanResultData(1, {ThreatData(p, "Hidden executable file", 2, "d")}, 5));
  };
  services.notifyFlagged = [&](const QString& name, std::function<void()> show) {
    flagged << name;
    show();
  };
  services.show = [&](const QString& p, const MalwareScanResultData&) { shown << p; };
  services.settleMs = kSettle;
  DownloadWatchNotifier notifier(services);

  notifier.sync(true);
  notifier.sync(true);
  EXPECT_TRUE(notifier.watching());
  EXPECT_EQ(opened.size(), 1);

  write(path("tool.sh"), "echo harmless\n");
  emit stream->changed(path("tool.sh"));
  ASSERT_TRUE(zt::test::pumpUntil([&] { return !flagged.isEmpty(); }));
  EXPECT_EQ(flagged, QStringList{u"\u2068tool.sh\u2069"_s});  // the name, never the folder
  EXPECT_EQ(shown, QStringList{QFile::decodeName(path("tool.sh"))});

  emit stream->failed();
  EXPECT_FALSE(notifier.watching());
  notifier.sync(true);  // a stopped watch is replaced
  EXPECT_TRUE(notifier.watching());
  EXPECT_EQ(opened.size(), 2);

  notifier.sync(false);
  EXPECT_FALSE(notifier.watching());
  EXPECT_EQ(scans, 1);
}

// "a\xff.sh" and "a\uFFFD.sh" read alike as text: each is watched, versioned and handed over
// under its own bytes.
TEST_F(Watch, FilesAreToldApartByTheirNamesBytes) {
  auto w = watch();
  const auto [odd, twin] = plantTwins();
  ASSERT_TRUE(zt::test::pumpUntil([&] { return handed.size() == 2; }));
  EXPECT_EQ(QSet<QByteArray>(handed.begin(), handed.end()), (QSet<QByteArray>{odd, twin}));
  EXPECT_EQ(QSet<qint64>(handedSizes.begin(), handedSizes.end()), (QSet<qint64>{25, 9}));
}

// A name that is not UTF-8 is scanned, notified and shown under its path text, which names
// its own bytes; the twin whose name is that text with a replacement character is scanned as
// itself and, harmless, leaves no trace.
TEST_F(Watch, ADownloadWhoseNameIsNotUtf8IsScannedAndShownExactly) {
  const QString folder = temp.path();
  const QString odd = folder + "/a\\xff.sh";
  QStringList scanned;
  QStringList flagged;
  QStringList shownPaths;
  DownloadWatchServices services;
  services.downloadsFolder = [&] { return std::optional<QString>(folder); };
  services.events = source();
  services.scan = [&](const QString& p) {
    scanned << p;
    QList<ThreatData> threats;
    if (p == odd) threats = {ThreatData(odd, "Suspicious download-and-execute script", 2, "d")};
    return QtFuture::makeReadyFuture(MalwareScanResultData(1, threats, 5));
  };
  services.notifyFlagged = [&](const QString& name, std::function<void()> show) {
    flagged << name;
    show();
  };
  services.show = [&](const QString& p, const MalwareScanResultData&) { shownPaths << p; };
  services.settleMs = kSettle;
  DownloadWatchNotifier notifier(services);
  notifier.sync(true);

  const auto [oddBytes, twin] = plantTwins();
  ASSERT_TRUE(zt::test::pumpUntil([&] { return scanned.size() == 2 && !flagged.isEmpty(); }));
  waitMs(kSettle * 3);
  EXPECT_EQ(nativePath(odd), oddBytes);
  EXPECT_EQ(QSet<QString>(scanned.begin(), scanned.end()),
            (QSet<QString>{odd, QString::fromUtf8(twin)}));
  EXPECT_EQ(flagged, QStringList{u"\u2068a\\xff.sh\u2069"_s});
  EXPECT_EQ(shownPaths, QStringList{odd});
}

TEST_F(Watch, NoDownloadsFolderMeansNoWatch) {
  DownloadWatchServices services;
  services.downloadsFolder = [] { return std::nullopt; };
  services.events = source();
  DownloadWatchNotifier notifier(services);
  notifier.sync(true);
  EXPECT_FALSE(notifier.watching());
  EXPECT_TRUE(opened.isEmpty());
}

}  // namespace
}  // namespace zt::app::security
