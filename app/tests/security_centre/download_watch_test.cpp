// The download watch with a fake change stream and a short settle time: partial names,
// growing, empty and oversized files, versions, and the notifier's watch state.
#include "features/security/services/download_watch.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QTemporaryDir>

#include "features/security/state/download_watch_notifier.h"
#include "support/view_driver.h"

namespace zt::app::security {
namespace {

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

void write(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes);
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
        [this](const QString& path) {
          handed << path;
          handedSizes << QFileInfo(path).size();
          return QtFuture::makeReadyFuture();
        },
        source(), kSettle);
    w->start();
    return w;
  }
  QString path(const char* name) const { return temp.filePath(QString::fromLatin1(name)); }

  QTemporaryDir temp;
  QStringList opened;
  QPointer<FakeEvents> stream;
  QStringList handed;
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
  QFile::rename(path("setup.sh.crdownload"), path("setup.sh"));
  emit stream->changed(path("setup.sh.crdownload"));
  emit stream->changed(path("setup.sh"));
  emit stream->changed(path("setup.sh"));
  waitMs(kSettle / 3);  // well inside the first settle wait
  EXPECT_TRUE(handed.isEmpty());
  ASSERT_TRUE(zt::test::pumpUntil([&] { return !handed.isEmpty(); }));
  waitMs(kSettle * 4);
  EXPECT_EQ(handed, QStringList{path("setup.sh")});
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
  EXPECT_EQ(handed, QStringList{path("grow.bin")});  // the empty file never
  EXPECT_EQ(handedSizes, QList<qint64>{3});          // only once it stopped growing

  // Touching the file gives it a new version.
  QFile file(path("grow.bin"));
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
      path("nowhere"), [](const QString&) { return QtFuture::makeReadyFuture(); }, source(),
      kSettle);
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
        MalwareScanResultData(1, {ThreatData(p, "Hidden executable file", 2, "d", true)}, 5));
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
  EXPECT_EQ(flagged, QStringList{"tool.sh"});  // the name, never the folder
  EXPECT_EQ(shown, QStringList{path("tool.sh")});

  emit stream->failed();
  EXPECT_FALSE(notifier.watching());
  notifier.sync(true);  // a stopped watch is replaced
  EXPECT_TRUE(notifier.watching());
  EXPECT_EQ(opened.size(), 2);

  notifier.sync(false);
  EXPECT_FALSE(notifier.watching());
  EXPECT_EQ(scans, 1);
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
